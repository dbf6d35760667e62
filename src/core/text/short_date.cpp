/*
 * Writes a date as year/month/day text, reads such text back and gives the current date. Parsing
 * moves one position through the trimmed text, each step starting where the last one stopped, and
 * checks the calendar only once all three numbers are read.
 */
#include "core/text/short_date.h"

#include <chrono>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

#include "core/text/fixed_text.h"

namespace qkiro::text {
namespace {

void AppendPadded(std::string& out, int number, std::size_t digits) {
  // The wider type lets the smallest int be negated without overflow.
  long long value = number;
  if (value < 0) {
    out.push_back('-');
    value = -value;
  }
  std::string text;
  // Runs at least once, so 0 still yields a digit before padding.
  do {
    text.insert(text.begin(), static_cast<char>('0' + value % 10));
    value /= 10;
  } while (value > 0);
  if (text.size() < digits) out.append(digits - text.size(), '0');
  out += text;
}

// Reads between minDigits and maxDigits digits at `at`.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t minDigits,
                std::size_t maxDigits, int& value) {
  std::size_t count = 0;
  value = 0;
  // Digits past maxDigits stay unread for the caller's next test: "20261/1" gives 2026, then fails
  // because '1' is no separator. The callers' limit of 4 keeps value far from overflow.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && count < maxDigits) {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  return count >= minDigits;
}

}  // namespace

std::string ShortDateText(const Date& date) {
  std::string out;
  AppendPadded(out, date.year, 4);
  out.push_back('/');
  AppendPadded(out, date.month, 2);
  out.push_back('/');
  AppendPadded(out, date.day, 2);
  return out;
}

std::optional<Date> ParseShortDate(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::string_view t = trimmed;
  std::size_t at = 0;
  Date date;
  if (!ReadNumber(t, at, 4, 4, date.year)) return std::nullopt;
  if (at >= t.size()) return std::nullopt;
  const char separator = t[at];
  if (separator != '/' && separator != '-' && separator != '.') return std::nullopt;
  ++at;
  if (!ReadNumber(t, at, 1, 2, date.month)) return std::nullopt;
  if (at >= t.size() || t[at] != separator) return std::nullopt;
  ++at;
  if (!ReadNumber(t, at, 1, 2, date.day)) return std::nullopt;
  // Refuses leftovers such as the 3 in "2026/1/123".
  if (at != t.size()) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                        std::chrono::month{static_cast<unsigned>(date.month)},
                                        std::chrono::day{static_cast<unsigned>(date.day)}};
  // ok() refuses month 0 or 2026/2/30, but accepts year 0, hence the separate test.
  if (date.year < 1 || !ymd.ok()) return std::nullopt;
  return date;
}

// The machine's local calendar date; the UTC date should the local time be unknown.
Date Today() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
#if defined(_WIN32)
  // The two calls take their arguments in opposite order and report success differently: zero
  // here, a non-null pointer below.
  const bool known = localtime_s(&local, &seconds) == 0;
#else
  const bool known = localtime_r(&seconds, &local) != nullptr;
#endif
  // tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
  if (known) return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  const std::chrono::year_month_day utc{std::chrono::floor<std::chrono::days>(now)};
  return Date{static_cast<int>(utc.year()), static_cast<int>(static_cast<unsigned>(utc.month())),
              static_cast<int>(static_cast<unsigned>(utc.day()))};
}

}  // namespace qkiro::text
