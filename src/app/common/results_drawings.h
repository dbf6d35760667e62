#pragma once
// The graphs of the results window as the window asks for them: the profile plot of either
// pipeline and the close-up of the selected valve, drawn on the window's graphs from requests
// the window makes of its own controls and state, the economic comparison and the pump and
// system curves.

#include <optional>

#include "app/common/graph_widget.h"
#include "core/graphs/closeup_graph.h"
#include "core/graphs/curve_readout.h"
#include "core/graphs/profile_graph.h"
#include "core/model/project_state.h"

namespace qkiro {

class ResultsDrawings {
 public:
  virtual ~ResultsDrawings() = default;
  // The plot of the theoretic (New) or optimized table on the graph; a refusal comes back
  // unshown and the graph keeps its drawing.
  [[nodiscard]] virtual ProfileGraphResult DrawProfile(const ProfileGraphRequest& request,
                                                       GraphWidget& graph) = 0;
  // The whole line of the request's table drawn into its print image alone; the graph on
  // show keeps its drawing.
  virtual void RenewPrintImage(const ProfileGraphRequest& request) = 0;
  // The close-up of the request's table on the graph; a window outside the table draws nothing
  // and the graph keeps its drawing.
  [[nodiscard]] virtual CloseupDrawing DrawCloseup(const CloseupRequest& request,
                                                   GraphWidget& graph) = 0;
  // The curve graphs of the last run's economic stage on their pictures; nothing is drawn
  // without the stage's results.
  virtual void DrawEconomicComparison(const ProjectState& state, GraphWidget& graph) = 0;
  virtual void DrawSystemCurveGraph(const ProjectState& state, GraphWidget& graph) = 0;
  // The frame of the pump and system curves graph drawn last; nothing before it is drawn.
  [[nodiscard]] virtual std::optional<CurveFrame> SystemCurveFrame() const = 0;
};

}  // namespace qkiro
