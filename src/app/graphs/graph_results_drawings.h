#pragma once
// The results window's graphs: both profile plots drawn from the analysis session's tables
// with the program's fonts and pictures, the plotted points kept for the pointer; the close-up
// from the same tables; the curve graphs from the economic stage.

#include "app/common/qt_text_metrics.h"
#include "app/common/results_drawings.h"

namespace qkiro {

struct AnalysisSession;

class GraphResultsDrawings : public ResultsDrawings {
 public:
  explicit GraphResultsDrawings(AnalysisSession& session);

  [[nodiscard]] ProfileGraphResult DrawProfile(const ProfileGraphRequest& request,
                                               GraphWidget& graph) override;
  void RenewPrintImage(const ProfileGraphRequest& request) override;
  [[nodiscard]] CloseupDrawing DrawCloseup(const CloseupRequest& request,
                                           GraphWidget& graph) override;
  void DrawEconomicComparison(const ProjectState& state, GraphWidget& graph) override;
  void DrawSystemCurveGraph(const ProjectState& state, GraphWidget& graph) override;
  [[nodiscard]] std::optional<CurveFrame> SystemCurveFrame() const override {
    return systemCurveFrame_;
  }

 private:
  AnalysisSession& session_;
  QtTextMetrics metrics_;
  std::optional<CurveFrame> systemCurveFrame_;  // none until the curves are drawn
};

}  // namespace qkiro
