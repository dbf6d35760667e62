/*
 * Moves a deep-well project between four places: the window's snapshot, the working variables in
 * ProjectState, the record image and the file. Opening decodes and validates a record before it
 * reaches the variables, then builds the window fill from them. Saving runs the other way, from
 * form check through conversion and a staged state to the write, and then opens the file again, so
 * the window shows what was stored. Both keep every step that can be refused ahead of the first
 * change to the shared state. Window changes and flags are returned for the program to apply, not
 * carried out here.
 */
#include "core/model/deep_well_project.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/model/project_texts.h"
#include "core/model/record_file.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// Goes into each refusal, so that the program knows which window holds the box at fault.
constexpr std::string_view kDeepWellWindow = "frmDeepWell";
constexpr std::string_view kOpenFailure = " Can't open the deep well project !";
constexpr std::string_view kSaveFailure = " Can't save the project !";
// Taken from the text lists, so the range checks on save and on open follow when an entry is
// added. With two entries the valid indexes are 0 and 1.
constexpr int kFluidCount = static_cast<int>(FluidTexts.size());
constexpr int kInstallationCount = static_cast<int>(InstallationTexts.size());

// Working text of a record field: the code page's bytes as UTF-8, a zero byte as a blank.
std::string TextFromRecord(const std::string& bytes, std::size_t width) {
  std::string cleaned = bytes;
  for (char& c : cleaned) {
    // Done before the conversion, so that no zero byte ends up inside the working text.
    if (c == '\0') c = ' ';
  }
  // The width is applied to the UTF-8 text in both directions: after decoding here, before
  // encoding in TextToRecord.
  return text::FixedWidth(text::Cp1252ToUtf8(cleaned), width);
}

// The way back to the file's code page, used for the four texts when a record is built from the
// working variables.
std::string TextToRecord(const std::string& utf8, std::size_t width) {
  return text::Utf8ToCp1252(text::FixedWidth(utf8, width));
}

// The count itself is already outside: with a count of 2, the indexes 0 and 1 pass while -1 and 2
// do not.
bool InList(std::int16_t index, int count) { return index >= 0 && index < count; }

// Shared by open and save, which differ only in the text; the detailed reason travels separately
// in the outcome.
Notice FailureNotice(std::string_view text) {
  return {std::string(ProgramTitle), std::string(text), NoticeIcon::Warning};
}

