/*
 * Checks the text shown for a pointer position over the profile graph. ReadProfileGraph turns the
 * position into distance and level through the frame, prints three decimals and adds the unit
 * words; a position outside the data area or an unusable frame gives the same notice twice.
 */
#include "core/graphs/profile_readout.h"

#include <gtest/gtest.h>

#include <limits>

namespace qkiro {
namespace {

// Axes at 800 (left), 9000 (right), 500 (top) and 4500 (bottom); 10 twips a metre along, 20
// up; the axes start at distance 100 and level 50. The data area runs from x 1020 to 9220
// and from y 280 to 4280.
GraphFrame Frame() {
  GraphFrame f;
  f.GraphLeft = 800;
  f.GraphRight = 9000;
  f.GraphTop = 500;
  f.GraphBottom = 4500;
  f.GraphScaleX = 10;
  f.GraphScaleY = 20;
  f.GraphOriginX = 100;
  f.GraphOriginY = 50;
  return f;
}

TEST(ProfileReadout, ReadsDistanceAndLevelInTheEnteredUnitsEdgesIncluded) {
  const struct {
    double x;
    double y;
    int distanceUnit;
    int levelUnit;
    ProfileReadout shown;
  } cases[] = {
      {1020, 4280, 0, 0, {"100.000 m", "50.000 m"}},
      {1045, 4270, 1, 2, {"102.500 km", "50.500 ft"}},
      {9220, 280, 3, 4, {"920.000 yards", "250.000 miles"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadProfileGraph(Frame(), c.x, c.y, c.distanceUnit, c.levelUnit), c.shown)
        << c.x << " " << c.y;
  }
}

TEST(ProfileReadout, BesideAboveOrBelowTheDataAreaBothLabelsAreOutOfRange) {
  const ProfileReadout none{"Out of range", "Out of range"};
  // Each position is one twip past one edge, with the other coordinate valid; both labels still
  // lose their value.
  for (const auto& [x, y] : {std::pair{1019.0, 2000.0}, std::pair{9221.0, 2000.0},
                             std::pair{2000.0, 279.0}, std::pair{2000.0, 4281.0}}) {
    EXPECT_EQ(ReadProfileGraph(Frame(), x, y, 0, 0), none) << x << " " << y;
  }
}

TEST(ProfileReadout, NoDrawingOrAnUnusableScaleReadsOutOfRange) {
  const ProfileReadout none{"Out of range", "Out of range"};
  EXPECT_EQ(ReadProfileGraph(std::nullopt, 2000, 2000, 0, 0), none);
  for (const float bad :
       {0.0F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    GraphFrame f = Frame();
    f.GraphScaleX = bad;
    // The position lies inside the data area, so the scale alone causes the notice.
    EXPECT_EQ(ReadProfileGraph(f, 2000, 2000, 0, 0), none);
    f = Frame();
    f.GraphScaleY = bad;
    EXPECT_EQ(ReadProfileGraph(f, 2000, 2000, 0, 0), none);
  }
}

}  // namespace
}  // namespace qkiro
