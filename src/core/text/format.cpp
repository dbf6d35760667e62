#include "core/text/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace qkiro::text {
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
      d.digits = "1";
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

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

void AppendInt(std::string& out, long long value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

// The general form with up to `precision` significant digits; exponent form below 1E-04 and
// from 10^precision on.
std::string General(double value, int precision) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = ExactDecimal(value);
  RoundToDigits(d, precision);
  if (d.digits.empty()) return "0";
  std::string out;
  if (d.negative) out.push_back('-');
  const long long exponent = d.point - 1;
  if (exponent < -4 || exponent >= precision) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    out.append(exponent < 0 ? "E-" : "E+");
    const long long magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out.push_back('0');
    AppendInt(out, magnitude);
    return out;
  }
  if (d.point <= 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-d.point), '0');
    out.append(d.digits);
    return out;
  }
  for (long long i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
  if (static_cast<long long>(d.digits.size()) > d.point) {
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.point));
  }
  return out;
}

std::string Short(std::string general) {
  if (general.rfind("0.", 0) == 0) {
    general.erase(0, 1);
  } else if (general.rfind("-0.", 0) == 0) {
    general.erase(1, 1);
  }
  if (general.empty() || general[0] != '-') general.insert(0, 1, ' ');
  return general;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits read so far; the exponent is saturated so that no input overflows the arithmetic.
constexpr long long kExponentLimit = 1'000'000'000;
constexpr std::size_t kMaxDigits = 800;  // beyond any rounding boundary of a double

struct NumberReader {
  Decimal d;
  bool sawDigit = false;
  bool sawPoint = false;
  // Digits dropped past kMaxDigits; a nonzero one keeps the rounding direction.
  bool droppedNonzero = false;

  void Digit(char c) {
    sawDigit = true;
    if (d.digits.empty() && c == '0') {
      if (sawPoint) --d.point;
      return;
    }
    if (!sawPoint) ++d.point;
    if (d.digits.size() < kMaxDigits) {
      d.digits.push_back(c);
    } else if (c != '0') {
      droppedNonzero = true;
    }
  }

  void AddExponent(long long exponent) { d.point += exponent; }
};

long long SaturatedExponentStep(long long exponent, char c) {
  if (exponent >= kExponentLimit) return exponent;
  return exponent * 10 + (c - '0');
}

enum class Conversion { kOk, kOverflow };

// Converts read digits to the nearest double; a value too small for a double becomes 0.
Conversion ToDouble(NumberReader& reader, double& out) {
  Decimal& d = reader.d;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (reader.droppedNonzero) d.digits.push_back('1');
  out = 0.0;
  if (d.digits.empty()) return Conversion::kOk;
  if (d.point > 310) return Conversion::kOverflow;
  if (d.point < -330) return Conversion::kOk;
  std::string token = "0.";
  token += d.digits;
  token += 'e';
  AppendInt(token, d.point);
  double value = 0.0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return d.point > 0 ? Conversion::kOverflow : Conversion::kOk;
  }
  if (result.ec != std::errc() || !std::isfinite(value)) return Conversion::kOverflow;
  out = d.negative ? -value : value;
  return Conversion::kOk;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (pattern.empty()) return GeneralText(value);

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

std::string FormatText(std::string_view text, std::string_view pattern) {
  if (const auto value = ParseNumber(text)) return Format(*value, pattern);
  return std::string(text);
}

std::string GeneralText(float value) { return General(value, 7); }
std::string GeneralText(double value) { return General(value, 15); }

std::string ShortNumber(float value) { return Short(GeneralText(value)); }
std::string ShortNumber(double value) { return Short(GeneralText(value)); }

Int16Result RoundToInt16(double value) {
  if (!std::isfinite(value)) return {0, true};
  const double floor = std::floor(value);
  const double fraction = value - floor;  // exact for every finite double
  double rounded = floor;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return {0, true};
  }
  return {static_cast<std::int16_t>(rounded), false};
}

std::optional<double> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto skipBlanks = [&] {
    while (i < n && text[i] == ' ') ++i;
  };
  skipBlanks();
  NumberReader reader;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    reader.d.negative = text[i] == '-';
    ++i;
  }
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      reader.Digit(text[i]);
    } else if (text[i] == '.' && !reader.sawPoint) {
      reader.sawPoint = true;
    } else {
      break;
    }
  }
  if (!reader.sawDigit) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(text[i])) return std::nullopt;
    long long exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i) exponent = SaturatedExponentStep(exponent, text[i]);
    reader.AddExponent(negativeExponent ? -exponent : exponent);
  }
  skipBlanks();
  if (i != n) return std::nullopt;
  double value = 0.0;
  if (ToDouble(reader, value) == Conversion::kOverflow) return std::nullopt;
  return value;
}

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto skipWhite = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  };
  NumberReader reader;
  skipWhite();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    reader.d.negative = text[i] == '-';
    ++i;
  }
  for (skipWhite(); i < n; ++i, skipWhite()) {
    if (IsDigit(text[i])) {
      reader.Digit(text[i]);
    } else if (text[i] == '.' && !reader.sawPoint) {
      reader.sawPoint = true;
    } else {
      break;
    }
  }
  if (reader.sawDigit && i < n &&
      (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    ++i;
    skipWhite();
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    long long exponent = 0;
    for (skipWhite(); i < n && IsDigit(text[i]); ++i, skipWhite()) {
      exponent = SaturatedExponentStep(exponent, text[i]);
    }
    // A marker without digits adds nothing: "1e" is 1.
    reader.AddExponent(negativeExponent ? -exponent : exponent);
  }
  double value = 0.0;
  if (ToDouble(reader, value) == Conversion::kOverflow) {
    return reader.d.negative ? -std::numeric_limits<double>::max()
                             : std::numeric_limits<double>::max();
  }
  return value;
}

std::string IntegerText(long long value) { return std::to_string(value); }

}  // namespace qkiro::text
