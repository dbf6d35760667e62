/*
 * Tests ValidateAnalysisInput, the check an analysis makes of the project windows before it
 * computes. The fixture saves a valid project to a scratch file, a test changes the forms, and the
 * check goes through the general, economic and profile data in that order, stopping at the first
 * refusal. Its result shows both in the returned outcome and in AnalysisState, which ends at 1 for
 * a pass and at 2, 3 or 4 for the stage that refused. Only a pass may touch the project values,
 * the record image and the file, so several tests compare these before and after.
 */
#include "core/model/input_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/shell/session.h"
#include "core/text/fixed_text.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::GridRow;
using testing::ScratchFolder;
using testing::StateFor;
using testing::ValidPipelineForms;

// Read in binary so that no byte is translated. A file that cannot be opened gives an empty
// vector.
std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
  const char* name;
  // Applied to valid forms, so each case differs from a passing project just by what it does here.
  std::function<void(PipelineForms&)> change;
  // 1 after a pass; 2, 3 and 4 after a refusal of the general, economic and profile data.
  int analysisState;    // on return
  std::string message;  // empty when the inputs pass
};

// A project saved as an analysis run saves it, then checked.
class InputCheckTest : public ::testing::Test {
 protected:
  // Builds a valid project of the given kind and saves it, because the check writes into a file
  // that must already hold a record. Called again within a test, it replaces state and forms and
  // saves over the same file, so nothing carries over from the case before.
  void Prepare(SystemKind kind) {
    state = StateFor(kind, file);
    forms = ValidPipelineForms(kind);
    state.AnalysisState = 6;
    // A failed assertion here leaves Prepare but not the test that called it.
    ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  }
  void SetUp() override { Prepare(SystemKind::Pumping); }
  // The state and the record image are handed over to be changed: after a pass they hold the
  // values from the forms.
  InputCheckOutcome Check() { return ValidateAnalysisInput(forms, state, images.project); }

  // Each case changes a freshly saved project and checks it.
  void RunCases(SystemKind kind, const std::vector<Case>& cases) {
    // Expectations carry the case name, since all cases share these lines and a line number alone
    // would not tell them apart.
    for (const Case& c : cases) {
      Prepare(kind);
      c.change(forms);
      const InputCheckOutcome outcome = Check();
      // Tested for passing and refused cases alike, before the two part ways.
      EXPECT_EQ(state.AnalysisState, c.analysisState) << c.name;
      if (c.message.empty()) {
        EXPECT_TRUE(outcome.passed) << c.name;
        // The message after the stream operator is evaluated only when the expectation fails, and
        // then failure does hold a value.
        EXPECT_FALSE(outcome.failure) << c.name << ": " << outcome.failure->text;
        continue;
      }
      EXPECT_FALSE(outcome.passed) << c.name;
      // Must stop here if there is no failure, as the lines below read through it.
      ASSERT_TRUE(outcome.failure) << c.name;
      EXPECT_EQ(outcome.failure->text, c.message) << c.name;
      EXPECT_EQ(outcome.failure->title, "Error !") << c.name;
      // A refused project must not be offered for viewing; a pass sets this flag to 1.
      EXPECT_EQ(state.ProfileViewReady, 0) << c.name;
    }
  }

  // Declared before file, because members are initialised in this order and the path is built from
  // the folder.
  ScratchFolder folder;
  std::filesystem::path file = folder / "check.qla";
  ProjectState state;
  RecordImages images;
  PipelineForms forms;
};

const char* kSpacingPrefix =
    "The centre to centre distance between valves releasing air under operating pressures is set "
    "to a value less than ";

// Puts the limit with its unit into the fixed sentence: "100 m" gives "... to a value less than
// 100 m which would result in ...".
std::string SpacingMessage(const std::string& limit) {
  return kSpacingPrefix + limit +
         " which would result in a large number of unnecessary air valves !";
}

