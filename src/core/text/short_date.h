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
// Reads a short date text back; refuses texts that are no real calendar date.
[[nodiscard]] std::optional<Date> ParseShortDate(std::string_view text);
[[nodiscard]] Date Today();

}  // namespace qkiro::text