// A box's text as a single-precision number; empty when it reads as none or does not fit.
std::optional<float> SingleFromBox(const std::string& box) {
  const std::optional<double> value = text::ParseNumber(box);
  if (!value) return std::nullopt;
  // Tested while the value is still a double, because converting a number beyond the float range
  // is undefined. A box reading 1e39 is above the limit of about 3.4e38 and so counts as no
  // number.
  if (std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(*value);
}

// The date picker's text as the file keeps it: a date the short-date reader knows is written in
// the short-date form, so it reads back as the same date.
std::string StoredDate(const std::string& pickerText) {
  // A text the reader does not know is kept, trimmed, and does not stop the save. When the project
  // is shown again, such a date leaves the picker's value empty.
  if (const auto date = text::ParseShortDate(pickerText)) return text::ShortDateText(*date);
  return text::Trim(pickerText);
}

// The deep-well working variables a save puts in place, all converted before any is.
struct DeepWellInputs {
  // Already padded or cut to their field widths by ReadInputs, so CopyInputsToState can assign
  // them directly.
  std::string name, designer, date, description;
  float flowRate = 0, pumpHead = 0, groundLevel = 0, waterRestLevel = 0, operatingLevel = 0,
        pumpLevel = 0, diameter = 0;
  std::int16_t flowUnit = 0, headUnit = 0, fluid = 0, levelUnit = 0, diameterUnit = 0,
               installation = 0;
};

// Either inputs is set and reason is empty, or inputs is empty and reason names the box that
// failed.
struct InputsOrFailure {
  std::optional<DeepWellInputs> inputs;
  std::string reason;
};

// Converts the whole snapshot into a local set and stops at the first box that fails, so the
// caller gets either everything or nothing. Expects the form to have passed CheckDeepWellForm.
// That check does not cover txtDiameterDW, so its text is first looked at here.
InputsOrFailure ReadInputs(const DeepWellFormData& form, bool blankDescription) {
  DeepWellInputs in;
  in.name = text::FixedWidth(text::Trim(form.txtProject), ProjectNameWidth);
  in.designer = text::FixedWidth(text::Trim(form.txtDesigner), DesignerWidth);
  in.date = text::FixedWidth(StoredDate(form.dtpDate), ProjectDateWidth);
  in.description =
      text::FixedWidth(text::Trim(blankDescription ? " " : form.txtDescription), DescriptionWidth);

  // Ties a list box to its entry count and to the member it fills. The target is a reference into
  // the local inputs, so filling a row fills the result directly.
  struct Index {
    const char* box;
    int value;
    int count;
    std::int16_t& target;
  };
  const Index indexes[] = {
      {"comFluidType", form.comFluidType, kFluidCount, in.fluid},
      {"comFlowrate", form.comFlowrate, FlowUnits().size(), in.flowUnit},
      {"comHeadUnits", form.comHeadUnits, HeadUnits().size(), in.headUnit},
      {"comLevelUnits", form.comLevelUnits, HeadUnits().size(), in.levelUnit},
      {"comDiameterUnits", form.comDiameterUnits, DiameterUnits().size(), in.diameterUnit},
      {"comInstallation", form.comInstallation, kInstallationCount, in.installation},
  };
  // The fluid is copied before the numbers, the units after them.
  const auto takeIndex = [](const Index& index) -> std::optional<std::string> {
    // Compared as int before the narrowing below: 65536 cut to 16 bits would become 0 and pass as
    // a valid entry. The -1 of an empty selection is caught here too.
    if (index.value < 0 || index.value >= index.count) {
      return std::string(index.box) + " has no valid entry selected";
    }
    index.target = static_cast<std::int16_t>(index.value);
    return std::nullopt;
  };
  // Relies on comFluidType being the first row of the table; the loop over the remaining lists
  // starts at 1 for the same reason. Reordering the rows changes which failure is reported first.
  if (auto failure = takeIndex(indexes[0])) return {std::nullopt, *failure};

  struct Number {
    const char* box;
    const std::string& text;
    float& target;
  };
  const Number numbers[] = {
      {"txtFlowrate", form.txtFlowrate, in.flowRate},
      {"txtHead", form.txtHead, in.pumpHead},
      {"txtGroundLevel", form.txtGroundLevel, in.groundLevel},
      {"txtWaterRestLevel", form.txtWaterRestLevel, in.waterRestLevel},
      {"txtOperatingLevel", form.txtOperatingLevel, in.operatingLevel},
      {"txtPumpLevel", form.txtPumpLevel, in.pumpLevel},
      {"txtDiameterDW", form.txtDiameterDW, in.diameter},
  };
  for (const Number& number : numbers) {
    // The conversion puts no limit on the sign, so a negative level is accepted like any other
    // number.
    const std::optional<float> value = SingleFromBox(number.text);
    if (!value) {
      return {std::nullopt,
              std::string(number.box) + " does not hold a number: \"" + number.text + "\""};
    }
    number.target = *value;
  }
  for (std::size_t k = 1; k < std::size(indexes); ++k) {
    if (auto failure = takeIndex(indexes[k])) return {std::nullopt, *failure};
  }
  return {in, {}};
}

// Has no failing path, which lets a save run it twice: first on a staged state to build the
// record, then on the real one after the write. Many members share a type, so a swapped pair would
// compile unnoticed.
void CopyInputsToState(const DeepWellInputs& in, ProjectState& state) {
  state.DeepWellProjectName = in.name;
  state.DeepWellDesigner = in.designer;
  state.DeepWellDescription = in.description;
  state.DeepWellDate = in.date;
  state.DeepWellFluidType = in.fluid;
  state.DeepWellFlowRate = in.flowRate;
  state.DeepWellPumpHead = in.pumpHead;
  state.GroundLevel = in.groundLevel;
  state.WaterRestLevel = in.waterRestLevel;
  state.OperatingLevel = in.operatingLevel;
  state.PumpLevel = in.pumpLevel;
  state.DeepWellDiameter = in.diameter;
  state.DeepWellFlowRateUnit = in.flowUnit;
  state.DeepWellHeadUnit = in.headUnit;
  state.DeepWellLevelUnit = in.levelUnit;
  state.DeepWellDiameterUnit = in.diameterUnit;
  state.InstallationType = in.installation;
}

InputFailure Refusal(const char* field, const char* message) {
  return {std::string(kDeepWellWindow), field, message, std::string(InputErrorTitle)};
}

}  // namespace

