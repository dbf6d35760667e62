#pragma once
// The calculator's key machine: a four-function calculator on doubles whose display is text and
// whose memory is the clipboard's text. The window passes each key by its caption and does to
// the clipboard what the key asks.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/number_format.h"

namespace qkiro {

struct Calculator {
  double FirstOperand = 0;
  double SecondOperand = 0;
  std::string PendingOperator;  // "+", "-", "*" or "/"; empty before the first operator key
  std::string display;          // empty when the window opens
  std::string memoryMark;       // " M" after MS or M+, " " after MC
  // The next digit or point starts a new number: after a result, a recall or an error.
  bool StartNewNumber = false;
  // An operator key waits for its second operand; "=" carries it out.
  bool OperationPending = false;
  // A number was typed or recalled since that operator key, so the next operator key carries
  // the pending operation out first and chains on its result.
  bool SecondOperandEntered = false;
  // How the desktop writes numbers, for a number pasted or recalled from the clipboard.
  text::NumberFormat desktop;
};

// What a key does beyond the machine: to the clipboard, which holds the memory, and the
// refusal of a paste or recall the window signals.
struct KeyOutcome {
  bool clear = false;               // the clipboard emptied first
  std::optional<std::string> text;  // then given this text
  // Why the key took nothing from the clipboard (the display keeps its number).
  std::optional<std::string> refused;
};

// The display's errors; each reads as 0.
inline constexpr std::string_view DivideByZeroText = "Cannot divide by zero";
inline constexpr std::string_view InvalidInputText = "Invalid input";
// Why MR and Paste take nothing from a clipboard without text (empty, blanks only, or a
// picture).
inline constexpr std::string_view EmptyMemoryText = "The memory is empty.";
inline constexpr std::string_view EmptyClipboardText = "The clipboard holds no text to paste.";

// One key by its caption: "0" to "9", ".", "+", "-", "*", "/", "=", "%", "sqrt", "1/x", "C",
// "CE", "Backspace", "+/-", "MC", "MR", "MS", "M+", and the menu's "Copy" and "Paste"; any other
// key does nothing. clipboardText reads the clipboard's text (empty when it holds none): only
// Paste and MR read it, once, as another program may answer only one read. They take a number
// only, read as every number from outside is (ReadOutsideNumber: a decimal comma as the point),
// and show it; anything else is refused with its reason, the display keeping the number shown.
// A Paste with nothing to paste and a recall of an empty memory are refused too, saying so.
[[nodiscard]] KeyOutcome PressKey(Calculator& calculator, std::string_view key,
                                  const std::function<std::string()>& clipboardText);

// The value of a display text: its leading number, blanks ignored; 0 when it has none.
[[nodiscard]] double DisplayValue(std::string_view display);

}  // namespace qkiro
