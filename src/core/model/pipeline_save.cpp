#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/message_titles.h"
#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/project_record_check.h"
#include "core/model/record_copy.h"
#include "core/model/record_file.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr ProjectWindow kGeneral = ProjectWindow::General;
constexpr ProjectWindow kEconomic = ProjectWindow::Economic;

InputFailure Refusal(ProjectWindow window, std::string field, std::string text) {
  return InputFailure{window, std::move(field), std::move(text), std::string(InputErrorTitle)};
}

std::string Element(const char* array, std::size_t element) {
  return std::string(array) + "(" + text::IntegerText(element) + ")";
}

bool BlankAfterTrim(const std::string& text) { return text::Trim(text).empty(); }

// An empty box holds no number either.
bool NoNumber(const std::string& text) { return !ReadSingle(text); }

std::int16_t Code(int listIndex) { return static_cast<std::int16_t>(listIndex); }

// Whether a grid row holds a point: a cell of columns 1 to 9 with more than blanks, the
// control-point kind "Nothing" not counted (every row shows it).
bool RowHoldsPointData(const ProfileGridRow& row) {
  for (std::size_t column = 1; column < row.size(); ++column) {
    const std::string cell = text::Trim(row[column]);
    if (column == 5 && ControlKindFromText(cell) == Stored(ControlKind::Nothing)) continue;
    if (!cell.empty()) return true;
  }
  return false;
}

// The columns every point needs, as their refusal names them.
std::string_view NeededColumnName(std::size_t column) {
  switch (column) {
    case 2:
      return "accumulated length";
    case 3:
      return "pipe invert level";
    default:
      return "pipe diameter";
  }
}

}  // namespace

std::string ProjectCaption(std::string_view projectName) {
  return "  QUELLAIR KIRO PROGRAM (" + text::TrimRight(projectName) + ")";
}

Notice CantSaveProjectNotice(std::string_view reason) {
  std::string text = " Can't save the project !";
  if (!reason.empty()) text += "\n" + std::string(reason);
  return Notice{ProgramTitle, std::move(text), NoticeIcon::Warning};
}

std::optional<InputFailure> CheckProfileCells(const std::vector<ProfileGridRow>& rows) {
  // A number cell holding a text that is no number would be stored as 0 or as an empty cell;
  // so would an empty length, level or diameter of a point that holds data.
  for (std::size_t row = 0; row < rows.size() && row < MaxProfilePoints; ++row) {
    const bool holdsData = RowHoldsPointData(rows[row]);
    for (const std::size_t column : {2, 3, 4, 6, 8, 9}) {
      const std::string& cell = rows[row][column];
      std::string problem;
      if (BlankAfterTrim(cell)) {
        if (!holdsData || column > 4) continue;
        problem = "The " + std::string(NeededColumnName(column)) + " is empty.";
      } else if (NoNumber(cell)) {
        problem = "\"" + text::Trim(cell) +
                  (TooLargeForSingle(cell) ? "\" is too large." : "\" is not a number.");
      } else {
        continue;
      }
      InputFailure failure = Refusal(ProjectWindow::Profile, "msgProfile",
                                     "There is an error in the profile data at point " +
                                         text::IntegerText(row + 1) + ". " + problem);
      failure.point = static_cast<int>(row + 1);
      failure.column = static_cast<int>(column);
      return failure;
    }
  }
  return std::nullopt;
}

