#include "core/model/project_state.h"

namespace qkiro {

ProjectState::ProjectState() {
  PointDescription.fill(std::string(PointTextWidth, ' '));
  ExistingValveDescription.fill(std::string(PointTextWidth, ' '));
}

void InvalidateResults(ProjectState& state, const std::function<void()>& closeResultsWindow) {
  if (state.ResultsAvailable == 1 && closeResultsWindow) closeResultsWindow();
  state.ResultsAvailable = 0;
  state.OptimizedResultsAvailable = 0;
  state.PipelineProjectSaved = 0;
}

}  // namespace qkiro
