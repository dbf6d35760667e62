#include "support/core/format_by_expansion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/format.h"

namespace qkiro::test {
namespace {

// A finite decimal value: 0.digits x 10^point, the digits without leading or trailing zeros;
// no digits means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

// The exact decimal expansion of a finite double: ties in later rounding are real ties. A
// double is an integer mantissa times a power of two, so it has no more decimals than that
// power's negative exponent, and the fixed form with that many decimals is exact.
// With `keepDecimals` (0 or more) a value with more than one decimal beyond them comes already
// rounded to them: its last decimal is a 5 further on, so it is never halfway, and the
// correctly rounded fixed form is what rounding the exact expansion would give, only faster.
Decimal ExactDecimal(double value, long long keepDecimals = -1) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0.0) return d;
  const double magnitude = std::fabs(value);
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  // magnitude = mantissa × 2^(exponent - 53), the mantissa a whole number below 2^53.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int decimals = std::max(0, 53 - exponent - std::countr_zero(mantissa));
  if (keepDecimals >= 0 && decimals > keepDecimals + 1) decimals = static_cast<int>(keepDecimals);
  // Up to 309 integer digits, up to 1074 decimals.
  std::array<char, 1400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, decimals);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t pointAt = text.find('.');
  d.point = static_cast<long long>(pointAt == std::string_view::npos ? text.size() : pointAt);
  d.digits.reserve(text.size());
  for (const char c : text) {
    if (c == '.') continue;
    if (d.digits.empty() && c == '0') {
      --d.point;
      continue;
    }
    d.digits.push_back(c);
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the first `keep` digits, rounding on the next one: a 5 there is a tie or more, and
// either way goes away from zero because the digits are exact.
void RoundToDigits(Decimal& d, long long keep) {
  if (keep >= static_cast<long long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits.assign(1, '1');
      d.point += 1;
    } else {
      d.digits.back() = static_cast<char>(d.digits.back() + 1);
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char DigitAt(const Decimal& d, long long index) {
  if (index < 0 || index >= static_cast<long long>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

}  // namespace

std::string FormatByExpansion(double value, std::string_view pattern) {
  if (!std::isfinite(value))
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
  if (pattern.empty()) return text::GeneralText(value);

  const std::size_t pointAt = pattern.find('.');
  const std::string_view integerPattern = pattern.substr(0, pointAt);
  const std::string_view fractionPattern =
      pointAt == std::string_view::npos ? std::string_view() : pattern.substr(pointAt + 1);

  long long minIntegerDigits = 0;
  bool grouping = false;
  for (const char c : integerPattern) {
    if (c == '0') ++minIntegerDigits;
    if (c == ',') grouping = true;
  }
  long long maxDecimals = 0;
  long long minDecimals = 0;
  for (const char c : fractionPattern) {
    if (c == '0' || c == '#') ++maxDecimals;
    if (c == '0') minDecimals = maxDecimals;
  }

  Decimal d = ExactDecimal(value, maxDecimals);
  RoundToDigits(d, d.point + maxDecimals);

  std::string integer;
  for (long long i = 0; i < d.point; ++i) integer.push_back(DigitAt(d, i));
  if (static_cast<long long>(integer.size()) < minIntegerDigits) {
    integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');
  }
  if (grouping) {
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
      if (i > 0 && (integer.size() - i) % 3 == 0) grouped.push_back(',');
      grouped.push_back(integer[i]);
    }
    integer = std::move(grouped);
  }

  std::string fraction;
  for (long long i = 0; i < maxDecimals; ++i) fraction.push_back(DigitAt(d, d.point + i));
  while (static_cast<long long>(fraction.size()) > minDecimals && fraction.back() == '0') {
    fraction.pop_back();
  }

  std::string out;
  // A value that rounds to zero shows no sign.
  if (d.negative && !d.digits.empty()) out.push_back('-');
  out += integer;
  if (!fraction.empty()) {
    out.push_back('.');
    out += fraction;
  }
  return out;
}

}  // namespace qkiro::test