SaveCheck CheckBeforeSave(const PipelineForms& forms, std::int16_t systemType) {
  const GeneralFormData& g = forms.general;
  const EconomicFormData& e = forms.economic;
  SaveCheck check;
  auto refuse = [&](ProjectWindow window, std::string field, std::string_view message) {
    check.failure = Refusal(window, std::move(field), std::string(message));
    return check;
  };
  // The first box without a number is refused with its message; one whose number is beyond
  // what the project holds, as too large.
  struct NumberBox {
    ProjectWindow window;
    std::string field;
    const std::string& text;
    std::string_view name;
    std::string_view message;
  };
  auto firstWithoutNumber = [&](const std::vector<NumberBox>& boxes) {
    for (const NumberBox& box : boxes) {
      if (!NoNumber(box.text)) continue;
      (void)refuse(
          box.window, box.field,
          TooLargeForSingle(box.text) ? TooLargeMessage(box.name) : std::string(box.message));
      return true;
    }
    return false;
  };

  if (BlankAfterTrim(g.txtProject)) {
    return refuse(kGeneral, "txtProject", "Enter the project name !");
  }
  if (BlankAfterTrim(g.txtDesigner)) return refuse(kGeneral, "txtDesigner", "Enter the operator !");
  check.blankDescription = BlankAfterTrim(g.txtDescription);
  const std::vector<NumberBox> general = {
      {kGeneral, "txtKValue", g.txtKValue, "roughness of the pipe material",
       "Enter the roughness of the pipe material selected (must be greater than zero) !"},
      {kGeneral, "txtFlowrate", g.txtFlowrate, "operating flow rate",
       "Enter the operating flow rate (must be greater than zero) !"},
      {kGeneral, "txtFillrate", g.txtFillrate, "filling velocity",
       "Enter the filling velocity (must be greater than zero) !"},
      {kGeneral, "txtDPressure", g.txtDPressure,
       "allowable differential pressure across the valves",
       "Type in the allowable differential pressure across the valves !"},
      {kGeneral, "txtReleaseDistance", g.txtReleaseDistance,
       "distance between valves releasing air under operating pressures",
       "Type in the centre to centre distance between valves releasing air under operating "
       "pressures !"},
      {kGeneral, "txtElevation", g.txtElevation, "elevation above sea level",
       "Enter the elevation above sea level with which the vacuum pressure will be calculated !"},
      {kGeneral, "txtTemperature", g.txtTemperature, "average temperature of the fluid",
       FluidTemperatureMessage},
  };
  if (firstWithoutNumber(general)) return check;

  // With the economic data switched off their boxes are greyed: no refusal may lead the user to
  // a box they cannot correct, and one that holds no number keeps its stored value.
  if (e.optNo) {
    check.failure = CheckProfileCells(forms.profile.rows);
    return check;
  }
  std::vector<NumberBox> economic = {
      {kEconomic, "txtDiscountRate", e.txtDiscountRate, "discount rate",
       "Enter the discount rate !"},
      {kEconomic, "txtEscalation", e.txtEscalation, "escalation rate",
       "Enter the escalation rate !"},
  };
  if (Is(systemType, SystemKind::Pumping)) {
    economic.push_back({kEconomic, "txtPumphours", e.txtPumphours,
                        "number of pumping hours per day", "Enter the pumping hours per day !"});
    economic.push_back({kEconomic, "txtEnergyCost", e.txtEnergyCost, "average energy cost per kWh",
                        "Enter the average energy cost per kWh !"});
    for (std::size_t i = 0; i < PumpPointCount; ++i) {
      economic.push_back(
          {kEconomic, Element("txtH", i), e.txtH[i], "pump head", "Enter the pump head !"});
      economic.push_back(
          {kEconomic, Element("txtQ", i), e.txtQ[i], "pump flow rate", "Enter the flow rate !"});
      economic.push_back({kEconomic, Element("txtEfficiency", i), e.txtEfficiency[i],
                          "pump installation efficiency",
                          "Enter the pump installation efficiency !"});
    }
  } else {
    economic.push_back({kEconomic, "txtWaterCost", e.txtWaterCost, "average profit on water sales",
                        "Enter the average profit on water sales !"});
  }
  if (firstWithoutNumber(economic)) return check;

  check.failure = CheckProfileCells(forms.profile.rows);
  return check;
}

