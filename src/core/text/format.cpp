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
// from 10^exponentFrom on (10^precision unless given).
std::string General(double value, int precision, int exponentFrom = 0) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (exponentFrom == 0) exponentFrom = precision;
  Decimal d = ExactDecimal(value);
  RoundToDigits(d, precision);
  if (d.digits.empty()) return "0";
  std::string out;
  if (d.negative) out.push_back('-');
  const long long exponent = d.point - 1;
  if (exponent < -4 || exponent >= exponentFrom) {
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

__extension__ typedef unsigned __int128 Wide;

// The fixed form of a magnitude with `decimals` decimals, rounded as its exact value rounds (a
// tie away from zero), computed in integers: the magnitude is mantissa / 2^shift exactly, so
// mantissa × 10^decimals / 2^shift rounds to the digits. Returns the end of what it wrote, or
// null for a value whose digits do not fit 64 bits, which takes the general road.
char* ScaledFixed(double magnitude, int decimals, char* first) {
  if (decimals > 18) return nullptr;
  // The bits of a finite double: a subnormal is its fraction times 2^-1074, a normal one the
  // fraction with its hidden bit times 2^(biased exponent - 1075).
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int shift = 1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    shift = 1075 - biased;
  }
  static constexpr std::array<std::uint64_t, 19> kPowers = [] {
    std::array<std::uint64_t, 19> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  const std::uint64_t power = kPowers[static_cast<std::size_t>(decimals)];
  const Wide scaled = static_cast<Wide>(mantissa) * power;  // below 2^113
  std::uint64_t whole = 0;
  if (shift <= 0) {
    if (-shift >= 64 || (scaled >> (64 + shift)) != 0) return nullptr;
    whole = static_cast<std::uint64_t>(scaled << -shift);
  } else if (shift < 114) {  // from 114 on, scaled is below half a unit
    Wide quotient = scaled >> shift;
    const Wide remainder = scaled - (quotient << shift);
    if (remainder >= (static_cast<Wide>(1) << (shift - 1))) ++quotient;
    if ((quotient >> 64) != 0) return nullptr;
    whole = static_cast<std::uint64_t>(quotient);
  }
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), whole);
  const auto count = static_cast<int>(written.ptr - digits.data());
  char* at = first;
  const int integerDigits = count - decimals;
  if (integerDigits <= 0) {
    *at++ = '0';
  } else {
    at = std::copy(digits.data(), digits.data() + integerDigits, at);
  }
  if (decimals > 0) {
    *at++ = '.';
    for (int k = integerDigits; k < 0; ++k) *at++ = '0';
    const int from = std::max(integerDigits, 0);
    at = std::copy(digits.data() + from, digits.data() + count, at);
  }
  return at;
}

}  // namespace

void AppendFormat(std::string& out, double value, std::string_view pattern) {
  if (!std::isfinite(value)) {
    out += NonFiniteText(value);
    return;
  }
  if (pattern.empty()) {
    out += GeneralText(value);
    return;
  }

  int minIntegerDigits = 0;
  bool grouping = false;
  int maxDecimals = 0;
  int minDecimals = 0;
  bool inFraction = false;
  for (const char c : pattern) {
    if (c == '.' && !inFraction) {
      inFraction = true;
    } else if (!inFraction) {
      if (c == '0') ++minIntegerDigits;
      if (c == ',') grouping = true;
    } else if (c == '0' || c == '#') {
      ++maxDecimals;
      if (c == '0') minDecimals = maxDecimals;
    }
  }

  // The fixed form of the magnitude with maxDecimals decimals, rounded as the exact value
  // rounds, a tie away from zero: in integers where the digits fit 64 bits; otherwise by the
  // library's correctly rounded conversion. A value with no more decimals is exact there, one
  // with more than one decimal beyond them is never halfway, and one with just one more is
  // written exactly and rounded here.
  const double magnitude = std::fabs(value);
  // A carry digit, up to 309 integer digits, the point and the decimals.
  const std::size_t needed = 313 + static_cast<std::size_t>(maxDecimals);
  std::array<char, 352> local;
  std::string large;
  char* buffer = local.data();
  if (needed > local.size()) {
    large.resize(needed);
    buffer = large.data();
  }
  char* begin = buffer + 1;
  char* end = ScaledFixed(magnitude, maxDecimals, begin);
  if (end == nullptr) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int exactDecimals = std::max(0, 53 - exponent - std::countr_zero(mantissa));
    const bool roundHere = exactDecimals == maxDecimals + 1;
    end = std::to_chars(begin, buffer + needed, magnitude, std::chars_format::fixed,
                        roundHere ? exactDecimals : maxDecimals)
              .ptr;
    if (roundHere) {
      // One decimal too many: drop it, rounding up on 5 or more.
      const bool up = *(end - 1) >= '5';
      end -= 1;
      if (maxDecimals == 0) end -= 1;  // the point goes with the last decimal
      if (up) {
        char* at = end - 1;
        for (;; --at) {
          if (at < begin) {
            *--begin = '1';
            break;
          }
          if (*at == '.') continue;
          if (*at != '9') {
            *at += 1;
            break;
          }
          *at = '0';
        }
      }
    }
  }
  const char* const point = std::find(begin, end, '.');
  std::string_view integer(begin, static_cast<std::size_t>(point - begin));
  std::string_view fraction;
  if (point != end) {
    fraction = std::string_view(point + 1, static_cast<std::size_t>(end - point - 1));
  }
  // The integer digits without leading zeros; the pattern's zeros put some back.
  while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
  while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') {
    fraction.remove_suffix(1);
  }
  const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string_view::npos;

  // A value that rounds to zero shows no sign.
  if (std::signbit(value) && !zero) out.push_back('-');
  const std::size_t padding = integer.size() < static_cast<std::size_t>(minIntegerDigits)
                                  ? static_cast<std::size_t>(minIntegerDigits) - integer.size()
                                  : 0;
  if (!grouping) {
    out.append(padding, '0');
    out += integer;
  } else {
    const std::size_t digits = padding + integer.size();
    for (std::size_t i = 0; i < digits; ++i) {
      if (i > 0 && (digits - i) % 3 == 0) out.push_back(',');
      out.push_back(i < padding ? '0' : integer[i - padding]);
    }
  }
  if (!fraction.empty()) {
    out.push_back('.');
    out += fraction;
  }
}

