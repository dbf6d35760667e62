#pragma once
// The program's windows as the project model names them: in fills, in input failures and in
// the window switching of the main window.

#include <cstdint>

namespace qkiro {

// A project window's value is its VisibleProjectForm value.
enum class ProjectWindow : std::int16_t {
  // The main window MDIProject (caption, system banner, progress bar). It is no project window:
  // -1 is never a VisibleProjectForm value, and the main window is never among the windows it
  // loads, hides, shows or unloads.
  Main = -1,
  General = 0,      // frmGeneral
  Profile = 1,      // frmProfile
  Economic = 2,     // frmPG
  Results = 3,      // frmResults
  ProfileView = 4,  // frmView
  PumpView = 5,     // frmPumpView
  DeepWell = 6,     // frmDeepWell
};

// The project windows General to DeepWell.
inline constexpr int ProjectWindowCount = 7;

}  // namespace qkiro
