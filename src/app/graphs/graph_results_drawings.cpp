/*
 * Draws graphs from the analysis session into a graph widget and leaves in the session what is to
 * be kept: the print image, the plotted points and the cost graph. The display lists are computed
 * with the shared metrics_ and handed to the widget together with the picture source. The profile
 * and the close-up leave the widget alone when nothing was drawn; the economic and system curve
 * graphs do so when the session has no results shown.
 */
#include "app/graphs/graph_results_drawings.h"

#include "app/pictures/picture_catalogue.h"
#include "core/analysis/analysis_session.h"
#include "core/graphs/curve_graphs.h"
#include "core/graphs/print_image.h"

namespace qkiro {

GraphResultsDrawings::GraphResultsDrawings(AnalysisSession& session)
    : session_(session), metrics_(GraphPicture) {}

ProfileGraphResult GraphResultsDrawings::DrawProfile(const ProfileGraphRequest& request,
                                                     GraphWidget& graph) {
  const bool optimized = request.member == ProfileMember::Optimized;
  // The table asked for and si must exist in the session before this is called.
  const AnalysisTable& table = optimized ? *session_.optimized : *session_.table;
  ProfileGraphResult result =
      DrawProfileGraph(request, TableGraphData(table, *session_.si), metrics_);
  if (!result.drawn()) return result;
  // Reached only by a completed drawing, so a refused request replaces neither the print image nor
  // the stored points.
  KeepPrintImage(session_, request.member, result.drawing);
  graph.setPictures(GraphPicture);
  graph.setDisplayList(result.drawing.list);
  StorePlottedPoints(result.drawing, *session_.GraphPointX, *session_.GraphPointY);
  return result;
}

// Takes no widget, so the graph on screen stays as it is.
void GraphResultsDrawings::RenewPrintImage(const ProfileGraphRequest& request) {
  (void)RenderPrintImage(session_, request, metrics_);
}

CloseupDrawing GraphResultsDrawings::DrawCloseup(const CloseupRequest& request,
                                                 GraphWidget& graph) {
  const AnalysisTable& table = request.optimized ? *session_.optimized : *session_.table;
  CloseupDrawing drawing = DrawCloseupGraph(request, TableGraphData(table, *session_.si), metrics_);
  if (!drawing.drawn) return drawing;
  graph.setPictures(GraphPicture);
  graph.setDisplayList(drawing.list);
  return drawing;
}

void GraphResultsDrawings::DrawEconomicComparison(const ProjectState& state, GraphWidget& graph) {
  // The test for economic must come first, because the second test reads through it.
  if (!session_.economic || !session_.economic->resultsShown) return;
  // The fields are filled by position, so their order must follow that of the struct.
  const EconomicGraphInput input{session_.economic->assessment.PresentValue,
                                 state.DiscountRate,
                                 state.EscalationRate,
                                 state.SystemType,
                                 state.CurrencyDollar,
                                 static_cast<double>(graph.innerWidthTwips()),
                                 static_cast<double>(graph.innerHeightTwips())};
  EconomicGraphResult result = qkiro::DrawEconomicComparison(input, metrics_);
  graph.setPictures(GraphPicture);
  graph.setDisplayList(result.list);
  // Moved last: the widget has been given the list by now, and result.list is not to be read after
  // this.
  session_.picCost = std::move(result.list);
}

void GraphResultsDrawings::DrawSystemCurveGraph(const ProjectState& state, GraphWidget& graph) {
  if (!session_.economic || !session_.economic->resultsShown) return;
  const SystemCurveInput input{state.PumpFlow,
                               state.PumpHead,
                               session_.si->PumpFlowFactor,
                               session_.si->PumpHeadFactor,
                               state.PumpFlowUnit,
                               state.PumpHeadUnit,
                               static_cast<double>(graph.innerWidthTwips()),
                               static_cast<double>(graph.innerHeightTwips())};
  const CurveGraphResult result =
      DrawSystemCurves(input, session_.economic->assessment.duty, metrics_);
  graph.setPictures(GraphPicture);
  graph.setDisplayList(result.list);
  // The frame belongs to the list just handed over; when the guard above returns early, the
  // earlier frame stays.
  systemCurveFrame_ = result.frame;
}

}  // namespace qkiro
