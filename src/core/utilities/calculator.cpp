/*
 * Turns key captions into changes of a Calculator and tells the caller what to do to the
 * clipboard. Digits build the display as text; an operator key reads that text as the first
 * operand, and Equal reads it as the second and writes the result back through ShowResult.
 * OperationPending and SecondOperandEntered together decide whether an operator key starts an
 * operation, chains on one or only replaces its operator.
 */
#include "core/utilities/calculator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// The length test matters: "1/x" begins with a digit too but must reach its own branch.
bool IsDigit(std::string_view key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

bool IsError(std::string_view display) {
  return display == DivideByZeroText || display == InvalidInputText;
}

// Shows a result, or the error it is; either way the next digit starts a new number.
void ShowResult(Calculator& c, double result, bool divideByZero = false) {
  // Tested first, because callers that set the flag pass a 0 that would otherwise be shown as a
  // result.
  if (divideByZero) {
    c.display = DivideByZeroText;
  } else if (!std::isfinite(result)) {
    // An overflow such as 1e308 * 10 lands here, as does the NaN of a negative square root.
    c.display = InvalidInputText;
  } else {
    c.display = text::GeneralText(result);
  }
  c.StartNewNumber = true;
}

void Equal(Calculator& c) {
  // Both flags end with the operation, so an operator key after "=" takes the result shown as its
  // first operand: 2 + 3 = * 4 = gives 20.
  c.OperationPending = false;
  c.SecondOperandEntered = false;
  c.SecondOperand = DisplayValue(c.display);
  const double a = c.FirstOperand;
  const double b = c.SecondOperand;
  if (c.PendingOperator == "+") return ShowResult(c, a + b);
  if (c.PendingOperator == "-") return ShowResult(c, a - b);
  if (c.PendingOperator == "*") return ShowResult(c, a * b);
  if (c.PendingOperator == "/") return ShowResult(c, b == 0 ? 0 : a / b, b == 0);
  ShowResult(c, 0);
}

// "+/-": the sign of the number shown changes; a display without a number stays.
void Negate(Calculator& c) {
  // Trimming drops the blank that an operator key or C leaves in front, so " 5" becomes "-5" and
  // then "5".
  const std::string shown = text::Trim(c.display);
  if (shown.empty() || IsError(shown)) return;
  const bool hasDigit = shown.find_first_of("0123456789") != std::string::npos;
  if (!hasDigit) return;
  c.display = shown.front() == '-' ? shown.substr(1) : "-" + shown;
}

// A number from the clipboard as the display shows it, or why it is none.
struct ClipboardNumber {
  std::optional<std::string> shown;
  std::string refused;
};

ClipboardNumber ReadClipboardNumber(std::string_view pasted, const text::NumberFormat& desktop,
                                    std::string_view from) {
  const text::OutsideNumber read = text::ReadOutsideNumber(pasted, desktop);
  const auto refused = [&](text::NumberRefusal refusal) {
    return ClipboardNumber{std::nullopt, text::RefusedNumberText(from, pasted, refusal, read)};
  };
  if (!read.text) return refused(text::NumberRefusal::ReadsTwoWays);
  if (text::ParseNumber(*read.text)) return {read.text, {}};
  // Asked only after parsing failed, to tell a number past the double range from text that is no
  // number.
  if (text::NumberBeyond(*read.text, std::numeric_limits<double>::max())) {
    return refused(text::NumberRefusal::TooLarge);
  }
  return refused(text::NumberRefusal::NotANumber);
}

}  // namespace

double DisplayValue(std::string_view display) { return text::LeadingNumber(display); }

KeyOutcome PressKey(Calculator& c, std::string_view key,
                    const std::function<std::string()>& clipboardText) {
  KeyOutcome outcome;
  if (IsDigit(key) || key == ".") {
    // Clearing comes before the point test, so "." after a result of 2.5 starts a new number
    // instead of being dropped as a second point.
    if (c.StartNewNumber) {
      c.display.clear();
      c.StartNewNumber = false;
    }
    if (key != "." || c.display.find('.') == std::string::npos) c.display += key;
    if (c.OperationPending) c.SecondOperandEntered = true;
  } else if (key == "+" || key == "-" || key == "*" || key == "/") {
    if (c.OperationPending && c.SecondOperandEntered) {
      // A chain: the running total stays shown and becomes the first operand.
      Equal(c);
      c.FirstOperand = DisplayValue(c.display);
    } else if (!c.OperationPending) {
      c.FirstOperand = DisplayValue(c.display);
      c.display = " ";
      c.StartNewNumber = false;
    }
    // A second operator key with no number between only changes the operator.
    c.PendingOperator = key;
    // Set after the chain, since Equal clears it; the new operator is likewise stored only once
    // Equal has used the old one. In 2 + 3 * 4 = the "*" shows 5 and the end is 20.
    c.OperationPending = true;
  } else if (key == "=") {
    Equal(c);
  } else if (key == "%") {
    c.FirstOperand = DisplayValue(c.display);
    ShowResult(c, c.FirstOperand * 1 / 100);
  } else if (key == "sqrt") {
    c.FirstOperand = DisplayValue(c.display);
    ShowResult(c, c.FirstOperand < 0 ? NAN : std::sqrt(c.FirstOperand));
  } else if (key == "1/x") {
    c.FirstOperand = DisplayValue(c.display);
    ShowResult(c, c.FirstOperand == 0 ? 0 : 1 / c.FirstOperand, c.FirstOperand == 0);
  } else if (key == "C") {
    c.display = " ";
    c.StartNewNumber = false;
  } else if (key == "CE") {
    c.display.clear();
    // As with C, only the display goes: the pending operation stays, so 8 + 5 CE 2 = gives 10.
    c.StartNewNumber = false;
  } else if (key == "Backspace") {
    if (IsError(c.display)) {
      c.display.clear();
    } else if (!c.display.empty()) {
      c.display.resize(text::WithoutLastCharacter(c.display).size());
    }
    // Digits typed now extend what is left, even of a result: 125 becomes 12, then 7 makes 127.
    c.StartNewNumber = false;
  } else if (key == "+/-") {
    Negate(c);
  } else if (key == "MC") {
    outcome.clear = true;
    c.memoryMark = " ";
  } else if (key == "MS" || key == "M+") {
    outcome = {.clear = true, .text = c.display, .refused = std::nullopt};
    c.memoryMark = " M";
  } else if (key == "MR" || key == "Paste") {
    const std::string pasted = clipboardText();
    if (pasted.find_first_not_of(" \t\r\n") == std::string::npos) {
      outcome.refused = std::string(key == "MR" ? EmptyMemoryText : EmptyClipboardText);
      return outcome;
    }
    ClipboardNumber number =
        ReadClipboardNumber(pasted, c.desktop, key == "MR" ? "The memory" : "The pasted text");
    // Nothing in the calculator has changed up to here, so a refusal also keeps a pending
    // operation.
    if (!number.shown) {
      outcome.refused = std::move(number.refused);
      return outcome;
    }
    c.display = std::move(*number.shown);
    c.StartNewNumber = true;
    if (c.OperationPending) c.SecondOperandEntered = true;
  } else if (key == "Copy") {
    outcome = {.clear = true, .text = c.display, .refused = std::nullopt};
  }
  return outcome;
}

}  // namespace qkiro
