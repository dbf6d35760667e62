/*
 * Turns flags about open projects and visible windows into decisions, without touching a window
 * itself. HideProjectForms folds the visible windows into one number and lists what to hide or
 * unload. RestoreProjectForm later takes that number with the state of that moment and names the
 * window to show, if any. The caller carries the number from one call to the other, as nothing is
 * kept here.
 */
#include "core/shell/window_switching.h"

namespace qkiro {
namespace {

std::int16_t Value(ProjectWindow window) { return static_cast<std::int16_t>(window); }

}  // namespace

HidePlan HideProjectForms(const ProjectState& state, const ProjectWindowsShown& shown,
                          std::int16_t VisibleProjectForm) {
  HidePlan plan;
  plan.VisibleProjectForm = VisibleProjectForm;
  if (shown.general) plan.VisibleProjectForm = Value(ProjectWindow::General);
  if (shown.profile) plan.VisibleProjectForm = Value(ProjectWindow::Profile);
  if (shown.economic) plan.VisibleProjectForm = Value(ProjectWindow::Economic);
  if (shown.results) plan.VisibleProjectForm = Value(ProjectWindow::Results);
  if (shown.deepWell) plan.VisibleProjectForm = Value(ProjectWindow::DeepWell);

  // The three hides follow the project flag alone, whether or not the window is visible; the two
  // unloads also need the view to be shown.
  if (state.PipelineProjectOpen == 1) {
    plan.hideGeneral = true;
    plan.hideProfile = true;
    plan.hideEconomic = true;
    plan.unloadProfileView = shown.profileView;
    plan.unloadPumpView = shown.pumpView;
  }
  plan.hideResults = state.ResultsAvailable == 1;
  plan.hideDeepWell = state.DeepWellProjectOpen == 1;
  return plan;
}

std::optional<ProjectWindow> RestoreProjectForm(const ProjectState& state,
                                                std::int16_t VisibleProjectForm) {
  const bool pipeline = state.PipelineProjectOpen == 1;
  switch (VisibleProjectForm) {
    case 0:
      if (pipeline) return ProjectWindow::General;
      break;
    case 1:
      if (pipeline) return ProjectWindow::Profile;
      break;
    case 2:
      if (pipeline) return ProjectWindow::Economic;
      break;
    case 3:
      // Results dropped meanwhile leave the project's first window in their place.
      if (state.ResultsAvailable == 1) return ProjectWindow::Results;
      if (pipeline) return ProjectWindow::General;
      break;
    case 4:
    case 5:
      if (pipeline) return ProjectWindow::General;
      break;
    case 6:
      if (state.DeepWellProjectOpen == 1) return ProjectWindow::DeepWell;
      break;
    default:
      // An unknown number restores nothing, just like a known one whose project is gone.
      break;
  }
  return std::nullopt;
}

}  // namespace qkiro
