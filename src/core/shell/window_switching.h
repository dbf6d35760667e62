#pragma once
// Which project window is hidden, unloaded and shown again when a main-window command opens a
// dialog or another window, and when that dialog closes.

#include <cstdint>
#include <optional>

#include "core/model/project_state.h"
#include "core/model/project_window.h"

namespace qkiro {

// Which project windows exist and are visible right now; a window that does not exist is not
// visible.
struct ProjectWindowsShown {
  bool general = false;
  bool profile = false;
  bool economic = false;
  bool results = false;
  bool profileView = false;
  bool pumpView = false;
  bool deepWell = false;
};

// What HideProjectForms does. Hiding keeps a window loaded with its contents; the two view
// windows are unloaded instead. A window that does not exist is left alone: nothing is created.
struct HidePlan {
  std::int16_t VisibleProjectForm = 0;  // the record after the hide
  bool hideGeneral = false;
  bool hideProfile = false;
  bool hideEconomic = false;
  bool unloadProfileView = false;
  bool unloadPumpView = false;
  bool hideResults = false;
  bool hideDeepWell = false;
  friend bool operator==(const HidePlan&, const HidePlan&) = default;
};

// Records the visible window (of general, profile, economic, results and deep well the last one
// visible in that order wins; with none visible the record keeps its value, so a view window's 4
// or 5 survives) and hides the windows whose project or results exist. No flag changes.
[[nodiscard]] HidePlan HideProjectForms(const ProjectState& state, const ProjectWindowsShown& shown,
                                        std::int16_t VisibleProjectForm);

// The window RestoreProjectForm shows for the record, if its project or results still exist:
// the view windows are never reopened, the general-data window stands in for them and for
// results dropped meanwhile.
[[nodiscard]] std::optional<ProjectWindow> RestoreProjectForm(const ProjectState& state,
                                                              std::int16_t VisibleProjectForm);

}  // namespace qkiro
