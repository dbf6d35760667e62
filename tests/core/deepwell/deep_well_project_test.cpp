/*
 * Checks a deep-well project through its whole round: new project, check of the boxes, save to a
 * record of 720 bytes and opening again. A save checks the form, writes the record and reloads it;
 * a new project, an open and a reload describe the window as a FormFill, an ordered list of steps.
 * The tests turn these steps back into a form, or apply their flags to the state, to go on as the
 * program would. The failure tests take a snapshot of the state and the record image first and
 * compare it afterwards.
 */
#include "core/deepwell/deep_well_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/model/general_form.h"
#include "core/model/units.h"
#include "core/shell/session.h"
#include "core/text/fixed_text.h"
#include "support/core/fill_lines.h"
#include "support/core/form_readback.h"
#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::FillLine;
using testing::FillLines;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// A fixed day keeps the expected texts independent of the clock.
const text::Date kToday{2026, 12, 12};

// A metric project with every required box typed and the description left empty.
DeepWellFormData TypedForm() {
  DeepWellFormData form;
  form.txtProject = "Borehole 7";
  form.txtDesigner = "T. Mokoena";
  form.dtpDate = {2024, 3, 15};
  form.txtFlowrate = "12.5";
  form.txtHead = "80";
  form.txtGroundLevel = "1450";
  form.txtWaterRestLevel = "1420.5";
  form.txtOperatingLevel = "1380";
  form.txtPumpLevel = "1370";
  form.txtDiameterDW = "200";
  // Code 3 is l/s. The other lists keep the form's initial selection, which the saved record shows
  // as code 0.
  form.comFlowrate = 3;
  return form;
}

// A fill step as one line: window.control, action and what it writes.
// Applies the flag steps, as the program does once the windows are filled.
void ApplyFillFlags(const FormFill& fill, ProjectState& state) {
  // The steps are applied in the order in which they stand, so where two steps set the same flag,
  // the later one decides.
  for (const FillStep& step : fill.steps) {
    if (step.action == FillAction::Flags) ApplyFlags(step.flags, state);
  }
}

// The snapshot a window shows after it has applied the fill.
DeepWellFormData FormFromFill(const FormFill& fill) {
  DeepWellFormData form;
  // The picker gets a known date before the steps are applied, so a stored text that is no date
  // still leaves a defined value in it.
  form.dtpDate = {2026, 12, 12};
  return testing::ApplyDeepWellFill(fill, form);
}

// Joins two bytes with the lower one first, then narrows to 16 bits so that 0xFFFF reads as -1.
// The offset is not checked; callers first make sure of the file size or know the record was
// written.
std::int16_t IntegerAt(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Copied byte by byte, because numbers in the record need not start at a multiple of four: the
// head is at offset 686. Reading through a float pointer there would break alignment and aliasing
// rules.
float SingleAt(const Bytes& bytes, std::size_t offset) {
  float value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);  // the test hosts are little-endian
  return value;
}

// Returns the full field with its blanks, in the bytes of the file's code page, so the expected
// texts must be padded and encoded in the same way.
std::string TextAt(const Bytes& bytes, std::size_t offset, std::size_t width) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// Copies the encoded record into a resizable vector, so that tests can cut it, extend it or
// compare it with a file.
Bytes RecordBytes(const DeepWellRecord& record) {
  const auto bytes = EncodeDeepWellRecord(record);
  return Bytes(bytes.begin(), bytes.end());
}

// The values differ from those of a new metric project, so a field that is lost or left at its
// default shows up. The flow unit 12 is the last code of the list of 13, and the other lists use
// code 1.
DeepWellRecord SampleRecord() {
  DeepWellRecord r;
  r.DeepWellProjectName = text::FixedWidth("Farm well", ProjectNameWidth);
  r.DeepWellDesigner = text::FixedWidth("Th\xE9o", DesignerWidth);  // é in the file's code page
  r.DeepWellDate = text::FixedWidth("2023/07/01", ProjectDateWidth);
  r.DeepWellDescription = text::FixedWidth("Irrigation", DescriptionWidth);
  r.DeepWellFlowRate = 0.75f;
  r.DeepWellFlowRateUnit = 12;
  r.DeepWellPumpHead = 120;
  r.DeepWellHeadUnit = 1;
  r.DeepWellFluidType = 1;
  r.DeepWellLevelUnit = 1;
  r.GroundLevel = 4000;
  r.WaterRestLevel = 3900;
  r.OperatingLevel = 3850;
  r.PumpLevel = 3800;
  r.DeepWellDiameter = 1.5f;
  r.DeepWellDiameterUnit = 1;
  r.InstallationType = 1;
  return r;
}

// What an open or a failed save must leave as it was.
struct Observed {
  DeepWellRecord working;
  DeepWellRecord image;
  // The meaning of each element is given only by the order of the values in Observe; a flag added
  // there needs a larger array here.
  std::int16_t flags[6];
  std::int16_t preferences[3];
  std::string fileName;
  bool operator==(const Observed& o) const {
    // memcmp suits the two arrays because 16-bit integers have no padding between them. The
    // records and the file name use their own comparison.
    return working == o.working && image == o.image && fileName == o.fileName &&
           std::memcmp(flags, o.flags, sizeof flags) == 0 &&
           std::memcmp(preferences, o.preferences, sizeof preferences) == 0;
  }
};

// Filled by position, so the values must follow the order of the members. The working record is
// rebuilt from the state, which brings a change in any of the fields it carries into the
// comparison.
Observed Observe(const ProjectState& s, const RecordImages& images) {
  return {DeepWellRecordFromState(s),
          images.deepWell,
          {s.DeepWellProjectOpen, s.DeepWellProjectSaved, s.SystemType, s.ResultsAvailable,
           s.AnalysisState, s.PipelineProjectOpen},
          {s.USUnits, s.CurrencyDollar, s.SoundOff},
          s.ProjectFileName};
}

class DeepWellProjectTest : public ::testing::Test {
 protected:
  // Sets the path but creates no file. The tests for a missing file and for saves that write
  // nothing depend on that.
  DeepWellProjectTest() {
    state_.SystemType = Stored(SystemKind::DeepWell);
    state_.ProjectFileName = (folder_ / "well.qdw").string();
  }

