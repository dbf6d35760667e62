#include "core/model/project_state.h"

#include "core/model/general_form.h"
#include "core/model/message_titles.h"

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

bool ResultsHoldValveEdits(const ProjectState& state, bool valvesEdited) {
  return state.ResultsAvailable == 1 && valvesEdited;
}

bool DiscardResults(ProjectState& state, bool& valvesEdited,
                    const std::function<bool(const Notice& question)>& ask,
                    const std::function<void()>& closeResultsWindow,
                    const std::function<bool()>& change) {
  if (ResultsHoldValveEdits(state, valvesEdited) &&
      !ask(Notice{ProgramTitle,
                  "The analysis results and your valve edits will be discarded. Continue ?",
                  NoticeIcon::Question})) {
    return false;
  }
  if (change && !change()) return false;
  // The window goes whatever the flags say: a run that failed leaves one without results.
  if (closeResultsWindow) closeResultsWindow();
  state.ResultsAvailable = 0;
  state.OptimizedResultsAvailable = 0;
  // An edit of the data leaves the project as not saved; a step that read or wrote the file or
  // made the project sets that flag itself.
  if (!change) state.PipelineProjectSaved = 0;
  valvesEdited = false;
  return true;
}

}  // namespace qkiro
