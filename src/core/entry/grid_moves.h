#pragma once
// Where the current cell of the profile grid goes on Enter and on the arrow keys of its
// editor, and the editor's tool tip. Rows count from 1 (row 0 holds the headings), columns
// from 1 to 9 (column 0 the point numbers); zero-width columns are not skipped.

#include <cstdint>
#include <optional>
#include <string>

namespace qkiro {

inline constexpr int FirstGridColumn = 1;
inline constexpr int LastGridColumn = 9;

struct GridCell {
  int row = 1;
  int col = 1;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Enter: the next column; from column 9 the next row, staying in column 9; nothing moves from
// the last row's column 9.
[[nodiscard]] GridCell AdvanceGridCell(GridCell at, int lastRow);

enum class EditorArrow { Left, Up, Right, Down };

// An arrow key in the editor, with the caret at caret of a text textLength long. Up and Down
// always close the editor, Left only with the caret at 0 and Right only at the end; a closing
// key moves the current cell when there is a cell to move to (Left from column 1 goes to
// column 9 of the row above, Right from column 9 to column 1 of the row below). A key that
// does not close moves the caret only.
struct EditorArrowResult {
  bool close = false;
  std::optional<GridCell> moveTo;
  friend bool operator==(const EditorArrowResult&, const EditorArrowResult&) = default;
};
[[nodiscard]] EditorArrowResult EditorArrowKey(EditorArrow key, int caret, int textLength,
                                               GridCell at, int lastRow);

// Whether a column shows in the layout of ExistingPipeline: columns 1 to 6 for a new
// pipeline (0), 1 to 3 and 7 to 9 otherwise.
[[nodiscard]] bool GridColumnShown(int column, std::int16_t existingPipeline);

// The editor's tool tip for a cell of a shown column: "Enter the " and the column heading;
// nothing for a hidden column or one outside 1 to 9, whose cell leaves the tool tip as it was.
[[nodiscard]] std::optional<std::string> CellEditorToolTip(int column,
                                                           std::int16_t existingPipeline);

// The hint over the control-point columns.
inline constexpr const char* ControlPointColumnHint = "Double click or press space bar to edit";

// Columns 5 and 6 are edited through the control-point panel.
[[nodiscard]] inline bool IsControlPointColumn(int column) { return column == 5 || column == 6; }

// The grid holds descriptions padded to their stored width; an editor opened on the padding
// would put what is typed beyond the width, where the save cuts it off.
[[nodiscard]] inline bool IsPaddedTextColumn(int column) { return column == 1 || column == 7; }

}  // namespace qkiro