  // Saves and applies what the program would: the reload's flags, then the save's.
  DeepWellSaveOutcome Save(const DeepWellFormData& form) {
    DeepWellSaveOutcome outcome = SaveDeepWellProject(state_, images_.deepWell, form);
    // The flags are applied only after a written save. For a refused or failed one, the state
    // stays as the call left it and can be compared with the snapshot.
    if (outcome.status == SaveStatus::Written) ApplyFillFlags(outcome.reload.fill, state_);
    return outcome;
  }

  TempFolder folder_{"deep_well_project_test"};
  ProjectState state_;
  RecordImages images_;
};

TEST(DeepWellLists, ReadAsTheWindowShowsThemByCode) {
  // Thirteen units mean codes 0 to 12, which is why the test of damaged files expects 13 and -1 to
  // be refused.
  EXPECT_EQ(FlowUnits().size(), 13);
  EXPECT_EQ(FlowUnits().Text(3), "l/s");
  EXPECT_EQ(FlowUnits().Text(4), "ft\u00b3/s");
  EXPECT_EQ(HeadUnits().Texts(), (std::vector<std::string>{"m", "ft"}));
  // Metres come second, at code 1. The two defaults for a new project are 0 for mm and 2 for in.
  EXPECT_EQ(DiameterUnits().Texts(), (std::vector<std::string>{"mm", "m", "in", "ft"}));
  EXPECT_EQ(FluidTexts[1], "Sewage");
  EXPECT_EQ(InstallationTexts[0], "Vertical turbine pump");
  EXPECT_EQ(InstallationTexts[1], "Submersible/Deep well");
}

// The check makes two passes: the first looks for empty boxes in window order, the second reads
// the numbers. An empty box is therefore reported ahead of an unreadable number in an earlier box.
TEST(DeepWellSaveCheck, RefusesTheFirstEmptyRequiredBoxWithItsMessage) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*edit)(DeepWellFormData&);
    const char* field;  // nullptr: no refusal
    const char* message;
    bool blankDescription;
  };
  // The first fault decides both the field and the message. Text that is no complete number, such
  // as 80,5 or 1.2.3, gets the same message as an empty box. A number outside the range of a
  // single gets its own: 3.5e38 is above the largest value of about 3.403e38.
  const Case cases[] = {
      {"all typed", [](DeepWellFormData&) {}, nullptr, "", true},
      {"name empty", [](DeepWellFormData& f) { f.txtProject = ""; }, "txtProject",
       "Enter the project name !", false},
      {"name of blanks", [](DeepWellFormData& f) { f.txtProject = "   "; }, "txtProject",
       "Enter the project name !", false},
      {"designer of blanks", [](DeepWellFormData& f) { f.txtDesigner = " "; }, "txtDesigner",
       "Enter the designer name !", false},
      {"everything empty", [](DeepWellFormData& f) { f = DeepWellFormData{}; }, "txtProject",
       "Enter the project name !", false},
      {"flow of blanks", [](DeepWellFormData& f) { f.txtFlowrate = "  "; }, "txtFlowrate",
       "Enter the maximum pump flow rate (must be greater than zero) !", true},
      {"head empty", [](DeepWellFormData& f) { f.txtHead = ""; }, "txtHead",
       "Enter the pump operating head (must be greater than zero) !", true},
      {"ground level empty", [](DeepWellFormData& f) { f.txtGroundLevel = ""; }, "txtGroundLevel",
       "Enter the ground level elevation!", true},
      {"water rest level empty", [](DeepWellFormData& f) { f.txtWaterRestLevel = ""; },
       "txtWaterRestLevel", "Enter the water rest level elevation!", true},
      {"operating level empty", [](DeepWellFormData& f) { f.txtOperatingLevel = ""; },
       "txtOperatingLevel", "Enter the operating level elevation!", true},
      {"pump level empty", [](DeepWellFormData& f) { f.txtPumpLevel = ""; }, "txtPumpLevel",
       "Enter the pump installation level!", true},
      // The levels are tested for emptiness without trimming; blanks are no number, and every
      // number box, the diameter too, is read whole or refused after the empty boxes.
      {"levels of blanks",
       [](DeepWellFormData& f) {
         // None of the four counts as empty, as a blank is a character here. They fail when the
         // numbers are read, and ground level is the first of them.
         f.txtGroundLevel = f.txtWaterRestLevel = f.txtOperatingLevel = f.txtPumpLevel = " ";
       },
       "txtGroundLevel", "Enter the ground level elevation!", true},
      {"diameter empty", [](DeepWellFormData& f) { f.txtDiameterDW = ""; }, "txtDiameterDW",
       "Enter the diameter of the deep well (must be greater than zero) !", true},
      {"flow of two points", [](DeepWellFormData& f) { f.txtFlowrate = "1.2.3"; }, "txtFlowrate",
       "Enter the maximum pump flow rate (must be greater than zero) !", true},
      {"head with a comma", [](DeepWellFormData& f) { f.txtHead = "80,5"; }, "txtHead",
       "Enter the pump operating head (must be greater than zero) !", true},
      {"rest level that starts a number", [](DeepWellFormData& f) { f.txtWaterRestLevel = "-."; },
       "txtWaterRestLevel", "Enter the water rest level elevation!", true},
      // A number a single cannot hold is read as the pipeline windows' boxes read it: refused
      // as too large, naming the box as its label does, and the box focused.
      {"diameter beyond a single", [](DeepWellFormData& f) { f.txtDiameterDW = "3.5e38"; },
       "txtDiameterDW", "The diameter of the deep well is too large !", true},
      {"pump level beyond a single", [](DeepWellFormData& f) { f.txtPumpLevel = "-1e39"; },
       "txtPumpLevel", "The pump installation level is too large !", true},
      {"an empty box before a box without a number",
       [](DeepWellFormData& f) {
         // The head cannot be read as a number, but the pump level is reported, since the pass for
         // empty boxes is finished first.
         f.txtHead = "12abc";
         f.txtPumpLevel = "";
       },
       "txtPumpLevel", "Enter the pump installation level!", true},
      {"description typed", [](DeepWellFormData& f) { f.txtDescription = " x "; }, nullptr, "",
       false},
      {"head before levels",
       [](DeepWellFormData& f) { f.txtHead = f.txtGroundLevel = f.txtPumpLevel = ""; }, "txtHead",
       "Enter the pump operating head (must be greater than zero) !", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from a fresh form, so that the edit of one case does not carry over into the next.
    DeepWellFormData form = TypedForm();
    c.edit(form);
    const SaveCheck check = CheckDeepWellForm(form);
    if (c.field == nullptr) {
      EXPECT_FALSE(check.failure.has_value());
    } else {
      ASSERT_TRUE(check.failure.has_value());
      EXPECT_EQ(*check.failure,
                (InputFailure{ProjectWindow::DeepWell, c.field, c.message, "Error !"}));
    }
    // Set only once the name and designer have passed: with the name missing it is false although
    // the description is empty, and with the head missing it is true. A description of blanks
    // around a letter is not blank.
    EXPECT_EQ(check.blankDescription, c.blankDescription);
  }
}

