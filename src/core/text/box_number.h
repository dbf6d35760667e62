#pragma once
// Numbers typed into the boxes of the data windows, read as single-precision working values.

#include <optional>
#include <string_view>

namespace qkiro {

// The whole text as a number (blanks around it allowed) that a single can hold; nothing for
// an empty text, a text that is not a number, or a number beyond the single range.
[[nodiscard]] std::optional<float> ReadSingle(std::string_view text);
// Whether the text is a number beyond the single range, which ReadSingle refuses as none.
[[nodiscard]] bool TooLargeForSingle(std::string_view text);

// Whether the text is a whole number (ParseNumber) or the start of one as it is typed: "-",
// ".", "-.", "2.", "1e", "1e-" start one; "e", "1..", "12a", "- " do not.
[[nodiscard]] bool StartsANumber(std::string_view text);
// What the status bar says a box that keeps StartsANumber texts takes when it refuses a key.
inline constexpr std::string_view NumberStartHint =
    "Type a number: digits, one decimal point, a sign and an exponent (as 1.5E3)";

// The characters such a box takes wherever they go: digits, the point, the signs, the exponent's
// E, Backspace and Enter; never a blank. Where each may stand is for the whole text to say
// (TypedNumberStart), as a sign may go in front of digits already typed.
[[nodiscard]] bool NumberCharacterTakes(int character, std::string_view kept = {});
// Whether such a box keeps the text: the start of a number typed with NumberCharacterTakes, or
// nothing.
[[nodiscard]] bool TypedNumberStart(std::string_view text);

}  // namespace qkiro
