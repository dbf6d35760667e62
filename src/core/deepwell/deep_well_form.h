#pragma once
// What the deep-well window frmDeepWell holds: every text exactly as typed, every list index and
// the picker's date. Also the window's own lists. The core fills the window
// through a FormFill (form_fill.h).

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
// (-1 when nothing is selected), the date picker's date. The file label is the project's
// DeepWellFileLabel, which the window only shows.
struct DeepWellFormData {
  std::string txtProject;
  std::string txtDesigner;
  text::Date dtpDate;
  // The date field as the file held it, while the user has not changed the date since.
  std::optional<std::string> dtpDateHeld;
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

}  // namespace qkiro
