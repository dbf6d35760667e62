#include "core/graphs/curve_readout.h"

#include <gtest/gtest.h>

#include <limits>

namespace qkiro {
namespace {

// Left 800, top 570, right 9045, bottom 4090 on a 10095 x 4560 picture: data from x 1020 to
// 9265 and from y 3870 up to 350; 100 twips a flow unit, 50 a head unit.
CurveFrame Frame() { return {800, 570, 9045, 4090, 100, 50, 10, 20}; }

TEST(CurveReadout, ReadsFlowAndHeadInThePumpCurvesUnits) {
  EXPECT_EQ(ReadCurveGraph(Frame(), 1020 + 250, 3870 - 125, 0, 1),
            (CurveReadout{"12.500 m³/h", "22.500 ft"}));
  EXPECT_EQ(ReadCurveGraph(Frame(), 1020, 3870, 3, 0),
            (CurveReadout{"10.000 gal/s (USA)", "20.000 m"}));
  // A unit outside the lists gives no word.
  EXPECT_EQ(ReadCurveGraph(Frame(), 1020, 3870, 9, 9), (CurveReadout{"10.000 ", "20.000 "}));
}

TEST(CurveReadout, OutsideTheDataArea) {
  const struct {
    double x;
    double y;
    CurveReadout shown;
  } cases[] = {
      // Beside the area at a valid height: no flow, a head.
      {1019, 3870, {"Out of range", "20.000 m"}},
      {9266, 3870, {"Out of range", "20.000 m"}},
      // Above or below it: neither.
      {2000, 349, {"Out of range", "Out of range"}},
      {2000, 3871, {"Out of range", "Out of range"}},
      // The edges belong to it.
      {9265, 350, {"92.450 m³/s", "90.400 m"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadCurveGraph(Frame(), c.x, c.y, 1, 0), c.shown) << c.x << " " << c.y;
  }
}

TEST(CurveReadout, NoGraphOrAnUnusableScaleReadsOutOfRangeTwice) {
  const CurveReadout none{"Out of range", "Out of range"};
  EXPECT_EQ(ReadCurveGraph(std::nullopt, 2000, 2000, 0, 0), none);
  for (const float bad :
       {0.0F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    CurveFrame f = Frame();
    f.SystemCurveScaleX = bad;
    EXPECT_EQ(ReadCurveGraph(f, 2000, 2000, 0, 0), none);
    f = Frame();
    f.SystemCurveScaleY = bad;
    EXPECT_EQ(ReadCurveGraph(f, 2000, 2000, 0, 0), none);
  }
}

}  // namespace
}  // namespace qkiro
