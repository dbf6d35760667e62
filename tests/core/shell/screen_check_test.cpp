/*
 * Checks the minimum-screen test for 800 by 600, first on sizes given straight in twips, then on
 * sizes worked out from pixels and dpi. The second test passes the result of ScreenSizeInTwips on
 * to CheckScreenSize, so it covers the two steps together.
 */
#include "core/shell/screen_check.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

TEST(CheckScreenSize, EightHundredBySixHundredIsTheBoundaryInTwips) {
  struct Case {
    ScreenTwips screen;
    bool passes;
  };
  const Case cases[] = {
      {{12000, 9000}, true}, {{11999, 9000}, false}, {{12000, 8999}, false},
      {{11999, 0}, false},   {{20000, 15000}, true}, {{0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckScreenSize(800, 600, c.screen), c.passes)
        << c.screen.width << " x " << c.screen.height;
  }
}

TEST(CheckScreenSize, ScreenTwipsFollowTheLogicalDpi) {
  struct Case {
    int width;
    int height;
    double dpi;
    ScreenTwips twips;
    bool passes;
  };
  // Twips are pixels times 1440 / dpi. At 120 dpi 800 pixels give 9600, short of the 800 x 15 =
  // 12000 required.
  const Case cases[] = {
      {800, 600, 96, {12000, 9000}, true},  // 15 twips per pixel
      {799, 600, 96, {11985, 9000}, false},
      {800, 600, 120, {9600, 7200}, false},  // 12 twips per pixel: the check still counts 15
      {1024, 768, 120, {12288, 9216}, true},
      {1280, 800, 0, {19200, 12000}, true},  // no dpi known: 96
  };
  for (const Case& c : cases) {
    const ScreenTwips twips = ScreenSizeInTwips(c.width, c.height, c.dpi);
    EXPECT_EQ(twips, c.twips) << c.width << " x " << c.height << " at " << c.dpi;
    EXPECT_EQ(CheckScreenSize(800, 600, twips), c.passes);
  }
}

}  // namespace
}  // namespace qkiro
