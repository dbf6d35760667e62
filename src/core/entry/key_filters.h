#pragma once
// Which typed characters the numeric boxes and the numeric grid columns take. A character is
// its code (8 Backspace, 13 Enter, 27 Esc, 32 space, 46 "."); keys that type no character
// (arrows, Delete, function keys) never reach these filters.

namespace qkiro {

inline constexpr int BackspaceChar = 8;
inline constexpr int EnterChar = 13;
inline constexpr int EscChar = 27;
inline constexpr int SpaceChar = 32;

// The numeric boxes of the data windows: digits, ".", Backspace and Enter. No sign, and no
// other control character, so the clipboard shortcuts do nothing in them.
[[nodiscard]] bool NumericBoxTakes(int character);

// The supply/demand box of the control-point panel: the numeric box's characters and the
// two signs.
[[nodiscard]] bool SupplyDemandBoxTakes(int character);

// Columns 2, 3, 4, 8 and 9 of the profile grid hold numbers.
[[nodiscard]] bool IsNumericGridColumn(int column);

// A numeric grid column, on the grid or in its editor: the numeric box's characters and Esc.
[[nodiscard]] bool NumericGridColumnTakes(int character);

}  // namespace qkiro
