/*
 * Moves a deep-well project between the window's form, the working state, the fixed-length record
 * and the project file. An open validates a record, copies it to the state and lists the window
 * changes in a FormFill that the caller gets back. A save goes the other way: the form is checked,
 * converted and written, and only then do the state and the record image change, after which the
 * file is opened again. Both directions share one field list and one record validation.
 */
#include "core/deepwell/deep_well_project.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/deepwell/deep_well_sizing.h"
#include "core/model/general_form.h"
#include "core/model/message_titles.h"
#include "core/model/project_record_check.h"
#include "core/model/record_file.h"
#include "core/model/units.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr ProjectWindow kMain = ProjectWindow::Main;
constexpr ProjectWindow kDeepWell = ProjectWindow::DeepWell;
constexpr int kFluidCount = static_cast<int>(FluidTexts.size());
constexpr int kInstallationCount = static_cast<int>(InstallationTexts.size());

// Working text of a record field: the code page's bytes as UTF-8, a zero byte as a blank.
std::string TextFromRecord(const std::string& bytes, std::size_t width) {
  // Zero bytes become blanks before the conversion and the padding, so an unfilled field reads as
  // blank text.
  std::string cleaned = bytes;
  for (char& c : cleaned) {
    if (c == '\0') c = ' ';
  }
  return text::FixedWidth(text::Cp1252ToUtf8(cleaned), width);
}

// The reverse of TextFromRecord: the width is applied while the text is still UTF-8, and the code
// page conversion comes last.
std::string TextToRecord(const std::string& utf8, std::size_t width) {
  return text::Utf8ToCp1252(text::FixedWidth(utf8, width));
}

bool InList(std::int16_t index, int count) { return index >= 0 && index < count; }

Notice CantOpenNotice(const std::string& reason) {
  return {ProgramTitle, " Can't open the deep well project !\n" + reason, NoticeIcon::Warning};
}

// The deep-well working variables a save puts in place, all converted before any is.
struct DeepWellInputs {
  std::string name, designer, date, description;
  float flowRate = 0, pumpHead = 0, groundLevel = 0, waterRestLevel = 0, operatingLevel = 0,
        pumpLevel = 0, diameter = 0;
  std::int16_t flowUnit = 0, headUnit = 0, fluid = 0, levelUnit = 0, diameterUnit = 0,
               installation = 0;
};

// Without inputs, reason tells the first box that could not be converted; with them it is empty.
struct InputsOrFailure {
  std::optional<DeepWellInputs> inputs;
  std::string reason;
};

// Converts in a fixed order and stops at the first failure: the fluid, then the numbers, then the
// other lists. With a bad txtHead and no flow unit chosen, the reason names txtHead.
InputsOrFailure ReadInputs(const DeepWellFormData& form, bool blankDescription) {
  DeepWellInputs in;
  in.name = text::FixedWidth(text::Trim(form.txtProject), ProjectNameWidth);
  in.designer = text::FixedWidth(text::Trim(form.txtDesigner), DesignerWidth);
  in.date = DateFieldText(form.dtpDate, form.dtpDateHeld);
  in.description =
      text::FixedWidth(text::Trim(blankDescription ? " " : form.txtDescription), DescriptionWidth);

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
    // Catches -1, which the form holds when nothing is selected, before the value is narrowed to
    // 16 bits.
    if (index.value < 0 || index.value >= index.count) {
      return std::string(index.box) + " has no valid entry selected";
    }
    index.target = static_cast<std::int16_t>(index.value);
    return std::nullopt;
  };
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
    const std::optional<float> value = ReadSingle(number.text);
    if (!value) {
      return {std::nullopt,
              std::string(number.box) + " does not hold a number: \"" + number.text + "\""};
    }
    number.target = *value;
  }
  // Starts at 1 because the fluid, entry 0, was taken before the numbers.
  for (std::size_t k = 1; k < std::size(indexes); ++k) {
    if (auto failure = takeIndex(indexes[k])) return {std::nullopt, *failure};
  }
  return {in, {}};
}