// The general and economic boxes tell three kinds of input apart. Empty or unreadable text such as
// "1.2.3" or "12h" asks for the value, a zero gets its own refusal, and a negative number is
// refused for the flow, filling velocity and roughness but passes for the pressure and the
// discount rate. A leading number is not enough: "1d3" is refused as a discount rate.
TEST_F(InputCheckTest, ReportsTheFirstFailureOfEachStageOfAPumpingProject) {
  // Returns a change that replaces the whole grid. The rows are captured by value because the
  // returned function outlives this call.
  auto profile = [](std::vector<ProfileGridRow> rows) {
    return [rows](PipelineForms& f) { f.profile.rows = rows; };
  };
  // Start of the refusals that name a point in their opening words. Points count from 1, so the
  // second row is point 2.
  const std::string at = "There is an error in the profile data at point ";
  // Start of the refusals about the profile as a whole. It ends in two spaces, which belong to the
  // expected text.
  const std::string data = "There is an error in the profile data.  ";
  // Demands are negative percentages of the operating flow. With -60 and -40 nothing is left of
  // the 100 %, and the total is refused. With +50 and then -120 the sum still leaves 30 %, but the
  // single off-take of 120 exceeds the operating flow of 100, so point 3 is refused. Two points
  // may share a length if their levels differ, as at a vertical step. An empty drainage diameter
  // is refused with the text for a valve that is too large, while a "0" has a text of its own.
  const std::vector<Case> cases = {
      {"valid", [](PipelineForms&) {}, 1, ""},
      {"name of blanks", [](PipelineForms& f) { f.general.txtProject = "   "; }, 2,
       "Enter the project name !"},
      {"designer of blanks", [](PipelineForms& f) { f.general.txtDesigner = "   "; }, 2,
       "Enter the operator !"},
      {"empty flow", [](PipelineForms& f) { f.general.txtFlowrate = " "; }, 2,
       "Enter the operating flow rate (must be greater than zero) !"},
      {"flow with two points", [](PipelineForms& f) { f.general.txtFlowrate = "1.2.3"; }, 2,
       "Enter the operating flow rate (must be greater than zero) !"},
      {"zero flow", [](PipelineForms& f) { f.general.txtFlowrate = "0"; }, 2,
       "The operating flow rate must be greater than zero !"},
      {"negative flow", [](PipelineForms& f) { f.general.txtFlowrate = "-5"; }, 2,
       "The operating flow rate must be greater than zero !"},
      {"zero filling velocity", [](PipelineForms& f) { f.general.txtFillrate = "0.0"; }, 2,
       "The filling velocity must be greater than zero !"},
      {"negative filling velocity", [](PipelineForms& f) { f.general.txtFillrate = "-0.5"; }, 2,
       "The filling velocity must be greater than zero !"},
      {"filling velocity no number", [](PipelineForms& f) { f.general.txtFillrate = "0.5 m/s"; }, 2,
       "Enter the filling velocity (must be greater than zero) !"},
      {"no elevation", [](PipelineForms& f) { f.general.txtElevation = ""; }, 2,
       "Enter the elevation above sea level with which the vacuum pressure will be calculated !"},
      {"blank elevation", [](PipelineForms& f) { f.general.txtElevation = " "; }, 2,
       "Enter the elevation above sea level with which the vacuum pressure will be calculated !"},
      {"no temperature", [](PipelineForms& f) { f.general.txtTemperature = ""; }, 2,
       "Enter the average temperature of the fluid !"},
      {"temperature no number", [](PipelineForms& f) { f.general.txtTemperature = "2..0"; }, 2,
       "Enter the average temperature of the fluid !"},
      {"pressure no number", [](PipelineForms& f) { f.general.txtDPressure = "1.2.3"; }, 2,
       "Type in the allowable differential pressure across the valves !"},
      {"negative pressure passes", [](PipelineForms& f) { f.general.txtDPressure = "-5"; }, 1, ""},
      {"no pressure", [](PipelineForms& f) { f.general.txtDPressure = ""; }, 2,
       "Type in the allowable differential pressure across the valves !"},
      {"zero pressure passes", [](PipelineForms& f) { f.general.txtDPressure = "0"; }, 1, ""},
      {"no spacing", [](PipelineForms& f) { f.general.txtReleaseDistance = ""; }, 2,
       "Type in the centre to centre distance between valves releasing air under operating "
       "pressures !"},
      {"zero spacing", [](PipelineForms& f) { f.general.txtReleaseDistance = "0"; }, 2,
       "The centre to centre distance between valves releasing air under operating pressures "
       "must be greater than zero !"},
      {"no roughness", [](PipelineForms& f) { f.general.txtKValue = ""; }, 2,
       "Enter the roughness of the pipe material selected (must be greater than zero) !"},
      {"zero roughness", [](PipelineForms& f) { f.general.txtKValue = "0"; }, 2,
       "The absolute roughness value of the pipeline must be greater than zero !"},
      {"negative roughness", [](PipelineForms& f) { f.general.txtKValue = "-0.1"; }, 2,
       "The absolute roughness value of the pipeline must be greater than zero !"},

      {"discount without a number", [](PipelineForms& f) { f.economic.txtDiscountRate = "abc"; }, 3,
       "Enter the discount rate !"},
      {"discount of a leading number", [](PipelineForms& f) { f.economic.txtDiscountRate = "1d3"; },
       3, "Enter the discount rate !"},
      {"zero discount", [](PipelineForms& f) { f.economic.txtDiscountRate = "0"; }, 3,
       "The discount rate must be greater than zero!"},
      {"no escalation", [](PipelineForms& f) { f.economic.txtEscalation = ""; }, 3,
       "Enter the escalation rate !"},
      {"zero escalation", [](PipelineForms& f) { f.economic.txtEscalation = "0.0"; }, 3,
       "The escalation rate must be greater than zero !"},
      {"no pumping hours", [](PipelineForms& f) { f.economic.txtPumphours = ""; }, 3,
       "Enter the pumping hours per day !"},
      {"zero pumping hours", [](PipelineForms& f) { f.economic.txtPumphours = "0"; }, 3,
       "The pumping hours per day must be greater than zero !"},
      {"pumping hours no number", [](PipelineForms& f) { f.economic.txtPumphours = "12h"; }, 3,
       "Enter the pumping hours per day !"},
      {"negative discount passes the zero test",
       [](PipelineForms& f) { f.economic.txtDiscountRate = "-2"; }, 1, ""},
      {"zero energy cost", [](PipelineForms& f) { f.economic.txtEnergyCost = "0"; }, 3,
       "The average energy cost per kWh must be greater than zero !"},
      {"blank pump flow", [](PipelineForms& f) { f.economic.txtQ[2] = " "; }, 3,
       "Enter the flow rate !"},
      {"efficiency no number", [](PipelineForms& f) { f.economic.txtEfficiency[4] = "x"; }, 3,
       "Enter the pump installation efficiency !"},

      {"one point", profile({GridRow("a", "0", "1", "100", "Pumpstation")}), 4,
       data + "The profile must have at least 2 points."},
      {"length going back",
       profile({GridRow("a", "10", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Isolating")}),
       4, at + "1. The accumulated length of point 1, is larger than the next point, point 2"},
      {"same point twice",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "0", "1", "100", "Isolating")}),
       4,
       "There is an error in the profile data at points 1 and 2. The two points have exactly "
       "the same accumulated length and pipe invert levels."},
      {"same length, other level",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "0", "2", "100", "Isolating")}),
       1, ""},
      {"negative diameter",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "-5", "Isolating")}),
       4, at + "2. The diameter must be larger than 0"},
      {"pump in the middle",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Pumpstation"),
                GridRow("c", "9", "1", "100", "Isolating")}),
       4,
       at + "2.  There cannot be a pump in the middle of the pipeline.  Only the first point can "
            "be a pumpstation."},
      {"first point nothing",
       profile(
           {GridRow("a", "0", "1", "100", "Nothing"), GridRow("b", "5", "1", "100", "Isolating")}),
       4, data + "The first point should be an isolating valve, a pumpstation or a reservoir."},
      {"last point drainage",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Drainage", "50")}),
       4, data + "The last point should be an isolating valve or a reservoir."},
      {"empty drainage diameter",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Drainage"),
                GridRow("c", "9", "1", "100", "Isolating")}),
       4, data + "The drainage valve diameter at point 2 is larger than the pipeline diameter."},
      {"zero drainage diameter",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Isolating", ""),
                GridRow("c", "9", "1", "100", "Isolating + Drainage", "0")}),
       4,
       data + "The drainage valve diameter at point 3 is zero (the diameter should be greater "
              "than zero)."},
      {"last reservoir below its invert",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "10", "100", "Reservoir", "9")}),
       4,
       data + "The reservoir water level at point 2 is lower than the ground elevation at "
              "point 2"},
      {"pumping reservoirs are not compared",
       profile({GridRow("a", "0", "1", "100", "Reservoir", "5"),
                GridRow("b", "5", "1", "100", "Reservoir", "8")}),
       1, ""},
      {"empty off-take",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Off-take"),
                GridRow("c", "9", "1", "100", "Isolating")}),
       4,
       at + "2.  The supply or demand of the off-take is empty: enter it as a percentage of the "
            "operating flow rate."},
      {"demands of 60 and 40 %",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Supply/demand", "-60"),
                GridRow("c", "6", "1", "100", "Supply/demand", "-40"),
                GridRow("d", "9", "1", "100", "Isolating")}),
       4,
       "There is an error in the profile data. The total demand at offtakes is greater than the "
       "flow rate plus any supply flows."},
      {"supply 50 %, demand 120 %",
       profile({GridRow("a", "0", "1", "100", "Pumpstation"),
                GridRow("b", "5", "1", "100", "Supply/demand", "50"),
                GridRow("c", "6", "1", "100", "Supply/demand", "-120"),
                GridRow("d", "9", "1", "100", "Isolating")}),
       4, at + "3.  The offtake is larger than the operating flow rate in the pipeline."},
  };
  // The kind matters for these cases: a pumping project may start at a pump station, and the
  // levels of its reservoirs are not compared, so 5 at the start and 8 at the end pass.
  RunCases(SystemKind::Pumping, cases);
}