std::string Format(double value, std::string_view pattern) {
  std::string out;
  AppendFormat(out, value, pattern);
  return out;
}

std::string FormatText(std::string_view text, std::string_view pattern) {
  if (const auto value = ParseNumber(text)) return Format(*value, pattern);
  return std::string(text);
}

std::string GeneralText(float value) { return General(value, 7); }
std::string GeneralText(double value) { return General(value, 15); }

namespace {

bool ReadsBack(const std::string& text, float value) {
  const std::optional<double> read = ParseNumber(text);
  return read && std::fabs(*read) <= std::numeric_limits<float>::max() &&
         static_cast<float>(*read) == value;
}

bool ReadsBack(const std::string& text, double value) {
  const std::optional<double> read = ParseNumber(text);
  return read && *read == value;
}

// `shown` where it reads back, otherwise the first of the general text and the `most` - 1 and
// `most` significant digits that does (`most` always does: 9 for a single, 17 for a double).
template <typename Value>
std::string ShortestOf(Value value, std::string shown, int most, int exponentFrom) {
  if (!std::isfinite(value) || ReadsBack(shown, value)) return shown;
  if (std::string general = GeneralText(value); ReadsBack(general, value)) return general;
  for (const int digits : {most - 1, most}) {
    std::string text = General(value, digits, exponentFrom);
    if (digits == most || ReadsBack(text, value)) return text;
  }
  return shown;
}

std::string SingleText(float value, std::string shown) {
  return ShortestOf(value, std::move(shown), 9, 9);
}

std::string DoubleText(double value, std::string shown) {
  return ShortestOf(value, std::move(shown), 17, 15);
}

bool HeldBySingle(double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max() &&
         static_cast<double>(static_cast<float>(value)) == value;
}

}  // namespace

std::string ShortestText(float value) { return SingleText(value, GeneralText(value)); }

std::string ShortestText(float value, std::string_view pattern) {
  return SingleText(value, Format(value, pattern));
}

std::string ShortestText(double value) {
  if (HeldBySingle(value)) return ShortestText(static_cast<float>(value));
  return DoubleText(value, GeneralText(value));
}

std::string ShortestText(double value, std::string_view pattern) {
  if (HeldBySingle(value)) return ShortestText(static_cast<float>(value), pattern);
  return DoubleText(value, Format(value, pattern));
}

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

namespace {

struct WholeNumber {
  Conversion conversion = Conversion::kOk;
  double value = 0.0;
};

// The whole text read in ParseNumber's form; nothing when it is not in that form.
std::optional<WholeNumber> ReadWholeNumber(std::string_view text) {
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
  WholeNumber number;
  number.conversion = ToDouble(reader, number.value);
  return number;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<WholeNumber> number = ReadWholeNumber(text);
  if (!number || number->conversion == Conversion::kOverflow) return std::nullopt;
  return number->value;
}

bool NumberBeyond(std::string_view text, double largest) {
  const std::optional<WholeNumber> number = ReadWholeNumber(text);
  return number &&
         (number->conversion == Conversion::kOverflow || std::fabs(number->value) > largest);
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