bool CopyFormsToState(const PipelineForms& forms, ProjectState& s) {
  const GeneralFormData& g = forms.general;
  const ProfileFormData& p = forms.profile;
  const EconomicFormData& e = forms.economic;
  // Each number goes straight into its variable, so a box that is no number stops the copy
  // with the earlier variables already copied.
  auto number = [](const std::string& box, float& into) {
    const std::optional<float> value = ReadSingle(box);
    if (value) into = *value;
    return value.has_value();
  };

  CopyProjectTexts(g, s);
  s.FluidType = Code(g.comFluidType);
  s.PipeMaterial = Code(g.comPipeMaterial);
  if (!number(g.txtKValue, s.Roughness)) return false;
  s.RoughnessUnit = Code(g.comKValueUnit);
  s.RupturePercent = Code(g.vscRupture);
  if (!number(g.txtFlowrate, s.OperatingFlowRate)) return false;
  s.FlowRateUnit = Code(g.comFlowrate);
  if (!number(g.txtFillrate, s.FillingVelocity)) return false;
  s.FillingVelocityUnit = Code(g.comFillrate);
  if (!number(text::Trim(g.txtElevation), s.Elevation)) return false;
  s.ElevationUnit = Code(g.comElevationUnits);
  s.ValveClass = Code(g.comValveClass);
  s.DiameterUnit = Code(p.comDiameterUnits);
  s.DistanceUnit = Code(p.comCoordinatesUnitX);
  s.LevelUnit = Code(p.comCoordinatesUnitY);
  s.ExistingValveSizeUnit = Code(p.comAD);
  if (p.optArea) s.ExistingValveSizeAsDiameter = 0;
  if (p.optDiameter) s.ExistingValveSizeAsDiameter = 1;
  s.DifferentialPressureUnit = Code(g.comDPressure);
  if (!number(g.txtDPressure, s.AllowableDifferentialPressure)) return false;
  if (!number(g.txtReleaseDistance, s.ReleaseDistance)) return false;
  s.ReleaseDistanceUnit = Code(g.comReleaseDistanceUnit);
  s.StandardisedSize = Code(g.comStandarized);
  if (!number(g.txtTemperature, s.FluidTemperature)) return false;
  s.TemperatureUnit = Code(g.comTemperatureUnit);

  // A greyed economic box (the economic data switched off) that holds no number keeps the
  // value the project holds.
  auto economic = [&](const std::string& box, float& into) {
    return number(box, into) || e.optNo;
  };

  // Only the group of the system type; the other keeps what it was last opened or made with.
  if (Is(s.SystemType, SystemKind::Pumping)) {
    for (std::size_t i = 1; i <= PumpPointCount; ++i) {
      if (!economic(e.txtH[i - 1], s.PumpHead[i])) return false;
      if (!economic(e.txtQ[i - 1], s.PumpFlow[i])) return false;
      if (!economic(e.txtEfficiency[i - 1], s.PumpEfficiency[i])) return false;
    }
    s.PumpFlowUnit = Code(e.comFlowUnits);
    s.PumpHeadUnit = Code(e.comHeadUnits);
    if (!economic(e.txtPumphours, s.PumpingHours)) return false;
    if (!economic(e.txtEnergyCost, s.EnergyCost)) return false;
  } else {
    if (!economic(e.txtWaterCost, s.WaterSalesProfit)) return false;
    s.WaterVolumeUnit = Code(e.comWaterVolumeUnit);
  }
  s.EconomicDataActive = e.optNo ? 0 : 1;
  s.EconomicPeriod = Code(e.vscPeriod);
  if (!economic(e.txtEscalation, s.EscalationRate)) return false;
  return economic(e.txtDiscountRate, s.DiscountRate);
}

bool StoreForms(const PipelineForms& forms, ProjectState& state, ProjectRecord& image) {
  if (!CopyFormsToState(forms, state)) return false;
  CopyStateToRecord(state, image);
  ReadProfileGrid(forms.profile.rows, state, image);
  CopyProfileToRecord(state, state.PointCount, image);
  return true;
}

SaveOutcome SaveProject(const PipelineForms& forms, ProjectState& state, ProjectRecord& image) {
  SaveOutcome outcome;
  const SaveCheck check = CheckBeforeSave(forms, state.SystemType);
  outcome.blankDescription = check.blankDescription;
  if (check.failure) {
    outcome.status = SaveStatus::Refused;
    outcome.failure = check.failure;
    return outcome;
  }

  auto fail = [&](std::string_view reason) {
    outcome.status = SaveStatus::Failed;
    outcome.notice = CantSaveProjectNotice(reason);
    return outcome;
  };
  // The windows are taken into copies: a save that fails leaves the project as it was before
  // it, so nothing else (a printout, the next analysis) reads what was never written.
  ProjectState stored = state;
  ProjectRecord storedImage = image;
  // The checks have refused every box without a number, so this holds.
  if (!StoreForms(forms, stored, storedImage)) return fail("A box holds no number.");

  if (stored.ProjectFileName.empty()) return fail("No file is named for the project.");
  const auto bytes = EncodeProjectRecord(storedImage);
  const RecordWriteResult written =
      WriteRecord(stored.ProjectFileName, ProjectRecordLength, bytes, ProjectRecordBytesRefusal);
  if (written.status != RecordStatus::Ok) return fail(written.message);

  state = std::move(stored);
  image = std::move(storedImage);
  outcome.status = SaveStatus::Written;
  outcome.reopenDue = state.AnalysisState != static_cast<std::int16_t>(CheckStage::AnalysisSave);
  state.AnalysisState = static_cast<std::int16_t>(CheckStage::Checked);
  return outcome;
}

}  // namespace qkiro
