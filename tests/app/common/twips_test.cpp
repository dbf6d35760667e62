/*
 * Checks twip-to-pixel conversion against a table of expected values, negatives included.
 */
#include "app/common/twips.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

TEST(TwipsToPixels, DividesByFifteenToTheNearestPixel) {
  struct Case {
    int twips;
    int pixels;
  };
  // The pairs straddle the rounding point: 7/15 goes to 0, 8/15 to 1; an odd divisor leaves no
  // exact halves.
  const Case cases[] = {
      {0, 0},    {7, 0},    {8, 1},      {15, 1},     {22, 1}, {23, 2},  {60, 4},
      {375, 25}, {555, 37}, {2415, 161}, {2760, 184}, {-7, 0}, {-8, -1}, {-555, -37},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
  }
}

}  // namespace
}  // namespace qkiro
