#include "core/entry/key_filters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "core/text/numeric_keys.h"

namespace qkiro {
namespace {

struct KeyCase {
  int character;
  bool box;           // numeric box
  bool supplyDemand;  // supply/demand box
  bool gridColumn;    // numeric grid column
};

TEST(KeyFilters, TakeDigitsPointBackspaceEnterAndTheirOwnExtras) {
  const KeyCase cases[] = {
      {'0', true, true, true},    {'5', true, true, true},       {'9', true, true, true},
      {'.', true, true, true},    {8, true, true, true},         {13, true, true, true},
      {27, false, false, true},   {'-', false, true, false},     {'+', false, true, false},
      {',', false, false, false}, {'a', false, false, false},    {'e', false, false, false},
      {'%', false, false, false}, {' ', false, false, false},    {'/', false, false, false},
      {':', false, false, false}, {3, false, false, false},      {22, false, false, false},
      {24, false, false, false},  {0x00B2, false, false, false},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(NumericBoxTakes(c.character), c.box) << c.character;
    EXPECT_EQ(SupplyDemandBoxTakes(c.character), c.supplyDemand) << c.character;
    EXPECT_EQ(NumericGridColumnTakes(c.character), c.gridColumn) << c.character;
  }
}

// One point to a number: a point is not taken where the text that stays holds one already.
TEST(KeyFilters, TakeNoSecondPoint) {
  for (const std::string_view kept : {"1.", ".5", "12.3", "-."}) {
    EXPECT_FALSE(NumericBoxTakes('.', kept)) << kept;
    EXPECT_FALSE(SupplyDemandBoxTakes('.', kept)) << kept;
    EXPECT_FALSE(NumericGridColumnTakes('.', kept)) << kept;
    EXPECT_FALSE(GridColumnTakes(2, '.', kept, kept.size())) << kept;
    EXPECT_TRUE(NumericBoxTakes('7', kept)) << kept;
  }
  EXPECT_TRUE(NumericBoxTakes('.', "12"));
  EXPECT_TRUE(GridColumnTakes(1, '.', "1.", 2)) << "a description takes every character";
}

TEST(KeyFilters, TheEditShortcutsAreCtrlACVXZ) {
  for (int character = 0; character < 32; ++character) {
    const bool edit =
        character == 1 || character == 3 || character == 22 || character == 24 || character == 26;
    EXPECT_EQ(IsEditShortcut(character), edit) << character;
  }
  EXPECT_FALSE(IsEditShortcut('a'));
}

// What a paste may bring: a text that the box's filter takes character by character.
TEST(KeyFilters, ATypeableTextIsOneTheFilterTakesKeyByKey) {
  struct Case {
    std::string_view text;
    bool box;
    bool supplyDemand;
  };
  const Case cases[] = {
      {"", true, true},        {"12", true, true},      {"12.5", true, true},
      {".5", true, true},      {"1.", true, true},      {"-5", false, true},
      {"1..5", false, false},  {"0.6.1", false, false}, {"1,5", false, false},
      {"12abc", false, false}, {"1d3", false, false},   {"1e400", false, false},
      {" 7", false, false},    {"7\n", false, false},   {"7\r", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeableText(c.text, NumericBoxTakes), c.box) << c.text;
    EXPECT_EQ(TypeableText(c.text, SupplyDemandBoxTakes), c.supplyDemand) << c.text;
  }
}

TEST(KeyFilters, NumericGridColumnsAreLengthLevelDiameterAndTheValveSizes) {
  const bool numeric[] = {false, false, true, true, true, false, false, false, true, true, false};
  for (int column = 0; column <= 10; ++column) {
    EXPECT_EQ(IsNumericGridColumn(column), numeric[column]) << column;
  }
}

// Column by column: what a typed key does on the grid (the whole text replaced) and in the
// editor before, inside and after a text.
TEST(KeyFilters, EachGridColumnTakesItsOwnKeys) {
  struct Case {
    int column;
    int character;
    std::string_view kept;
    std::size_t position;
    bool taken;
  };
  const Case cases[] = {
      // The invert level: one minus, at the front only.
      {3, '-', "", 0, true},
      {3, '-', "7", 0, true},
      {3, '-', "-7", 0, false},
      {3, '-', "7", 1, false},
      {3, '-', "12-", 0, false},
      {3, '7', "-", 1, true},
      {3, '.', "-7", 2, true},
      {3, '+', "", 0, false},
      {3, 'a', "", 0, false},
      // Distance, diameter and the valve sizes stay without a sign.
      {2, '-', "", 0, false},
      {4, '-', "", 0, false},
      {8, '-', "", 0, false},
      {9, '-', "", 0, false},
      {2, '+', "", 0, false},
      {2, '5', "12", 2, true},
      {4, EscChar, "12", 2, true},
      {8, BackspaceChar, "12", 2, true},
      {9, 'e', "", 0, false},
      // The descriptions take what the file's code page holds, and the control keys.
      {1, '-', "Air valve", 4, true},
      {1, '%', "", 0, true},
      {1, 0x00FC, "M", 1, true},  // ü
      {7, 0x20AC, "", 0, true},   // €
      {1, 0x0141, "", 0, false},  // Ł
      {7, 0x4E2D, "", 0, false},  // a character of no single-byte code page
      {1, 0x0081, "", 0, false},  // a byte the code page leaves undefined
      {1, BackspaceChar, "Air", 3, true},
      {1, EnterChar, "Air", 3, true},
      // The control-point columns take every key here.
      {5, ' ', "", 0, true},
      {6, '-', "", 0, true},
      {7, 'x', "", 0, true},
      {6, 0x0141, "", 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridColumnTakes(c.column, c.character, c.kept, c.position), c.taken)
        << "column " << c.column << " key " << c.character << " into \"" << c.kept << "\" at "
        << c.position;
  }
}

TEST(KeyFilters, OnlyTheDescriptionsHaveALengthLimit) {
  for (int column = 0; column < 10; ++column) {
    EXPECT_EQ(GridColumnMaxLength(column), column == 1 || column == 7 ? 25 : 0) << column;
  }
}

// A whole text into a cell, as an import brings it: a description keeps the characters typing
// could put there, no control character, 25 at most; a number column keeps its text as it is.
TEST(KeyFilters, AWholeTextKeepsWhatTypingCouldPutIntoTheCell) {
  struct Case {
    int column;
    std::string_view text;
    KeptCellText kept;
  };
  const Case cases[] = {
      {1, "Pump\vstation", {"Pumpstation", {U'\v'}, ""}},
      {7, "\u0141\u00F3d\u017A", {"\u00F3d", {U'\u0141', U'\u017A'}, ""}},
      {1,
       "\x01"
       "abcdefghijklmnopqrstuvwxyz",
       {"abcdefghijklmnopqrstuvwxy", {1}, "z"}},
      {1,
       "Bad \xFF"
       " byte",
       {"Bad  byte", {U'\uFFFD'}, ""}},
      {1, "", {"", {}, ""}},
      {2, "1\v2", {"1\v2", {}, ""}},
      // Blanks a left-out character leaves at an end go, as a save drops them; a cut leaves
      // no blank at the end either.
      {1,
       "\u0393\u03AD\u03C6\u03C5\u03C1\u03B1 Greek",
       {"Greek", {U'\u0393', U'\u03AD', U'\u03C6', U'\u03C5', U'\u03C1', U'\u03B1'}, ""}},
      {7, "Pit \u0394", {"Pit", {U'\u0394'}, ""}},
      {1, "Valve chamber at the farm road", {"Valve chamber at the farm", {}, " road"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeptGridText(c.column, c.text), c.kept) << c.column << " " << c.text;
  }
}

}  // namespace
}  // namespace qkiro