TEST_F(DeepWellProjectTest, NewProjectTakesTheDefaultsOfTheUnitPreference) {
  struct Case {
    std::int16_t usUnits;
    int flow, head, level, diameter;
  };
  // The metric defaults are l/s, m, m and mm. The US ones are ft³/s, ft, ft and in, which are
  // codes 4, 1, 1 and 2 of their lists.
  const Case cases[] = {{0, 3, 0, 0, 0}, {1, 4, 1, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usUnits);
    state_.USUnits = c.usUnits;
    state_.CurrencyDollar = 1;
    // Leftovers of an earlier project; the comparison with the defaults below fails if either of
    // them survives.
    state_.DeepWellProjectName = text::FixedWidth("Earlier project", ProjectNameWidth);
    state_.GroundLevel = 77;
    const std::string fileBefore = state_.ProjectFileName;

    const FormFill fill = NewDeepWellProject(state_, images_.deepWell, kToday);

    // The whole list is compared, so order counts: the boxes are filled before the window becomes
    // visible, and the flags follow after that. The label says new project file because no path
    // has been chosen yet.
    EXPECT_EQ(FillLines(fill),
              (std::vector<std::string>{
                  "MDIProject. Caption \"  QUELLAIR KIRO PROGRAM ()\"",
                  "MDIProject.lblSystem Caption \"DEEP WELL SYSTEM\"",
                  "frmDeepWell.lblFileName Caption \"Quellair (New project file)\"",
                  "frmDeepWell.txtProject Text \"\"",
                  "frmDeepWell.txtDesigner Text \"\"",
                  "frmDeepWell.dtpDate Date 2026/12/12",
                  "frmDeepWell.txtDescription Text \"\"",
                  "frmDeepWell.comFluidType ListIndex 0",
                  "frmDeepWell.txtFlowrate Text \"0\"",
                  "frmDeepWell.comFlowrate ListIndex " + std::to_string(c.flow),
                  "frmDeepWell.txtHead Text \"0\"",
                  "frmDeepWell.comHeadUnits ListIndex " + std::to_string(c.head),
                  "frmDeepWell.comLevelUnits ListIndex " + std::to_string(c.level),
                  "frmDeepWell.txtGroundLevel Text \"0\"",
                  "frmDeepWell.txtWaterRestLevel Text \"0\"",
                  "frmDeepWell.txtOperatingLevel Text \"0\"",
                  "frmDeepWell.txtPumpLevel Text \"0\"",
                  "frmDeepWell.txtDiameterDW Text \"0\"",
                  "frmDeepWell.comDiameterUnits ListIndex " + std::to_string(c.diameter),
                  "frmDeepWell.comInstallation ListIndex 0",
                  "frmDeepWell. Top 0",
                  "frmDeepWell. Left 0",
                  "frmDeepWell. Visible 1",
                  ". Flags DeepWellProjectOpen=1 DeepWellProjectSaved=0",
                  "MDIProject.lblProgessBar Visible 0",
                  "frmPG. Visible 0",
                  "frmGeneral. Visible 0",
              }));

    // The image must equal the defaults, and the record rebuilt from the state must equal the
    // image. Together they show that both copies were reset.
    EXPECT_EQ(images_.deepWell, DeepWellDefaults(c.usUnits, kToday));
    EXPECT_EQ(images_.deepWell.DeepWellDate, "2026/12/12          ");
    EXPECT_EQ(DeepWellRecordFromState(state_), images_.deepWell);
    // A new project leaves the old path in the state; the fill only shows another text in the file
    // label.
    EXPECT_EQ(state_.ProjectFileName, fileBefore);
    EXPECT_EQ(state_.USUnits, c.usUnits);
    EXPECT_EQ(state_.CurrencyDollar, 1);
  }
}

