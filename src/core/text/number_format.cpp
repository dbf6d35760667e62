#include "core/text/number_format.h"

#include <cstddef>

#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro::text {

std::optional<std::string> PointFormText(std::string_view text, const NumberFormat& format) {
  const std::string_view t = TrimView(text);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto at = [&](std::size_t i, std::string_view separator) {
    return !separator.empty() && t.substr(i).starts_with(separator);
  };
  std::string out;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
  // The whole part: a first group of one to three digits, then groups of three.
  std::size_t groupDigits = 0;
  bool grouped = false;
  while (i < t.size()) {
    if (digit(t[i])) {
      out += t[i++];
      ++groupDigits;
    } else if (at(i, format.group) && !at(i, format.decimal)) {
      if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) {
        return std::nullopt;
      }
      grouped = true;
      groupDigits = 0;
      i += format.group.size();
    } else {
      break;
    }
  }
  if (grouped && groupDigits != 3) return std::nullopt;
  if (at(i, format.decimal)) {
    out += '.';
    i += format.decimal.size();
  }
  // The fraction and the exponent hold no separator.
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (!digit(c) && c != 'e' && c != 'E' && c != '+' && c != '-') return std::nullopt;
    out += c;
  }
  if (!ParseNumber(out)) return std::nullopt;
  return out;
}

}  // namespace qkiro::text
