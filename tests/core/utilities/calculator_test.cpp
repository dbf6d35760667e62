/*
 * Plays sequences of key names into a Calculator and checks the display, the clipboard and the
 * reason a paste or recall was refused. PressKey changes the calculator itself, but reaches the
 * clipboard only through a read callback and the outcome it returns, so Keyboard stands in for the
 * window: it supplies the text, then applies the outcome. The clipboard doubles as the
 * calculator's memory, so MS, MR and MC work on the same text as Copy and Paste. State carries
 * over from key to key, so the order of keys in a case matters.
 */
#include "core/utilities/calculator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qkiro {
namespace {

// A calculator with a clipboard of its own, as the window has the system's; it counts its reads
// and, answering once, empties after the first.
struct Keyboard {
  Calculator calculator;
  std::string clipboard;
  bool answersOnce = false;
  int reads = 0;
  // Why the last key took nothing from the clipboard.
  std::optional<std::string> refused;

  void Press(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      // The callback captures this and counts its calls, so a test can tell whether a key asked
      // for the clipboard at all.
      const KeyOutcome outcome = PressKey(calculator, key, [this] {
        ++reads;
        return answersOnce ? std::exchange(clipboard, std::string()) : clipboard;
      });
      if (outcome.clear) clipboard.clear();
      if (outcome.text) clipboard = *outcome.text;
      // Overwritten after each key, so a later key's outcome replaces an earlier refusal and a
      // test must look before pressing on.
      refused = outcome.refused;
    }
  }
};

struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  const char* display;
};

