#pragma once
// Which typed characters a box for a plain number takes: the data windows' numeric boxes and the
// unit converter's. A character is its code (8 Backspace, 13 Enter, 27 Esc, 32 space, 46 ".");
// keys that type no character (arrows, Delete, function keys) never reach these filters.

#include <functional>
#include <string_view>

namespace qkiro {

inline constexpr int BackspaceChar = 8;
inline constexpr int EnterChar = 13;
inline constexpr int EscChar = 27;
inline constexpr int SpaceChar = 32;

// Digits, ".", Backspace and Enter; no sign and no other control character. `kept` is the text
// that stays around the character (the box's text without its selection): a second point is
// not taken.
[[nodiscard]] bool NumericBoxTakes(int character, std::string_view kept = {});
// What the status bar says a box with NumericBoxTakes takes when it refuses a key.
inline constexpr std::string_view NumericBoxHint = "Type digits and one decimal point";

// The character a key types into a number box: a comma where the kept text holds no decimal
// point is that point, as engineers who write a decimal comma type it; any other character is
// itself.
[[nodiscard]] int NumberBoxCharacter(int character, std::string_view kept);

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z as the control characters they type: a number box
// lets them do their edit (what a paste brings is checked as a whole, TypeableText).
[[nodiscard]] bool IsEditShortcut(int character);

// Whether a box's filter takes a character typed into the kept text.
using TypedCharacterFilter = bool (*)(int character, std::string_view kept);

// The most characters a number box with that filter needs for a number a single holds: the
// largest single written out in digits, 39 of them, and a point; a sign where the filter takes
// one, and an exponent ("E-45") where it takes an E. A longer text holds no more number.
[[nodiscard]] int NumberTextWidth(const std::function<bool(int, std::string_view)>& takes);

// Whether the text could have been typed into a number box with that filter, character by
// character from the left, within the box's NumberTextWidth: what a paste may put into the box.
[[nodiscard]] bool TypeableText(std::string_view text,
                                const std::function<bool(int, std::string_view)>& takes);

}  // namespace qkiro
