/*
 * Opens a stored project: the file is read and decoded, the record is checked, then image and
 * state are replaced and the window writes are built from the state. Every refusal comes before
 * the first assignment to image or state, so a failed open leaves the current project's data as it
 * was. OpenProject handles the file and passes the decoded record to OpenProjectRecord, which can
 * also be called with a record already in memory. The file name must be in the state beforehand,
 * as it names the file to read and becomes the label.
 */
#include <optional>
#include <string>

#include "core/model/message_titles.h"
#include "core/model/pipeline_fill_parts.h"
#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/project_record_check.h"
#include "core/model/record_copy.h"
#include "core/model/record_file.h"
#include "core/model/valve_lists.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using namespace pipeline_fill;

// The windows after an open, in the order their writes must come.
FormFill OpenFill(const ProjectState& s, const text::Date& today) {
  FormFill fill;
  FillBuilder b(fill);
  auto number = [](float value) { return text::ShortestText(value); };

  // Progress values are entries in the fill like any other write. Reading and copying are over by
  // the time this runs, so the steps from 10 to 50 only replay them, with no work in between.
  b.Progress(0);
  b.Visible(kMain, "proProgressBar", true);
  b.Progress(10);  // read
  b.Progress(20);  // general data, rates and preferences
  b.Progress(40);  // point count
  b.Progress(50);  // profile

  b.Caption(kMain, "", ProjectCaption(s.ProjectName));
  SystemLayout(b, s.SystemType);
  b.Progress(60);

  GeneralDataAndUnits(b, s, today, s.ExistingValveSizeAsDiameter != 0);

  // The pressure box is emptied first, so that choosing its unit cannot cap the old value.
  b.Text(kGeneral, "txtDPressure", "");
  b.ListIndex(kGeneral, "comDPressure", s.DifferentialPressureUnit);
  b.Text(kGeneral, "txtDPressure", number(s.AllowableDifferentialPressure));
  b.Text(kGeneral, "txtReleaseDistance", number(s.ReleaseDistance));
  b.ListIndex(kGeneral, "comReleaseDistanceUnit", s.ReleaseDistanceUnit);
  b.ListIndex(kGeneral, "comTemperatureUnit", s.TemperatureUnit);
  b.Text(kGeneral, "txtTemperature", number(s.FluidTemperature));
  b.Text(kGeneral, "txtElevation", number(s.Elevation));
  b.ListIndex(kGeneral, "comElevationUnits", s.ElevationUnit);

  // The choices depend on the unit system and the fluid, so the list is built from the opened
  // project's values before its stored index is applied. The standard sizes below follow the same
  // rule.
  b.ListItems(kGeneral, "comValveClass", ValveClassItems(s.USUnits, s.FluidType));
  b.ListIndex(kGeneral, "comValveClass", s.ValveClass);
  b.Progress(70);
  b.ListItems(kGeneral, "comStandarized", StandardSizeItems(s.USUnits, s.FluidType));
  b.ListIndex(kGeneral, "comStandarized", s.StandardisedSize);

  if (!Is(s.SystemType, SystemKind::Pumping)) {
    b.Text(kEconomic, "txtWaterCost", number(s.WaterSalesProfit));
    b.ListIndex(kEconomic, "comWaterVolumeUnit", s.WaterVolumeUnit);
  } else {
    for (int i = 1; i <= PumpPointCount; ++i) {
      const auto p = static_cast<std::size_t>(i);
      // Point 1 of the state belongs to box 0, hence i - 1.
      b.Text(kEconomic, "txtH", number(s.PumpHead[p]), i - 1);
      b.Text(kEconomic, "txtQ", number(s.PumpFlow[p]), i - 1);
      b.Text(kEconomic, "txtEfficiency", number(s.PumpEfficiency[p]), i - 1);
    }
    b.ListIndex(kEconomic, "comHeadUnits", s.PumpHeadUnit);
    b.ListIndex(kEconomic, "comFlowUnits", s.PumpFlowUnit);
    b.Text(kEconomic, "txtPumphours", number(s.PumpingHours));
    b.Text(kEconomic, "txtEnergyCost", number(s.EnergyCost));
  }
  // Any nonzero value counts as active here, so a stored -1 selects "Yes" just as 1 does.
  const bool economic = s.EconomicDataActive != 0;
  b.Select(kEconomic, economic ? "optYes" : "optNo", true);
  b.Select(kEconomic, economic ? "optNo" : "optYes", false);
  b.Call(kEconomic, "EnableEconomicInput");
  b.Progress(80);

  b.Caption(kEconomic, "lblCurrencyUnit", CurrencySymbol(s.CurrencyDollar));
  b.Caption(kEconomic, "lblCurrencyUnit1", CurrencySymbol(s.CurrencyDollar));
  // The caption is written as well as the scroll value; a period of 1 reads "1 year". The state
  // never holds 0 here, because OpenProjectRecord has raised it to 1.
  b.Caption(kEconomic, "lblPeriod", PeriodCaption(s.EconomicPeriod));
  b.ScrollValue(kEconomic, "vscPeriod", s.EconomicPeriod);
  b.Text(kEconomic, "txtEscalation", text::ShortestText(s.EscalationRate, "#0.0"));
  b.Text(kEconomic, "txtDiscountRate", text::ShortestText(s.DiscountRate, "#0.0"));

  b.Grid(ShowProfileGrid(s));
  FlagWrites newPipelineMode;
  // An opened project starts in new-pipeline mode whatever mode was in use before; the flag is
  // cleared before the matching option is selected and the pictures are set.
  newPipelineMode.ExistingPipeline = 0;
  b.Flags(newPipelineMode);
  b.Select(kProfile, "optNew", true);
  b.Call(kProfile, "SetProfilePictures");

  b.Visible(kEconomic, "", false);
  b.Visible(kDeepWell, "", false);
  b.Visible(kProfile, "", false);
  b.Top(kGeneral, "", 0);
  b.Left(kGeneral, "", 0);
  b.Visible(kGeneral, "", true);
  b.Visible(kGeneral, "sspRupture", false);
  b.Progress(100);

  FlagWrites opened;
  // Results of the project that was open before do not belong to this one, so they are marked as
  // not available.
  opened.ResultsAvailable = 0;
  opened.PipelineProjectOpen = 1;
  opened.PipelineProjectSaved = 1;
  opened.ProfileViewReady = 1;
  b.Flags(opened);
  b.Visible(kMain, "lblProgessBar", false);
  b.Visible(kMain, "proProgressBar", false);
  return fill;
}