TEST(Calculator, KeySequencesShowTheirResults) {
  // Equals keeps the first operand and takes the display as the second: 12 + 3 gives 15, then 12 +
  // 15 is 27 and 12 + 27 is 39; 10 - 3 gives 7, then 10 - 7 is 3, then 10 - 3 is 7 again. After
  // the chain 10 - 4 - 3 the first operand is 6, so 6 - 3 stays at 3. Percent divides by 100 and
  // leaves the undivided number as the first operand: 200 + 10 % gives 10 + 0.1.
  const KeyCase cases[] = {
      {"a sum", {"1", "2", "+", "3", "="}, "15"},
      {"equals before any operator", {"="}, "0"},
      {"repeated sum", {"1", "2", "+", "3", "=", "=", "="}, "39"},
      {"repeated difference alternates", {"1", "0", "-", "3", "=", "="}, "3"},
      {"repeated difference again", {"1", "0", "-", "3", "=", "=", "="}, "7"},
      {"product", {"2", ".", "5", "*", "4", "="}, "10"},
      {"quotient", {"1", "/", "4", "="}, "0.25"},
      {"point once", {"3", ".", "."}, "3."},
      {"point alone", {"."}, "."},
      {"operator shows a blank", {"7", "+"}, " "},
      {"digit after an operator", {"7", "+", "5"}, " 5"},
      {"C shows a blank", {"4", "C", "5"}, " 5"},
      {"percent", {"5", "0", "%"}, "0.5"},
      {"percent replaces the first operand", {"2", "0", "0", "+", "1", "0", "%", "="}, "10.1"},
      {"square root", {"1", "6", "sqrt"}, "4"},
      {"reciprocal", {"4", "1/x"}, "0.25"},
      {"division by zero", {"5", "/", "0", "="}, "Cannot divide by zero"},
      {"reciprocal of zero", {"0", "1/x"}, "Cannot divide by zero"},
      {"root of a negative", {"4", "+/-", "sqrt"}, "Invalid input"},
      {"error reads as 0", {"5", "/", "0", "=", "+", "2", "="}, "2"},
      {"a digit after a result starts a new number", {"1", "+", "2", "=", "7"}, "7"},
      {"a point after a result too", {"1", "+", "2", "=", "."}, "."},
      {"a digit after an error", {"0", "1/x", "8"}, "8"},
      {"backspace", {"1", "2", "3", "Backspace"}, "12"},
      {"backspace on an error", {"0", "1/x", "Backspace"}, ""},
      {"clear entry", {"1", "2", "CE"}, ""},
      {"clear entry keeps the sum", {"1", "2", "+", "9", "CE", "3", "="}, "15"},
      {"negate", {"1", "2", "+/-"}, "-12"},
      {"negate twice", {"1", "2", "+/-", "+/-"}, "12"},
      {"negate a blank", {"+", "+/-"}, " "},
      {"negated sum", {"5", "+/-", "+", "2", "="}, "-3"},
      // Chains: an operator key after a new number carries out the pending operation.
      {"a chain shows its running total", {"1", "0", "-", "4", "-"}, "6"},
      {"two differences", {"1", "0", "-", "4", "-", "3", "="}, "3"},
      {"a sum then a product", {"2", "+", "3", "*", "4", "="}, "20"},
      {"three operators", {"2", "+", "3", "*", "4", "-", "5", "="}, "15"},
      {"three operators' running total", {"2", "+", "3", "*", "4", "/"}, "20"},
      {"a digit after the running total starts a new number", {"9", "-", "4", "+", "7"}, "7"},
      {"a second operator only changes the operator", {"1", "0", "-", "+", "3", "="}, "13"},
      {"an operator after a running total changes it",
       {"1", "0", "-", "4", "-", "+", "1", "="},
       "7"},
      {"a chain on a recalled result", {"2", "+", "3", "=", "*", "4", "="}, "20"},
      {"repeated equals after a chain", {"1", "0", "-", "4", "-", "3", "=", "="}, "3"},
      {"repeated equals after a chain again", {"1", "0", "-", "4", "-", "3", "=", "=", "="}, "3"},
      {"percent in a chain", {"2", "0", "0", "+", "1", "0", "%", "*", "2", "="}, "20.2"},
      {"division by zero in a chain reads as 0", {"5", "/", "0", "+", "2", "="}, "2"},
      {"the chain's division by zero shows", {"5", "/", "0", "+"}, "Cannot divide by zero"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Keyboard for each case, since a pending operator or first operand would leak into the
    // next one.
    Keyboard k;
    k.Press(c.keys);
    EXPECT_EQ(k.calculator.display, c.display);
  }
}

TEST(Calculator, ResultsBeyondADoubleShowInvalidInput) {
  Keyboard k;
  // Set directly, as no digit key types an exponent. Ten times 1e308 passes the largest double,
  // about 1.8e308, and becomes infinity.
  k.calculator.display = "1e308";
  k.Press({"*", "1", "0", "="});
  EXPECT_EQ(k.calculator.display, "Invalid input");
  k.Press({"="});
  EXPECT_EQ(k.calculator.display, "0") << "the error reads as 0, and 1e308 x 0 is 0";
}

TEST(Calculator, MemoryLivesOnTheClipboard) {
  Keyboard k;
  k.Press({"4", "2", "MS"});
  EXPECT_EQ(k.clipboard, "42");
  EXPECT_EQ(k.calculator.memoryMark, " M");
  // C blanks the display but leaves the clipboard alone, so the 42 that MR shows can only have
  // come from the memory.
  k.Press({"C", "MR"});
  EXPECT_EQ(k.calculator.display, "42");
  k.Press({"1"});
  EXPECT_EQ(k.calculator.display, "1") << "a recall is a whole number";
  // The display is 1 and the memory 42, so adding would have left 43.
  k.Press({"M+"});
  EXPECT_EQ(k.clipboard, "1") << "M+ stores, it does not add";
  k.Press({"MC"});
  EXPECT_EQ(k.calculator.memoryMark, " ");
  EXPECT_EQ(k.clipboard, "");
  k.Press({"MR"});
  EXPECT_EQ(k.calculator.display, "1") << "an empty memory leaves the number shown";
  EXPECT_EQ(k.refused, "The memory is empty.");
}

TEST(Calculator, ARecalledNumberChainsAsATypedOne) {
  Keyboard k;
  k.clipboard = "4";
  // The second minus carries out 10 - 4, as the recalled 4 counts as a new operand; the 3 then
  // makes 6 - 3.
  k.Press({"1", "0", "-", "MR", "-"});
  EXPECT_EQ(k.calculator.display, "6");
  k.Press({"3", "="});
  EXPECT_EQ(k.calculator.display, "3");
}

TEST(Calculator, CopyAndPasteTakeTheDisplayAsShown) {
  Keyboard k;
  // C leaves a blank on the display and the digit is appended to it, so Copy takes the blank
  // along; the Paste below drops it.
  k.Press({"C", "3", "Copy"});
  EXPECT_EQ(k.clipboard, " 3");
  EXPECT_EQ(k.calculator.memoryMark, "") << "Copy sets no mark";
  k.clipboard = " 3";
  k.Press({"C", "Paste"});
  EXPECT_EQ(k.calculator.display, "3") << "the copy pastes as its number";
  k.clipboard = "word";
  k.Press({"Paste"});
  EXPECT_EQ(k.calculator.display, "3") << "a pasted word is refused";
  k.Press({"+", "5", "="});
  EXPECT_EQ(k.calculator.display, "8");
  k.Press({"View", "Standard"});
  EXPECT_EQ(k.calculator.display, "8") << "unknown keys do nothing";
}

// A pasted or recalled number is computed with as it shows: a decimal comma shows as the point.
// Anything else is refused with its reason, in the words of the import's notice, and the number
// shown before stays, to be computed with.
TEST(Calculator, APastedNumberIsTheNumberShownAndAnythingElseIsRefused) {
  struct Case {
    std::string pasted;
    bool decimalComma;     // the desktop's
    const char* shown;     // the display after the paste over "42"
    const char* computed;  // after "+ 1 ="
    std::string refused;   // after "The pasted text" or "The memory"; empty when taken
  };
  // Declared before the table because a case keeps a pointer into its characters through c_str(),
  // which is valid only while this string lives unchanged.
  const std::string digits43(43, '9');
  // A double carries about 16 significant digits, so adding 1 to 1.5E+20 leaves it unchanged, and
  // 43 nines plus 1 shows as 1E+43. 1.750 keeps its last zero on the display until a sum is made:
  // 1.750 + 1 shows 2.75. 1e400 is refused because it lies beyond the range of a double.
  const Case cases[] = {
      {"1,5", false, "1.5", "2.5", ""},
      {"1,5", true, "1.5", "2.5", ""},
      {"1.204,5", true, "1204.5", "1205.5", ""},
      {"1.750", false, "1.750", "2.75", ""},
      {"350,25\r\n", true, "350.25", "351.25", ""},  // a spreadsheet's cell
      {" 42 \n", false, "42", "43", ""},
      {"-3.5", false, "-3.5", "-2.5", ""},
      {"1.5E+20", false, "1.5E+20", "1.5E+20", ""},
      {digits43, false, digits43.c_str(), "1E+43", ""},
      {"1,750", false, "42", "43",
       " (\"1,750\") reads as 1750 with a decimal point and a comma between thousands, and as "
       "1.75 with its comma as the decimal point."},
      {"1.750", true, "42", "43",
       " (\"1.750\") reads as 1.75 with a decimal point and a comma between thousands, and as "
       "1750 in the desktop's number format."},
      {"Mr Hyde", false, "42", "43", " (\"Mr Hyde\") is not a number."},
      {"12 \u20ac", false, "42", "43", " (\"12 \u20ac\") is not a number."},
      {"1 204", false, "42", "43", " (\"1 204\") is not a number: a blank between thousands."},
      {"Cannot divide by zero", false, "42", "43", " (\"Cannot divide by zero\") is not a number."},
      {"1e400", false, "42", "43", " (\"1e400\") is too large."},
      {"12\n13", false, "42", "43", " (\"12 13\") is not a number."},
      {std::string(100, 'x'), false, "42", "43",
       " (\"" + std::string(30, 'x') + "...\") is not a number."},
  };
  for (const Case& c : cases) {
    // Both keys must judge the text alike; only the opening words of the refusal differ.
    for (const std::string key : {"Paste", "MR"}) {
      SCOPED_TRACE(c.pasted + (c.decimalComma ? " on a decimal-comma desktop, " : ", ") + key);
      Keyboard k;
      if (c.decimalComma) k.calculator.desktop = {",", "."};
      k.Press({"4", "2"});
      k.clipboard = c.pasted;
      k.Press({key});
      EXPECT_EQ(k.calculator.display, c.shown);
      if (c.refused.empty()) {
        EXPECT_FALSE(k.refused.has_value());
      } else {
        EXPECT_EQ(k.refused, (key == "MR" ? "The memory" : "The pasted text") + c.refused);
      }
      // Computing with the display proves the number behind it: after a refusal the 42 is still
      // the operand and gives 43.
      k.Press({"+", "1", "="});
      EXPECT_EQ(k.calculator.display, c.computed);
    }
  }
}

// Another program may answer one read of the clipboard only: a digit, an operator or a memory
// store never reads it, so the Paste after them still finds the number.
TEST(Calculator, OnlyPasteAndRecallReadTheClipboard) {
  const std::vector<std::string> keys = {"0",         "1",  "2",  "3",  "4",   "5",   "6",   "7",
                                         "8",         "9",  ".",  "+",  "-",   "*",   "/",   "=",
                                         "%",         "C",  "1",  "CE", "4",   "+/-", "1/x", "sqrt",
                                         "Backspace", "MS", "M+", "MC", "Copy"};
  Keyboard k;
  for (const std::string& key : keys) {
    // Filled again before each key, since MS, M+, MC and Copy change the clipboard.
    k.clipboard = "12.5";
    k.Press({key});
    EXPECT_EQ(k.reads, 0) << key;
  }
  for (const std::string key : {"Paste", "MR"}) {
    SCOPED_TRACE(key);
    Keyboard once;
    once.answersOnce = true;
    once.clipboard = "12.5\r\n";
    // 7 + 12.5 is 19.5: a second read would find an empty clipboard, so equals has to use the
    // number on the display.
    once.Press({"7", "+", key});
    EXPECT_EQ(once.reads, 1);
    EXPECT_EQ(once.calculator.display, "12.5");
    once.Press({"="});
    EXPECT_EQ(once.calculator.display, "19.5");
  }
}

// With nothing on the clipboard, Paste and a recall of the empty memory leave the number shown
// and say why.
TEST(Calculator, APasteOfNothingLeavesTheNumberShownAndSaysWhy) {
  // A blank or a lone line end counts as nothing, the same as an empty clipboard.
  for (const char* nothing : {"", " ", "\n"}) {
    for (const std::string key : {"Paste", "MR"}) {
      Keyboard k;
      k.Press({"4", "2"});
      k.clipboard = nothing;
      k.Press({key});
      EXPECT_EQ(k.calculator.display, "42");
      EXPECT_EQ(k.refused,
                key == "MR" ? "The memory is empty." : "The clipboard holds no text to paste.");
      k.Press({"+", "1", "="});
      EXPECT_EQ(k.calculator.display, "43");
    }
  }
}

// The display as the window may hold it from before (a paste takes numbers only).
TEST(Calculator, BackspaceRemovesAWholeCharacter) {
  struct Case {
    const char* held;
    const char* shown;  // after one Backspace, and what MS then stores
  };
  // These characters take two to four bytes in UTF-8: ² two, € three, the emoji four. Removing one
  // byte would leave a broken sequence on the display and, through MS, on the clipboard. The blank
  // in "12 €" stays, as one key press removes one character.
  const Case cases[] = {
      {"5\u00b2", "5"}, {"12 \u20ac", "12 "}, {"\u00bd", ""}, {"7\U0001F600", "7"}, {"12.5", "12."},
  };
  for (const Case& c : cases) {
    Keyboard k;
    k.calculator.display = c.held;
    k.Press({"Backspace", "MS"});
    EXPECT_EQ(k.calculator.display, c.shown) << c.held;
    EXPECT_EQ(k.clipboard, c.shown) << c.held;
  }
}

}  // namespace
}  // namespace qkiro