TEST_F(DeepWellProjectTest, SavedNewMetricProjectWritesTheRecordAndReloadsIt) {
  (void)NewDeepWellProject(state_, images_.deepWell, kToday);
  const DeepWellSaveOutcome outcome = Save(TypedForm());

  ASSERT_EQ(outcome.status, SaveStatus::Written) << outcome.reason;
  EXPECT_TRUE(outcome.blankDescription);
  const Bytes bytes = ReadFileBytes(state_.ProjectFileName);
  // The texts take 80 + 80 + 20 + 500 = 680 bytes. Seven singles of 4 bytes and six integers of 2
  // bytes add 40, which gives 720.
  ASSERT_EQ(bytes.size(), 720u);
  EXPECT_EQ(TextAt(bytes, 0, 80), text::FixedWidth("Borehole 7", 80));
  EXPECT_EQ(TextAt(bytes, 80, 80), text::FixedWidth("T. Mokoena", 80));
  EXPECT_EQ(TextAt(bytes, 160, 20), text::FixedWidth("2024/03/15", 20));
  // An empty description is stored as 500 blanks and comes back from the reload as an empty text.
  EXPECT_EQ(TextAt(bytes, 180, 500), std::string(500, ' '));
  EXPECT_EQ(SingleAt(bytes, 680), 12.5f);
  EXPECT_EQ(IntegerAt(bytes, 684), 3);
  EXPECT_EQ(SingleAt(bytes, 686), 80.0f);
  EXPECT_EQ(IntegerAt(bytes, 690), 0);
  EXPECT_EQ(IntegerAt(bytes, 692), 0);
  EXPECT_EQ(IntegerAt(bytes, 694), 0);
  EXPECT_EQ(SingleAt(bytes, 696), 1450.0f);
  EXPECT_EQ(SingleAt(bytes, 700), 1420.5f);
  EXPECT_EQ(SingleAt(bytes, 704), 1380.0f);
  EXPECT_EQ(SingleAt(bytes, 708), 1370.0f);
  EXPECT_EQ(SingleAt(bytes, 712), 200.0f);
  EXPECT_EQ(IntegerAt(bytes, 716), 0);
  EXPECT_EQ(IntegerAt(bytes, 718), 0);

  // The save reads its own file back. The reload must have opened before its steps are used,
  // because Step is dereferenced below without a test for null.
  ASSERT_TRUE(outcome.reload.opened) << outcome.reload.reason;
  const FormFill& fill = outcome.reload.fill;
  EXPECT_EQ(fill.Step(ProjectWindow::DeepWell, "txtDescription", FillAction::Text)->text, "");
  EXPECT_EQ(fill.Step(ProjectWindow::DeepWell, "lblFileName", FillAction::Caption)->text,
            state_.ProjectFileName);
  EXPECT_EQ(fill.Step(ProjectWindow::Main, "", FillAction::Caption)->text,
            "  QUELLAIR KIRO PROGRAM (Borehole 7)");
  EXPECT_EQ(fill.Step(ProjectWindow::DeepWell, "txtWaterRestLevel", FillAction::Text)->text,
            "1420.5");
  // AnalysisState comes last in the steps, and the state checks below hold because Save has
  // already applied the flags.
  EXPECT_EQ(FillLine(fill.steps.back()), ". Flags AnalysisState=1");
  EXPECT_EQ(state_.DeepWellProjectOpen, 1);
  EXPECT_EQ(state_.DeepWellProjectSaved, 1);
  EXPECT_EQ(state_.SystemType, Stored(SystemKind::DeepWell));
  EXPECT_EQ(state_.AnalysisState, 1);

  // Saving what the window now shows overwrites record 1.
  ASSERT_EQ(Save(FormFromFill(fill)).status, SaveStatus::Written);
  // Equal bytes also mean equal length: the second save replaced the record and did not append
  // another one.
  EXPECT_EQ(ReadFileBytes(state_.ProjectFileName), bytes);
}

TEST_F(DeepWellProjectTest, OpenFillsTheWindowFromTheFileInOrder) {
  WriteFileBytes(state_.ProjectFileName, RecordBytes(SampleRecord()));
  // Set beforehand, so that the step that clears it has a visible effect.
  state_.ResultsAvailable = 1;

  DeepWellOpenOutcome outcome = OpenDeepWellProject(state_, images_.deepWell);

  ASSERT_TRUE(outcome.opened) << outcome.reason;
  EXPECT_EQ(outcome.notice, std::nullopt);
  EXPECT_EQ(outcome.warning, std::nullopt) << "the record is whole";
  // The window is shown after its boxes are filled, and the flags for an open project follow only
  // then. The progress bar reaches 100 before it is hidden. The designer's name leaves the file's
  // code page here and appears as UTF-8.
  EXPECT_EQ(FillLines(outcome.fill),
            (std::vector<std::string>{
                "MDIProject.proProgressBar Progress 0",
                "MDIProject.proProgressBar Visible 1",
                "MDIProject.proProgressBar Progress 10",
                "MDIProject.proProgressBar Progress 20",
                "MDIProject.proProgressBar Progress 40",
                "MDIProject.proProgressBar Progress 50",
                "MDIProject. Caption \"  QUELLAIR KIRO PROGRAM (Farm well)\"",
                "MDIProject.lblSystem Caption \"DEEP WELL SYSTEM\"",
                "frmDeepWell. Width 8490",
                "frmDeepWell. Height 7725",
                "MDIProject.proProgressBar Progress 60",
                "frmDeepWell.lblFileName Caption \"" + state_.ProjectFileName + "\"",
                "frmDeepWell.txtProject Text \"Farm well\"",
                "frmDeepWell.txtDesigner Text \"Th\u00e9o\"",
                "frmDeepWell.dtpDate Date 2023/07/01",
                "frmDeepWell.txtDescription Text \"Irrigation\"",
                "frmDeepWell.comFluidType ListIndex 1",
                "frmDeepWell.txtFlowrate Text \"0.75\"",
                "frmDeepWell.comFlowrate ListIndex 12",
                "frmDeepWell.txtHead Text \"120\"",
                "frmDeepWell.comHeadUnits ListIndex 1",
                "frmDeepWell.comLevelUnits ListIndex 1",
                "frmDeepWell.txtGroundLevel Text \"4000\"",
                "frmDeepWell.txtWaterRestLevel Text \"3900\"",
                "frmDeepWell.txtOperatingLevel Text \"3850\"",
                "frmDeepWell.txtPumpLevel Text \"3800\"",
                "frmDeepWell.txtDiameterDW Text \"1.5\"",
                "frmDeepWell.comDiameterUnits ListIndex 1",
                "frmDeepWell.comInstallation ListIndex 1",
                "frmPG. Visible 0",
                "frmProfile. Visible 0",
                "frmGeneral. Visible 0",
                "frmDeepWell. Top 0",
                "frmDeepWell. Left 0",
                "frmDeepWell. Visible 1",
                ". Flags DeepWellProjectOpen=1 DeepWellProjectSaved=1 SystemType=2",
                "MDIProject.proProgressBar Progress 100",
                ". Flags ResultsAvailable=0",
                "MDIProject.lblProgessBar Visible 0",
                "MDIProject.proProgressBar Visible 0",
            }));
  // The image keeps the record as the file holds it, with the texts still in the file's code page.
  EXPECT_EQ(images_.deepWell, SampleRecord());

  // The fill carries the flags as steps, so they have to be applied before the state is examined.
  ApplyFillFlags(outcome.fill, state_);
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_EQ(state_.DeepWellProjectOpen, 1);
  EXPECT_EQ(state_.PipelineProjectOpen, 0);
}

TEST_F(DeepWellProjectTest, OpenLeavesThePreferencesAlone) {
  // The file is metric while the preference says US units, so a mix-up between the two would show
  // in the flow unit at the end.
  WriteFileBytes(state_.ProjectFileName, RecordBytes(DeepWellDefaults(0, kToday)));
  state_.USUnits = 1;
  state_.CurrencyDollar = 1;
  state_.SoundOff = 1;
  state_.PreferenceReserved = 9;
  ASSERT_TRUE(OpenDeepWellProject(state_, images_.deepWell).opened);
  EXPECT_EQ(state_.USUnits, 1);
  EXPECT_EQ(state_.CurrencyDollar, 1);
  EXPECT_EQ(state_.SoundOff, 1);
  EXPECT_EQ(state_.PreferenceReserved, 9);
  EXPECT_EQ(state_.DeepWellFlowRateUnit, 3);  // the units come from the file alone
}

