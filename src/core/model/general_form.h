#pragma once
// What the general-data window holds: every text exactly as typed, every list index, the
// rupture scroll value and the picker's date. Also the window's own lists. The file label is the
// project's GeneralFileLabel, which the window only shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/short_date.h"

namespace qkiro {
struct ProjectState;
}

namespace qkiro {

// The file label of a project that has no file yet; the saves go through the save-as dialog
// while the label reads it.
inline constexpr std::string_view NewProjectFileLabel = "Quellair (New project file)";

// The date field a save writes: the text the file held while the picker keeps it, otherwise the
// picker's date as a short date.
[[nodiscard]] std::string DateFieldText(const text::Date& date,
                                        const std::optional<std::string>& held);

struct GeneralFormData {
  std::string txtProject;
  std::string txtDesigner;
  std::string txtDescription;
  std::string txtKValue;
  std::string txtFlowrate;
  std::string txtFillrate;
  std::string txtDPressure;
  std::string txtReleaseDistance;
  std::string txtTemperature;
  std::string txtElevation;
  text::Date dtpDate;
  // The date field as the file held it, while the user has not changed the date since.
  std::optional<std::string> dtpDateHeld;
  int comFluidType = 0;
  int comPipeMaterial = 0;
  int comKValueUnit = 0;
  int comFlowrate = 0;
  int comFillrate = 0;
  int comDPressure = 0;
  int comReleaseDistanceUnit = 0;
  int comTemperatureUnit = 0;
  int comElevationUnits = 0;
  int comValveClass = 0;
  int comStandarized = 0;
  int vscRupture = 0;
};

// Items of comFluidType and comPipeMaterial, code 0 first.
[[nodiscard]] std::vector<std::string> FluidTypeItems();
[[nodiscard]] std::vector<std::string> PipeMaterialItems();

// The project name, designer, date and description into the working variables, trimmed and
// held at their widths, as the saves and the input check store them.
void CopyProjectTexts(const GeneralFormData& general, ProjectState& state);

}  // namespace qkiro
