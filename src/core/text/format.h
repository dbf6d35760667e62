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

// Reads the leading number of a text: "12abc" is 12, "abc" is 0, " 1.5e2x" is 150. Blanks,
// tabs and line feeds are skipped anywhere ("1 2" is 12); the exponent may be written with
// e, E, d or D. A value beyond the double range reads as the largest double of its sign, one
// too small for a double as 0; the result is always finite.
[[nodiscard]] double LeadingNumber(std::string_view text);

}  // namespace qkiro::text