DeepWellRecord DeepWellDefaults(std::int16_t usUnits, const text::Date& today) {
  // Any value other than 0 selects the US set, so -1 counts as well as 1.
  const bool us = usUnits != 0;
  DeepWellRecord record;
  record.DeepWellDate = text::FixedWidth(text::ShortDateText(today), ProjectDateWidth);
  // The unit values are indexes into the unit lists, so changing the order of a list changes what
  // these defaults mean.
  record.DeepWellFlowRateUnit = us ? 4 : 3;
  record.DeepWellHeadUnit = us ? 1 : 0;
  record.DeepWellFluidType = static_cast<std::int16_t>(Fluid::Water);
  record.DeepWellLevelUnit = us ? 1 : 0;
  record.DeepWellDiameterUnit = us ? 2 : 0;
  record.InstallationType = static_cast<std::int16_t>(InstallationKind::VerticalTurbine);
  return record;
}

// Reports the first problem only, lists before numbers. A fluid type of 2 gives "the fluid type 2
// is not one of the 2 entries of its list". The list limits are the same as those in ReadInputs,
// so an index accepted on saving is accepted again on opening.
std::optional<std::string> ValidateDeepWellRecord(const DeepWellRecord& r) {
  struct Index {
    const char* field;
    std::int16_t value;
    int count;
  };
  const Index indexes[] = {
      {"flow unit", r.DeepWellFlowRateUnit, FlowUnits().size()},
      {"head unit", r.DeepWellHeadUnit, HeadUnits().size()},
      {"fluid type", r.DeepWellFluidType, kFluidCount},
      {"level unit", r.DeepWellLevelUnit, HeadUnits().size()},
      {"diameter unit", r.DeepWellDiameterUnit, DiameterUnits().size()},
      {"installation type", r.InstallationType, kInstallationCount},
  };
  for (const Index& index : indexes) {
    if (!InList(index.value, index.count)) {
      return std::string("the ") + index.field + " " + std::to_string(index.value) +
             " is not one of the " + std::to_string(index.count) + " entries of its list";
    }
  }
  struct Number {
    const char* field;
    float value;
  };
  const Number numbers[] = {
      {"pump flow rate", r.DeepWellFlowRate}, {"pump head", r.DeepWellPumpHead},
      {"ground level", r.GroundLevel},        {"water rest level", r.WaterRestLevel},
      {"operating level", r.OperatingLevel},  {"pump level", r.PumpLevel},
      {"well diameter", r.DeepWellDiameter},
  };
  for (const Number& number : numbers) {
    // Four bytes from a file can form a NaN or an infinity, which would otherwise reach the boxes
    // and calculations. Zero and negative numbers pass.
    if (!std::isfinite(number.value)) {
      return std::string("the ") + number.field + " is not a finite number";
    }
  }
  return std::nullopt;
}

// Checks nothing itself: a record from a file has to pass ValidateDeepWellRecord first, since the
// indexes copied here later go straight into the list boxes.
void CopyDeepWellRecordToState(const DeepWellRecord& r, ProjectState& state) {
  state.DeepWellProjectName = TextFromRecord(r.DeepWellProjectName, ProjectNameWidth);
  state.DeepWellDesigner = TextFromRecord(r.DeepWellDesigner, DesignerWidth);
  state.DeepWellDate = TextFromRecord(r.DeepWellDate, ProjectDateWidth);
  state.DeepWellDescription = TextFromRecord(r.DeepWellDescription, DescriptionWidth);
  state.DeepWellFlowRate = r.DeepWellFlowRate;
  state.DeepWellFlowRateUnit = r.DeepWellFlowRateUnit;
  state.DeepWellPumpHead = r.DeepWellPumpHead;
  state.DeepWellHeadUnit = r.DeepWellHeadUnit;
  state.DeepWellFluidType = r.DeepWellFluidType;
  state.DeepWellLevelUnit = r.DeepWellLevelUnit;
  state.GroundLevel = r.GroundLevel;
  state.WaterRestLevel = r.WaterRestLevel;
  state.OperatingLevel = r.OperatingLevel;
  state.PumpLevel = r.PumpLevel;
  state.DeepWellDiameter = r.DeepWellDiameter;
  state.DeepWellDiameterUnit = r.DeepWellDiameterUnit;
  state.InstallationType = r.InstallationType;
}

