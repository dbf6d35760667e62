/*
 * Checks the 256 colour bands of a gradient, where each component moves by a whole step per band,
 * namely its difference divided by 255 and rounded. Rounding makes a component reach its end early
 * or not at all.
 */
#include "core/shell/gradient.h"

#include <gtest/gtest.h>

namespace qkiro {

// Stands outside the unnamed namespace so that GoogleTest finds it through the namespace of Rgb
// and prints colours readably.
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

namespace {

TEST(GradientBands, SplashBlueRisesOnePerBandAndStaysFullFromBand155) {
  const auto bands = GradientBands({0, 0, 100}, {0, 0, 255});
  struct Case {
    int band;
    Rgb colour;
  };
  const Case cases[] = {
      {0, {0, 0, 100}},   {1, {0, 0, 101}},   {2, {0, 0, 102}},   {154, {0, 0, 254}},
      {155, {0, 0, 255}}, {156, {0, 0, 255}}, {255, {0, 0, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(bands[c.band], c.colour) << "band " << c.band;
}

TEST(GradientBands, StepsAreTakenToTheNearestIntegerEveryBand) {
  struct Case {
    int start;
    int end;
    int band10;  // the component on band 10
  };
  const Case cases[] = {
      {0, 127, 0},    // step 0.498: never moves
      {0, 128, 10},   // step 0.502: one per band
      {0, 382, 10},   // step 1.498: still one
      {0, 383, 20},   // step 1.502: two per band
      {200, 0, 190},  // falling by one per band
      {10, 255, 20},
  };
  for (const Case& c : cases) {
    const auto bands = GradientBands({c.start, 0, 0}, {c.end, 0, 0});
    EXPECT_EQ(bands[10].red, c.band10) << c.start << " to " << c.end;
  }
}

TEST(GradientBands, ComponentsStayWithinByteRange) {
  // The step is 750 / 255, rounded to 3, so the component would pass 255 on band 2 without the
  // limit.
  const auto rising = GradientBands({250, 0, 0}, {1000, 0, 0});
  EXPECT_EQ(rising[255].red, 255);
  const auto falling = GradientBands({5, 0, 0}, {-600, 0, 0});
  EXPECT_EQ(falling[255].red, 0);
}

}  // namespace
}  // namespace qkiro
