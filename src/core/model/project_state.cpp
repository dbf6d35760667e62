#include "core/model/project_state.h"

#include "core/model/general_form.h"

namespace qkiro {

ProjectState::ProjectState() {
  PointDescription.fill(std::string(PointTextWidth, ' '));
  ExistingValveDescription.fill(std::string(PointTextWidth, ' '));
}

void MarkEdited(ProjectState& state, ProjectKind kind) {
  const std::int16_t open =
      kind == ProjectKind::Pipeline ? state.PipelineProjectOpen : state.DeepWellProjectOpen;
  if (open == 1) state.UnsavedEdits = true;
}

bool HoldsUnsavedChanges(const ProjectState& state) {
  const std::string* label = state.PipelineProjectOpen == 1   ? &state.GeneralFileLabel
                             : state.DeepWellProjectOpen == 1 ? &state.DeepWellFileLabel
                                                              : nullptr;
  return label != nullptr && (state.UnsavedEdits || *label == NewProjectFileLabel);
}

void InvalidateResults(ProjectState& state, const std::function<void()>& closeResultsWindow) {
  if (state.ResultsAvailable == 1 && closeResultsWindow) closeResultsWindow();
  state.ResultsAvailable = 0;
  state.OptimizedResultsAvailable = 0;
  state.PipelineProjectSaved = 0;
}

}  // namespace qkiro