// The counterpart of CopyDeepWellRecordToState; a field added to one has to be added to the other,
// or it is lost on the way through the file. It reads just the deep-well variables, so the rest of
// the state may hold anything.
DeepWellRecord DeepWellRecordFromState(const ProjectState& state) {
  DeepWellRecord r;
  r.DeepWellProjectName = TextToRecord(state.DeepWellProjectName, ProjectNameWidth);
  r.DeepWellDesigner = TextToRecord(state.DeepWellDesigner, DesignerWidth);
  r.DeepWellDate = TextToRecord(state.DeepWellDate, ProjectDateWidth);
  r.DeepWellDescription = TextToRecord(state.DeepWellDescription, DescriptionWidth);
  r.DeepWellFlowRate = state.DeepWellFlowRate;
  r.DeepWellFlowRateUnit = state.DeepWellFlowRateUnit;
  r.DeepWellPumpHead = state.DeepWellPumpHead;
  r.DeepWellHeadUnit = state.DeepWellHeadUnit;
  r.DeepWellFluidType = state.DeepWellFluidType;
  r.DeepWellLevelUnit = state.DeepWellLevelUnit;
  r.GroundLevel = state.GroundLevel;
  r.WaterRestLevel = state.WaterRestLevel;
  r.OperatingLevel = state.OperatingLevel;
  r.PumpLevel = state.PumpLevel;
  r.DeepWellDiameter = state.DeepWellDiameter;
  r.DeepWellDiameterUnit = state.DeepWellDiameterUnit;
  r.InstallationType = state.InstallationType;
  return r;
}

// Reads the state without changing it. Window size, hidden windows and flags keep their defaults,
// because they differ between a new and an opened project and the callers fill them in.
DeepWellFormFill DeepWellFillFromState(const ProjectState& state, const std::string& fileLabel) {
  DeepWellFormFill fill;
  fill.mainCaption = MainWindowCaption(state.DeepWellProjectName);
  fill.systemBanner = SystemBanner(SystemKind::DeepWell);
  fill.lblFileName = fileLabel;
  // The working texts are padded to their field widths, so the blanks are trimmed off before they
  // reach a box.
  fill.txtProject = text::Trim(state.DeepWellProjectName);
  fill.txtDesigner = text::Trim(state.DeepWellDesigner);
  // Stays empty when the stored text is no readable date, and the picker is then left alone.
  fill.dtpDate = text::ParseShortDate(text::Trim(state.DeepWellDate));
  fill.txtDescription = text::Trim(state.DeepWellDescription);
  fill.comFluidType = state.DeepWellFluidType;
  fill.txtFlowrate = text::GeneralText(state.DeepWellFlowRate);
  fill.comFlowrate = state.DeepWellFlowRateUnit;
  fill.txtHead = text::GeneralText(state.DeepWellPumpHead);
  fill.comHeadUnits = state.DeepWellHeadUnit;
  fill.comLevelUnits = state.DeepWellLevelUnit;
  fill.txtGroundLevel = text::GeneralText(state.GroundLevel);
  fill.txtWaterRestLevel = text::GeneralText(state.WaterRestLevel);
  fill.txtOperatingLevel = text::GeneralText(state.OperatingLevel);
  fill.txtPumpLevel = text::GeneralText(state.PumpLevel);
  fill.txtDiameterDW = text::GeneralText(state.DeepWellDiameter);
  fill.comDiameterUnits = state.DeepWellDiameterUnit;
  fill.comInstallation = state.InstallationType;
  return fill;
}