// The point a profile refusal names goes with it, and the column of the value to correct, so
// that the grid can make that cell current.
TEST_F(InputCheckTest, AProfileRefusalCarriesThePointItNames) {
  struct PointCase {
    const char* name;
    std::vector<ProfileGridRow> rows;
    // Counted from 1; 0 when the refusal belongs to no single point. In this table -1 stands for a
    // project that passes.
    int point;
    // Index of the cell within a grid row: 2 is the length, 4 the diameter, 5 the control and 6
    // the value that belongs to the control. 0 goes with a refusal that has no cell to correct.
    int column;
  };
  // For a length that goes back, the point named is the one before the drop: 10 is followed by 9,
  // and point 2 is reported, not point 3. The refusal of the last point carries 3 and the control
  // column, although its text says just "the last point". A valve of 150 in a pipe of 100 leads to
  // the valve's own diameter, column 6, and not to the pipe's.
  const PointCase cases[] = {
      {"one point", {GridRow("a", "0", "1", "100", "Pumpstation")}, 0, 0},
      {"length going back",
       {GridRow("a", "0", "1", "100", "Pumpstation"), GridRow("b", "10", "1", "100", "Nothing"),
        GridRow("c", "9", "2", "100", "Isolating")},
       2,
       2},
      {"no diameter",
       {GridRow("a", "0", "1", "100", "Pumpstation"), GridRow("b", "5", "1", "100", "Nothing"),
        GridRow("c", "9", "2", "0", "Isolating")},
       3,
       4},
      {"last point no valve",
       {GridRow("a", "0", "1", "100", "Pumpstation"), GridRow("b", "5", "1", "100", "Nothing"),
        GridRow("c", "9", "2", "100", "Nothing")},
       3,
       5},
      {"drainage valve wider than the pipe",
       {GridRow("a", "0", "1", "100", "Pumpstation"),
        GridRow("b", "5", "1", "100", "Drainage", "150"),
        GridRow("c", "9", "2", "100", "Isolating")},
       2,
       6},
      {"a negative level passes",
       {GridRow("a", "0", "-12.55", "100", "Pumpstation"),
        GridRow("b", "9", "-7", "100", "Isolating")},
       -1,
       0},
  };
  for (const PointCase& c : cases) {
    // A fresh project for each case, since a passing check would store its rows in the state and
    // the file.
    Prepare(SystemKind::Pumping);
    forms.profile.rows = c.rows;
    const InputCheckOutcome outcome = Check();
    // The passing case has no failure to look into, so it is dealt with before the assertion
    // below.
    if (c.point < 0) {
      EXPECT_TRUE(outcome.passed) << c.name;
      continue;
    }
    ASSERT_TRUE(outcome.failure) << c.name;
    EXPECT_EQ(outcome.failure->window, ProjectWindow::Profile) << c.name;
    EXPECT_EQ(outcome.failure->point, c.point) << c.name;
    EXPECT_EQ(outcome.failure->column, c.column) << c.name;
  }
  // A refusal of another window names no point.
  Prepare(SystemKind::Pumping);
  forms.general.txtFlowrate = "0";
  const InputCheckOutcome general = Check();
  ASSERT_TRUE(general.failure);
  // 0 and not -1: the outcome itself uses 0 for no point.
  EXPECT_EQ(general.failure->point, 0);
}

