/*
 * Rows of the profile grid are added, inserted and removed in plain tables of text, and the result
 * is compared cell by cell. Row 0 is the heading, so a row's index equals its point number, and
 * each change has to keep the numbers in column 0 running from 1. The grid holds 1 to 400 data
 * rows; a change that would leave that range, or that names a row outside the data, leaves the
 * grid as it was.
 */
#include "core/entry/grid_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/project_state.h"

namespace qkiro {
namespace {

// Columns run from the point number in 0 and the description in 1 to the diameter in 4, the kind
// in 5 and its value in 6; the rest are fixed or blank.
ProfileGridRow Row(int number, const std::string& description, const std::string& diameter,
                   const std::string& kind, const std::string& value = "") {
  return {std::to_string(number), description, "0", "0", diameter, kind, value, "", "", ""};
}

// A grid of three points as the window shows it: heading row first.
ProfileGridRows ThreePoints() {
  return {ProfileGridHeadings(), Row(1, "A", "300", "Pumpstation"), Row(2, "B", "250", "Nothing"),
          Row(3, "C", "200", "Reservoir", "90")};
}

ProfileGridRows WithDataRows(int count) {
  ProfileGridRows grid{ProfileGridHeadings()};
  for (int i = 1; i <= count; ++i) grid.push_back(Row(i, "p", "100", "Nothing"));
  return grid;
}

TEST(AppendProfileRow, AddsANumberedBlankRowWithTheDiameterAbove) {
  ProfileGridRows grid = ThreePoints();
  ASSERT_TRUE(AppendProfileRow(grid));
  ASSERT_EQ(grid.size(), 5u);
  // Only the diameter is carried over from row 3; the kind stays blank here, while an inserted row
  // gets one.
  const ProfileGridRow expected = {"4", "", "", "", "200", "", "", "", "", ""};
  EXPECT_EQ(grid[4], expected);
  EXPECT_EQ(grid[3], ThreePoints()[3]);
}

TEST(AppendProfileRow, RefusesTheFourHundredAndFirstRow) {
  // Starts one short of the limit, so the first append fills the grid and the second is refused.
  // LastGridRow gives 400 although the table has 401 rows, because the heading is not counted.
  ProfileGridRows grid = WithDataRows(399);
  ASSERT_TRUE(AppendProfileRow(grid));
  EXPECT_EQ(LastGridRow(grid), 400);
  EXPECT_FALSE(GridHasRoom(grid));
  const ProfileGridRows full = grid;
  EXPECT_FALSE(AppendProfileRow(grid));
  EXPECT_EQ(grid, full);
  EXPECT_EQ(ProfileFullNotice(),
            (Notice{"QUELLAIR KIRO PROGRAM", "The profile can hold at most 400 points.",
                    NoticeIcon::Warning}));
}

TEST(InsertProfileRow, MovesTheRowsDownAndFillsTheNewRowByPlace) {
  struct Case {
    const char* name;
    int at;
    SystemKind system;
    ProfileGridRow inserted;
  };
  // The diameter comes from the row above, or for row 1 from the old first row: inserting at 3
  // takes 250 from row 2. A new first row follows the system type and gets Pumpstation, or
  // Reservoir with the value 0; elsewhere the kind is Nothing.
  const Case cases[] = {
      {"first row, pumping",
       1,
       SystemKind::Pumping,
       {"1", "", "", "", "300", "Pumpstation", "", "", "", ""}},
      {"first row, gravitation",
       1,
       SystemKind::Gravitation,
       {"1", "", "", "", "300", "Reservoir", "0", "", "", ""}},
      {"middle row", 2, SystemKind::Pumping, {"2", "", "", "", "300", "Nothing", "", "", "", ""}},
      {"last row", 3, SystemKind::Gravitation, {"3", "", "", "", "250", "Nothing", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    ProfileGridRows grid = ThreePoints();
    ASSERT_TRUE(InsertProfileRow(grid, c.at, Stored(c.system))) << c.name;
    ASSERT_EQ(grid.size(), 5u) << c.name;
    EXPECT_EQ(grid[static_cast<std::size_t>(c.at)], c.inserted) << c.name;
    // The rows from the insertion on moved down one row; the numbers still run 1 to 4.
    for (int i = c.at; i <= 3; ++i) {
      // Old row i is expected at i + 1 with only its number rewritten.
      ProfileGridRow moved = ThreePoints()[static_cast<std::size_t>(i)];
      moved[0] = std::to_string(i + 1);
      EXPECT_EQ(grid[static_cast<std::size_t>(i + 1)], moved) << c.name << " row " << i + 1;
    }
  }
}

TEST(InsertProfileRow, RefusesAFullGridAndRowsOutsideTheData) {
  ProfileGridRows full = WithDataRows(400);
  const ProfileGridRows kept = full;
  EXPECT_FALSE(InsertProfileRow(full, 1, 0));
  EXPECT_EQ(full, kept);
  ProfileGridRows grid = ThreePoints();
  EXPECT_FALSE(InsertProfileRow(grid, 0, 0));
  // Row 4 is one past the last of three, so inserting cannot add a row at the end.
  EXPECT_FALSE(InsertProfileRow(grid, 4, 0));
  EXPECT_EQ(grid, ThreePoints());
}

TEST(RowHoldsData, CountsEveryColumnButThePointNumber) {
  ProfileGridRow row{"7", "", "", "", "", "", "", "", "", ""};
  EXPECT_FALSE(RowHoldsData(row));
  for (std::size_t c = 1; c < row.size(); ++c) {
    ProfileGridRow one = row;
    // Even one blank makes a row count as holding data, as the cell is not trimmed first.
    one[c] = " ";
    EXPECT_TRUE(RowHoldsData(one)) << c;
  }
}

TEST(DeleteRowQuestion, PutsOneBlankBeforeTheNumberAndNoneAfter) {
  EXPECT_EQ(DeleteRowQuestion(3).text,
            "There is data in row 3 ! Do you want to delete the row anyway?");
  EXPECT_EQ(DeleteRowQuestion(12).text,
            "There is data in row 12 ! Do you want to delete the row anyway?");
  EXPECT_EQ(DeleteRowQuestion(3).title, "QUELLAIR KIRO PROGRAM : Delete row!");
  EXPECT_EQ(DeleteRowQuestion(3).icon, NoticeIcon::Question);
}

TEST(RemoveProfileRow, MovesTheRowsBelowUpAndKeepsTheNumbers) {
  ProfileGridRows grid = ThreePoints();
  RemoveProfileRow(grid, 1);
  ASSERT_EQ(grid.size(), 3u);
  // The texts move up but the numbers stay with their places: B was point 2 and is now point 1.
  EXPECT_EQ(grid[1], Row(1, "B", "250", "Nothing"));
  EXPECT_EQ(grid[2], Row(2, "C", "200", "Reservoir", "90"));

  grid = ThreePoints();
  RemoveProfileRow(grid, 3);
  ProfileGridRows expected = ThreePoints();
  expected.pop_back();
  EXPECT_EQ(grid, expected);
}

TEST(RemoveProfileRow, KeepsTheLastDataRow) {
  ProfileGridRows grid = WithDataRows(2);
  EXPECT_TRUE(GridAllowsDelete(grid));
  RemoveProfileRow(grid, 2);
  EXPECT_EQ(LastGridRow(grid), 1);
  EXPECT_FALSE(GridAllowsDelete(grid));
  // The call itself keeps the row, so a caller that skips GridAllowsDelete still has one data row.
  RemoveProfileRow(grid, 1);
  EXPECT_EQ(grid, WithDataRows(1));
  ProfileGridRows three = ThreePoints();
  RemoveProfileRow(three, 0);
  RemoveProfileRow(three, 4);
  EXPECT_EQ(three, ThreePoints());
}

TEST(CurrentRowAfterRemoving, IsTheRowAboveOnlyForTheLastRow) {
  // The first argument is the removed row and the second the last row before the removal: removing
  // 5 of 5 leaves row 4 as the lowest.
  EXPECT_EQ(CurrentRowAfterRemoving(5, 5), 4);
  EXPECT_EQ(CurrentRowAfterRemoving(2, 5), 2);
  EXPECT_EQ(CurrentRowAfterRemoving(1, 5), 1);
}

}  // namespace
}  // namespace qkiro
