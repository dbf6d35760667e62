/*
 * Checks the mapping between data values and twips in both directions: FrameX and FrameY place a
 * value in the picture, and FrameValues turns a position back into values, or returns nothing when
 * a scale cannot serve as a divisor.
 */
#include "core/graphs/graph_frame.h"

#include <gtest/gtest.h>

#include <limits>

namespace qkiro {
namespace {

GraphFrame Frame() {
  GraphFrame f;
  f.GraphLeft = 800;
  f.GraphRight = 8400;
  f.GraphBottom = 4520;
  f.GraphTop = 580;
  f.GraphScaleX = 7.6F;   // 0 to 1000 over 7600 twips
  f.GraphScaleY = 39.4F;  // 0 to 100 over 3940 twips
  f.GraphOriginX = 0;
  f.GraphOriginY = 0;
  return f;
}

TEST(GraphFrame, MapsTheOriginsToTheInsetCornerOfTheDataArea) {
  const GraphFrame f = Frame();
  // The data area is inset by 220 twips: 800 + 220 = 1020 and 4520 - 220 = 4300. Y shrinks as
  // levels rise, so level 100 lies at 4300 - 3940 = 360.
  EXPECT_DOUBLE_EQ(FrameX(f, 0), 1020);
  EXPECT_DOUBLE_EQ(FrameY(f, 0), 4300);
  EXPECT_NEAR(FrameX(f, 1000), 8620, 1e-3);
  EXPECT_NEAR(FrameY(f, 100), 360, 1e-3);
}

TEST(GraphFrame, ReadsValuesBackFromTwips) {
  const GraphFrame f = Frame();
  const std::optional<FramePoint> p = FrameValues(f, FrameX(f, 250), FrameY(f, 40));
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->distance, 250, 1e-6);
  EXPECT_NEAR(p->level, 40, 1e-6);
}

TEST(GraphFrame, AZeroOrNonFiniteScaleReadsNothing) {
  for (const float bad :
       {0.0F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    GraphFrame f = Frame();
    f.GraphScaleX = bad;
    EXPECT_FALSE(FrameValues(f, 1000, 1000).has_value());
    f = Frame();
    f.GraphScaleY = bad;
    EXPECT_FALSE(FrameValues(f, 1000, 1000).has_value());
  }
  EXPECT_FALSE(FrameValues(GraphFrame{}, 0, 0).has_value());
}

}  // namespace
}  // namespace qkiro