TEST_F(InputCheckTest, ChecksTheGravitationProfileAndEconomics) {
  auto profile = [](std::vector<ProfileGridRow> rows) {
    return [rows](PipelineForms& f) { f.profile.rows = rows; };
  };
  const std::string data = "There is an error in the profile data.  ";
  // A gravity project is checked for its water profit in place of the pumping values, so an empty
  // box for the pumping hours goes unnoticed. Its first reservoir must stand above the last:
  // levels of 12 and 12 are refused, as equal levels leave no head to drive the flow. A level is
  // also compared with the invert at its own point, where 9 against 10 is too low.
  const std::vector<Case> cases = {
      {"valid", [](PipelineForms&) {}, 1, ""},
      {"no water profit", [](PipelineForms& f) { f.economic.txtWaterCost = ""; }, 3,
       "Enter the average profit on water sales !"},
      {"zero water profit", [](PipelineForms& f) { f.economic.txtWaterCost = "0"; }, 3,
       "The average profit on water sales must be greater than zero !"},
      {"empty pump boxes are not looked at", [](PipelineForms& f) { f.economic.txtPumphours = ""; },
       1, ""},
      {"a pump station",
       profile({GridRow("a", "0", "10", "100", "Reservoir", "12"),
                GridRow("b", "5", "1", "100", "Pumpstation"),
                GridRow("c", "9", "1", "100", "Isolating")}),
       4,
       "There is an error in the profile data at point 2.  This is a gravity system and thus a "
       "pump station is not allowed."},
      {"first reservoir below its invert",
       profile({GridRow("a", "0", "10", "100", "Reservoir", "9"),
                GridRow("b", "5", "1", "100", "Isolating")}),
       4,
       data + "The reservoir water level at point 1 is lower than the ground elevation at point "
              "1."},
      {"equal reservoir levels",
       profile({GridRow("a", "0", "10", "100", "Reservoir", "12"),
                GridRow("b", "5", "1", "100", "Reservoir", "12")}),
       4,
       data + "The reservoir water level at the beginning of the pipeline should have a higher "
              "water level than the reservoir at point 2."},
  };
  // Prepares gravity projects, whose valid forms pass with a pump station nowhere in the profile.
  RunCases(SystemKind::Gravitation, cases);
}