void ApplyFlagWrites(ProjectState& state, const DeepWellFlagWrites& writes) {
  // The test asks whether a value is present, not whether it is nonzero: a member holding 0 is
  // written and clears the flag.
  if (writes.DeepWellProjectOpen) state.DeepWellProjectOpen = *writes.DeepWellProjectOpen;
  if (writes.DeepWellProjectSaved) state.DeepWellProjectSaved = *writes.DeepWellProjectSaved;
  if (writes.SystemType) state.SystemType = *writes.SystemType;
  if (writes.ResultsAvailable) state.ResultsAvailable = *writes.ResultsAvailable;
  if (writes.AnalysisState) state.AnalysisState = *writes.AnalysisState;
}

DeepWellFormFill NewDeepWellProject(ProjectState& state, RecordImages& images,
                                    const text::Date& today) {
  // The defaults go through the record image and the same copy as an opened file, so a new project
  // and an opened one end up with working variables of the same form.
  images.deepWell = DeepWellDefaults(state.USUnits, today);
  CopyDeepWellRecordToState(images.deepWell, state);
  DeepWellFormFill fill = DeepWellFillFromState(state, std::string(NewProjectFileLabel));
  fill.hiddenWindows = {"frmPG", "frmGeneral"};
  fill.flags.DeepWellProjectOpen = 1;
  // Open but not saved is the combination CheckDeleteProject refuses, so a new project cannot be
  // deleted before it has been saved.
  fill.flags.DeepWellProjectSaved = 0;
  return fill;
}

// Every failing exit lies before the first assignment to the image or the state. The progress
// values show how far it got: 0 alone when the file could not be read, 0 and 10 when the record
// was rejected, and 0, 10, 20, 40, 50, 60, 100 on success.
DeepWellOpenOutcome OpenDeepWellProject(ProjectState& state, RecordImages& images) {
  DeepWellOpenOutcome outcome;
  outcome.progress = {0};
  // Fills in the shared outcome by reference and returns a copy, so progress values collected so
  // far are kept in a failure.
  const auto fail = [&outcome](std::string reason) {
    outcome.failure = FailureNotice(kOpenFailure);
    outcome.reason = std::move(reason);
    return outcome;
  };

  if (state.ProjectFileName.empty()) return fail("no file name is given");
  RecordReadResult read = ReadRecord(state.ProjectFileName, DeepWellRecordLength);
  // Has to come before the decoding, which views exactly DeepWellRecordLength bytes of the buffer
  // and depends on a complete read.
  if (read.status != RecordStatus::Ok) return fail(read.message);
  outcome.progress.push_back(10);

  const DeepWellRecord record = DecodeDeepWellRecord(
      std::span<const std::uint8_t, DeepWellRecordLength>(read.bytes.data(), DeepWellRecordLength));
  if (auto invalid = ValidateDeepWellRecord(record)) {
    return fail("\"" + state.ProjectFileName + "\" is no deep-well project: " + *invalid);
  }

  // From here on nothing is rejected, so the image and the working variables change together.
  images.deepWell = record;
  CopyDeepWellRecordToState(record, state);
  outcome.progress.insert(outcome.progress.end(), {20, 40, 50});

  outcome.opened = true;
  outcome.fill = DeepWellFillFromState(state, text::Trim(state.ProjectFileName));
  outcome.fill.width = DeepWellWindowWidth;
  outcome.fill.height = DeepWellWindowHeight;
  outcome.progress.push_back(60);
  outcome.fill.hiddenWindows = {"frmPG", "frmProfile", "frmGeneral"};
  outcome.fill.flags.DeepWellProjectOpen = 1;
  outcome.fill.flags.DeepWellProjectSaved = 1;
  // Opening sets the system type itself, whereas NewDeepWellProject relies on its caller having
  // set it.
  outcome.fill.flags.SystemType = static_cast<std::int16_t>(SystemKind::DeepWell);
  outcome.fill.flags.ResultsAvailable = 0;
  outcome.progress.push_back(100);
  outcome.fill.hideProgressBar = true;
  return outcome;
}

