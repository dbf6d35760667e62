/*
 * Opens pipeline project files from a scratch folder and checks the project state, the record
 * image and the ordered window writes that result. In the fixture, Write encodes a ProjectRecord
 * to disk and Open reads it into a state and image that live through the whole test. An accepted
 * file fills both and returns fill steps, plus a warning when its length is not one whole record.
 * A refused file must leave both as they were and give its reason in a notice. Many tests change a
 * few fields of SmallRecord; others write raw bytes, because length or byte content is what they
 * examine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/model/pipeline_project.h"
#include "core/model/record_copy.h"
#include "core/shell/session.h"
#include "support/core/fill_lines.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::FillLines;
using testing::ScratchFolder;
using testing::StateFor;
using testing::ValidPipelineForms;

// OpenProject takes today's date as an argument, so a fixed one keeps the results independent of
// the clock. It differs from the 2023/11/02 in SmallRecord, which lets a test tell a stored date
// from the fallback.
const text::Date kToday{2026, 12, 12};

// A small valid record: three points of a metric pumping project.
ProjectRecord SmallRecord() {
  // Fields not set below are relied on to be zero. That makes point 4 all zero, which ends the
  // count at three points, and it selects index 0 in the lists a test does not mention.
  ProjectRecord r;
  r.ProjectName = RecordText("Outfall sewer", ProjectNameWidth);
  r.ProjectDate = RecordText("2023/11/02", ProjectDateWidth);
  r.FlowRateUnit = 3;
  r.Roughness = 0.5f;
  r.FillingVelocity = 0.3f;
  r.ReleaseDistance = 800;
  r.RupturePercent = 20;
  r.EconomicPeriod = 10;
  r.EconomicDataActive = 1;
  // The record's point arrays are used from index 1 and this array from 0, hence lengths[i - 1].
  // Point 1 has length 0 but still counts, because its level is 10 and its diameter 250.
  const float lengths[] = {0, 300, 900};
  for (std::size_t i = 1; i <= 3; ++i) {
    r.PointDescription[i] = RecordText("P" + std::to_string(i), PointTextWidth);
    r.AccumulatedLength[i] = lengths[i - 1];
    r.InvertLevel[i] = 10.0f * static_cast<float>(i);
    r.PipeDiameter[i] = 250;
    // A control value or valve size that was left blank has its own marker in the record. A plain
    // 0 would be a number, not an empty cell.
    r.ControlPointValue[i] = EmptyControlValue;
    r.OutletSize[i] = EmptyOutletSize;
    r.IntakeSize[i] = EmptyIntakeSize;
  }
  // Point 2 keeps the kind it was created with, so the record holds both points with a control
  // kind and one without.
  r.ControlPointKind[1] = Stored(ControlKind::Pumpstation);
  r.ControlPointKind[3] = Stored(ControlKind::Isolating);
  return r;
}

// Gives each test its own folder, state and record image. Members are initialised in the order
// they are declared, so folder must stay ahead of file, and file ahead of state, since each is
// built from the one before.
class OpenProjectTest : public ::testing::Test {
 protected:
  void Write(const ProjectRecord& record) {
    const auto bytes = EncodeProjectRecord(record);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it. Opening for output also empties an existing file, so a second
    // Write in one test leaves nothing of the first. Binary mode keeps the bytes from being
    // translated.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // State and image are passed on as they stand, not reset. A test that opens several times can
  // therefore preset values and see whether a refusal touched them.
  OpenOutcome Open() { return OpenProject(state, images.project, kToday); }

  ScratchFolder folder;
  std::filesystem::path file = folder / "outfall.qla";
  ProjectState state = StateFor(SystemKind::Pumping, file);
  RecordImages images;
};

// Counting stops at the first gap instead of looking for the last point with data. A point is a
// gap when its length, level and diameter are all zero.
TEST_F(OpenProjectTest, CountsPointsUpToTheFirstAllZeroPoint) {
  ProjectRecord record = SmallRecord();
  // Points 4 to 10 get lengths from 4000 to 10000, so a count that skipped over the gap at point 3
  // would give 10 and not 2.
  for (std::size_t i = 4; i <= 10; ++i) record.AccumulatedLength[i] = 1000.0f * i;
  record.AccumulatedLength[3] = 0;
  record.InvertLevel[3] = 0;
  record.PipeDiameter[3] = 0;  // point 3 all zero: later points do not count
  Write(record);
  ASSERT_TRUE(Open().opened);
  EXPECT_EQ(state.PointCount, 2);

  // With point 1 also zero the scan finds no point at all, and the lower limit of 2 decides the
  // result. The first half of the test reached the same 2 by counting.
  record.AccumulatedLength[1] = 0;
  record.InvertLevel[1] = 0;
  record.PipeDiameter[1] = 0;  // even the first: never fewer than 2
  Write(record);
  ASSERT_TRUE(Open().opened);
  EXPECT_EQ(state.PointCount, 2);
}

// The highest point the record's arrays hold is number 400, stored at index 400. Opening a full
// record shows that the count can end at the array's limit without an all-zero point behind the
// last one.
TEST_F(OpenProjectTest, OpensFourHundredPoints) {
  ProjectRecord record = SmallRecord();
  // Levels from point 4 on stay 0, so these points count through their length and diameter alone:
  // one value other than zero is enough.
  for (std::size_t i = 1; i <= 400; ++i) {
    record.AccumulatedLength[i] = 10.0f * static_cast<float>(i);
    record.PipeDiameter[i] = 100;
  }
  record.PointDescription[400] = RecordText("Last", PointTextWidth);
  Write(record);
  const OpenOutcome outcome = Open();
  ASSERT_TRUE(outcome.opened);
  EXPECT_EQ(state.PointCount, 400);
  // Descriptions keep their fixed width of 25 in the state: 4 characters of "Last" and 21 blanks.
  EXPECT_EQ(state.PointDescription[400], "Last" + std::string(21, ' '));
  // Step looks a write up by window, control and action and returns a pointer, which is checked
  // for null before the grid behind it is read.
  const FillStep* grid =
      outcome.fill.Step(ProjectWindow::Profile, "msgProfile", FillAction::ShowProfileGrid);
  ASSERT_NE(grid, nullptr);
  // The grid has a heading row above the points, so 400 points give 401 rows.
  EXPECT_EQ(grid->grid.rows.size(), 401u);
}

// The lowest period the windows can show is one year. A stored 0 must be raised to 1 in the state
// as well as in the caption and the scroll bar, so that the three agree.
TEST_F(OpenProjectTest, APeriodOfZeroOpensAsOneYear) {
  struct Case {
    std::int16_t stored;
    int period;
    const char* caption;
  };
  // 0 is raised to 1, 1 stays and takes the singular "year", and 20 passes unchanged with the
  // plural.
  for (const Case& c : {Case{0, 1, "1 year"}, Case{1, 1, "1 year"}, Case{20, 20, "20 years"}}) {
    ProjectRecord record = SmallRecord();
    record.EconomicPeriod = c.stored;
    Write(record);
    const OpenOutcome outcome = Open();
    ASSERT_TRUE(outcome.opened);
    EXPECT_EQ(state.EconomicPeriod, c.period);
    EXPECT_EQ(outcome.fill.Step(ProjectWindow::Economic, "lblPeriod", FillAction::Caption)->text,
              c.caption);
    EXPECT_EQ(
        outcome.fill.Step(ProjectWindow::Economic, "vscPeriod", FillAction::ScrollValue)->value,
        c.period);
  }
}

// Units, currency and sound are preferences kept in the project state, and the file's values
// replace them. The lists and captions filled during the same open must already follow the new
// values and not those the state held before.
TEST_F(OpenProjectTest, AFileInUsUnitsAndDollarsSwitchesThePreferences) {
  ProjectRecord record = SmallRecord();
  record.USUnits = 1;
  record.CurrencyDollar = 1;
  record.SoundOff = 1;
  record.ValveClass = 1;
  Write(record);
  const OpenOutcome outcome = Open();
  ASSERT_TRUE(outcome.opened);
  EXPECT_EQ(state.USUnits, 1);
  EXPECT_EQ(state.CurrencyDollar, 1);
  EXPECT_EQ(state.SoundOff, 1);
  const FillStep* classes =
      outcome.fill.Step(ProjectWindow::General, "comValveClass", FillAction::ListItems);
  ASSERT_NE(classes, nullptr);
  // The stored ValveClass of 1 is an index into this list, so it selects "PN19 (275 Psi)". The
  // same index means another class when units or fluid change the list, which is why list and
  // index are checked together.
  EXPECT_EQ(classes->items,
            (std::vector<std::string>{"Calculate automatically", "PN19 (275 Psi)", "PN25 (363 Psi)",
                                      "PN40 (580 Psi)", "PN64 (928 Psi)"}));
  EXPECT_EQ(
      outcome.fill.Step(ProjectWindow::General, "comValveClass", FillAction::ListIndex)->value, 1);
  // Entry 0 stands for no standard size, so entry 1 is the first real size. In US units it is
  // given in inches.
  EXPECT_EQ(
      outcome.fill.Step(ProjectWindow::General, "comStandarized", FillAction::ListItems)->items[1],
      "Standarize on 1''");
  EXPECT_EQ(
      outcome.fill.Step(ProjectWindow::Economic, "lblCurrencyUnit", FillAction::Caption)->text,
      "$");
  EXPECT_EQ(
      outcome.fill.Step(ProjectWindow::Economic, "lblCurrencyUnit1", FillAction::Caption)->text,
      "$");
}

// The lists depend on the fluid stored in the file, so the fluid must be taken in before they are
// built. The entries here differ from the US ones of the test above for the same controls.
TEST_F(OpenProjectTest, SewageListsFollowTheFluidRead) {
  ProjectRecord record = SmallRecord();
  record.FluidType = 1;
  // The metric sewage list has six entries, 0 to 5, so 5 is its last valid index and selects
  // "Standarize on 200 mm".
  record.StandardisedSize = 5;
  Write(record);
  const OpenOutcome outcome = Open();
  ASSERT_TRUE(outcome.opened);
  EXPECT_EQ(
      outcome.fill.Step(ProjectWindow::General, "comValveClass", FillAction::ListItems)->items,
      (std::vector<std::string>{"Calculate automatically", "10 bar (145 Psi)", "16 bar (232 Psi)",
                                "25 bar (363 Psi)"}));
  EXPECT_EQ(
      outcome.fill.Step(ProjectWindow::General, "comStandarized", FillAction::ListItems)->items,
      (std::vector<std::string>{"Not Standardized", "Standarize on 50 mm", "Standarize on 80 mm",
                                "Standarize on 100 mm", "Standarize on 150 mm",
                                "Standarize on 200 mm"}));
}

// A record is judged as a whole before anything is taken from it. One bad field must leave the
// state, the image and the windows as they were, whichever field it is.
TEST_F(OpenProjectTest, RefusesADamagedRecordAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(ProjectRecord&)> damage;
  };
  // Each entry spoils a sound record in one respect, so a refusal can be put down to that field.
  // Several take the first value past a limit: 101 percent, 81 years, or 2 for a preference that
  // may be 0 or 1.
  const Case cases[] = {
      {"deep-well system type",
       [](ProjectRecord& r) { r.SystemType = Stored(SystemKind::DeepWell); }},
      {"flow unit past its list", [](ProjectRecord& r) { r.FlowRateUnit = 13; }},
      {"negative list index", [](ProjectRecord& r) { r.DiameterUnit = -1; }},
      {"sewage class past its list",
       [](ProjectRecord& r) {
         // The class limit depends on the fluid. The sewage list runs from 0 to 3, the automatic
         // choice and three classes, so the fluid has to be set as well for 4 to be judged against
         // that list.
         r.FluidType = 1;
         r.ValveClass = 4;
       }},
      {"size past the US water list",
       [](ProjectRecord& r) {
         // Units are part of what picks the size list, so the case sets them and leaves the fluid
         // as SmallRecord has it.
         r.USUnits = 1;
         r.StandardisedSize = 7;
       }},
      {"rupture past 100 %", [](ProjectRecord& r) { r.RupturePercent = 101; }},
      {"period past 80 years", [](ProjectRecord& r) { r.EconomicPeriod = 81; }},
      {"control kind 8 on a point taken", [](ProjectRecord& r) { r.ControlPointKind[2] = 8; }},
      {"preference neither 0 nor 1", [](ProjectRecord& r) { r.CurrencyDollar = 2; }},
      {"pipe material past its list", [](ProjectRecord& r) { r.PipeMaterial = 11; }},
      {"volume unit past its list", [](ProjectRecord& r) { r.WaterVolumeUnit = 8; }},
      {"flow rate not a number",
       [](ProjectRecord& r) { r.OperatingFlowRate = std::numeric_limits<float>::quiet_NaN(); }},
      {"infinite level on a point taken",
       [](ProjectRecord& r) { r.InvertLevel[3] = std::numeric_limits<float>::infinity(); }},
      {"control byte in the name", [](ProjectRecord& r) { r.ProjectName[0] = '\x01'; }},
      {"undefined byte in a point's description",
       [](ProjectRecord& r) { r.PointDescription[2][4] = '\x8D'; }},
      {"escape in an existing valve's description",
       [](ProjectRecord& r) { r.ExistingValveDescription[3][0] = '\x1B'; }},
  };
  for (const Case& c : cases) {
    // A fresh record in each round keeps the damage of one case out of the next.
    ProjectRecord record = SmallRecord();
    c.damage(record);
    Write(record);
    // These values differ from the ones in the record: another name, US units where the record is
    // metric, 7 points where it has 3. If the open copied anything before refusing, the
    // comparisons below would show it.
    state.ProjectName = std::string(80, 'k');
    state.USUnits = 1;
    state.CurrencyDollar = 1;
    state.PointCount = 7;
    images.project.ProjectName = RecordText("kept", ProjectNameWidth);
    // A full copy lets the whole image be compared afterwards, not just the name that was set.
    const ProjectRecord imageBefore = images.project;

    const OpenOutcome outcome = Open();
    EXPECT_FALSE(outcome.opened) << c.name;
    // A refusal without a notice ends the test here, because the next line reads through the
    // optional.
    ASSERT_TRUE(outcome.notice) << c.name;
    EXPECT_EQ(outcome.notice->title, "QUELLAIR KIRO PROGRAM");
    EXPECT_EQ(state.ProjectName, std::string(80, 'k')) << c.name;
    EXPECT_EQ(state.USUnits, 1) << c.name;
    EXPECT_EQ(state.CurrencyDollar, 1) << c.name;
    EXPECT_EQ(state.PointCount, 7) << c.name;
    EXPECT_EQ(images.project, imageBefore) << c.name;
    // The progress bar is put away; the open dialog comes back.
    ASSERT_EQ(outcome.fill.steps.size(), 1u);
    // The refused open returns a fill too, but with this one step. It sets the progress bar back
    // to 0 and writes to no project window.
    EXPECT_EQ(outcome.fill.steps[0].control, "proProgressBar");
    EXPECT_EQ(outcome.fill.steps[0].value, 0);
  }
}

// Control kinds are checked for the points that count, not for the whole array. Kind 8 on point 2
// is refused in the test above, while 99 on point 5 is ignored, because SmallRecord ends at point
// 3.
TEST_F(OpenProjectTest, IgnoresKindsBeyondThePointsTaken) {
  ProjectRecord record = SmallRecord();
  record.ControlPointKind[5] = 99;  // after the all-zero point 4
  Write(record);
  EXPECT_TRUE(Open().opened);
}

// The reason comes back twice, alone in the outcome and as the second line of the notice, and both
// must use the same words. The cases run in order on one path, so each must clear away what the
// one before it left.
TEST_F(OpenProjectTest, ARefusalSaysWhyOnTheSecondLineOfItsOneNotice) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string reason;
  };
  // The messages quote the full path, which differs from run to run with the scratch folder, so
  // the expected text is built from the fixture's own path.
  const std::string quoted = "\"" + file.string() + "\"";
  const Case cases[] = {
      {"missing", [this] { std::filesystem::remove(file); },
       "Cannot open " + quoted + ": No such file or directory."},
      {"a folder",
       [this] {
         // A folder can be created under this name just when no file holds it, so any file there
         // goes first.
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       },
       "Not a file: " + quoted + "."},
      {"damaged",
       [this] {
         // The previous case left a folder at this path. It must be gone before Write can create a
         // file there.
         std::filesystem::remove_all(file);
         ProjectRecord record = SmallRecord();
         record.PipeMaterial = 11;
         // The record is sound except for PipeMaterial, so the reason can name that field and its
         // value, 11.
         Write(record);
       },
       "The file is no pipeline project or it is damaged (PipeMaterial 11)."},
      {"a picture renamed",
       [this] {
         std::filesystem::remove_all(file);
         // The header holds zero bytes, so its length of 16 is given; otherwise the string would
         // end at the first of them. The message names byte 13 because the scan of ProjectName
         // accepts 0x89, a character in Windows-1252, then P, N and G, and stops at the carriage
         // return. With 3016 bytes the file is also shorter than a record, yet it is refused and
         // not opened with a warning.
         std::ofstream(file, std::ios::binary)
             << std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) << std::string(3000, '\0');
       },
       "The file is no pipeline project or it is damaged (ProjectName holds the byte 13, no "
       "character of a text)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const OpenOutcome outcome = Open();
    EXPECT_FALSE(outcome.opened);
    // Warnings belong to files that were opened. A refusal reports through reason and notice
    // instead.
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.notice, (Notice{"QUELLAIR KIRO PROGRAM", " Can't open project !\n" + c.reason,
                                      NoticeIcon::Warning}));
  }
}

// Random bytes of any length are no pipeline record: refused with the reason, nothing taken.
TEST_F(OpenProjectTest, RandomBytesAreRefused) {
  // The fixed seed repeats the same bytes from run to run with the same library, so a failure can
  // be reproduced.
  std::mt19937 random(3);
  std::uniform_int_distribution<int> byte(0, 255);
  // One length is below a record, one is exactly a record and one is above it. The refusal must
  // come from the content in all three, since a file of the wrong length alone would be opened
  // with a warning.
  for (const std::size_t length : {std::size_t{5000}, ProjectRecordLength, std::size_t{50000}}) {
    SCOPED_TRACE(length);
    std::string bytes(length, '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    // Truncating matters here because the same path is written in each round.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    state.PointCount = 7;

    const OpenOutcome outcome = Open();

    EXPECT_FALSE(outcome.opened);
    EXPECT_FALSE(outcome.warning);
    // rfind with position 0 tests whether the reason starts with this text. Which field is named
    // in the brackets depends on the random bytes, so the rest is not compared.
    EXPECT_EQ(outcome.reason.rfind("The file is no pipeline project or it is damaged (", 0), 0u)
        << outcome.reason;
    EXPECT_EQ(state.PointCount, 7);
  }
}

TEST_F(OpenProjectTest, AFileEndingInsideItsRecordReadsBlanksAndZeros) {
  // Five bytes end inside the first field, the project name. Everything after them has to be
  // supplied by the open.
  std::ofstream(file, std::ios::binary) << "Short";
  const OpenOutcome outcome = Open();
  ASSERT_TRUE(outcome.opened);
  // Text that the file lacks is filled with blanks to its fixed width: 5 characters and 75 blanks
  // make the 80 of a project name. A name that ends within the file is therefore no damage.
  EXPECT_EQ(state.ProjectName, "Short" + std::string(75, ' '));
  EXPECT_EQ(state.Designer, std::string(80, ' '));
  // With no point data at all the count is the lower limit of 2, not 0.
  EXPECT_EQ(state.PointCount, 2);
  // The window title uses the name without its padding, while the state keeps it padded.
  EXPECT_EQ(outcome.fill.Step(ProjectWindow::Main, "", FillAction::Caption)->text,
            "  QUELLAIR KIRO PROGRAM (Short)");
  // No date in the file: the picker shows today.
  EXPECT_EQ(outcome.fill.Step(ProjectWindow::General, "dtpDate", FillAction::Date)->date, kToday);
}

// The pumping example whole, cut after 20,000 bytes, emptied, and followed by more of itself:
// each opens at the record its length points at, what the file lacks reads as zero, and a file
// that is not one whole record says so, with its length, before its windows show.
TEST_F(OpenProjectTest, AFileThatIsNotOneWholeRecordOpensAndSaysItsLength) {
  // The example is found relative to the fixtures folder, two levels up and then into examples.
  std::ifstream in(
      std::filesystem::path(QKIRO_FIXTURES) / ".." / ".." / "examples" / "Pumping example.qla",
      std::ios::binary);
  // Reading through stream buffer iterators takes each byte as it is, including white space and
  // zeros, which formatted input would skip or stop at.
  const std::string example((std::istreambuf_iterator<char>(in)), {});
  // The cases below count on the example being exactly one record. Only then does record 2 of the
  // doubled bytes start at 31256 and repeat the same values.
  ASSERT_EQ(example.size(), ProjectRecordLength);
  struct Case {
    std::size_t length;
    std::string warning;  // empty: none
    float roughness;
    std::int16_t economic;
    std::int16_t period;
    float escalation;
    float discount;
    float pumpHead1;
  };
  // Which record is read follows from the length. 40000 / 31256 is about 1.28 and opens record 1;
  // 46884 / 31256 is 1.5 and opens record 2, of which 46884 - 31256 = 15628 bytes exist. The
  // values compared lie near the end of a record, beyond byte 20000 and beyond 15628, so they read
  // as 0 in the cut files. The period is then raised from 0 to 1.
  const Case cases[] = {
      {ProjectRecordLength, "", 0.1f, 1, 20, 6, 8, 230},
      {20000,
       "The file is shorter than a project record (20000 of 31256 bytes): the values it lacks "
       "were set to zero. Check the data before you save.",
       0, 0, 1, 0, 0, 0},
      {0, "The file is empty: a blank project was opened.", 0, 0, 1, 0, 0, 0},
      {40000,
       "The file is longer than a project record (40000 bytes for a record of 31256): its "
       "record 1 was opened. Check the data before you save.",
       0.1f, 1, 20, 6, 8, 230},
      // One and a half records read record 2, which the file holds only in part.
      {46884,
       "The file is longer than a project record (46884 bytes for a record of 31256) and ends "
       "inside its record 2 (15628 of 31256 bytes): the values it lacks were set to zero. Check "
       "the data before you save.",
       0, 0, 1, 0, 0, 0},
      {2 * ProjectRecordLength,
       "The file is longer than a project record (62512 bytes for a record of 31256): its "
       "record 2 was opened. Check the data before you save.",
       0.1f, 1, 20, 6, 8, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Cutting two copies of the example gives each length from one source: 0 bytes leaves an empty
    // file, 20000 part of a record and 62512 both copies.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << (example + example).substr(0, c.length);

    const OpenOutcome outcome = Open();

    ASSERT_TRUE(outcome.opened) << outcome.reason;
    EXPECT_FALSE(outcome.notice);
    if (c.warning.empty()) {
      // The streamed text is evaluated just when the expectation fails, which is when there is a
      // warning to read from.
      EXPECT_FALSE(outcome.warning) << outcome.warning->text;
    } else {
      ASSERT_TRUE(outcome.warning);
      EXPECT_EQ(*outcome.warning,
                (Notice{"QUELLAIR KIRO PROGRAM", c.warning, NoticeIcon::Warning}));
    }
    EXPECT_FLOAT_EQ(state.Roughness, c.roughness);
    EXPECT_EQ(state.EconomicDataActive, c.economic);
    EXPECT_EQ(state.EconomicPeriod, c.period);
    EXPECT_FLOAT_EQ(state.EscalationRate, c.escalation);
    EXPECT_FLOAT_EQ(state.DiscountRate, c.discount);
    EXPECT_FLOAT_EQ(state.PumpHead[1], c.pumpHead1);
  }
}

// Find gives the position of the first matching step and FindLast of the last, so the order of
// writes can be compared as plain numbers. Reordering the fill for tidiness would break the
// windows' behaviour that these comparisons protect.
TEST_F(OpenProjectTest, FillsInTheOrderTheControlsNeed) {
  ProjectRecord record = SmallRecord();
  record.AllowableDifferentialPressure = 0.2f;
  record.DifferentialPressureUnit = 1;
  record.ExistingValveSizeAsDiameter = 1;
  record.ExistingValveSizeUnit = 1;
  Write(record);
  const OpenOutcome outcome = Open();
  ASSERT_TRUE(outcome.opened);
  const FormFill& fill = outcome.fill;

  // The pressure box is emptied before its unit is chosen, then gets its value.
  const std::size_t emptied = fill.Find(ProjectWindow::General, "txtDPressure", FillAction::Text);
  const std::size_t unit = fill.Find(ProjectWindow::General, "comDPressure", FillAction::ListIndex);
  const std::size_t value = fill.FindLast(ProjectWindow::General, "txtDPressure", FillAction::Text);
  EXPECT_EQ(fill.steps[emptied].text, "");
  // The stored single closest to 0.2 must show as "0.2", without the further digits it has when
  // widened to a double.
  EXPECT_EQ(fill.steps[value].text, "0.2");
  EXPECT_LT(emptied, unit);
  EXPECT_LT(unit, value);

  // Lists are filled before their entry is chosen; the grid before the new-pipeline option.
  EXPECT_LT(fill.Find(ProjectWindow::General, "comValveClass", FillAction::ListItems),
            fill.Find(ProjectWindow::General, "comValveClass", FillAction::ListIndex));
  EXPECT_LT(fill.Find(ProjectWindow::Profile, "comAD", FillAction::ListItems),
            fill.Find(ProjectWindow::Profile, "comAD", FillAction::ListIndex));
  // ExistingValveSizeAsDiameter is 1, so the choices are lengths. With 0 the same control gets
  // square units and another caption, as the full list of writes in the next test shows.
  EXPECT_EQ(fill.Step(ProjectWindow::Profile, "comAD", FillAction::ListItems)->items,
            (std::vector<std::string>{" mm", " in"}));
  EXPECT_EQ(fill.Step(ProjectWindow::Profile, "lblAD", FillAction::Caption)->text,
            "Select the valve diameter units");
  EXPECT_LT(fill.Find(ProjectWindow::Profile, "msgProfile", FillAction::ShowProfileGrid),
            fill.Find(ProjectWindow::Profile, "optNew", FillAction::Select));

  // The open flags come after every window write; only the progress display follows.
  const std::size_t flags = fill.FindLast(ProjectWindow::Main, "", FillAction::Flags);
  // npos is no position in steps, so the test stops here if the flags were never written.
  ASSERT_NE(flags, FormFill::npos);
  EXPECT_EQ(fill.steps[flags].flags.PipelineProjectOpen, 1);
  // A project just opened counts as saved and has no results yet. Writes to the windows must come
  // before these flags, or the flags would not have the last word.
  EXPECT_EQ(fill.steps[flags].flags.PipelineProjectSaved, 1);
  EXPECT_EQ(fill.steps[flags].flags.ProfileViewReady, 1);
  EXPECT_EQ(fill.steps[flags].flags.ResultsAvailable, 0);
  // After the flags nothing but visibility changes in the main window may follow, which is how the
  // progress display is put away.
  for (std::size_t i = flags + 1; i < fill.steps.size(); ++i) {
    EXPECT_EQ(fill.steps[i].window, ProjectWindow::Main);
    EXPECT_EQ(fill.steps[i].action, FillAction::Visible);
  }

  std::vector<int> progress;
  for (const FillStep& step : fill.steps) {
    if (step.action == FillAction::ProgressValue) progress.push_back(step.value);
  }
  EXPECT_EQ(progress, (std::vector<int>{0, 10, 20, 40, 50, 60, 70, 80, 100}));
}

// A US sewage pumping record with economic data switched off: every write of the open, in order.
TEST_F(OpenProjectTest, FillsEveryWindowInTheOrderOfItsWrites) {
  // Values are chosen to differ from one another where possible, so that a field written to the
  // wrong control shows up in the list. Those not set here, such as the rupture of 20 and the
  // period of 10, come from SmallRecord.
  ProjectRecord record = SmallRecord();
  record.USUnits = 1;
  record.CurrencyDollar = 1;
  record.Designer = RecordText("A. Naidoo", DesignerWidth);
  record.ProjectDescription = RecordText("Sludge main", DescriptionWidth);
  record.FluidType = 1;
  record.PipeMaterial = 4;
  record.RoughnessUnit = 1;
  record.OperatingFlowRate = 12.5f;
  record.FillingVelocityUnit = 2;
  record.DiameterUnit = 2;
  record.DistanceUnit = 2;
  record.LevelUnit = 3;
  record.ExistingValveSizeUnit = 1;
  record.AllowableDifferentialPressure = 2.9f;
  record.DifferentialPressureUnit = 2;
  record.ReleaseDistanceUnit = 2;
  record.FluidTemperature = 50;
  record.TemperatureUnit = 1;
  record.Elevation = 3280;
  record.ElevationUnit = 2;
  record.ValveClass = 2;
  record.StandardisedSize = 3;
  // The record counts pump points from 1 and the controls from 0. PumpHead[1] = 60 - 1 = 59
  // therefore appears as txtH(0), and PumpFlow[6] = 50 as txtQ(5).
  for (std::size_t i = 1; i <= 6; ++i) {
    record.PumpHead[i] = 60.0f - static_cast<float>(i);
    record.PumpFlow[i] = 10.0f * static_cast<float>(i - 1);
    record.PumpEfficiency[i] = 50.0f + static_cast<float>(i);
  }
  record.PumpHeadUnit = 1;
  record.PumpFlowUnit = 2;
  record.PumpingHours = 16;
  record.EnergyCost = 0.75f;
  // Switching the economic data off selects optNo and clears optYes, but the stored costs, hours
  // and rates are still written to their boxes.
  record.EconomicDataActive = 0;
  record.DiscountRate = 7.5f;
  // A whole rate is shown with one decimal, so 4 becomes "4.0" in the list below.
  record.EscalationRate = 4;
  Write(record);
  const OpenOutcome outcome = Open();
  ASSERT_TRUE(outcome.opened);
  // FillLines turns each step into one line of text. Comparing the complete list fails on a step
  // that is missing, added or moved, so a deliberate change to the fill needs the matching change
  // here.
  EXPECT_EQ(
      FillLines(outcome.fill),
      (std::vector<std::string>{
          "MDIProject.proProgressBar Progress 0",
          "MDIProject.proProgressBar Visible 1",
          "MDIProject.proProgressBar Progress 10",
          "MDIProject.proProgressBar Progress 20",
          "MDIProject.proProgressBar Progress 40",
          "MDIProject.proProgressBar Progress 50",
          "MDIProject. Caption \"  QUELLAIR KIRO PROGRAM (Outfall sewer)\"",
          "MDIProject.lblSystem Caption \"PUMPING SYSTEM\"",
          "frmPG.fraPump Visible 1",
          "frmPG.fraGravitation Visible 0",
          "frmPG.fraButtons Top 4680",
          "frmPG. Height 5820",
          "MDIProject.proProgressBar Progress 60",
          "frmGeneral.lblFileName Caption \"" + file.string() + "\"",
          "frmGeneral.txtProject Text \"Outfall sewer\"",
          "frmGeneral.txtDesigner Text \"A. Naidoo\"",
          "frmGeneral.dtpDate Date 2023/11/02",
          "frmGeneral.txtDescription Text \"Sludge main\"",
          "frmGeneral.comFluidType ListIndex 1",
          "frmGeneral.comPipeMaterial ListIndex 4",
          "frmGeneral.txtKValue Text \"0.5\"",
          "frmGeneral.comKValueUnit ListIndex 1",
          "frmGeneral.vscRupture ScrollValue 20",
          "frmGeneral.lblRupture Caption \"20%\"",
          "frmGeneral.txtFlowrate Text \"12.5\"",
          "frmGeneral.comFlowrate ListIndex 3",
          "frmGeneral.txtFillrate Text \"0.3\"",
          "frmGeneral.comFillrate ListIndex 2",
          "frmProfile.comDiameterUnits ListIndex 2",
          "frmProfile.comCoordinatesUnitX ListIndex 2",
          "frmProfile.comCoordinatesUnitY ListIndex 3",
          "frmProfile.optArea Select 1",
          "frmProfile.lblAD Caption \"Select the valve area units\"",
          "frmProfile.comAD ListItems \" mm\u00B2\" \" in\u00B2\"",
          "frmProfile.comAD ListIndex 1",
          "frmGeneral.txtDPressure Text \"\"",
          "frmGeneral.comDPressure ListIndex 2",
          "frmGeneral.txtDPressure Text \"2.9\"",
          "frmGeneral.txtReleaseDistance Text \"800\"",
          "frmGeneral.comReleaseDistanceUnit ListIndex 2",
          "frmGeneral.comTemperatureUnit ListIndex 1",
          "frmGeneral.txtTemperature Text \"50\"",
          "frmGeneral.txtElevation Text \"3280\"",
          "frmGeneral.comElevationUnits ListIndex 2",
          "frmGeneral.comValveClass ListItems \"Calculate automatically\" \"PN10 (145 Psi)\" "
          "\"PN19 (275 Psi)\" \"PN25 (363 Psi)\"",
          "frmGeneral.comValveClass ListIndex 2",
          "MDIProject.proProgressBar Progress 70",
          "frmGeneral.comStandarized ListItems \"Not Standardized\" \"Standarize on 2''\" "
          "\"Standarize on 3''\" \"Standarize on 4''\" \"Standarize on 6''\" \"Standarize on 8''\"",
          "frmGeneral.comStandarized ListIndex 3",
          "frmPG.txtH(0) Text \"59\"",
          "frmPG.txtQ(0) Text \"0\"",
          "frmPG.txtEfficiency(0) Text \"51\"",
          "frmPG.txtH(1) Text \"58\"",
          "frmPG.txtQ(1) Text \"10\"",
          "frmPG.txtEfficiency(1) Text \"52\"",
          "frmPG.txtH(2) Text \"57\"",
          "frmPG.txtQ(2) Text \"20\"",
          "frmPG.txtEfficiency(2) Text \"53\"",
          "frmPG.txtH(3) Text \"56\"",
          "frmPG.txtQ(3) Text \"30\"",
          "frmPG.txtEfficiency(3) Text \"54\"",
          "frmPG.txtH(4) Text \"55\"",
          "frmPG.txtQ(4) Text \"40\"",
          "frmPG.txtEfficiency(4) Text \"55\"",
          "frmPG.txtH(5) Text \"54\"",
          "frmPG.txtQ(5) Text \"50\"",
          "frmPG.txtEfficiency(5) Text \"56\"",
          "frmPG.comHeadUnits ListIndex 1",
          "frmPG.comFlowUnits ListIndex 2",
          "frmPG.txtPumphours Text \"16\"",
          "frmPG.txtEnergyCost Text \"0.75\"",
          "frmPG.optNo Select 1",
          "frmPG.optYes Select 0",
          "frmPG.EnableEconomicInput Call",
          "MDIProject.proProgressBar Progress 80",
          "frmPG.lblCurrencyUnit Caption \"$\"",
          "frmPG.lblCurrencyUnit1 Caption \"$\"",
          "frmPG.lblPeriod Caption \"10 years\"",
          "frmPG.vscPeriod ScrollValue 10",
          "frmPG.txtEscalation Text \"4.0\"",
          "frmPG.txtDiscountRate Text \"7.5\"",
          "frmProfile.msgProfile Grid 4 rows",
          ". Flags ExistingPipeline=0",
          "frmProfile.optNew Select 1",
          "frmProfile.SetProfilePictures Call",
          "frmPG. Visible 0",
          "frmDeepWell. Visible 0",
          "frmProfile. Visible 0",
          "frmGeneral. Top 0",
          "frmGeneral. Left 0",
          "frmGeneral. Visible 1",
          "frmGeneral.sspRupture Visible 0",
          "MDIProject.proProgressBar Progress 100",
          ". Flags ResultsAvailable=0 PipelineProjectOpen=1 PipelineProjectSaved=1 "
          "ProfileViewReady=1",
          "MDIProject.lblProgessBar Visible 0",
          "MDIProject.proProgressBar Visible 0",
      }));
}

// Save and open are run against each other: what the boxes held at the save must come back in the
// fill. A field that one side wrote and the other read differently would show here.
TEST_F(OpenProjectTest, ShowsWhatTheSaveWrote) {
  PipelineForms forms = ValidPipelineForms(SystemKind::Gravitation);
  forms.economic.txtEscalation = "6.25";
  // The outer blanks are dropped on the way while the inner ones stay. The accented letter has to
  // survive the conversion to the file's bytes and back.
  forms.general.txtDescription = "  Works \u00E0 la carte  ";
  state = StateFor(SystemKind::Gravitation, file);
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);

  // A new state with nothing but the file name, and a new image below, make sure that the values
  // compared come from the file and not from the save.
  ProjectState reopened;
  reopened.ProjectFileName = file.string();
  RecordImages freshImages;
  const OpenOutcome outcome = OpenProject(reopened, freshImages.project, kToday);
  ASSERT_TRUE(outcome.opened);
  // Both images must match completely, which also covers fields that no window shows.
  EXPECT_EQ(freshImages.project, images.project);
  const FormFill& fill = outcome.fill;
  auto text = [&](ProjectWindow window, const char* control) {
    return fill.Step(window, control, FillAction::Text)->text;
  };
  EXPECT_EQ(text(ProjectWindow::General, "txtProject"), "Rising main 7");
  EXPECT_EQ(text(ProjectWindow::General, "txtDescription"), "Works \u00E0 la carte");
  EXPECT_EQ(text(ProjectWindow::General, "txtKValue"), "0.03");
  EXPECT_EQ(text(ProjectWindow::General, "txtFlowrate"), "100");
  EXPECT_EQ(text(ProjectWindow::General, "txtFillrate"), "0.5");
  EXPECT_EQ(text(ProjectWindow::Economic, "txtWaterCost"), "0.01");
  EXPECT_EQ(text(ProjectWindow::Economic, "txtEscalation"), "6.25");   // the decimals it holds
  EXPECT_EQ(text(ProjectWindow::Economic, "txtDiscountRate"), "5.0");  // "#0.0" reads back
  // The pump boxes belong to pumping projects, so the fill for a gravitation project has no step
  // for them.
  EXPECT_EQ(fill.Find(ProjectWindow::Economic, "txtH", FillAction::Text, 0), FormFill::npos);
  EXPECT_EQ(fill.Step(ProjectWindow::General, "dtpDate", FillAction::Date)->date,
            (text::Date{2024, 3, 15}));
  EXPECT_EQ(fill.Step(ProjectWindow::General, "lblFileName", FillAction::Caption)->text,
            file.string());
  EXPECT_EQ(fill.Step(ProjectWindow::General, "lblRupture", FillAction::Caption)->text, "15%");
  EXPECT_EQ(fill.Step(ProjectWindow::Main, "lblSystem", FillAction::Caption)->text,
            "GRAVITATION SYSTEM");
  // The window is laid out by system type. A pumping project puts these buttons at 4680 with a
  // height of 5820, to make room for the pump frame.
  EXPECT_EQ(fill.Step(ProjectWindow::Economic, "fraButtons", FillAction::Top)->value, 3420);
  EXPECT_EQ(fill.Step(ProjectWindow::Economic, "", FillAction::Height)->value, 4530);
  EXPECT_EQ(fill.Step(ProjectWindow::Economic, "optYes", FillAction::Select)->value, 1);

  const ProfileGridContent& grid =
      fill.Step(ProjectWindow::Profile, "msgProfile", FillAction::ShowProfileGrid)->grid;
  ASSERT_EQ(grid.rows.size(), 4u);
  // Row 0 holds the headings, so row 1 is the first point. Column 1 is the description, still
  // padded to 25 characters: 3 for "Dam" and 22 blanks.
  EXPECT_EQ(grid.rows[1][1], "Dam" + std::string(22, ' '));
  EXPECT_EQ(grid.rows[2][6], "80");
  // Column 5 is the control kind as text, padded to 25 like the description.
  EXPECT_EQ(grid.rows[3][5], "Reservoir" + std::string(16, ' '));
}

}  // namespace
}  // namespace qkiro
