#pragma once
// Which typed characters a box for a plain number takes: the data windows' numeric boxes and the
// unit converter's. A character is its code (8 Backspace, 13 Enter, 27 Esc, 32 space, 46 ".");
// keys that type no character (arrows, Delete, function keys) never reach these filters.

namespace qkiro {

inline constexpr int BackspaceChar = 8;
inline constexpr int EnterChar = 13;
inline constexpr int EscChar = 27;
inline constexpr int SpaceChar = 32;

// Digits, ".", Backspace and Enter. No sign, and no other control character, so the clipboard
// shortcuts do nothing in such a box.
[[nodiscard]] bool NumericBoxTakes(int character);

}  // namespace qkiro
