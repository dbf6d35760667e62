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

namespace {

// How a reading of a number from outside is named.
std::string_view ReadingName(NumberReadingForm form) {
  switch (form) {
    case NumberReadingForm::Program:
      return "with a decimal point and a comma between thousands";
    case NumberReadingForm::Desktop:
      return "in the desktop's number format";
    case NumberReadingForm::Typed:
      break;
  }
  return "with its comma as the decimal point";
}

// A blank between digits, as some spreadsheets group thousands.
bool BlankBetweenDigits(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != ' ') continue;
    std::size_t after = i;
    while (after < text.size() && text[after] == ' ') ++after;
    if (digit(text[i - 1]) && after < text.size() && digit(text[after])) return true;
  }
  return false;
}

}  // namespace

std::string QuotedText(std::string_view text) {
  constexpr std::size_t kQuoted = 30;
  std::string quoted =
      CharacterCount(text) <= kQuoted ? std::string(text) : FixedWidth(text, kQuoted) + "...";
  // A line end or a tab would break the notice's line.
  for (char& c : quoted) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return "\"" + quoted + "\"";
}

std::string RefusalReason(NumberRefusal refusal, std::string_view text, const OutsideNumber& read) {
  switch (refusal) {
    case NumberRefusal::ReadsTwoWays:
      return " reads as " + ShortestText(read.first.value) + " " +
             std::string(ReadingName(read.first.form)) + ", and as " +
             ShortestText(read.second.value) + " " + std::string(ReadingName(read.second.form));
    case NumberRefusal::TooLong:
      return " is too long";
    case NumberRefusal::TooLarge:
      return " is too large";
    case NumberRefusal::NotANumber:
      break;
  }
  return BlankBetweenDigits(text) ? " is not a number: a blank between thousands"
                                  : " is not a number";
}

std::string RefusedNumberText(std::string_view from, std::string_view text, NumberRefusal refusal,
                              const OutsideNumber& read) {
  const std::string_view cell = OneCell(text);
  return std::string(from) + " (" + QuotedText(cell) + ")" + RefusalReason(refusal, cell, read) +
         ".";
}

}  // namespace qkiro::text