// Builds the outcome of a failed open. The reason is given twice, inside the notice and by itself,
// and the only window write hides the progress bar.
OpenOutcome Refused(const std::string& why) {
  OpenOutcome outcome;
  outcome.notice = CantOpenProjectNotice(why);
  outcome.reason = why;
  FillBuilder(outcome.fill).Visible(kMain, "proProgressBar", false);
  return outcome;
}

}  // namespace

Notice CantOpenProjectNotice(std::string_view reason) {
  return Notice{ProgramTitle, " Can't open project !\n" + std::string(reason), NoticeIcon::Warning};
}

// Nothing is changed until OpenProjectRecord has accepted the record; an unnamed file and a failed
// read return before that.
OpenOutcome OpenProject(ProjectState& state, ProjectRecord& image, const text::Date& today) {
  if (state.ProjectFileName.empty()) return Refused("No file was named.");
  const RecordReadResult read = ReadRecord(state.ProjectFileName, ProjectRecordLength);
  if (read.status != RecordStatus::Ok) return Refused(read.message + ".");
  // The span has a fixed length and does not check the buffer behind the pointer, so this must
  // stay below the status test: only an Ok read may be decoded.
  const ProjectRecord record = DecodeProjectRecord(
      std::span<const std::uint8_t, ProjectRecordLength>(read.bytes.data(), ProjectRecordLength));
  OpenOutcome outcome = OpenProjectRecord(record, state, image, today);
  // The notice about the file's length is added only to a successful open, so a refused project
  // shows its refusal alone.
  if (outcome.opened) outcome.warning = RecordLengthNotice(read);
  return outcome;
}

OpenOutcome OpenProjectRecord(const ProjectRecord& record, ProjectState& state,
                              ProjectRecord& image, const text::Date& today) {
  if (const std::optional<std::string> problem = CheckOpenedProjectRecord(record)) {
    return Refused("The file is no pipeline project or it is damaged (" + *problem + ").");
  }

  // The image keeps the record exactly as it was read. The adjustments below go into the state
  // only: with a stored period of 0, the image still holds 0 while the state holds 1.
  image = record;
  CopyRecordToState(record, state);
  const std::int16_t pointCount = OpenedPointCount(record);
  state.PointCount = pointCount;
  // Only the points in use are copied, unlike for a new project, which copies the full profile.
  CopyProfileToState(record, pointCount, state);
  // A period of 0 stands for 1 year.
  if (state.EconomicPeriod == 0) state.EconomicPeriod = 1;
  // Set before OpenFill, which writes the label to the general window. It replaces the new-project
  // label, so the analysis check treats the project as one with a file.
  state.GeneralFileLabel = text::Trim(state.ProjectFileName);

  OpenOutcome outcome;
  outcome.opened = true;
  outcome.fill = OpenFill(state, today);
  return outcome;
}

}  // namespace qkiro