// Looks only at whether boxes are empty; whether their text is a number is left to ReadInputs. The
// first empty box ends the check, so the order of the tests decides which message the user sees.
DeepWellSaveCheck CheckDeepWellForm(const DeepWellFormData& form) {
  DeepWellSaveCheck check;
  const auto emptyTrimmed = [](const std::string& box) { return text::Trim(box).empty(); };
  if (emptyTrimmed(form.txtProject)) {
    check.refusal = Refusal("txtProject", "Enter the project name !");
    return check;
  }
  if (emptyTrimmed(form.txtDesigner)) {
    check.refusal = Refusal("txtDesigner", "Enter the designer name !");
    return check;
  }
  // Set before the number boxes are tested, so a result can carry both this flag and a refusal,
  // for example with an empty description and an empty flow rate.
  check.blankDescription = emptyTrimmed(form.txtDescription);

  struct Rule {
    const std::string& box;
    bool trimmed;  // empty after trimming, or plain empty (no characters)
    const char* field;
    const char* message;
  };
  const Rule rules[] = {
      {form.txtFlowrate, true, "txtFlowrate",
       "Enter the maximum pump flow rate (must be greater than zero) !"},
      {form.txtHead, true, "txtHead",
       "Enter the pump operating head (must be greater than zero) !"},
      {form.txtGroundLevel, false, "txtGroundLevel", "Enter the ground level elevation!"},
      {form.txtWaterRestLevel, false, "txtWaterRestLevel", "Enter the water rest level elevation!"},
      {form.txtOperatingLevel, false, "txtOperatingLevel", "Enter the operating level elevation!"},
      {form.txtPumpLevel, false, "txtPumpLevel", "Enter the pump installation level!"},
  };
  for (const Rule& rule : rules) {
    // Two blanks in txtFlowrate are refused here, while two blanks in txtGroundLevel count as
    // filled and go on to the number conversion.
    if (rule.trimmed ? emptyTrimmed(rule.box) : rule.box.empty()) {
      check.refusal = Refusal(rule.field, rule.message);
      return check;
    }
  }
  return check;
}

// The order protects the old project: check, convert, build the record, write, and only then touch
// the state and the image.
DeepWellSaveOutcome SaveDeepWellProject(ProjectState& state, RecordImages& images,
                                        const DeepWellFormData& form) {
  DeepWellSaveOutcome outcome;
  const DeepWellSaveCheck check = CheckDeepWellForm(form);
  // Copied before the refusal is handled, because the description box is to be updated even when
  // the save stops.
  outcome.blankDescription = check.blankDescription;
  if (check.refusal) {
    outcome.status = DeepWellSaveStatus::Refused;
    outcome.refusal = check.refusal;
    return outcome;
  }

  const auto fail = [&outcome](std::string reason) {
    outcome.status = DeepWellSaveStatus::Failed;
    outcome.failure = FailureNotice(kSaveFailure);
    outcome.reason = std::move(reason);
    return outcome;
  };

  const InputsOrFailure read = ReadInputs(form, check.blankDescription);
  if (!read.inputs) return fail(read.reason);

  // The working variables change only once the file holds the new record.
  ProjectState staged;
  // The other members of the staged state do not matter: DeepWellRecordFromState reads exactly the
  // variables that this copy sets.
  CopyInputsToState(*read.inputs, staged);
  const DeepWellRecord record = DeepWellRecordFromState(staged);
  // Tested after the conversion, so a box that cannot be read is reported ahead of a missing file
  // name.
  if (state.ProjectFileName.empty()) return fail("no file name is given");
  const RecordWriteResult written =
      WriteRecord(state.ProjectFileName, DeepWellRecordLength, EncodeDeepWellRecord(record));
  if (written.status != RecordStatus::Ok) return fail(written.message);

  CopyInputsToState(*read.inputs, state);
  images.deepWell = record;
  outcome.status = DeepWellSaveStatus::Saved;
  // Replaces the working variables with what the file gives back, so texts appear as the code page
  // stored them. The status stays Saved whatever this open returns; its own result is in reload.
  outcome.reload = OpenDeepWellProject(state, images);
  // Kept apart from the reload's flags, which leave AnalysisState empty, so it has to be applied
  // after them.
  outcome.flagsAfterReload.AnalysisState = static_cast<std::int16_t>(CheckStage::Checked);
  return outcome;
}

}  // namespace qkiro
