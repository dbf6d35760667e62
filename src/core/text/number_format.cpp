#include "core/text/number_format.h"

#include <cstddef>
#include <utility>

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

namespace {

// The number a spreadsheet's cell holds: without the blanks around it and the one line end a
// copied cell ends with. A text of blanks only stays, for the box to refuse.
std::string_view OneCell(std::string_view text) {
  std::string_view cell = TrimView(text);
  if (cell.ends_with("\r\n")) {
    cell.remove_suffix(2);
  } else if (cell.ends_with('\n') || cell.ends_with('\r')) {
    cell.remove_suffix(1);
  }
  cell = TrimView(cell);
  return cell.empty() ? text : cell;
}

// The text as the keys type it into a number box, one character after another.
std::string TypedText(std::string_view text) {
  std::string typed;
  typed.reserve(text.size());
  bool point = false;  // the one point a comma may become, so the whole text is not searched
  for (const char c : text) {
    const int key = NumberBoxCharacter(c, point ? "." : "");
    point = point || key == '.';
    typed += static_cast<char>(key);
  }
  return typed;
}

}  // namespace

OutsideNumber ReadOutsideNumber(std::string_view pasted, const NumberFormat& desktop) {
  const std::string_view text = OneCell(pasted);
  OutsideNumber read;
  const bool separated =
      text.find(',') != std::string_view::npos ||
      (!desktop.group.empty() && text.find(desktop.group) != std::string_view::npos);
  if (!separated) {
    read.text = std::string(text);
    return read;
  }
  const std::string typed = TypedText(text);
  std::optional<NumberReading> agreed;
  std::optional<std::string> agreedText;
  const auto reading = [&](const std::string& pointForm, NumberReadingForm form) {
    const std::optional<double> value = ParseNumber(pointForm);
    if (!value) return true;
    const NumberReading now{*value, form};
    if (agreed && agreed->value != *value) {
      read.first = *agreed;
      read.second = now;
      return false;
    }
    // The text as typed is kept where it reads: the box shows what the user pasted.
    if (!agreedText || form == NumberReadingForm::Typed) agreedText = pointForm;
    if (!agreed) agreed = now;
    return true;
  };
  const std::pair<const NumberFormat*, NumberReadingForm> forms[] = {
      {&PointFormat, NumberReadingForm::Program}, {&desktop, NumberReadingForm::Desktop}};
  for (const auto& [format, form] : forms) {
    const std::optional<std::string> pointForm = PointFormText(text, *format);
    if (pointForm && !reading(*pointForm, form)) return read;
  }
  if (!reading(typed, NumberReadingForm::Typed)) return read;
  read.text = agreedText.value_or(typed);
  return read;
}

std::optional<std::string> PastedNumberText(std::string_view text, const NumberFormat& desktop) {
  return ReadOutsideNumber(text, desktop).text;
}

}  // namespace qkiro::text