// The boxes show each stored number by a text that reads back to it: open, save, reopen and save
// write the same bytes, numbers of 8 and 9 digits included.
TEST_F(DeepWellProjectTest, OpenSaveReopenAndSaveWriteTheSameBytes) {
  DeepWellRecord record = SampleRecord();
  // These values need more digits than a short display would give. 123456789 is not a single at
  // all: the nearest one is 123456792. The text in the box only has to lead back to the same
  // stored number.
  record.DeepWellFlowRate = 12345.678f;
  record.DeepWellPumpHead = 1234.5678f;
  record.GroundLevel = 23999.999f;
  record.WaterRestLevel = 12345678.0f;
  record.OperatingLevel = 123456789.0f;
  record.PumpLevel = -0.12345679f;
  record.DeepWellDiameter = 1.0f / 3.0f;
  // Line breaks and tabs are allowed in the description, whereas a line break in the project name
  // makes a file count as damaged.
  record.DeepWellDescription = text::FixedWidth("Line one\r\nLine\ttwo", DescriptionWidth);
  const Bytes original = RecordBytes(record);
  WriteFileBytes(state_.ProjectFileName, original);

  // The second round opens what the first one wrote, so a text that reads back slightly
  // differently would be caught even if the drift appeared only on a repeated save.
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    DeepWellOpenOutcome opened = OpenDeepWellProject(state_, images_.deepWell);
    ASSERT_TRUE(opened.opened) << opened.reason;
    ASSERT_EQ(Save(FormFromFill(opened.fill)).status, SaveStatus::Written);
    EXPECT_EQ(ReadFileBytes(state_.ProjectFileName), original);
  }
  EXPECT_EQ(state_.OperatingLevel, 123456789.0f);
}

TEST_F(DeepWellProjectTest, DiameterUnitOfMetresSurvivesOpenAndSave) {
  DeepWellRecord record = DeepWellDefaults(0, kToday);
  record.DeepWellProjectName = text::FixedWidth("Well", ProjectNameWidth);
  record.DeepWellDesigner = text::FixedWidth("Me", DesignerWidth);
  // Code 1 is neither of the defaults 0 and 2, so replacing it by a default for either unit system
  // would be noticed.
  record.DeepWellDiameterUnit = 1;
  WriteFileBytes(state_.ProjectFileName, RecordBytes(record));

  DeepWellOpenOutcome opened = OpenDeepWellProject(state_, images_.deepWell);
  ASSERT_TRUE(opened.opened);
  EXPECT_EQ(
      opened.fill.Step(ProjectWindow::DeepWell, "comDiameterUnits", FillAction::ListIndex)->value,
      1);
  ASSERT_EQ(Save(FormFromFill(opened.fill)).status, SaveStatus::Written);
  // The diameter unit is the integer at offset 716, after the last of the singles.
  EXPECT_EQ(IntegerAt(ReadFileBytes(state_.ProjectFileName), 716), 1);
}

TEST_F(DeepWellProjectTest, LongerFileIsReadAndWrittenAtTheRecordItsLengthGives) {
  struct Case {
    std::size_t length;
    std::size_t offset;  // of the record used
  };
  // The length decides which record is used. 1440 bytes hold two records and the second is used;
  // 1080 bytes are one and a half, and again the second is used, though half of it is absent; 360
  // bytes can only be part of record 1.
  const Case cases[] = {{1440, 720}, {1080, 720}, {360, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Bytes before the record are not ours; a record cut short by the end of the file holds
    // its texts only, the numbers read as zeros.
    Bytes file(c.length, 0x55);
    const Bytes recordBytes = RecordBytes(SampleRecord());
    // For 1080 bytes this is min(720, 1080 - 720) = 360, which ends inside the description, as
    // that runs from 180 to 680. The numbers start at 680 and are missing entirely.
    const std::size_t present = std::min(DeepWellRecordLength, c.length - c.offset);
    std::copy(recordBytes.begin(), recordBytes.begin() + static_cast<std::ptrdiff_t>(present),
              file.begin() + static_cast<std::ptrdiff_t>(c.offset));
    WriteFileBytes(state_.ProjectFileName, file);

    DeepWellOpenOutcome opened = OpenDeepWellProject(state_, images_.deepWell);
    ASSERT_TRUE(opened.opened) << opened.reason;
    DeepWellFormData form = FormFromFill(opened.fill);
    form.txtProject = "Rewritten";
    form.txtDesigner = "Someone";
    form.txtFlowrate = form.txtHead = "1";
    ASSERT_EQ(Save(form).status, SaveStatus::Written);

    const Bytes after = ReadFileBytes(state_.ProjectFileName);
    // A record cut short is completed by the save: 1080 bytes grow to 720 + 720 = 1440 and 360 to
    // 720, while a file of 1440 bytes keeps its length.
    ASSERT_EQ(after.size(), std::max(c.length, c.offset + DeepWellRecordLength));
    EXPECT_EQ(TextAt(after, c.offset, 9), "Rewritten");
    // The filler in front of the record must survive, which shows that the save writes in place
    // and does not rebuild the file.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(c.offset),
                           after.begin()));
  }
}

