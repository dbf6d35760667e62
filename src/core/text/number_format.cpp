#include "core/text/number_format.h"

#include <cstddef>

#include "core/text/fixed_text.h"
#include "core/text/format.h"
#include "core/text/numeric_keys.h"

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

std::optional<std::string> PastedNumberText(std::string_view text, const NumberFormat& desktop) {
  const bool separated =
      text.find(',') != std::string_view::npos ||
      (!desktop.group.empty() && text.find(desktop.group) != std::string_view::npos);
  if (!separated) return std::string(text);
  std::string typed;
  for (const char c : text) typed += static_cast<char>(NumberBoxCharacter(c, typed));

  std::optional<double> agreed;
  std::string agreedText = typed;
  const auto reading = [&](const std::string& pointForm) {
    const std::optional<double> value = ParseNumber(pointForm);
    if (!value) return true;
    if (agreed && *agreed != *value) return false;
    if (!agreed) agreedText = pointForm;
    agreed = value;
    return true;
  };
  if (!reading(typed)) return std::nullopt;
  for (const NumberFormat* format : {&PointFormat, &desktop}) {
    const std::optional<std::string> pointForm = PointFormText(text, *format);
    if (pointForm && !reading(*pointForm)) return std::nullopt;
  }
  return agreedText;
}

}  // namespace qkiro::text