TEST_F(InputCheckTest, RefusesSpacingsBelowTheMinimumOfTheirUnit) {
  struct Spacing {
    // Index in the unit list: 0 metres, 1 kilometres, 2 feet, 3 yards, 4 miles.
    int unit;
    const char* text;
    std::string message;  // empty: passes
  };
  // The limit itself passes and anything below is refused: 100 m passes and 99.9 m does not. For
  // miles the limit applied is finer than the one printed, so 0.0621 is still refused while
  // 0.06214 passes.
  const Spacing cases[] = {
      {0, "100", ""},
      {0, "99.9", SpacingMessage("100 m")},
      {1, "0.1", ""},
      {1, "0.0999", SpacingMessage("0.1 km")},
      {2, "300", ""},
      {2, "299", SpacingMessage("300 ft")},
      {3, "100", ""},
      {3, "99", SpacingMessage("100 yards (300 ft)")},
      {4, "0.0621", SpacingMessage("0.0621 miles (300 ft)")},
      {4, "0.06214", ""},
  };
  for (const Spacing& c : cases) {
    Prepare(SystemKind::Pumping);
    // The number is judged in the unit chosen beside it, so both are set together: 0.1 is enough
    // in kilometres but would be far too small in metres.
    forms.general.comReleaseDistanceUnit = c.unit;
    forms.general.txtReleaseDistance = c.text;
    const InputCheckOutcome outcome = Check();
    if (c.message.empty()) {
      EXPECT_TRUE(outcome.passed) << c.text;
    } else {
      ASSERT_TRUE(outcome.failure) << c.text;
      EXPECT_EQ(outcome.failure->text, c.message);
      // Names the control to correct, as point and column do for the grid.
      EXPECT_EQ(outcome.failure->field, "txtReleaseDistance");
      // The spacing belongs to the general data, so its refusal ends at 2.
      EXPECT_EQ(state.AnalysisState, 2);
    }
  }
  // One past the last unit has no minimum, and the result is empty instead of a zero limit.
  EXPECT_FALSE(ReleaseDistanceMinimum(5));
}