// Used twice by a save: first on a scratch state from which the record is built, then on the real
// one after the write. A field added here also needs its place in CopyDeepWellFields, or it will
// not reach the file.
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
  return {kDeepWell, field, message, std::string(InputErrorTitle)};
}

}  // namespace

// The unit positions depend on the unit system; the fluid and the installation start the same for
// both. Fields not assigned here keep what a new DeepWellRecord gives them.
DeepWellRecord DeepWellDefaults(std::int16_t usUnits, const text::Date& today) {
  const bool us = usUnits != 0;
  DeepWellRecord record;
  record.DeepWellDate = text::FixedWidth(text::ShortDateText(today), ProjectDateWidth);
  record.DeepWellFlowRateUnit = us ? 4 : 3;
  record.DeepWellHeadUnit = us ? 1 : 0;
  record.DeepWellFluidType = static_cast<std::int16_t>(Fluid::Water);
  record.DeepWellLevelUnit = us ? 1 : 0;
  record.DeepWellDiameterUnit = us ? 2 : 0;
  record.InstallationType = static_cast<std::int16_t>(InstallationKind::VerticalTurbine);
  return record;
}

// Returns the first problem as a phrase that fits into a longer message, or nothing when the
// record passes. Texts come first, then list positions, then numbers. It serves an open as well as
// the byte check handed to WriteRecord.
std::optional<std::string> ValidateDeepWellRecord(const DeepWellRecord& r) {
  struct Text {
    const char* field;
    const std::string& bytes;
    bool lines;
  };
  const Text texts[] = {
      {"project name", r.DeepWellProjectName, false},
      {"designer", r.DeepWellDesigner, false},
      {"date", r.DeepWellDate, false},
      {"description", r.DeepWellDescription, true},
  };
  for (const Text& t : texts) {
    if (auto problem = ForeignTextProblem(std::string("the ") + t.field, t.bytes, t.lines)) {
      return problem;
    }
  }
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
    // Position count itself is already outside the list, so a stored fluid of 2 gives "the fluid
    // type 2 is not one of the 2 entries of its list".
    if (!InList(index.value, index.count)) {
      return std::string("the ") + index.field + " " + text::IntegerText(index.value) +
             " is not one of the " + text::IntegerText(index.count) + " entries of its list";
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
    // Refuses NaN and the infinities only; negative and zero values pass, and the levels are not
    // compared with each other.
    if (!std::isfinite(number.value)) {
      return std::string("the ") + number.field + " is not a finite number";
    }
  }
  return std::nullopt;
}

std::optional<std::string> DeepWellRecordBytesRefusal(std::span<const std::uint8_t> bytes) {
  // The length must be tested before the span below is made: a fixed-extent span over fewer bytes
  // would let the decoder read past the end.
  if (bytes.size() != DeepWellRecordLength) {
    return "a record of " + text::IntegerText(bytes.size()) + " bytes";
  }
  return ValidateDeepWellRecord(DecodeDeepWellRecord(
      std::span<const std::uint8_t, DeepWellRecordLength>(bytes.data(), DeepWellRecordLength)));
}

namespace {

// The deep-well fields, in record order; From and To are the state and a record (or the other
// way round), Text converts a text between them.
template <typename From, typename To, typename TextCopy>
void CopyDeepWellFields(const From& f, To& t, TextCopy text) {
  // Texts go through the converter, while numbers and list positions are copied as they are. Since
  // both directions run through this list, a field left out is lost on opening and on saving
  // alike.
  t.DeepWellProjectName = text(f.DeepWellProjectName, ProjectNameWidth);
  t.DeepWellDesigner = text(f.DeepWellDesigner, DesignerWidth);
  t.DeepWellDate = text(f.DeepWellDate, ProjectDateWidth);
  t.DeepWellDescription = text(f.DeepWellDescription, DescriptionWidth);
  t.DeepWellFlowRate = f.DeepWellFlowRate;
  t.DeepWellFlowRateUnit = f.DeepWellFlowRateUnit;
  t.DeepWellPumpHead = f.DeepWellPumpHead;
  t.DeepWellHeadUnit = f.DeepWellHeadUnit;
  t.DeepWellFluidType = f.DeepWellFluidType;
  t.DeepWellLevelUnit = f.DeepWellLevelUnit;
  t.GroundLevel = f.GroundLevel;
  t.WaterRestLevel = f.WaterRestLevel;
  t.OperatingLevel = f.OperatingLevel;
  t.PumpLevel = f.PumpLevel;
  t.DeepWellDiameter = f.DeepWellDiameter;
  t.DeepWellDiameterUnit = f.DeepWellDiameterUnit;
  t.InstallationType = f.InstallationType;
}

}  // namespace

