/*
 * Decides what a number box accepts, both as a finished value and while it is being typed.
 * ReadSingle and TooLargeForSingle judge a finished text and tell apart no number from one too
 * large. TypedNumberStart judges each state on the way there, first by its characters and then by
 * their order in StartsANumber.
 */
#include "core/text/box_number.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "core/text/format.h"
#include "core/text/numeric_keys.h"

namespace qkiro {
namespace {

std::optional<float> ToSingle(double value) {
  // The check comes before the cast because converting a double beyond the float range is
  // undefined behaviour.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

}  // namespace

std::optional<float> ReadSingle(std::string_view text) {
  const std::optional<double> value = text::ParseNumber(text);
  if (!value) return std::nullopt;
  return ToSingle(*value);
}

bool TooLargeForSingle(std::string_view text) {
  return text::NumberBeyond(text, std::numeric_limits<float>::max());
}

bool StartsANumber(std::string_view text) {
  // Complete numbers are settled here because the scan below stops at a trailing blank and would
  // refuse "12 ".
  if (text::ParseNumber(text)) return true;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto sign = [](char c) { return c == '+' || c == '-'; };
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && sign(text[i])) ++i;
  bool sawDigit = false;
  bool sawPoint = false;
  for (; i < n; ++i) {
    if (digit(text[i])) {
      sawDigit = true;
    } else if (text[i] == '.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
  }
  // An exponent needs a digit before it, so "1e" passes and ".e" stops at the e.
  if (i < n && sawDigit && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && sign(text[i])) ++i;
    while (i < n && digit(text[i])) ++i;
  }
  // An empty text gets here with i and n both 0 and counts as a start.
  return i == n;
}

bool NumberCharacterTakes(int character, std::string_view /*kept*/) {
  return (character >= '0' && character <= '9') || character == '.' || character == '+' ||
         character == '-' || character == 'e' || character == 'E' || character == BackspaceChar ||
         character == EnterChar;
}

bool TypedNumberStart(std::string_view text) {
  return TypeableText(text, NumberCharacterTakes) && StartsANumber(text);
}

}  // namespace qkiro
