#pragma once
// The short date text a project stores, e.g. "2026/12/12".

#include <optional>
#include <string>
#include <string_view>

namespace qkiro::text {

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
  friend bool operator==(const Date&, const Date&) = default;
};

[[nodiscard]] std::string ShortDateText(const Date& date);
// Reads a short date text back: a four-digit year, then month and day of one or two digits,
// separated by '/', '-' or '.' (the same twice), blanks around allowed ("2026/1/5",
// "2026-01-05"). Refuses anything else and texts that are no real calendar date.
[[nodiscard]] std::optional<Date> ParseShortDate(std::string_view text);
// The machine's local calendar date.
[[nodiscard]] Date Today();

}  // namespace qkiro::text
