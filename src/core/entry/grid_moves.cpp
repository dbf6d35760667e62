/*
 * Computes where the current cell goes and whether the editor closes; the caller carries out both.
 * Enter and Right differ at column 9: Enter goes down and stays in that column, while Right wraps
 * to column 1 of the next row.
 */
#include "core/entry/grid_moves.h"

#include "core/model/profile_grid.h"

namespace qkiro {

GridCell AdvanceGridCell(GridCell at, int lastRow) {
  if (at.col < LastGridColumn) {
    ++at.col;
  } else if (at.row < lastRow) {
    ++at.row;
  }
  return at;
}

EditorArrowResult EditorArrowKey(EditorArrow key, int caret, int textLength, GridCell at,
                                 int lastRow) {
  // In an empty text both flags are true, so Left and Right each close the editor at once.
  const bool atStart = caret <= 0;
  const bool atEnd = caret >= textLength;
  EditorArrowResult result;
  switch (key) {
    case EditorArrow::Left:
      if (!atStart) break;
      // Closing does not depend on finding a target: Left at row 1, column 1 closes the editor and
      // leaves moveTo empty.
      result.close = true;
      if (at.col > FirstGridColumn) {
        result.moveTo = GridCell{at.row, at.col - 1};
      } else if (at.row > 1) {
        result.moveTo = GridCell{at.row - 1, LastGridColumn};
      }
      break;
    case EditorArrow::Right:
      if (!atEnd) break;
      result.close = true;
      if (at.col < LastGridColumn) {
        result.moveTo = GridCell{at.row, at.col + 1};
      } else if (at.row < lastRow) {
        result.moveTo = GridCell{at.row + 1, FirstGridColumn};
      }
      break;
    case EditorArrow::Up:
      result.close = true;
      if (at.row > 1) result.moveTo = GridCell{at.row - 1, at.col};
      break;
    case EditorArrow::Down:
      result.close = true;
      if (at.row < lastRow) result.moveTo = GridCell{at.row + 1, at.col};
      break;
  }
  return result;
}

bool GridColumnShown(int column, std::int16_t existingPipeline) {
  if (column < FirstGridColumn || column > LastGridColumn) return false;
  // Columns 1 to 3 belong to both layouts; any value other than 0 selects the second one.
  if (existingPipeline == 0) return column <= 6;
  return column <= 3 || column >= 7;
}

std::optional<std::string> CellEditorToolTip(int column, std::int16_t existingPipeline) {
  // This test also keeps the column within 1 to 9, which the heading lookup below relies on.
  if (!GridColumnShown(column, existingPipeline)) return std::nullopt;
  return "Enter the " + ProfileGridHeadings()[static_cast<std::size_t>(column)];
}

}  // namespace qkiro
