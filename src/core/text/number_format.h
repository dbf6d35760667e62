#pragma once
// How numbers are written where they come from outside the program: the decimal separator and
// the separator between groups of three digits. The program itself always writes a point.

#include <optional>
#include <string>
#include <string_view>

namespace qkiro::text {

// Separators as UTF-8; group is empty where the format writes none.
struct NumberFormat {
  std::string decimal = ".";
  std::string group = ",";
  friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

// The format of the program's own numbers, with the comma spreadsheets group them with.
inline const NumberFormat PointFormat{".", ","};

// The text in the program's own form (ParseNumber) as the format reads it: its group
// separators left out, which stand only between the whole part's groups of three digits, and
// its decimal separator a point. Blanks around it are dropped. Nothing when the format reads
// no number there: a separator out of place, or any other character.
[[nodiscard]] std::optional<std::string> PointFormText(std::string_view text,
                                                       const NumberFormat& format);

// How a reading of a number from outside took its separators: in the program's form (a decimal
// point, a comma between thousands), in the desktop's, or as the keys type it into a number box
// (a comma where no point stands before it is the point, NumberBoxCharacter).
enum class NumberReadingForm { Program, Desktop, Typed };

struct NumberReading {
  double value = 0;
  NumberReadingForm form = NumberReadingForm::Program;
  friend bool operator==(const NumberReading&, const NumberReading&) = default;
};

// A number from outside as a number box or an import cell takes it.
struct OutsideNumber {
  // The text the box takes; nothing where two readings differ.
  std::optional<std::string> text;
  // Then the first two readings that differ, in the order program, desktop, typed.
  NumberReading first;
  NumberReading second;
};

// A number that comes in whole from outside (a paste, a drop, an import cell), in the program's
// form. Blanks around it and one line end after it go, as a spreadsheet's cell is copied
// ("350,25\r\n"). Where it holds a comma or the desktop's group separator, its readings must
// agree on one number: its commas typed key by key, and the whole text in the program's form and
// in the desktop's (PointFormText). The text so typed where it reads as that number, or the
// number in the program's form; nothing where two readings differ ("1,750" is 1.75 typed and
// 1750 in the program's form). A text none of them reads comes back as typed, for the box's own
// rule to judge; one without those separators as it is. Time in proportion to the text's length.
[[nodiscard]] OutsideNumber ReadOutsideNumber(std::string_view text, const NumberFormat& desktop);

// The text of ReadOutsideNumber.
[[nodiscard]] std::optional<std::string> PastedNumberText(std::string_view text,
                                                          const NumberFormat& desktop);

// Why a number from outside is refused: two of its readings differ (ReadOutsideNumber), it has
// more characters than its box holds, it is beyond the numbers the program holds, or it is none.
enum class NumberRefusal { ReadsTwoWays, TooLong, TooLarge, NotANumber };

// A text from outside as a notice quotes it: in double quotes, only its first 30 characters and
// "..." where it is longer, and a blank for each line end or tab, so that no notice grows with
// what was pasted.
[[nodiscard]] std::string QuotedText(std::string_view text);

// The reason as every notice of a refused number words it, after the text it quotes: where two
// readings differ, both (" reads as 1750 with a decimal point and a comma between thousands,
// and as 1.75 with its comma as the decimal point"), else " is too long", " is too large" or
// " is not a number", this with ": a blank between thousands" where a blank stands between two
// digits of the text.
[[nodiscard]] std::string RefusalReason(NumberRefusal refusal, std::string_view text,
                                        const OutsideNumber& read);

// The sentence that says why a number from outside is refused, naming where it came from:
// `from` ("The pasted text"), the text quoted as a spreadsheet's cell holds it, and the reason.
[[nodiscard]] std::string RefusedNumberText(std::string_view from, std::string_view text,
                                            NumberRefusal refusal, const OutsideNumber& read);

}  // namespace qkiro::text