// Switched off, the economic boxes are greyed and checked no more: one emptied keeps the value
// the project holds.
TEST_F(InputCheckTest, SkipsTheEconomicDataWhenSwitchedOff) {
  // Switched off in the state as well as in the two option buttons, so both sources agree before
  // the check.
  state.EconomicDataActive = 0;
  forms.economic.optYes = false;
  forms.economic.optNo = true;
  // Two values that are each refused with state 3 while the economic data is on.
  forms.economic.txtPumphours = "0";
  forms.economic.txtDiscountRate = "0";
  const InputCheckOutcome outcome = Check();
  EXPECT_TRUE(outcome.passed);
  // Skipping the check does not skip the storing: the zero from the box has reached the state.
  EXPECT_EQ(state.PumpingHours, 0.0f);
  EXPECT_EQ(state.EconomicDataActive, 0);
  forms.economic.txtPumphours = "";
  const InputCheckOutcome emptied = Check();
  EXPECT_TRUE(emptied.passed);
  EXPECT_EQ(state.PumpingHours, 0.0f);
}

// What the run computes with is what the file holds: the analysis writes the whole record a
// save of the same windows writes, the economic values and an economic "No" included.
TEST_F(InputCheckTest, WritesTheWholeRecordASaveWrites) {
  // Both kinds are run because they fill different economic fields of the record.
  for (const SystemKind kind : {SystemKind::Pumping, SystemKind::Gravitation}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Prepare(kind);
    forms.general.txtKValue = "0.05";
    forms.general.comKValueUnit = 1;
    // A blank description is reported in the outcome but does not stop the check.
    forms.general.txtDescription = " ";
    // Goes in as the second of now four points, so the number of points in the record changes as
    // well.
    forms.profile.rows.insert(forms.profile.rows.begin() + 1,
                              GridRow("Air valve", "250", "105", "200", "Nothing"));
    // The two options exclude each other, so both are set.
    forms.profile.optArea = false;
    forms.profile.optDiameter = true;
    forms.profile.comAD = 1;
    forms.economic.txtWaterCost = "1.7";
    forms.economic.comWaterVolumeUnit = 2;
    forms.economic.txtEnergyCost = "4.5";
    forms.economic.txtDiscountRate = "8.25";
    forms.economic.optYes = false;
    forms.economic.optNo = true;
    state.AnalysisState = 6;

    const InputCheckOutcome outcome = Check();
    ASSERT_TRUE(outcome.passed);
    EXPECT_TRUE(outcome.blankDescription);
    EXPECT_EQ(state.AnalysisState, 1);
    EXPECT_EQ(state.ProfileViewReady, 1);
    // Exact comparison works because the expected value is a float literal, the type the text is
    // converted to.
    EXPECT_EQ(state.Roughness, 0.05f);
    EXPECT_EQ(state.PointCount, 4);
    EXPECT_EQ(state.EconomicDataActive, 0);
    EXPECT_EQ(state.DiscountRate, 8.25f);
    EXPECT_EQ(images.project.ExistingValveSizeAsDiameter, 1);
    // The index of the unit chosen in comAD above.
    EXPECT_EQ(images.project.ExistingValveSizeUnit, 1);
    EXPECT_EQ(images.project.EconomicDataActive, 0);
    // Each kind is checked for the one cost that belongs to it: the profit on water for gravity,
    // the energy cost for pumping.
    if (kind == SystemKind::Gravitation) {
      EXPECT_EQ(images.project.WaterSalesProfit, 1.7f);
      EXPECT_EQ(images.project.WaterVolumeUnit, 2);
    } else {
      EXPECT_EQ(images.project.EnergyCost, 4.5f);
    }

    // A second project from the same forms, saved in the ordinary way into its own file, serves as
    // the yardstick.
    ProjectState saved = StateFor(kind, folder / "saved.qla");
    RecordImages savedImages;
    // The same starting value as for the checked project, so the two runs differ just in the
    // function that writes.
    saved.AnalysisState = 6;
    ASSERT_EQ(SaveProject(forms, saved, savedImages.project).status, SaveStatus::Written);
    // First the images in memory, then the files byte for byte, which also covers anything the
    // comparison of records does not look at.
    EXPECT_EQ(images.project, savedImages.project);
    EXPECT_EQ(FileBytes(file), FileBytes(folder / "saved.qla"));
  }
}

