#include "app/graphs/graph_results_drawings.h"

#include "app/common/picture_catalogue.h"
#include "core/analysis/analysis_session.h"
#include "core/graphs/print_image.h"

namespace qkiro {

GraphResultsDrawings::GraphResultsDrawings(AnalysisSession& session)
    : session_(session), metrics_(GraphPicture) {}

ProfileGraphResult GraphResultsDrawings::DrawProfile(const ProfileGraphRequest& request,
                                                     GraphWidget& graph) {
  const bool optimized = request.member == ProfileMember::Optimized;
  requests_.emplace_back(optimized ? "DrawOptimizedGraph" : "DrawNewGraph");
  const AnalysisTable& table = optimized ? *session_.optimized : *session_.table;
  ProfileGraphResult result =
      DrawProfileGraph(request, TableGraphData(table, *session_.si), metrics_);
  if (!result.drawn()) return result;
  KeepPrintImage(session_, request.member, result.drawing);
  graph.setPictures(GraphPicture);
  graph.setDisplayList(result.drawing.list);
  StorePlottedPoints(result.drawing, *session_.GraphPointX, *session_.GraphPointY);
  return result;
}

void GraphResultsDrawings::DrawEconomicComparison() {
  requests_.emplace_back("DrawEconomicComparison");
}

void GraphResultsDrawings::DrawSystemCurveGraph() {
  requests_.emplace_back("DrawSystemCurveGraph");
}

}  // namespace qkiro