void CopyDeepWellRecordToState(const DeepWellRecord& r, ProjectState& state) {
  CopyDeepWellFields(r, state, TextFromRecord);
}

DeepWellRecord DeepWellRecordFromState(const ProjectState& state) {
  DeepWellRecord r;
  CopyDeepWellFields(state, r, TextToRecord);
  return r;
}

namespace {

void FillMainWindow(FillBuilder& b, const ProjectState& s) {
  b.Caption(kMain, "", ProjectCaption(s.DeepWellProjectName));
  b.Caption(kMain, "lblSystem", "DEEP WELL SYSTEM");
}

// frmDeepWell from its file label to its installation list, in that order.
void FillDeepWellWindow(FillBuilder& b, const ProjectState& s) {
  // Read from the state, so callers set DeepWellFileLabel before they call this.
  b.Caption(kDeepWell, "lblFileName", s.DeepWellFileLabel);
  b.Text(kDeepWell, "txtProject", text::Trim(s.DeepWellProjectName));
  b.Text(kDeepWell, "txtDesigner", text::Trim(s.DeepWellDesigner));
  b.Date(kDeepWell, "dtpDate", s.DeepWellDate, text::Today());
  b.Text(kDeepWell, "txtDescription", text::Trim(s.DeepWellDescription));
  b.ListIndex(kDeepWell, "comFluidType", s.DeepWellFluidType);
  b.Text(kDeepWell, "txtFlowrate", text::ShortestText(s.DeepWellFlowRate));
  b.ListIndex(kDeepWell, "comFlowrate", s.DeepWellFlowRateUnit);
  b.Text(kDeepWell, "txtHead", text::ShortestText(s.DeepWellPumpHead));
  b.ListIndex(kDeepWell, "comHeadUnits", s.DeepWellHeadUnit);
  b.ListIndex(kDeepWell, "comLevelUnits", s.DeepWellLevelUnit);
  b.Text(kDeepWell, "txtGroundLevel", text::ShortestText(s.GroundLevel));
  b.Text(kDeepWell, "txtWaterRestLevel", text::ShortestText(s.WaterRestLevel));
  b.Text(kDeepWell, "txtOperatingLevel", text::ShortestText(s.OperatingLevel));
  b.Text(kDeepWell, "txtPumpLevel", text::ShortestText(s.PumpLevel));
  b.Text(kDeepWell, "txtDiameterDW", text::ShortestText(s.DeepWellDiameter));
  b.ListIndex(kDeepWell, "comDiameterUnits", s.DeepWellDiameterUnit);
  b.ListIndex(kDeepWell, "comInstallation", s.InstallationType);
}

}  // namespace

// Replaces the image and the deep-well fields of the state, then describes the windows. Going
// through a record gives a new project the same field widths and text conversion as an opened one.
FormFill NewDeepWellProject(ProjectState& state, DeepWellRecord& image, const text::Date& today) {
  image = DeepWellDefaults(state.USUnits, today);
  CopyDeepWellRecordToState(image, state);

  FormFill fill;
  FillBuilder b(fill);
  FillMainWindow(b, state);
  state.DeepWellFileLabel = NewProjectFileLabel;
  FillDeepWellWindow(b, state);
  b.Top(kDeepWell, "", 0);
  b.Left(kDeepWell, "", 0);
  b.Visible(kDeepWell, "", true);
  FlagWrites created;
  created.DeepWellProjectOpen = 1;
  created.DeepWellProjectSaved = 0;
  b.Flags(created);
  b.Visible(kMain, "lblProgessBar", false);
  b.Visible(ProjectWindow::Economic, "", false);
  b.Visible(ProjectWindow::General, "", false);
  return fill;
}

