/*
 * These tests check the conversion both ways between rows of grid text and the profile arrays of a
 * ProjectState. ReadProfileGrid takes data rows without a heading, turns row n into point n and
 * clears the profile held in the record passed with it. ShowProfileGrid returns a heading row
 * followed by the data rows, so rows[n] shows point n and the heading has to be dropped before the
 * rows are read back. An empty optional number is held in the arrays as a marker value particular
 * to its column, and is shown again as an empty cell.
 */
#include "core/model/profile_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

using testing::GridRow;

// Gives the text followed by blanks to 25 characters, so Pad("") is 25 blanks. The text must not
// be longer than 25: the subtraction is unsigned and would wrap to a huge count, which makes
// std::string throw.
std::string Pad(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

// Blanks around a name are ignored, but case and inner blanks count: "reservoir" and "Pump
// station" match no name and give 0, the same value as "Nothing". "Off-take" is a second name for
// kind 5.
TEST(ControlKindFromText, NamesTrimmedExactAndOffTakeAsSupply) {
  struct Case {
    const char* cell;
    int kind;
  };
  const Case cases[] = {
      {"Nothing", 0},     {"Drainage", 1},      {"Isolating", 2}, {"Isolating + Drainage", 3},
      {"Non-return", 4},  {"Supply/demand", 5}, {"Off-take", 5},  {"  Reservoir  ", 6},
      {"Pumpstation", 7}, {"reservoir", 0},     {"", 0},          {"Pump station", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlKindFromText(c.cell), c.kind) << c.cell;
}

TEST(ReadProfileGrid, ReadsEveryColumnAndMarksEmptyOptionalCells) {
  ProjectState state;
  ProjectRecord record;
  record.AccumulatedLength[7] = 99;  // the record's profile is cleared whatever it held
  record.ControlPointValue[1] = 3;
  record.PointDescription[400] = std::string(25, 'x');

  // Cells run: number, description, length, level, diameter, control kind, control value, valve
  // description, outlet, intake. Row 1 converts throughout, row 2 is mostly empty and row 3 holds
  // text that is malformed, too long or out of the ordinary.
  const std::vector<ProfileGridRow> rows = {
      {"1", "  Start  ", "0", "100.5", "200", "Reservoir", "105", "  old valve", "50", "80"},
      {"2", "", "abc", "", "1e3", "Off-take", "", "", "", ""},
      {"3", "A description longer than twenty-five", " 12 ", "1.2.3", "-5", "lower", "   ", "x",
       "5000002", "z"},
  };
  ReadProfileGrid(rows, state, record);

  EXPECT_EQ(state.PointCount, 3);
  EXPECT_EQ(state.PointDescription[1], Pad("Start"));
  EXPECT_EQ(state.AccumulatedLength[1], 0.0f);
  EXPECT_EQ(state.InvertLevel[1], 100.5f);
  EXPECT_EQ(state.PipeDiameter[1], 200.0f);
  EXPECT_EQ(state.ControlPointKind[1], Stored(ControlKind::Reservoir));
  EXPECT_EQ(state.ControlPointValue[1], 105.0f);
  EXPECT_EQ(state.ExistingValveDescription[1], Pad("  old valve"));  // leading blanks stay
  EXPECT_EQ(state.OutletSize[1], 50.0f);
  EXPECT_EQ(state.IntakeSize[1], 80.0f);

  // Cells that do not convert keep the cleared value: 0, or the column's marker.
  EXPECT_EQ(state.PointDescription[2], Pad(""));
  EXPECT_EQ(state.AccumulatedLength[2], 0.0f);
  EXPECT_EQ(state.InvertLevel[2], 0.0f);
  // Exponent notation is accepted, so "1e3" reads as 1000, while "1.2.3" in row 3 is refused as a
  // whole instead of being read as 1.2.
  EXPECT_EQ(state.PipeDiameter[2], 1000.0f);
  EXPECT_EQ(state.ControlPointKind[2], Stored(ControlKind::SupplyDemand));
  EXPECT_EQ(state.ControlPointValue[2], EmptyControlValue);
  EXPECT_EQ(state.OutletSize[2], EmptyOutletSize);
  EXPECT_EQ(state.IntakeSize[2], EmptyIntakeSize);

  // The text is cut after 25 characters, which here falls exactly at the end of "than", so no
  // padding follows.
  EXPECT_EQ(state.PointDescription[3], "A description longer than");
  EXPECT_EQ(state.AccumulatedLength[3], 12.0f);
  EXPECT_EQ(state.InvertLevel[3], 0.0f);
  EXPECT_EQ(state.PipeDiameter[3], -5.0f);
  EXPECT_EQ(state.ControlPointKind[3], Stored(ControlKind::Nothing));
  EXPECT_EQ(state.ControlPointValue[3], EmptyControlValue);  // blanks only
  // A typed 5000002 is the same float as EmptyOutletSize, so in this column the stored value is
  // the same as for an empty cell.
  EXPECT_EQ(state.OutletSize[3], 5000002.0f);
  EXPECT_EQ(state.IntakeSize[3], EmptyIntakeSize);

  // Points after the count are cleared, with the markers.
  EXPECT_EQ(state.ControlPointValue[4], EmptyControlValue);
  EXPECT_EQ(state.OutletSize[400], EmptyOutletSize);
  EXPECT_EQ(state.PointDescription[400], Pad(""));

  EXPECT_EQ(record, [] {
    ProjectRecord cleared;  // blank texts and zeros for all 400 points
    return cleared;
  }());
}

TEST(ReadProfileGrid, TakesAtMostFourHundredRows) {
  ProjectState state;
  ProjectRecord record;
  std::vector<ProfileGridRow> rows(405, GridRow("p", "1", "2", "3", "Nothing"));
  // Index 399 is point 400, the last one taken. Index 400 would be point 401, and its different
  // length would show up if the limit were off by one.
  rows[399][2] = "400";
  rows[400][2] = "401";
  ReadProfileGrid(rows, state, record);
  EXPECT_EQ(state.PointCount, 400);
  EXPECT_EQ(state.AccumulatedLength[400], 400.0f);
}

TEST(ShowProfileGrid, WritesCanonicalCellsAndTheLayoutWidths) {
  ProjectState state;
  state.PointCount = 2;
  state.PointDescription[1] = Pad("Start");
  state.AccumulatedLength[1] = 1250;
  state.InvertLevel[1] = 12.5f;
  state.PipeDiameter[1] = 200;
  state.ControlPointKind[1] = Stored(ControlKind::SupplyDemand);
  state.ControlPointValue[1] = -40;
  state.OutletSize[1] = EmptyOutletSize;
  state.IntakeSize[1] = EmptyOutletSize;  // another column's marker is a number here
  state.ControlPointValue[2] = EmptyControlValue;
  state.ControlPointKind[2] = 9;  // only a damaged file holds this

  const ProfileGridContent grid = ShowProfileGrid(state);
  // An assertion that stops the test, because the checks below index rows up to 2.
  ASSERT_EQ(grid.rows.size(), 3u);
  EXPECT_EQ(grid.rows[0], ProfileGridHeadings());
  EXPECT_EQ(grid.columnWidths, NewPipelineColumnWidths);
  // Texts are shown at their full 25 characters and numbers in their short form, 12.5 as "12.5". A
  // marker gives an empty cell just in its own column, so the outlet is "" but the intake shows
  // "5000002".
  const ProfileGridRow expected = {
      "1",   Pad("Start"), "1250", "12.5",   "200", Pad("Supply/demand"),
      "-40", Pad(""),      "",     "5000002"};
  EXPECT_EQ(grid.rows[1], expected);
  // A kind outside the known names is shown as "Nothing" instead of failing.
  EXPECT_EQ(grid.rows[2][5], Pad("Nothing"));
  EXPECT_EQ(grid.rows[2][6], "");

  state.ExistingPipeline = 1;
  EXPECT_EQ(ShowProfileGrid(state).columnWidths, ExistingPipelineColumnWidths);
}

TEST(ShowProfileGrid, KeepsTwoDataRowsWhenFewerPointsAreHeld) {
  ProjectState state;
  state.PointCount = 1;
  const ProfileGridContent grid = ShowProfileGrid(state);
  ASSERT_EQ(grid.rows.size(), 3u);
  EXPECT_EQ(grid.rows[1][0], "1");
  EXPECT_EQ(grid.rows[2], ProfileGridRow{});  // blank row

  // Read back, the blank row is a second point of zeros with the markers.
  ProjectRecord record;
  // The count comes from the number of rows passed, not from the number cell, which is empty in
  // the blank row. Two rows therefore raise PointCount from 1 to 2.
  ReadProfileGrid({grid.rows.begin() + 1, grid.rows.end()}, state, record);
  EXPECT_EQ(state.PointCount, 2);
  EXPECT_EQ(state.ControlPointValue[2], EmptyControlValue);
}

TEST(ShowProfileGrid, ReadsBackToTheSameArrays) {
  ProjectState state;
  ProjectRecord record;
  const std::vector<ProfileGridRow> rows = {
      GridRow("Dam", "0", "150.25", "300", "Reservoir", "155"),
      {"", "Valley", "800", "100", "300", "Isolating + Drainage", "80", " AV 1", "50", ""},
      GridRow("Town", "2000", "90", "300", "Off-take", "-20"),
  };
  ReadProfileGrid(rows, state, record);
  // A copy is needed because the second read overwrites state.
  const ProjectState first = state;
  const ProfileGridContent grid = ShowProfileGrid(state);
  // The spelling changes from "Off-take" to "Supply/demand", yet both read as kind 5, so the
  // arrays still agree after the second read.
  EXPECT_EQ(grid.rows[3][5], Pad("Supply/demand"));
  ReadProfileGrid({grid.rows.begin() + 1, grid.rows.end()}, state, record);
  EXPECT_EQ(state.PointDescription, first.PointDescription);
  EXPECT_EQ(state.AccumulatedLength, first.AccumulatedLength);
  EXPECT_EQ(state.InvertLevel, first.InvertLevel);
  EXPECT_EQ(state.ControlPointKind, first.ControlPointKind);
  EXPECT_EQ(state.ControlPointValue, first.ControlPointValue);
  EXPECT_EQ(state.ExistingValveDescription, first.ExistingValveDescription);
  EXPECT_EQ(state.OutletSize, first.OutletSize);
  EXPECT_EQ(state.IntakeSize, first.IntakeSize);
}

}  // namespace
}  // namespace qkiro
