#pragma once
// Numbers to text and text to numbers, exactly as the program has always shown and read them.
// "." is the decimal separator whatever the machine's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qkiro::text {

// Formats value by a pattern such as "##0.000", "#0.00", "000", "###000.000" or
// "###,###,###,###,##0": '0' is a digit always shown, '#' a digit shown when needed, ','
// anywhere in the integer part turns on thousands grouping. The value goes to the nearest
// text the pattern can show, an exact tie away from zero. A negative value that shows as
// zero keeps no minus sign.
// Only '0', '#', ',' and '.' are read from a pattern; an empty pattern gives the general text.
// A value that is not finite reads "NaN", "Infinity" or "-Infinity".
[[nodiscard]] std::string Format(double value, std::string_view pattern);
// The same appended to `out`, for lines formed in one piece.
void AppendFormat(std::string& out, double value, std::string_view pattern);
// Formats a text that reads as a number (ParseNumber); any other text comes back unchanged.
[[nodiscard]] std::string FormatText(std::string_view text, std::string_view pattern);

// The text a text box shows for a single-precision value: up to 7 significant digits, no
// grouping, no trailing zeros, exponent form only at the extremes ("1E+07", "1.5E-05").
[[nodiscard]] std::string GeneralText(float value);
// The same for a double, up to 15 significant digits.
[[nodiscard]] std::string GeneralText(double value);

// The text a box is filled with from a stored single, so that reading the box gives the same
// value back: the general text where it reads back exactly, otherwise the shortest text of 8
// or 9 significant digits that does (exponent form beyond 9 integer digits and below 1E-04).
[[nodiscard]] std::string ShortestText(float value);
// The pattern's text where it reads back to the same single ("8.0" for 8 by "#0.0"), otherwise
// the shortest text ("8.25"): a number shows with the decimals it holds.
[[nodiscard]] std::string ShortestText(float value, std::string_view pattern);
// The same for a value computed in double from singles (a rate plus whole steps): a value a
// single holds exactly shows as that single does, any other by the shortest text of up to 17
// significant digits that reads back to the same double.
[[nodiscard]] std::string ShortestText(double value);
[[nodiscard]] std::string ShortestText(double value, std::string_view pattern);

// A whole number as the program shows it: digits with a leading minus sign, no grouping.
[[nodiscard]] std::string IntegerText(long long value);

// Graph-label form of a number: a leading blank for a non-negative value, and no zero before
// the point between -1 and 1 (" .5", "-.25", " 12").
[[nodiscard]] std::string ShortNumber(float value);   // up to 7 significant digits
[[nodiscard]] std::string ShortNumber(double value);  // up to 15 significant digits

// Rounds half to even into a 16-bit integer; a value out of range (or not finite) is reported.
struct Int16Result {
  std::int16_t value = 0;
  bool overflow = false;
};
[[nodiscard]] Int16Result RoundToInt16(double value);

// Reads a whole text as a number (blanks around it allowed); anything else fails: an
// optional sign, digits with at most one point (".5" and "5." read), an optional exponent
// (e or E, optional sign, digits). A value beyond the double range fails; one too small for
// a double reads as 0.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);
// Whether the text is a number in that form whose size is beyond `largest`, a double's range
// or not.
[[nodiscard]] bool NumberBeyond(std::string_view text, double largest);

// Reads the leading number of a text: "12abc" is 12, "abc" is 0, " 1.5e2x" is 150. Blanks,
// tabs and line feeds are skipped anywhere ("1 2" is 12); the exponent may be written with
// e, E, d or D. A value beyond the double range reads as the largest double of its sign, one
// too small for a double as 0; the result is always finite.
[[nodiscard]] double LeadingNumber(std::string_view text);

}  // namespace qkiro::text
