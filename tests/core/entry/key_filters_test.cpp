#include "core/entry/key_filters.h"

#include <gtest/gtest.h>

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

TEST(KeyFilters, NumericGridColumnsAreLengthLevelDiameterAndTheValveSizes) {
  const bool numeric[] = {false, false, true, true, true, false, false, false, true, true, false};
  for (int column = 0; column <= 10; ++column) {
    EXPECT_EQ(IsNumericGridColumn(column), numeric[column]) << column;
  }
}

}  // namespace
}  // namespace qkiro
