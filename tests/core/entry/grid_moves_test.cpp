/*
 * Moves of the current cell in the profile grid are worked out from plain numbers: the cell as row
 * and column, both counted from 1, and the last row. One rule steps on to the next cell, another
 * decides for an arrow key whether the cell editor closes and where it goes, and a third words the
 * tip for the column being edited. An empty result means there is no cell to move to or no tip to
 * show.
 */
#include "core/entry/grid_moves.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qkiro {
namespace {

TEST(AdvanceGridCell, MovesRightThenDownInColumnNineAndStopsAtTheEnd) {
  struct Case {
    GridCell at;
    int lastRow;
    GridCell to;
  };
  // Stepping on from column 9 keeps the column, so {3, 9} leads to {4, 9} and not to {4, 1}; in
  // the last row it stays put.
  const Case cases[] = {
      {{3, 4}, 5, {3, 5}},  // zero-width columns are not skipped either
      {{3, 6}, 5, {3, 7}}, {{3, 9}, 5, {4, 9}}, {{5, 9}, 5, {5, 9}}, {{1, 1}, 1, {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(AdvanceGridCell(c.at, c.lastRow), c.to);
}

struct ArrowCase {
  const char* name;
  EditorArrow key;
  int caret;
  int length;
  GridCell at;
  EditorArrowResult result;
};

TEST(EditorArrowKey, ClosesAndMovesOnlyAtTheEdgesOfTheText) {
  const int last = 4;
  // Left and right wrap between rows, unlike the step above: left from {2, 1} reaches {1, 9}.
  // Caret and length matter for these two keys; a caret of 4 in 5 characters still moves inside
  // the text.
  const ArrowCase cases[] = {
      {"left inside the text", EditorArrow::Left, 2, 5, {2, 3}, {false, std::nullopt}},
      {"left at 0", EditorArrow::Left, 0, 5, {2, 3}, {true, GridCell{2, 2}}},
      {"left at 0 of column 1", EditorArrow::Left, 0, 5, {2, 1}, {true, GridCell{1, 9}}},
      {"left at 0 of the first cell", EditorArrow::Left, 0, 0, {1, 1}, {true, std::nullopt}},
      {"right inside the text", EditorArrow::Right, 4, 5, {2, 3}, {false, std::nullopt}},
      {"right at the end", EditorArrow::Right, 5, 5, {2, 3}, {true, GridCell{2, 4}}},
      {"right at the end of column 9", EditorArrow::Right, 5, 5, {2, 9}, {true, GridCell{3, 1}}},
      {"right at the end of the last cell", EditorArrow::Right, 0, 0, {4, 9}, {true, std::nullopt}},
      {"up anywhere", EditorArrow::Up, 2, 5, {2, 3}, {true, GridCell{1, 3}}},
      {"up in row 1", EditorArrow::Up, 2, 5, {1, 3}, {true, std::nullopt}},
      {"down anywhere", EditorArrow::Down, 0, 5, {2, 3}, {true, GridCell{3, 3}}},
      {"down in the last row", EditorArrow::Down, 5, 5, {4, 3}, {true, std::nullopt}},
  };
  for (const ArrowCase& c : cases) {
    EXPECT_EQ(EditorArrowKey(c.key, c.caret, c.length, c.at, last), c.result) << c.name;
  }
}

TEST(CellEditorToolTip, NamesTheHeadingOfShownColumnsOnly) {
  // The second argument switches which columns are shown: column 7 has no tip with 0, and column 4
  // has none with 1. Columns 0 and 10 lie outside the range from 1 to 9.
  EXPECT_EQ(CellEditorToolTip(1, 0), "Enter the Point description");
  EXPECT_EQ(CellEditorToolTip(6, 0), "Enter the Control point description");
  EXPECT_EQ(CellEditorToolTip(7, 0), std::nullopt);
  EXPECT_EQ(CellEditorToolTip(9, 1), "Enter the Air valve intake size");
  EXPECT_EQ(CellEditorToolTip(3, 1), "Enter the Pipe invert level");
  EXPECT_EQ(CellEditorToolTip(4, 1), std::nullopt);
  EXPECT_EQ(CellEditorToolTip(0, 0), std::nullopt);
  EXPECT_EQ(CellEditorToolTip(10, 1), std::nullopt);
}

}  // namespace
}  // namespace qkiro