TEST_F(InputCheckTest, AFailureCopiesAndWritesNothing) {
  // Both copies are taken after the fixture's save and before the check, so any write in between
  // would show.
  const std::vector<char> before = FileBytes(file);
  const ProjectRecord imageBefore = images.project;
  // This change is valid by itself. If values were stored stage by stage, the new name would
  // already be in the state when the profile is refused.
  forms.general.txtProject = "Renamed";
  forms.profile.rows[1][4] = "0";  // a diameter of 0: refused in the profile
  const InputCheckOutcome outcome = Check();
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(state.AnalysisState, 4);
  // Trimmed before comparing, as the stored name may be filled up with blanks.
  EXPECT_EQ(text::Trim(state.ProjectName), "Rising main 7");
  EXPECT_EQ(images.project, imageBefore);
  EXPECT_EQ(FileBytes(file), before);
}

TEST_F(InputCheckTest, AProjectWithoutItsOwnFileFailsQuietlyAndWritesNothing) {
  const std::vector<char> before = FileBytes(file);
  // The label alone makes the project count as new, even though the state still names an existing
  // file.
  state.GeneralFileLabel = NewProjectFileLabel;
  forms.general.txtProject = "";  // not even looked at
  const InputCheckOutcome outcome = Check();
  // Neither a failure nor a notice comes with it, so passed is the only sign that the run must not
  // go on.
  EXPECT_FALSE(outcome.passed);
  EXPECT_FALSE(outcome.failure);
  EXPECT_FALSE(outcome.notice);
  // The same value as for a refusal in the general data, although no input was judged.
  EXPECT_EQ(state.AnalysisState, 2);
  EXPECT_EQ(FileBytes(file), before);
}

TEST_F(InputCheckTest, AFileWithoutAWholeRecordIsNotWritten) {
  const ProjectRecord imageBefore = images.project;
  forms.general.txtProject = "Renamed";
  // The position follows from the file size divided by the record length and rounded. Exactly one
  // half rounds down to 0, which means there is no record to write to.
  std::filesystem::resize_file(file, ProjectRecordLength / 2);  // position 0
  InputCheckOutcome outcome = Check();
  EXPECT_FALSE(outcome.passed);
  ASSERT_TRUE(outcome.notice);
  // Trouble with the file is reported as a notice; a failure is kept for an input that the user
  // can correct.
  EXPECT_EQ(*outcome.notice, CantSaveProjectNotice());
  EXPECT_EQ(state.AnalysisState, 2);
  // The short file is neither completed nor cut further.
  EXPECT_EQ(std::filesystem::file_size(file), ProjectRecordLength / 2);
  // The inputs were valid, yet the new name has not been taken over: storing has to wait until the
  // file is known to be usable.
  EXPECT_EQ(text::Trim(state.ProjectName), "Rising main 7");
  EXPECT_EQ(images.project, imageBefore);

  // One byte more than half a record is position 1: the record goes there.
  std::filesystem::resize_file(file, ProjectRecordLength / 2 + 1);
  // The forms still hold the new name, so this pass stores what the attempt before could not.
  EXPECT_TRUE(Check().passed);
  // Writing the whole record also brings the half file up to its full length.
  EXPECT_EQ(std::filesystem::file_size(file), ProjectRecordLength);
  EXPECT_EQ(text::Trim(state.ProjectName), "Renamed");

  // With the file gone, the check must report it and not create a new one.
  std::filesystem::remove(file);
  outcome = Check();
  EXPECT_TRUE(outcome.notice);
  EXPECT_FALSE(std::filesystem::exists(file));

  state.ProjectFileName.clear();
  // An empty file name ends in the same kind of notice as a missing file.
  EXPECT_TRUE(Check().notice);
}

}  // namespace
}  // namespace qkiro