namespace {

// The open from its first progress value: outcome holds what was shown before the record.
DeepWellOpenOutcome Open(DeepWellOpenOutcome outcome, const DeepWellRecord* record,
                         std::string failure, ProjectState& state, DeepWellRecord& image) {
  FillBuilder b(outcome.fill);
  // A null record means the reading has already failed, and then failure must not be empty,
  // because the code after the early return dereferences the record.
  if (record != nullptr) {
    b.Progress(10);
    if (auto invalid = ValidateDeepWellRecord(*record)) {
      failure = "The file is no deep-well project or it is damaged (" + *invalid + ").";
    }
  }
  // Neither the state nor the image has changed yet, so a refused file leaves the project held in
  // memory as it was; the fill only hides the deep-well window and the progress label.
  if (!failure.empty()) {
    outcome.notice = CantOpenNotice(failure);
    outcome.reason = std::move(failure);
    b.Visible(kMain, "lblProgessBar", false);
    b.Visible(kDeepWell, "", false);
    return outcome;
  }

  image = *record;
  CopyDeepWellRecordToState(*record, state);
  outcome.opened = true;
  b.Progress(20);
  b.Progress(40);
  b.Progress(50);
  FillMainWindow(b, state);
  b.Width(kDeepWell, "", DeepWellWindowWidth);
  b.Height(kDeepWell, "", DeepWellWindowHeight);
  b.Progress(60);
  state.DeepWellFileLabel = text::Trim(state.ProjectFileName);
  FillDeepWellWindow(b, state);
  b.Visible(ProjectWindow::Economic, "", false);
  b.Visible(ProjectWindow::Profile, "", false);
  b.Visible(ProjectWindow::General, "", false);
  b.Top(kDeepWell, "", 0);
  b.Left(kDeepWell, "", 0);
  b.Visible(kDeepWell, "", true);
  FlagWrites opened;
  opened.DeepWellProjectOpen = 1;
  opened.DeepWellProjectSaved = 1;
  opened.SystemType = Stored(SystemKind::DeepWell);
  b.Flags(opened);
  b.Progress(100);
  FlagWrites noResults;
  noResults.ResultsAvailable = 0;
  b.Flags(noResults);
  b.Visible(kMain, "lblProgessBar", false);
  b.Visible(kMain, "proProgressBar", false);
  return outcome;
}

// Gives each open the same beginning, so a file that could not even be read still has the progress
// bar shown from 0 in its fill.
DeepWellOpenOutcome Started() {
  DeepWellOpenOutcome outcome;
  FillBuilder b(outcome.fill);
  b.Progress(0);
  b.Visible(kMain, "proProgressBar", true);
  return outcome;
}

}  // namespace

// Reads the file that state.ProjectFileName names, so the caller sets that first. A missing name
// or a failed read still goes through Open, with a null record, so that all failures carry the
// same kind of notice and window changes.
DeepWellOpenOutcome OpenDeepWellProject(ProjectState& state, DeepWellRecord& image) {
  if (state.ProjectFileName.empty()) {
    return Open(Started(), nullptr, "No file name is given.", state, image);
  }
  const RecordReadResult read = ReadRecord(state.ProjectFileName, DeepWellRecordLength);
  if (read.status != RecordStatus::Ok) {
    return Open(Started(), nullptr, read.message + ".", state, image);
  }
  // Relies on an Ok status to mean that at least DeepWellRecordLength bytes were read.
  const DeepWellRecord record = DecodeDeepWellRecord(
      std::span<const std::uint8_t, DeepWellRecordLength>(read.bytes.data(), DeepWellRecordLength));
  DeepWellOpenOutcome outcome = Open(Started(), &record, {}, state, image);
  if (outcome.opened) outcome.warning = RecordLengthNotice(read);
  return outcome;
}

// Opens a record already decoded, without reading a file; the window's file label still comes from
// state.ProjectFileName.
DeepWellOpenOutcome OpenDeepWellRecord(const DeepWellRecord& record, ProjectState& state,
                                       DeepWellRecord& image) {
  return Open(Started(), &record, {}, state, image);
}