TEST_F(DeepWellProjectTest, ShortFileReadsItsMissingBytesAsBlanksAndZeros) {
  // 200 bytes cover the name, the designer, the date and the first 20 bytes of the description.
  // They are zero bytes, which must read as blanks just like the bytes beyond the end.
  Bytes file(200, 0);
  const std::string name = "Old well";
  std::copy(name.begin(), name.end(), file.begin());  // the rest of the name field is zero bytes
  WriteFileBytes(state_.ProjectFileName, file);

  DeepWellOpenOutcome opened = OpenDeepWellProject(state_, images_.deepWell);

  ASSERT_TRUE(opened.opened) << opened.reason;
  ASSERT_TRUE(opened.warning);
  EXPECT_EQ(opened.warning->text,
            "The file is shorter than a project record (200 of 720 bytes): the values it lacks "
            "were set to zero. Check the data before you save.");
  const FormFill& fill = opened.fill;
  EXPECT_EQ(fill.Step(ProjectWindow::DeepWell, "txtProject", FillAction::Text)->text, "Old well");
  EXPECT_EQ(fill.Step(ProjectWindow::Main, "", FillAction::Caption)->text,
            "  QUELLAIR KIRO PROGRAM (Old well)");
  EXPECT_EQ(fill.Step(ProjectWindow::DeepWell, "txtDescription", FillAction::Text)->text, "");
  const FillStep* date = fill.Step(ProjectWindow::DeepWell, "dtpDate", FillAction::Date);
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->text, std::string(20, ' '));  // blank, shown as blank
  // A value of 0 marks a text that is not readable as a date; the step is still there and carries
  // the stored text.
  EXPECT_EQ(date->value, 0);
  EXPECT_EQ(fill.Step(ProjectWindow::DeepWell, "txtFlowrate", FillAction::Text)->text, "0");
  // The zero bytes after the name have become blanks in the state, so it compares equal to a name
  // padded in the usual way.
  EXPECT_EQ(state_.DeepWellProjectName, text::FixedWidth("Old well", ProjectNameWidth));
  EXPECT_EQ(state_.DeepWellDescription, std::string(DescriptionWidth, ' '));
  EXPECT_EQ(ReadFileBytes(state_.ProjectFileName).size(), 200u);  // reading changes no byte
}

TEST_F(DeepWellProjectTest, DamagedFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    void (*damage)(DeepWellRecord&);
  };
  // One field is spoilt per case. The codes lie just outside their lists, the numbers are not
  // finite, and the texts hold bytes that the field does not allow, including the last byte of the
  // description.
  const Case cases[] = {
      {"flow unit 13", [](DeepWellRecord& r) { r.DeepWellFlowRateUnit = 13; }},
      {"flow unit -1", [](DeepWellRecord& r) { r.DeepWellFlowRateUnit = -1; }},
      {"head unit 2", [](DeepWellRecord& r) { r.DeepWellHeadUnit = 2; }},
      {"fluid 2", [](DeepWellRecord& r) { r.DeepWellFluidType = 2; }},
      {"level unit 2", [](DeepWellRecord& r) { r.DeepWellLevelUnit = 2; }},
      {"diameter unit 4", [](DeepWellRecord& r) { r.DeepWellDiameterUnit = 4; }},
      {"installation 2", [](DeepWellRecord& r) { r.InstallationType = 2; }},
      {"flow NaN",
       [](DeepWellRecord& r) { r.DeepWellFlowRate = std::numeric_limits<float>::quiet_NaN(); }},
      {"diameter infinite",
       [](DeepWellRecord& r) { r.DeepWellDiameter = std::numeric_limits<float>::infinity(); }},
      {"pump level -infinite",
       [](DeepWellRecord& r) { r.PumpLevel = -std::numeric_limits<float>::infinity(); }},
      {"name with a control byte", [](DeepWellRecord& r) { r.DeepWellProjectName[3] = '\x1A'; }},
      {"designer with an undefined byte",
       [](DeepWellRecord& r) { r.DeepWellDesigner[0] = '\x81'; }},
      {"date with a delete byte", [](DeepWellRecord& r) { r.DeepWellDate[5] = '\x7F'; }},
      {"name with a line break", [](DeepWellRecord& r) { r.DeepWellProjectName[9] = '\n'; }},
      {"description with an escape",
       [](DeepWellRecord& r) { r.DeepWellDescription[499] = '\x1B'; }},
  };
  (void)NewDeepWellProject(state_, images_.deepWell, kToday);
  // Stands for a project that is already open. Together with the US preference it gives the
  // snapshot values that a careless reset would change.
  state_.DeepWellProjectOpen = 1;
  state_.USUnits = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeepWellRecord record = SampleRecord();
    c.damage(record);
    WriteFileBytes(state_.ProjectFileName, RecordBytes(record));
    // Taken after the file is written and right before the open, so a difference can only come
    // from the open itself.
    const Observed before = Observe(state_, images_);

    DeepWellOpenOutcome outcome = OpenDeepWellProject(state_, images_.deepWell);

    EXPECT_FALSE(outcome.opened);
    // rfind with position 0 tests the beginning of the text only; the rest names the field and
    // differs from case to case.
    EXPECT_EQ(outcome.reason.rfind("The file is no deep-well project or it is damaged (the ", 0),
              0u)
        << outcome.reason;
    EXPECT_EQ(outcome.notice, (Notice{"QUELLAIR KIRO PROGRAM",
                                      " Can't open the deep well project !\n" + outcome.reason,
                                      NoticeIcon::Warning}));
    // Progress stops at 10 and the window is hidden. There is no step for a box or a flag, so
    // applying this fill could not mark a project as open.
    EXPECT_EQ(FillLines(outcome.fill), (std::vector<std::string>{
                                           "MDIProject.proProgressBar Progress 0",
                                           "MDIProject.proProgressBar Visible 1",
                                           "MDIProject.proProgressBar Progress 10",
                                           "MDIProject.lblProgessBar Visible 0",
                                           "frmDeepWell. Visible 0",
                                       }));
    EXPECT_TRUE(Observe(state_, images_) == before);
  }
}

