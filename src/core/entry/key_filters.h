#pragma once
// Which typed characters the data windows' own boxes and the numeric grid columns take, beyond
// the plain numeric box (core/text/numeric_keys.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/numeric_keys.h"

namespace qkiro {

// The supply/demand box of the control-point panel: the numeric box's characters and the
// two signs.
[[nodiscard]] bool SupplyDemandBoxTakes(int character, std::string_view kept = {});
inline constexpr std::string_view SupplyDemandBoxHint =
    "Type digits, one decimal point and a sign (+ or -)";

// Columns 2, 3, 4, 8 and 9 of the profile grid hold numbers.
[[nodiscard]] bool IsNumericGridColumn(int column);

// A numeric grid column, on the grid or in its editor: the numeric box's characters and Esc.
[[nodiscard]] bool NumericGridColumnTakes(int character, std::string_view kept = {});

// Whether a column of the profile grid, on the grid or in its editor, takes a typed character.
// `kept` is the cell's text that stays (without a selection the character replaces) and
// `position` where the character goes into it; a character typed on the grid replaces the whole
// text (nothing kept, position 0). A numeric column takes NumericGridColumnTakes's characters;
// the invert-level column also one minus at the front, as levels below the datum are valid.
// The two descriptions take the characters the file's code page holds and the control keys;
// every other column takes every character.
[[nodiscard]] bool GridColumnTakes(int column, int character, std::string_view kept = {},
                                   std::size_t position = 0);

// What a control-point cell of the profile grid says of a key or a paste: it is chosen in its
// panel.
inline constexpr std::string_view ControlPointCellHint = "Double click or press space bar to edit";

// What the status bar says a column of the profile grid takes when it refuses a key.
[[nodiscard]] std::string_view GridColumnHint(int column);

// Whether a text could have been typed into a cell of the column, key by key from the left
// (GridColumnTakes): what a paste into the cell's editor may bring. Every text for a column
// that is no number.
[[nodiscard]] bool TypeableGridText(int column, std::string_view text);

// The most characters a cell of the profile grid holds as it is typed or pasted: the two
// descriptions keep 25 in the file. 0 where the column sets no limit.
[[nodiscard]] int GridColumnMaxLength(int column);

// What a cell of a text column keeps of a text that comes in whole, as from an import, and
// what the file then holds: every character the column takes as it is typed (GridColumnTakes),
// no control character, no blanks at either end, at most GridColumnMaxLength characters.
// `left` lists the characters left out, `cut` the end cut off at the width. A column of numbers
// keeps its text as it is: its cells are read as numbers.
struct KeptCellText {
  std::string text;
  std::vector<char32_t> left;
  std::string cut;
  friend bool operator==(const KeptCellText&, const KeptCellText&) = default;
};
[[nodiscard]] KeptCellText KeptGridText(int column, std::string_view text);

}  // namespace qkiro
