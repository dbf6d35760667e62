#pragma once
// What the deep-well window frmDeepWell and the core exchange: the snapshot of its controls
// (read before a save) and the fill the core returns after a new project or an open.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/short_date.h"

namespace qkiro {

// The deep-well window's own lists, by code; its flow, head, level and diameter boxes take the
// unit lists FlowUnits(), HeadUnits() (heads and levels) and DiameterUnits().
inline constexpr std::array<std::string_view, 2> FluidTexts = {"Water", "Sewage"};
inline constexpr std::array<std::string_view, 2> InstallationTexts = {"Vertical turbine pump",
                                                                      "Submersible/Deep well"};

// frmDeepWell's outer size in twips once a file is opened (results area collapsed).
inline constexpr int DeepWellWindowWidth = 8490;
inline constexpr int DeepWellWindowHeight = 7725;

// Every input of frmDeepWell as the user left it: texts exactly as typed (UTF-8), list indexes
// (-1 when nothing is selected), the date picker's value as short-date text, the file label.
struct DeepWellFormData {
  std::string lblFileName;
  std::string txtProject;
  std::string txtDesigner;
  std::string dtpDate;
  std::string txtDescription;
  std::string txtFlowrate;
  std::string txtHead;
  std::string txtGroundLevel;
  std::string txtWaterRestLevel;
  std::string txtOperatingLevel;
  std::string txtPumpLevel;
  std::string txtDiameterDW;
  int comFluidType = 0;
  int comFlowrate = 0;
  int comHeadUnits = 0;
  int comLevelUnits = 0;
  int comDiameterUnits = 0;
  int comInstallation = 0;
  friend bool operator==(const DeepWellFormData&, const DeepWellFormData&) = default;
};

// Flags the program sets once the windows are filled, in member order; an empty member is left
// as it is.
struct DeepWellFlagWrites {
  std::optional<std::int16_t> DeepWellProjectOpen;
  std::optional<std::int16_t> DeepWellProjectSaved;
  std::optional<std::int16_t> SystemType;
  std::optional<std::int16_t> ResultsAvailable;
  std::optional<std::int16_t> AnalysisState;
  friend bool operator==(const DeepWellFlagWrites&, const DeepWellFlagWrites&) = default;
};

// The writes that show a deep-well project, for the program to apply in member order: each
// write to a control raises its change or click handler, as typing would.
struct DeepWellFormFill {
  // Main window.
  std::string mainCaption;
  std::string systemBanner;
  // frmDeepWell's outer size in twips; empty: left as the window has it.
  std::optional<int> width;
  std::optional<int> height;
  // frmDeepWell's controls, in this order. A date the picker cannot take is empty and skipped.
  std::string lblFileName;
  std::string txtProject;
  std::string txtDesigner;
  std::optional<text::Date> dtpDate;
  std::string txtDescription;
  int comFluidType = 0;
  std::string txtFlowrate;
  int comFlowrate = 0;
  std::string txtHead;
  int comHeadUnits = 0;
  int comLevelUnits = 0;
  std::string txtGroundLevel;
  std::string txtWaterRestLevel;
  std::string txtOperatingLevel;
  std::string txtPumpLevel;
  std::string txtDiameterDW;
  int comDiameterUnits = 0;
  int comInstallation = 0;
  // Then these windows are hidden and frmDeepWell is shown, visible, at top 0, left 0 of the
  // main window.
  std::vector<std::string> hiddenWindows;
  DeepWellFlagWrites flags;
  // Last, the main window's progress label lblProgessBar is hidden, and the progress bar too
  // when hideProgressBar is set.
  bool hideProgressBar = false;
  friend bool operator==(const DeepWellFormFill&, const DeepWellFormFill&) = default;
};

struct ProjectState;

// Sets the flags of writes in member order.
void ApplyFlagWrites(ProjectState& state, const DeepWellFlagWrites& writes);

}  // namespace qkiro
