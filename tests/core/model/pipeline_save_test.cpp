/*
 * Checks how a pipeline project is saved, from the text in the window boxes to the bytes on disk.
 * CheckBeforeSave goes through the boxes in a fixed order and reports the first it cannot accept.
 * SaveProject runs that check, then takes the boxes into the state and the record image and writes
 * the file. A refused or failed save must leave state, image and file as they were. The byte
 * helpers read the file without the program's own decoder, so a wrong field position cannot be
 * hidden by reading it back the same way.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/pipeline_project.h"
#include "core/shell/session.h"
#include "core/text/fixed_text.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::ScratchFolder;
using testing::StateFor;
using testing::ValidPipelineForms;

// A file that cannot be opened gives an empty vector and no error, so callers compare the size or
// the full content.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Offsets count from 0 and the range must lie inside the bytes; callers check the file's size
// first. The bytes are returned as stored, with padding and without conversion.
std::string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t n) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + n));
}

// Integers are stored in two bytes with the low one first: 2C 01 gives 0x2C | 0x01 << 8 = 300. The
// cast brings back the sign of a negative value.
std::int16_t IntegerAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The four bytes are put together with the lowest first and the bit pattern is then copied into a
// float. For example, 00 00 C8 42 becomes 0x42C80000, which is 100.0. Building the value by shifts
// makes the result independent of the byte order of the machine, and memcpy avoids reading an
// integer through a float pointer.
float SingleAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{bytes[offset + i]} << (8 * i);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The text must not be longer than the width, because the difference is unsigned and would wrap
// round to a huge number.
std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// One step of the check order: how to empty a box, and the window, field and message expected once
// it is the first empty one.
struct Refusal {
  ProjectWindow window;
  const char* field;
  const char* message;
  std::function<void(PipelineForms&)> empty;
};

// Each case empties its own box and every box after it: the first of them is the one reported.
void ExpectRefusalsInOrder(SystemKind kind, const std::vector<Refusal>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    PipelineForms forms = ValidPipelineForms(kind);
    // In round i the boxes before i are still filled, while i and those after it are empty.
    // Reporting i therefore proves that it is checked ahead of all the later ones in the list;
    // emptying just one box would not show the order.
    for (std::size_t k = i; k < cases.size(); ++k) cases[k].empty(forms);
    const SaveCheck check = CheckBeforeSave(forms, Stored(kind));
    // An assertion in a helper returns from the helper, not from the calling test. Here it
    // prevents reading a failure that does not exist.
    ASSERT_TRUE(check.failure) << cases[i].message;
    EXPECT_EQ(check.failure->window, cases[i].window);
    EXPECT_EQ(check.failure->field, cases[i].field);
    EXPECT_EQ(check.failure->text, cases[i].message);
    EXPECT_EQ(check.failure->title, "Error !");
  }
}

// The order of this list is the order of the check: the general window first, then the rates, the
// pumping hours and energy cost, and last the pump points one by one with head, flow and
// efficiency. Some boxes are set to blanks instead of nothing, since both count as empty.
TEST(CheckBeforeSave, RefusesTheFirstEmptyBoxOfAPumpingProject) {
  ExpectRefusalsInOrder(
      SystemKind::Pumping,
      {
          {ProjectWindow::General, "txtProject", "Enter the project name !",
           [](PipelineForms& f) { f.general.txtProject = "   "; }},
          {ProjectWindow::General, "txtDesigner", "Enter the operator !",
           [](PipelineForms& f) { f.general.txtDesigner = ""; }},
          {ProjectWindow::General, "txtKValue",
           "Enter the roughness of the pipe material selected (must be greater than zero) !",
           [](PipelineForms& f) { f.general.txtKValue = " "; }},
          {ProjectWindow::General, "txtFlowrate",
           "Enter the operating flow rate (must be greater than zero) !",
           [](PipelineForms& f) { f.general.txtFlowrate = "  "; }},
          {ProjectWindow::General, "txtFillrate",
           "Enter the filling velocity (must be greater than zero) !",
           [](PipelineForms& f) { f.general.txtFillrate = ""; }},
          {ProjectWindow::General, "txtDPressure",
           "Type in the allowable differential pressure across the valves !",
           [](PipelineForms& f) { f.general.txtDPressure = ""; }},
          {ProjectWindow::General, "txtReleaseDistance",
           "Type in the centre to centre distance between valves releasing air under operating "
           "pressures !",
           [](PipelineForms& f) { f.general.txtReleaseDistance = ""; }},
          {ProjectWindow::General, "txtElevation",
           "Enter the elevation above sea level with which the vacuum pressure will be "
           "calculated !",
           [](PipelineForms& f) { f.general.txtElevation = ""; }},
          {ProjectWindow::General, "txtTemperature", "Enter the average temperature of the fluid !",
           [](PipelineForms& f) { f.general.txtTemperature = ""; }},
          {ProjectWindow::Economic, "txtDiscountRate", "Enter the discount rate !",
           [](PipelineForms& f) { f.economic.txtDiscountRate = ""; }},
          {ProjectWindow::Economic, "txtEscalation", "Enter the escalation rate !",
           [](PipelineForms& f) { f.economic.txtEscalation = ""; }},
          {ProjectWindow::Economic, "txtPumphours", "Enter the pumping hours per day !",
           [](PipelineForms& f) { f.economic.txtPumphours = ""; }},
          {ProjectWindow::Economic, "txtEnergyCost", "Enter the average energy cost per kWh !",
           [](PipelineForms& f) { f.economic.txtEnergyCost = ""; }},
          {ProjectWindow::Economic, "txtH(0)", "Enter the pump head !",
           [](PipelineForms& f) { f.economic.txtH[0] = " "; }},
          {ProjectWindow::Economic, "txtQ(0)", "Enter the flow rate !",
           [](PipelineForms& f) { f.economic.txtQ[0] = ""; }},
          {ProjectWindow::Economic, "txtEfficiency(0)", "Enter the pump installation efficiency !",
           [](PipelineForms& f) { f.economic.txtEfficiency[0] = ""; }},
          {ProjectWindow::Economic, "txtH(1)", "Enter the pump head !",
           [](PipelineForms& f) { f.economic.txtH[1] = ""; }},
          {ProjectWindow::Economic, "txtEfficiency(5)", "Enter the pump installation efficiency !",
           [](PipelineForms& f) { f.economic.txtEfficiency[5] = ""; }},
      });
}

TEST(CheckBeforeSave, RefusesTheFirstEmptyEconomicBoxOfAGravitationProject) {
  ExpectRefusalsInOrder(
      SystemKind::Gravitation,
      {
          {ProjectWindow::Economic, "txtDiscountRate", "Enter the discount rate !",
           [](PipelineForms& f) { f.economic.txtDiscountRate = ""; }},
          {ProjectWindow::Economic, "txtEscalation", "Enter the escalation rate !",
           [](PipelineForms& f) { f.economic.txtEscalation = ""; }},
          {ProjectWindow::Economic, "txtWaterCost", "Enter the average profit on water sales !",
           [](PipelineForms& f) { f.economic.txtWaterCost = ""; }},
      });
  // The pump boxes are not the gravitation project's business.
  PipelineForms forms = ValidPipelineForms(SystemKind::Gravitation);
  // The pump boxes are emptied completely, so any check of them would refuse a project that does
  // not use them.
  forms.economic.txtH.fill("");
  forms.economic.txtPumphours = "";
  EXPECT_FALSE(CheckBeforeSave(forms, 1).failure);
}

// With the economic data switched off their boxes are greyed: none is refused, since the user
// could not correct it there; the same box is refused once they are switched on.
TEST(CheckBeforeSave, GreyedEconomicBoxesAreNotRefusedWithEconomicDataSwitchedOff) {
  // The same two bad boxes are checked twice, and nothing but the option changes in between. That
  // ties the different result to the switch alone.
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
  forms.economic.optYes = false;
  forms.economic.optNo = true;
  forms.economic.txtQ[3] = "";
  // A lone point is no number, but it is not empty either, so both kinds of bad box are covered
  // while they are greyed.
  forms.economic.txtDiscountRate = ".";
  EXPECT_FALSE(CheckBeforeSave(forms, 0).failure);
  forms.economic.optYes = true;
  forms.economic.optNo = false;
  const SaveCheck check = CheckBeforeSave(forms, 0);
  ASSERT_TRUE(check.failure);
  // txtQ(3) is bad as well, yet the discount rate is named because the rates are checked ahead of
  // the pump points.
  EXPECT_EQ(check.failure->field, "txtDiscountRate");
  EXPECT_EQ(check.failure->text, "Enter the discount rate !");
}

// A number box whose text is no number is refused as an empty one is, by its own message and
// field, in the order of the checks; one whose number the project cannot hold is named as too
// large, not as missing.
TEST(CheckBeforeSave, RefusesEveryNumberBoxThatHoldsNoNumber) {
  struct Box {
    SystemKind kind;
    ProjectWindow window;
    const char* field;
    const char* message;
    // Returns a reference, so the loop can put a text into whichever box the entry stands for.
    std::function<std::string&(PipelineForms&)> box;
    const char* tooLarge;
  };
  constexpr auto kGeneral = ProjectWindow::General;
  constexpr auto kEconomic = ProjectWindow::Economic;
  const Box boxes[] = {
      {SystemKind::Pumping, kGeneral, "txtKValue",
       "Enter the roughness of the pipe material selected (must be greater than zero) !",
       [](PipelineForms& f) -> std::string& { return f.general.txtKValue; },
       "The roughness of the pipe material is too large !"},
      {SystemKind::Pumping, kGeneral, "txtFlowrate",
       "Enter the operating flow rate (must be greater than zero) !",
       [](PipelineForms& f) -> std::string& { return f.general.txtFlowrate; },
       "The operating flow rate is too large !"},
      {SystemKind::Pumping, kGeneral, "txtFillrate",
       "Enter the filling velocity (must be greater than zero) !",
       [](PipelineForms& f) -> std::string& { return f.general.txtFillrate; },
       "The filling velocity is too large !"},
      {SystemKind::Pumping, kGeneral, "txtDPressure",
       "Type in the allowable differential pressure across the valves !",
       [](PipelineForms& f) -> std::string& { return f.general.txtDPressure; },
       "The allowable differential pressure across the valves is too large !"},
      {SystemKind::Pumping, kGeneral, "txtReleaseDistance",
       "Type in the centre to centre distance between valves releasing air under operating "
       "pressures !",
       [](PipelineForms& f) -> std::string& { return f.general.txtReleaseDistance; },
       "The distance between valves releasing air under operating pressures is too large !"},
      {SystemKind::Pumping, kGeneral, "txtElevation",
       "Enter the elevation above sea level with which the vacuum pressure will be calculated !",
       [](PipelineForms& f) -> std::string& { return f.general.txtElevation; },
       "The elevation above sea level is too large !"},
      {SystemKind::Pumping, kGeneral, "txtTemperature",
       "Enter the average temperature of the fluid !",
       [](PipelineForms& f) -> std::string& { return f.general.txtTemperature; },
       "The average temperature of the fluid is too large !"},
      {SystemKind::Pumping, kEconomic, "txtPumphours", "Enter the pumping hours per day !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtPumphours; },
       "The number of pumping hours per day is too large !"},
      {SystemKind::Pumping, kEconomic, "txtEnergyCost", "Enter the average energy cost per kWh !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtEnergyCost; },
       "The average energy cost per kWh is too large !"},
      {SystemKind::Pumping, kEconomic, "txtH(2)", "Enter the pump head !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtH[2]; },
       "The pump head is too large !"},
      {SystemKind::Pumping, kEconomic, "txtQ(4)", "Enter the flow rate !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtQ[4]; },
       "The pump flow rate is too large !"},
      {SystemKind::Pumping, kEconomic, "txtEfficiency(5)",
       "Enter the pump installation efficiency !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtEfficiency[5]; },
       "The pump installation efficiency is too large !"},
      {SystemKind::Gravitation, kEconomic, "txtWaterCost",
       "Enter the average profit on water sales !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtWaterCost; },
       "The average profit on water sales is too large !"},
      {SystemKind::Pumping, kEconomic, "txtDiscountRate", "Enter the discount rate !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtDiscountRate; },
       "The discount rate is too large !"},
      {SystemKind::Gravitation, kEconomic, "txtEscalation", "Enter the escalation rate !",
       [](PipelineForms& f) -> std::string& { return f.economic.txtEscalation; },
       "The escalation rate is too large !"},
  };
  // None of these is stored as the number it starts with.
  for (const Box& b : boxes) {
    // 43 nines are close to 1e43, beyond the 3.4e38 that a single can hold. The string is declared
    // outside the loop because the list keeps a pointer into it.
    const std::string digits43(43, '9');
    // The first kind of text has no complete number, such as "1e", or starts with one and goes on,
    // such as "12abc" and "1,5". The second is a proper number out of range: 1e99 would fit a
    // double but not a single, and 1e400 fits neither.
    for (const char* text : {"153.2.1", "1..5", "1e", ".", "-", "-.", " ", "", "1e99", "1e400",
                             "12abc", "1,5", "1d3", "6.5 %", "-4e38", digits43.c_str()}) {
      SCOPED_TRACE(std::string(b.field) + " = \"" + text + "\"");
      PipelineForms forms = ValidPipelineForms(b.kind);
      b.box(forms) = text;
      const SaveCheck check = CheckBeforeSave(forms, Stored(b.kind));
      ASSERT_TRUE(check.failure);
      EXPECT_EQ(check.failure->window, b.window);
      EXPECT_EQ(check.failure->field, b.field);
      // Comparing through string_view and string looks at the characters. Between two plain char
      // pointers, == would compare addresses.
      const bool large = text == std::string_view("1e99") || text == std::string_view("1e400") ||
                         text == std::string_view("-4e38") || text == digits43;
      EXPECT_EQ(check.failure->text, large ? b.tooLarge : b.message);
    }
  }
}

// Every number cell is read whole or refused, naming its point; a point that holds any data
// needs its length, level and diameter. The refused cell's row and column go with the refusal.
TEST(CheckBeforeSave, RefusesAProfileCellThatIsNoNumberOrAnEmptyNeededOne) {
  // One text for one cell of the second profile row, and the problem it should raise.
  struct Cell {
    std::size_t column;
    const char* text;
    std::string problem;  // empty: no refusal
  };
  std::vector<Cell> cells;
  // Columns count from 0. 2, 3 and 4 are length, level and diameter, 6 is the control value, and 8
  // and 9 are the valve sizes. The description in 1 and the kind in 5 are text and have no number
  // to check.
  for (const std::size_t column : {2, 3, 4, 6, 8, 9}) {
    for (const char* text : {"-", ".", "-.", "0.6.1", " 153.2.1 ", "12abc", "1,5", "1d3", "1e"}) {
      // The message quotes the text without its outer blanks, so " 153.2.1 " is reported as
      // "153.2.1". The loop variable called text does not get in the way of the namespace, since a
      // name in front of :: is not looked up among variables.
      cells.push_back({column, text, "\"" + text::Trim(text) + "\" is not a number."});
    }
    // 4e38 lies just past the largest single, about 3.4e38, so it marks the limit closely. The
    // others are far beyond it.
    for (const char* text : {"1e400", " 4e38 ", "9999999999999999999999999999999999999999"}) {
      cells.push_back({column, text, "\"" + text::Trim(text) + "\" is too large."});
    }
    // A sign, an exponent, outer blanks and a missing leading zero are all accepted. This check
    // asks whether the text is a number, not whether the value makes sense, so "-7" passes even as
    // a diameter.
    for (const char* text : {"-7", "1e2", " 12.5 ", ".5"}) cells.push_back({column, text, ""});
  }
  // Blank cells are treated by column: the three needed ones each have their own message, and the
  // others pass.
  for (const char* blank : {"", "   "}) {
    cells.push_back({2, blank, "The accumulated length is empty."});
    cells.push_back({3, blank, "The pipe invert level is empty."});
    cells.push_back({4, blank, "The pipe diameter is empty."});
    // A control value or valve size may be empty: it is stored as the empty cell.
    for (const std::size_t column : {6, 8, 9}) cells.push_back({column, blank, ""});
  }
  for (const Cell& cell : cells) {
    SCOPED_TRACE(std::to_string(cell.column) + " = \"" + cell.text + "\"");
    PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
    ASSERT_GE(forms.profile.rows.size(), 2u);
    // Row 1 is point 2, since points count from 1. The other cells of the row keep valid data, so
    // a blank length, level or diameter is an omission in a used point and not an empty row.
    forms.profile.rows[1][cell.column] = cell.text;
    const SaveCheck check = CheckBeforeSave(forms, 0);
    if (cell.problem.empty()) {
      EXPECT_FALSE(check.failure);
      continue;
    }
    ASSERT_TRUE(check.failure);
    EXPECT_EQ(check.failure->window, ProjectWindow::Profile);
    EXPECT_EQ(check.failure->field, "msgProfile");
    EXPECT_EQ(check.failure->text,
              "There is an error in the profile data at point 2. " + cell.problem);
    // The refusal gives the point counted from 1 but the column counted from 0.
    EXPECT_EQ(check.failure->point, 2);
    EXPECT_EQ(check.failure->column, static_cast<int>(cell.column));
  }
}

// A row without data (blank cells, the kind "Nothing") needs nothing of the save's check; the
// first refused cell is the one the check meets first, row by row.
TEST(CheckBeforeSave, AnEmptyRowPassesAndTheFirstRefusedCellIsNamed) {
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
  // Two kinds of empty row follow: one with the kind "Nothing" and one with no text at all.
  // Neither may be taken for a point that lacks its length, level and diameter.
  ProfileGridRow empty{};
  empty[5] = "Nothing                  ";
  forms.profile.rows.push_back(empty);
  forms.profile.rows.push_back(ProfileGridRow{});
  EXPECT_FALSE(CheckBeforeSave(forms, 0).failure);

  // The errors are put in from the last row to the first. The check must still name row 0, so it
  // follows the grid and not the order of the changes.
  forms.profile.rows[1][4] = "";
  forms.profile.rows[1][6] = "x";
  forms.profile.rows[0][3] = "1d3";
  const SaveCheck check = CheckBeforeSave(forms, 0);
  ASSERT_TRUE(check.failure);
  EXPECT_EQ(check.failure->point, 1);
  EXPECT_EQ(check.failure->column, 3);
  // With the first error put right, the next one is found in row 1. Column 4 comes before column
  // 6, so the empty diameter is named and not the "x".
  forms.profile.rows[0][3] = "7";
  const SaveCheck next = CheckBeforeSave(forms, 0);
  ASSERT_TRUE(next.failure);
  EXPECT_EQ(next.failure->text,
            "There is an error in the profile data at point 2. The pipe diameter is empty.");
}

// A blank description is allowed and is noted in a flag of its own. The empty flow rate behind it
// shows that the check does not stop at the description.
TEST(CheckBeforeSave, ABlankDescriptionBecomesASpaceAndTheChecksGoOn) {
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
  forms.general.txtDescription = "   ";
  forms.general.txtFlowrate = "";
  const SaveCheck check = CheckBeforeSave(forms, 0);
  EXPECT_TRUE(check.blankDescription);
  ASSERT_TRUE(check.failure);
  EXPECT_EQ(check.failure->field, "txtFlowrate");
}

// Joins valid pumping forms, a matching state and an image that no save has touched, so a test can
// break one box and run the complete save.
class SaveProjectTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  std::filesystem::path file = folder / "rising main.qla";
  ProjectState state = StateFor(SystemKind::Pumping, file);
  RecordImages images;
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
};

TEST_F(SaveProjectTest, ABoxThatIsNoNumberIsRefusedBeforeAnythingIsCopied) {
  forms.general.txtFlowrate = "1.2.3";
  // A completed save sets AnalysisState to 1, so a 6 that is still there shows the save did not
  // get that far.
  state.AnalysisState = 6;
  const ProjectState before = state;
  const SaveOutcome outcome = SaveProject(forms, state, images.project);

  EXPECT_EQ(outcome.status, SaveStatus::Refused);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->field, "txtFlowrate");
  // A box the user can correct is reported as a failure with its field. The notice is kept for a
  // file that cannot be written.
  EXPECT_FALSE(outcome.notice);
  EXPECT_EQ(state.ProjectName, before.ProjectName);
  EXPECT_EQ(state.AnalysisState, 6);
  // Equality with a new record shows that the image was not filled even in part.
  EXPECT_EQ(images.project, ProjectRecord{});
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Calls the copy directly, without the check that SaveProject makes first. On its own the copy
// stops halfway and leaves the state partly changed, so the check has to come before it.
TEST_F(SaveProjectTest, TheCopyStopsAtTheFirstBoxThatIsNoNumber) {
  forms.general.txtFlowrate = "1.2.3";
  // 7 and 9 are not what the forms hold, so the test can see whether the copy reached these
  // fields.
  state.OperatingFlowRate = 7;
  state.FlowRateUnit = 9;
  EXPECT_FALSE(CopyFormsToState(forms, state));
  // Copied before the flow rate ...
  EXPECT_EQ(state.ProjectName, Padded("Rising main 7", 80));
  EXPECT_EQ(state.Roughness, 0.03f);
  EXPECT_EQ(state.RupturePercent, 15);
  // ... and not from it on.
  EXPECT_EQ(state.OperatingFlowRate, 7.0f);
  EXPECT_EQ(state.FlowRateUnit, 9);
}

// An empty box must be as harmless as a malformed one: neither the project state nor the disk may
// show that a save was tried.
TEST_F(SaveProjectTest, ARefusedSaveChangesNothing) {
  forms.general.txtProject = "";
  const ProjectState before = state;
  const SaveOutcome outcome = SaveProject(forms, state, images.project);
  EXPECT_EQ(outcome.status, SaveStatus::Refused);
  EXPECT_EQ(outcome.failure->text, "Enter the project name !");
  EXPECT_EQ(state.ProjectName, before.ProjectName);
  EXPECT_EQ(state.AnalysisState, before.AnalysisState);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Pins the position and type of fields in the file. Moving a field, or changing its width, makes
// existing project files unreadable, and this test is where it shows.
TEST_F(SaveProjectTest, WritesTheRecordFieldByField) {
  forms.general.txtDesigner = "Ren\u00E9 Dlamini";
  // A blank description is saved as 500 blanks and reported through blankDescription, not refused.
  forms.general.txtDescription = "  ";
  const SaveOutcome outcome = SaveProject(forms, state, images.project);
  ASSERT_EQ(outcome.status, SaveStatus::Written);
  EXPECT_TRUE(outcome.blankDescription);

  const std::vector<std::uint8_t> bytes = FileBytes(file);
  // Checking the size first keeps the fixed offsets below inside the vector.
  ASSERT_EQ(bytes.size(), 31256u);
  EXPECT_EQ(TextAt(bytes, 0, 80), Padded("Rising main 7", 80));
  // The accented letter takes one byte in the file, E9, though it has two in UTF-8. The field is
  // padded to 80 after the conversion, so the next one still begins at 160.
  EXPECT_EQ(TextAt(bytes, 80, 80), Padded("Ren\xE9 Dlamini", 80));  // Windows-1252
  EXPECT_EQ(TextAt(bytes, 160, 20), Padded("2024/03/15", 20));
  EXPECT_EQ(TextAt(bytes, 180, 500), std::string(500, ' '));
  EXPECT_EQ(SingleAt(bytes, 680), 100.0f);  // OperatingFlowRate
  EXPECT_EQ(IntegerAt(bytes, 684), 1);      // FlowRateUnit m³/h
  EXPECT_EQ(IntegerAt(bytes, 688), 2);      // PipeMaterial uPVC
  EXPECT_EQ(IntegerAt(bytes, 690), 15);     // RupturePercent
  EXPECT_EQ(SingleAt(bytes, 718), 600.0f);  // ReleaseDistance
  EXPECT_EQ(IntegerAt(bytes, 726), 0);      // SystemType
  EXPECT_EQ(TextAt(bytes, 736, 25), Padded("Pump station", 25));
  // Descriptions follow one another in steps of 25 bytes: 736 + 25 = 761 for point 2, and 736 + 3
  // * 25 = 811 for point 4.
  EXPECT_EQ(TextAt(bytes, 761, 25), Padded("High point", 25));
  EXPECT_EQ(TextAt(bytes, 811, 25), std::string(25, ' '));  // point 4
  // The 400 descriptions end at 736 + 400 * 25 = 10736, where the lengths begin with four bytes
  // each, so point 2 is at 10740. The 400 lengths put the levels at 12336, and point 3 is at 12336
  // + 8 = 12344.
  EXPECT_EQ(SingleAt(bytes, 10740), 500.0f);                // AccumulatedLength(2)
  EXPECT_EQ(SingleAt(bytes, 12344), 110.0f);                // InvertLevel(3)
  EXPECT_EQ(SingleAt(bytes, 13936), 200.0f);                // PipeDiameter(1)
  EXPECT_EQ(IntegerAt(bytes, 15536), 7);                    // ControlPointKind(1)
  // Kinds take two bytes, so point 3 lies 4 bytes after point 1. Their 800 bytes end at 16336,
  // where the control values begin.
  EXPECT_EQ(IntegerAt(bytes, 15540), 6);                    // ControlPointKind(3)
  EXPECT_EQ(SingleAt(bytes, 16336), EmptyControlValue);     // empty cell of point 1
  EXPECT_EQ(SingleAt(bytes, 16344), 115.0f);                // reservoir level of point 3
  // Point 4 is past the last one and holds a true 0. The marker for an empty cell is written for
  // points that exist, as at 16336.
  EXPECT_EQ(SingleAt(bytes, 16348), 0.0f);                  // after the last point: 0
  EXPECT_EQ(SingleAt(bytes, 17936), EmptyOutletSize);
  EXPECT_EQ(SingleAt(bytes, 19544), EmptyIntakeSize);  // IntakeSize(3)
  EXPECT_EQ(IntegerAt(bytes, 31136), 20);              // EconomicPeriod
  EXPECT_EQ(SingleAt(bytes, 31138), 6.0f);             // EscalationRate
  EXPECT_EQ(SingleAt(bytes, 31142), 5.0f);             // DiscountRate
  EXPECT_EQ(SingleAt(bytes, 31154), 50.0f);            // PumpHead(1)
  // Six heads of four bytes follow 31154, so the flows begin at 31178 and the sixth is at 31178 +
  // 5 * 4 = 31198.
  EXPECT_EQ(SingleAt(bytes, 31198), 100.0f);           // PumpFlow(6)
  EXPECT_EQ(SingleAt(bytes, 31230), 12.0f);            // PumpingHours
  EXPECT_EQ(IntegerAt(bytes, 31244), 1);               // EconomicDataActive
  EXPECT_EQ(SingleAt(bytes, 31246), 0.03f);            // Roughness
}

// Whether the project is due to be opened again depends on the AnalysisState held before the save.
// Both saves write the file and leave the state at 1; the answer has to be taken before that value
// is replaced.
TEST_F(SaveProjectTest, ReopensAfterAPlainSaveButNotForAnAnalysisRun) {
  state.AnalysisState = 0;
  SaveOutcome outcome = SaveProject(forms, state, images.project);
  EXPECT_TRUE(outcome.reopenDue);
  EXPECT_EQ(state.AnalysisState, 1);

  state.AnalysisState = 6;
  outcome = SaveProject(forms, state, images.project);
  EXPECT_EQ(outcome.status, SaveStatus::Written);
  EXPECT_FALSE(outcome.reopenDue);
  EXPECT_EQ(state.AnalysisState, 1);
}

// The record has room for the economic data of both system types, but a save takes in just the
// group of its own type. The other group must pass unchanged from the state to the image.
TEST_F(SaveProjectTest, KeepsTheOtherSystemTypesEconomicGroup) {
  state.WaterSalesProfit = 0.25f;
  state.WaterVolumeUnit = 3;
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  EXPECT_EQ(images.project.WaterSalesProfit, 0.25f);
  EXPECT_EQ(images.project.WaterVolumeUnit, 3);

  ProjectState gravitation = StateFor(SystemKind::Gravitation, file);
  // The forms hold no use for these pump values in a gravitation project, so they can reach the
  // image from the state alone.
  gravitation.PumpHead[2] = 77;
  gravitation.PumpingHours = 9;
  ASSERT_EQ(
      SaveProject(ValidPipelineForms(SystemKind::Gravitation), gravitation, images.project).status,
      SaveStatus::Written);
  EXPECT_EQ(images.project.PumpHead[2], 77.0f);
  EXPECT_EQ(images.project.PumpingHours, 9.0f);
  // The water profit now belongs to the project's own type, so the 0.01 in its box replaces the
  // 0.25 that the image held from the first save.
  EXPECT_EQ(images.project.WaterSalesProfit, 0.01f);
}

// A greyed economic box that holds no number keeps the value the project holds, so the file
// stays sound and opens again with it.
TEST_F(SaveProjectTest, AGreyedEconomicBoxWithoutANumberKeepsItsStoredValue) {
  // These values differ from the ones in the valid forms, so keeping them cannot be confused with
  // reading a box. PumpFlow[4] belongs to txtQ[3], since the state counts pump points from 1 and
  // the boxes from 0.
  state.DiscountRate = 8.5f;
  state.PumpFlow[4] = 12.5f;
  state.EnergyCost = 3.25f;
  forms.economic.optYes = false;
  forms.economic.optNo = true;
  forms.economic.txtDiscountRate = ".";
  forms.economic.txtQ[3] = "";
  forms.economic.txtEnergyCost = "1.2.3";
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  // A box without a number is passed over and the state keeps its value. Setting it to 0 instead
  // would lose data the user could not see being changed.
  EXPECT_EQ(state.DiscountRate, 8.5f);
  EXPECT_EQ(state.PumpFlow[4], 12.5f);
  EXPECT_EQ(state.EnergyCost, 3.25f);
  EXPECT_EQ(images.project.DiscountRate, 8.5f);
  EXPECT_EQ(images.project.PumpFlow[4], 12.5f);
}

// The rates keep their decimals, and blanks around a number are ignored. Greyed boxes that do hold
// a number are still stored, even though EconomicDataActive becomes 0.
TEST_F(SaveProjectTest, ReadsTheRatesWhole) {
  forms.economic.txtEscalation = "6.25";
  forms.economic.txtDiscountRate = " 7.5 ";
  forms.economic.optYes = false;
  forms.economic.optNo = true;
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  EXPECT_EQ(state.EscalationRate, 6.25f);
  EXPECT_EQ(state.DiscountRate, 7.5f);
  EXPECT_EQ(state.EconomicDataActive, 0);
}

// A machine whose numbers use a decimal comma: the C++ global locale always, and the C
// numeric locale where such a locale is installed. Both are put back at the end.
class CommaDecimalLocale {
 public:
  // The new locale takes ownership of the facet, so it is not deleted here. global returns the
  // locale it replaces, which is kept for the destructor. A locale with a facet added this way has
  // no name and does not change the C locale, so that is set separately below.
  CommaDecimalLocale() : before_(std::locale::global(std::locale(std::locale(), new Comma))) {
    // The name is copied into a string because a later setlocale call may overwrite the text the
    // pointer refers to.
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) numericBefore_ = current;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
      // setlocale returns null and changes nothing when a locale is not installed, so the loop
      // stops at the first that works. If none does, the test still runs with the C++ locale
      // changed.
      if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    }
  }
  ~CommaDecimalLocale() {
    // Restoring a named C++ locale also sets the C locale in all its categories. The numeric
    // category must therefore be put back after it, not before.
    std::locale::global(before_);
    std::setlocale(LC_NUMERIC, numericBefore_.c_str());
  }
  // A copy would put the locales back a second time, perhaps in the middle of another test.
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

 private:
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale would write 1968.5 as 1.968,5.
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale before_;
  std::string numericBefore_ = "C";
};

TEST_F(SaveProjectTest, NumbersAndTheDateKeepTheirFormWhateverTheLocale) {
  // The destructor restores the locales on each way out of the test, including a failed assertion
  // that returns early.
  const CommaDecimalLocale comma;
  forms.general.txtKValue = "0.0015";
  // Four digits before the point would gain a separator if the number were written through the
  // global locale, and a locale-aware read could take the point for one.
  forms.general.txtReleaseDistance = "1968.5";
  forms.economic.txtEscalation = "6.5";
  forms.economic.txtEfficiency[2] = "70.25";
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  EXPECT_EQ(state.Roughness, 0.0015f);
  EXPECT_EQ(state.ReleaseDistance, 1968.5f);
  EXPECT_EQ(state.EscalationRate, 6.5f);
  EXPECT_EQ(state.PumpEfficiency[3], 70.25f);

  ProjectState reopened;
  reopened.ProjectFileName = file.string();
  RecordImages freshImages;
  // The reopening happens while the comma is still in force, so writing numbers into boxes is
  // tested as well as reading them.
  const OpenOutcome outcome = OpenProject(reopened, freshImages.project, text::Date{2026, 12, 12});
  ASSERT_TRUE(outcome.opened);
  const FormFill& fill = outcome.fill;
  EXPECT_EQ(fill.Step(ProjectWindow::General, "txtKValue", FillAction::Text)->text, "0.0015");
  EXPECT_EQ(fill.Step(ProjectWindow::General, "txtReleaseDistance", FillAction::Text)->text,
            "1968.5");
  // The last argument picks the control in its array: box 2 shows PumpEfficiency[3], which was
  // saved from the same box.
  EXPECT_EQ(fill.Step(ProjectWindow::Economic, "txtEfficiency", FillAction::Text, 2)->text,
            "70.25");
  EXPECT_EQ(fill.Step(ProjectWindow::Economic, "txtEscalation", FillAction::Text)->text, "6.5");
  EXPECT_EQ(fill.Step(ProjectWindow::Economic, "txtDiscountRate", FillAction::Text)->text, "5.0");
  EXPECT_EQ(fill.Step(ProjectWindow::General, "dtpDate", FillAction::Date)->date,
            forms.general.dtpDate);

  // A comma is no decimal mark in a box: the box is refused.
  forms.general.txtFlowrate = "100,5";
  EXPECT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Refused);
}

// The message keeps its first line and gives the system's reason on a second one.
TEST_F(SaveProjectTest, AFileThatCannotBeWrittenSaysWhyAndTakesNothingIn) {
  const std::filesystem::path readOnly = folder / "locked.qla";
  std::ofstream(readOnly) << "old";
  // Replaces the permissions with read access for the owner, so the existing file can be found but
  // not written.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  struct Case {
    std::string fileName;
    const char* reason;
  };
  // Four ways for the write to fail: the name is a folder, its folder does not exist, the file is
  // read-only, or no name is set. The reason differs, and the rest of the outcome must be the
  // same.
  const Case cases[] = {
      {folder.path().string(), "Not a file"},
      {(folder / "missing" / "line.qla").string(), "No such file or directory"},
      {readOnly.string(), "the file is read-only"},
      {"", "No file is named for the project."},
  };
  // Boxes the user changed: a save that fails takes none of them into the project.
  forms.general.txtDesigner = "A designer never saved";
  forms.general.txtFlowrate = "987";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    state.ProjectFileName = c.fileName;
    // Set again in each round, because it is compared after the save. A successful save would have
    // changed it to 1.
    state.AnalysisState = 6;
    // Designer and flow rate are the two boxes changed above. They pass the check, so this is a
    // later failure than a refusal, and the values must still not stay in the state.
    const std::string designer = state.Designer;
    const float flow = state.OperatingFlowRate;
    const ProjectRecord image = images.project;
    const SaveOutcome outcome = SaveProject(forms, state, images.project);
    EXPECT_EQ(state.Designer, designer);
    EXPECT_EQ(state.OperatingFlowRate, flow);
    EXPECT_EQ(images.project, image);
    EXPECT_EQ(outcome.status, SaveStatus::Failed);
    ASSERT_TRUE(outcome.notice);
    EXPECT_EQ(outcome.notice->title, "QUELLAIR KIRO PROGRAM");
    EXPECT_EQ(outcome.notice->icon, NoticeIcon::Warning);
    const std::string& text = outcome.notice->text;
    // The part before the line break is compared exactly. Without a break, substr would return the
    // full text, so the next expectation asks for one.
    EXPECT_EQ(text.substr(0, text.find('\n')), " Can't save the project !");
    EXPECT_NE(text.find('\n'), std::string::npos) << text;
    // The search begins at the line break, so a reason on the first line would not count.
    EXPECT_NE(text.find(c.reason, text.find('\n')), std::string::npos) << text;
    EXPECT_EQ(state.AnalysisState, 6);
  }
  // The failed save must not have emptied or shortened the read-only file: its three bytes are
  // still there.
  EXPECT_EQ(FileBytes(readOnly), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // Called without a reason, the notice has just its first line and no line break.
  EXPECT_EQ(CantSaveProjectNotice().text, " Can't save the project !");
}

}  // namespace
}  // namespace qkiro