// Stops at the first fault, in the order project name, designer, number boxes. The chosen list
// entries are not examined here; ReadInputs refuses those later. An empty description is no fault
// and is only reported through blankDescription.
SaveCheck CheckDeepWellForm(const DeepWellFormData& form) {
  SaveCheck check;
  const auto emptyTrimmed = [](const std::string& box) { return text::Trim(box).empty(); };
  if (emptyTrimmed(form.txtProject)) {
    check.failure = Refusal("txtProject", "Enter the project name !");
    return check;
  }
  if (emptyTrimmed(form.txtDesigner)) {
    check.failure = Refusal("txtDesigner", "Enter the designer name !");
    return check;
  }
  check.blankDescription = emptyTrimmed(form.txtDescription);

  // The first six number boxes may not be empty: the flow and the head not even of blanks, a
  // level not of no character at all. The diameter is refused below when it holds no number.
  const std::array<DeepWellNumberBox, 7> boxes = DeepWellNumberBoxes(form);
  for (std::size_t i = 0; i < 6; ++i) {
    const DeepWellNumberBox& box = boxes[i];
    // Depends on DeepWellNumberBoxes giving the flow and the head first and the diameter last.
    // Three blanks in the flow box are refused here, while in a level box they pass this loop and
    // are left to the number check after it.
    if (i < 2 ? emptyTrimmed(box.text) : box.text.empty()) {
      check.failure = Refusal(box.field, box.message);
      return check;
    }
  }
  // A number box is read whole, or refused: none is stored as the number its text starts with.
  check.failure = FirstDeepWellBoxWithoutNumber(form);
  return check;
}

// Refused comes with the box to go back to, Failed with a notice and a reason, such as a file that
// could not be written. In both cases the state and the image stay as they were.
DeepWellSaveOutcome SaveDeepWellProject(ProjectState& state, DeepWellRecord& image,
                                        const DeepWellFormData& form) {
  DeepWellSaveOutcome outcome;
  const SaveCheck check = CheckDeepWellForm(form);
  outcome.blankDescription = check.blankDescription;
  if (check.failure) {
    outcome.status = SaveStatus::Refused;
    outcome.failure = check.failure;
    return outcome;
  }

  // Completes the outcome and returns a copy of it. The notice is made before the reason is moved
  // away.
  const auto fail = [&outcome](std::string reason) {
    outcome.status = SaveStatus::Failed;
    outcome.notice = CantSaveProjectNotice(reason);
    outcome.reason = std::move(reason);
    return outcome;
  };

  // Can still fail after a passed check, for instance when a list has no entry selected.
  const InputsOrFailure read = ReadInputs(form, check.blankDescription);
  if (!read.inputs) return fail(read.reason);

  // The working variables change only once the file holds the new record.
  ProjectState staged;
  CopyInputsToState(*read.inputs, staged);
  const DeepWellRecord record = DeepWellRecordFromState(staged);
  // Tested only after the conversion, so a box that cannot be converted is reported first.
  if (state.ProjectFileName.empty()) return fail("no file name is given");
  // DeepWellRecordBytesRefusal goes along so that the encoded bytes can be decoded and validated
  // like those of a file being opened.
  const RecordWriteResult written =
      WriteRecord(state.ProjectFileName, DeepWellRecordLength, EncodeDeepWellRecord(record),
                  DeepWellRecordBytesRefusal);
  if (written.status != RecordStatus::Ok) return fail(written.message);

  CopyInputsToState(*read.inputs, state);
  image = record;
  outcome.status = SaveStatus::Written;
  // Reads the file back, so on success the state and the window hold what was stored and not what
  // was typed. A failure here does not undo the save: status stays Written and reload carries its
  // own notice.
  outcome.reload = OpenDeepWellProject(state, image);
  FlagWrites checked;
  checked.AnalysisState = static_cast<std::int16_t>(CheckStage::Checked);
  // Added at the end of the reload's fill, after the flags of the open itself, whether or not the
  // reload succeeded.
  FillBuilder(outcome.reload.fill).Flags(checked);
  return outcome;
}

}  // namespace qkiro