// A picture renamed to .qdw and random bytes are no deep-well record: the open says why, and as
// nothing opens, no later Save can write into them.
TEST_F(DeepWellProjectTest, AFileThatIsNoDeepWellRecordIsRefused) {
  // The signature of a PNG picture. Its carriage return, byte 13, is the first one that a project
  // name may not hold, which is the byte named in the expected reason.
  Bytes smallPicture = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // The fixed seed gives the same bytes on each run with the same library, so a failure can be
  // repeated.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> byte(0, 255);
  const auto randomBytes = [&](std::size_t count) {
    Bytes bytes(count);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    return bytes;
  };
  // 600 bytes are fewer than a record, so this case also shows that a short file is still examined
  // and not just completed with zeros.
  smallPicture.resize(600, 0);
  // The large picture has 600 + 4400 = 5000 bytes, most of them random, so only the common
  // beginning of the reason is expected for it.
  Bytes largePicture = smallPicture;
  const Bytes compressed = randomBytes(4400);
  largePicture.insert(largePicture.end(), compressed.begin(), compressed.end());
  struct Case {
    const char* what;
    Bytes file;
    std::string reason;  // how it begins
  };
  const std::string damaged = "The file is no deep-well project or it is damaged (the ";
  const Case cases[] = {
      {"small picture", smallPicture, damaged + "project name holds the byte 13, "},
      {"large picture", largePicture, damaged},
      {"random record", randomBytes(DeepWellRecordLength), damaged},
      {"random file", randomBytes(2000), damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(state_.ProjectFileName, c.file);
    const Observed before = Observe(state_, images_);

    DeepWellOpenOutcome outcome = OpenDeepWellProject(state_, images_.deepWell);

    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(outcome.reason.rfind(c.reason, 0), 0u) << outcome.reason;
    ASSERT_TRUE(outcome.notice);
    EXPECT_FALSE(outcome.warning);
    EXPECT_TRUE(Observe(state_, images_) == before);
    // The refused file must stay byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(state_.ProjectFileName), c.file);
  }
}

// A whole record opens quietly; a short and a longer file open with a warning naming their
// length, read at the record the length points at.
TEST_F(DeepWellProjectTest, ShortAndLongFilesOpenWithAWarningThatNamesTheirLength) {
  const Bytes record = RecordBytes(SampleRecord());
  // A longer file is the record followed by a second copy, cut to the wanted length. 1000 bytes
  // are one record and 280 bytes of the next. With the name in both copies, the window shows the
  // same name whichever record is read.
  const auto file = [&](std::size_t length) {
    Bytes bytes = record;
    if (length > record.size()) bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.resize(length, ' ');
    return bytes;
  };
  struct Case {
    std::size_t length;
    std::string warning;  // empty: none
    std::string name;     // as the window shows it
  };
  const std::string check = " Check the data before you save.";
  // The switch to record 2 lies between the third and fourth length: 1000 / 720 is about 1.39 and
  // record 1 is opened, 1080 / 720 is 1.5 and record 2 is opened, with zeros for what it lacks.
  const Case cases[] = {
      {720, "", "Farm well"},
      {500,
       "The file is shorter than a project record (500 of 720 bytes): the values it lacks "
       "were set to zero." +
           check,
       "Farm well"},
      {1000,
       "The file is longer than a project record (1000 bytes for a record of 720): its "
       "record 1 was opened." +
           check,
       "Farm well"},
      {1080,
       "The file is longer than a project record (1080 bytes for a record of 720) and "
       "ends inside its record 2 (360 of 720 bytes): the values it lacks were set to "
       "zero." +
           check,
       "Farm well"},
      {1440,
       "The file is longer than a project record (1440 bytes for a record of 720): its "
       "record 2 was opened." +
           check,
       "Farm well"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    WriteFileBytes(state_.ProjectFileName, file(c.length));

    DeepWellOpenOutcome outcome = OpenDeepWellProject(state_, images_.deepWell);

    ASSERT_TRUE(outcome.opened) << outcome.reason;
    if (c.warning.empty()) {
      // The text after the shift operator is evaluated only if the expectation fails, that is when
      // there is a warning, so an empty optional is not read here.
      EXPECT_FALSE(outcome.warning) << outcome.warning->text;
    } else {
      ASSERT_TRUE(outcome.warning);
      EXPECT_EQ(outcome.warning->text, c.warning);
    }
    EXPECT_EQ(outcome.fill.Step(ProjectWindow::DeepWell, "txtProject", FillAction::Text)->text,
              c.name);
  }
}

TEST_F(DeepWellProjectTest, MissingFileIsRefusedAndNotCreated) {
  const Observed before = Observe(state_, images_);
  DeepWellOpenOutcome outcome = OpenDeepWellProject(state_, images_.deepWell);
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(outcome.notice->text, " Can't open the deep well project !\nCannot open \"" +
                                      state_.ProjectFileName + "\": No such file or directory.");
  // The first and the last progress value are the same step at position 0, so the bar never gets
  // past its start. For a damaged file it reaches 10, as that file could at least be opened.
  EXPECT_EQ(outcome.fill.Find(ProjectWindow::Main, "proProgressBar", FillAction::ProgressValue),
            0u);
  EXPECT_EQ(outcome.fill.FindLast(ProjectWindow::Main, "proProgressBar", FillAction::ProgressValue),
            0u);
  // Opening for reading must not leave an empty file behind at the path.
  EXPECT_FALSE(fs::exists(state_.ProjectFileName));
  EXPECT_TRUE(Observe(state_, images_) == before);
}

TEST_F(DeepWellProjectTest, SaveThatCannotReadABoxWritesNothingAndChangesNothing) {
  struct Case {
    const char* what;
    void (*edit)(DeepWellFormData&);
  };
  // The boxes are filled correctly, so the check for empty boxes lets these forms through. They
  // fail afterwards, when the selections are turned into codes: -1 means nothing selected, and the
  // installation list ends at 1. Hence the status Failed and not Refused.
  const Case cases[] = {
      {"no flow unit selected", [](DeepWellFormData& f) { f.comFlowrate = -1; }},
      {"installation beyond the list", [](DeepWellFormData& f) { f.comInstallation = 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeepWellFormData form = TypedForm();
    c.edit(form);
    const Observed before = Observe(state_, images_);

    const DeepWellSaveOutcome outcome = Save(form);

    EXPECT_EQ(outcome.status, SaveStatus::Failed);
    // The message gives the reason on its second line.
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(outcome.notice,
              (Notice{"QUELLAIR KIRO PROGRAM", " Can't save the project !\n" + outcome.reason,
                      NoticeIcon::Warning}));
    // Still reported when the save fails, because the check of the boxes had passed that point
    // before the failure.
    EXPECT_TRUE(outcome.blankDescription);
    EXPECT_FALSE(fs::exists(state_.ProjectFileName));
    EXPECT_TRUE(Observe(state_, images_) == before);
  }
}

TEST_F(DeepWellProjectTest, RefusedSaveWritesNothingAndKeepsTheAnalysisState) {
  // Any value other than 1 would do: a successful save sets 1, so the 6 shows that a refused one
  // did not get that far.
  state_.AnalysisState = 6;
  DeepWellFormData form = TypedForm();
  form.txtPumpLevel = "";
  const Observed before = Observe(state_, images_);

  const DeepWellSaveOutcome outcome = Save(form);

  // A refusal names the box to correct in failure, whereas a failed save explains itself in reason
  // and notice.
  EXPECT_EQ(outcome.status, SaveStatus::Refused);
  EXPECT_EQ(outcome.failure->field, "txtPumpLevel");
  EXPECT_TRUE(outcome.blankDescription);  // the description box already reads " "
  EXPECT_FALSE(fs::exists(state_.ProjectFileName));
  EXPECT_TRUE(Observe(state_, images_) == before);
}

TEST_F(DeepWellProjectTest, SaveThatCannotWriteChangesNothing) {
  // The parent folder does not exist and a save does not create it, so the failure comes from the
  // file system after the form was accepted.
  state_.ProjectFileName = (folder_ / "no such folder" / "well.qdw").string();
  const Observed before = Observe(state_, images_);
  const DeepWellSaveOutcome outcome = Save(TypedForm());
  EXPECT_EQ(outcome.status, SaveStatus::Failed);
  // Only the first line is compared exactly. The lines after it carry the reason, which is merely
  // searched for the folder name.
  EXPECT_EQ(outcome.notice->text.substr(0, outcome.notice->text.find('\n')),
            " Can't save the project !");
  EXPECT_NE(outcome.notice->text.find("no such folder"), std::string::npos) << outcome.notice->text;
  EXPECT_TRUE(Observe(state_, images_) == before);
}

TEST_F(DeepWellProjectTest, TextsAreCutToTheirFieldsAndKeepTheirCharacters) {
  DeepWellFormData form = TypedForm();
  // The outer blanks must go before the cut, or the é would not be the 80th character. It takes
  // two bytes in UTF-8 but one in the file, so cutting the UTF-8 text at 80 bytes would split it.
  form.txtProject = "  " + std::string(79, 'n') + "\u00e9xyz  ";  // é is the 80th character
  form.txtDescription = std::string(510, 'd');
  form.txtDesigner = "Zo\u00eb \u20ac";  // both have a byte in the file's code page

  ASSERT_EQ(Save(form).status, SaveStatus::Written);

  const Bytes bytes = ReadFileBytes(state_.ProjectFileName);
  EXPECT_EQ(TextAt(bytes, 0, 80), std::string(79, 'n') + "\xE9");
  EXPECT_EQ(TextAt(bytes, 80, 80), text::FixedWidth("Zo\xEB \x80", 80));
  EXPECT_EQ(TextAt(bytes, 180, 500), std::string(500, 'd'));
  // The state keeps UTF-8, so this name has 81 bytes in memory although its field in the file has
  // 80.
  EXPECT_EQ(state_.DeepWellProjectName, std::string(79, 'n') + "\u00e9");
  EXPECT_EQ(text::Trim(state_.DeepWellDesigner), "Zo\u00eb \u20ac");
}

TEST_F(DeepWellProjectTest, DateWrittenReadsBackAsTheSameDate) {
  // One date has a month and a day of a single digit, the other is the last day of a year.
  for (const text::Date date : {text::Date{2024, 3, 5}, text::Date{1999, 12, 31}}) {
    DeepWellFormData form = TypedForm();
    form.dtpDate = date;
    const DeepWellSaveOutcome outcome = Save(form);
    ASSERT_EQ(outcome.status, SaveStatus::Written);
    EXPECT_EQ(TextAt(ReadFileBytes(state_.ProjectFileName), 160, 20),
              text::FixedWidth(text::ShortDateText(date), 20));
    // Looked up in the fill of the reload, so the date has been through the file and been read
    // from its text again.
    const FillStep* shown =
        outcome.reload.fill.Step(ProjectWindow::DeepWell, "dtpDate", FillAction::Date);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->date, date);
  }
}

// The date box shows the date field as the file holds it, and a save writes that text back
// byte for byte until the user changes the date; then the picker's date is written.
TEST_F(DeepWellProjectTest, AStoredDateIsKeptUntilTheUserChangesIt) {
  // A text counts as a date with the year first, with slashes or hyphens and with or without
  // leading zeros. 2024/02/30 has the right form but is no day of the calendar, and 03/06/2024 has
  // the year last.
  const struct {
    const char* stored;
    bool readsAsDate;
  } cases[] = {{"15 March", false},   {"03/06/2024", false}, {"2024/02/30", false},
               {"", false},           {"2024/3/9", true},    {"2024-03-09", true},
               {"2024/03/09", true}};
  for (const auto& c : cases) {
    DeepWellRecord record = SampleRecord();
    record.DeepWellDate = text::FixedWidth(c.stored, ProjectDateWidth);
    WriteFileBytes(state_.ProjectFileName, RecordBytes(record));
    const DeepWellOpenOutcome opened = OpenDeepWellProject(state_, images_.deepWell);
    ASSERT_TRUE(opened.opened) << c.stored;
    const FillStep* shown = opened.fill.Step(ProjectWindow::DeepWell, "dtpDate", FillAction::Date);
    ASSERT_NE(shown, nullptr) << c.stored;
    EXPECT_EQ(shown->value != 0, c.readsAsDate) << c.stored;
    // The installation list is filled after the date, so finding its step shows that an unreadable
    // date did not end the fill early.
    EXPECT_NE(opened.fill.Find(ProjectWindow::DeepWell, "comInstallation", FillAction::ListIndex),
              FormFill::npos);

    // The form now carries the stored text beside the picker's date, and the save prefers that
    // text. Thus 2024/3/9 stays as it is and is not rewritten as 2024/03/09.
    DeepWellFormData form = FormFromFill(opened.fill);
    ASSERT_EQ(Save(form).status, SaveStatus::Written) << c.stored;
    EXPECT_EQ(TextAt(ReadFileBytes(state_.ProjectFileName), 160, 20),
              text::FixedWidth(c.stored, 20))
        << c.stored;

    form.dtpDate = text::Date{2025, 1, 2};  // the user's change
    // Dropping the held text is what marks the date as changed. As long as it is present, it is
    // written in place of the picker's date.
    form.dtpDateHeld.reset();
    ASSERT_EQ(Save(form).status, SaveStatus::Written) << c.stored;
    EXPECT_EQ(TextAt(ReadFileBytes(state_.ProjectFileName), 160, 20),
              text::FixedWidth("2025/01/02", 20))
        << c.stored;
  }
}

}  // namespace
}  // namespace qkiro
