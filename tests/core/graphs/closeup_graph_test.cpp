/*
 * Draws close-up graphs from small tables and compares axes, primitives, symbols and captions with
 * worked numbers. Two tests call CloseupAxes directly; the others pass a list of points through
 * Data and a Request to Draw, and many read the result through Described, which turns primitives
 * of one kind into texts in drawing order. Some texts are picked by index, so a changed drawing
 * order can fail a test though the picture looks alike. With the standard window, distance d and
 * level h land at x = 1220 + 74d and y = 4000 - 182h, so (50, 20) is at (4920, 360).
 */
#include "core/graphs/closeup_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/draw/text_metrics.h"

namespace qkiro {
namespace {

using draw::PictureId;
using draw::Primitive;
using draw::PrimitiveKind;

// --- The scales ------------------------------------------------------------------------

TEST(CloseupAxes, StepsFromAHundredthOriginsOnTheGridAndAxesReachingTheirMaximum) {
  // A negative minimum that lies on a grid line still gets an origin one step lower: -1 with step
  // 0.5 starts at -1.5. Eleven optimized divisions then end exactly at 4, while the theoretic axis
  // goes one further, to 4.5. A range of no height falls back to step 0.01 and one division.
  const struct {
    float min;
    float max;
    float step;
    float origin;
    int theoretic;  // level divisions of the theoretic close-up
    int optimized;
  } cases[] = {
      {95.3F, 112.8F, 2, 94, 10, 10},
      {0, 35, 5, 0, 8, 7},
      // The optimized axis would stop at 5, below the highest point: one more division.
      {-3.2F, 5.4F, 1, -4, 10, 10},
      {-1, 4, 0.5F, -1.5F, 12, 11},
      {100, 100, 0.01F, 100, 1, 1},
      {0, 0, 0.01F, 0, 1, 1},
  };
  for (const auto& c : cases) {
    for (const bool optimized : {false, true}) {
      float ox = 0;
      float oy = 0;
      const GraphScales s = CloseupAxes(0, 35, c.min, c.max, optimized, ox, oy);
      EXPECT_EQ(s.StepY, c.step) << c.min;
      EXPECT_EQ(oy, c.origin) << c.min;
      EXPECT_EQ(s.DivisionsY, optimized ? c.optimized : c.theoretic) << c.min << " " << optimized;
      // The axis must reach the highest point whatever the division count; the small margin allows
      // for float rounding. For -3.2 to 5.4, ten divisions from -4 end at 6.
      EXPECT_GE(oy + static_cast<float>(s.DivisionsY) * s.StepY, c.max - 1e-4F) << c.min;
    }
  }
}

TEST(CloseupAxes, DistanceAxisAndLabelLength) {
  // Labels have length 5 up to three digits before the point and grow by one with each further
  // digit: 10000 gives 7, 100000 gives 8. An end of 999.5 already counts as four digits, 999.4
  // does not. The axis may run one division past the end, as 480 to 520 does with nine steps of 5.
  const struct {
    float begin;
    float end;
    float step;
    float origin;
    int divisions;
    int labelLength;
  } cases[] = {
      {480, 520, 5, 480, 9, 5},        {0, 35, 5, 0, 7, 5},
      {999, 999.4F, 0.05F, 999, 9, 5}, {999, 999.5F, 0.05F, 999, 11, 6},
      {9990, 10000, 1, 9990, 11, 7},   {99990, 100000, 1, 99990, 11, 8},
      {12, 12, 0.01F, 12, 1, 5},
  };
  for (const auto& c : cases) {
    float ox = 0;
    float oy = 0;
    const GraphScales s = CloseupAxes(c.begin, c.end, 0, 10, false, ox, oy);
    EXPECT_EQ(s.StepX, c.step) << c.end;
    EXPECT_EQ(ox, c.origin) << c.end;
    EXPECT_EQ(s.DivisionsX, c.divisions) << c.end;
    EXPECT_EQ(s.TickLabelWidth, c.labelLength) << c.end;
  }
}

// --- Small tables ----------------------------------------------------------------------

struct Point {
  double distance;
  double level;
  std::int16_t side1 = 0;
  std::int16_t side2 = 0;
  std::int16_t kind = 0;
};

// Points are numbered from 1, so each array starts with a filler at index 0 that pointCount leaves
// out. The hydraulic line runs 5 above the ground and the static one 8 above it, which fixes the
// level range once a gradeline is drawn.
ProfileGraphData Data(const std::vector<Point>& points) {
  ProfileGraphData d;
  d.pointCount = static_cast<int>(points.size());
  d.distance = {0};
  d.level = {0};
  d.hydraulic = {0};
  d.staticLevel = {0};
  d.kind = {0};
  d.supplyValue = {0};
  d.valveCode = {{0, 0}};
  for (const Point& p : points) {
    d.distance.push_back(p.distance);
    d.level.push_back(p.level);
    d.hydraulic.push_back(static_cast<float>(p.level + 5));
    d.staticLevel.push_back(static_cast<float>(p.level + 8));
    d.kind.push_back(p.kind);
    d.supplyValue.push_back(0);
    d.valveCode.push_back({p.side1, p.side2});
  }
  return d;
}

// Window 0 to 100 m (step 10, scale 7.4 twips a metre), levels 0 to 20 (step 2).
CloseupRequest Request(int selected = 2) {
  // The size leaves a graph of 7400 by 3640 twips, which gives whole scales of 74 twips a metre
  // and 182 a level unit for the standard points. A test with more or fewer points must set last
  // itself.
  CloseupRequest r;
  r.first = 1;
  r.last = 3;
  r.selected = selected;
  r.width = 9000;
  r.height = 4700;
  r.flowUnitText = " l/s ";
  return r;
}

CloseupDrawing Draw(const CloseupRequest& request, const std::vector<Point>& points) {
  static const draw::FixedTextMetrics metrics;
  return DrawCloseupGraph(request, Data(points), metrics);
}

// Keeps the drawing order within the one kind, so an index counts only primitives of that kind.
std::vector<std::string> Described(const CloseupDrawing& d, PrimitiveKind kind) {
  std::vector<std::string> out;
  for (const Primitive& p : d.list.items) {
    if (p.kind == kind) out.push_back(draw::Describe(p));
  }
  return out;
}

TEST(CloseupGraph, OwnFrameAndScalesFromThePictureSize) {
  const CloseupDrawing d = Draw(Request(), {{0, 0}, {50, 20}, {100, 10}});
  ASSERT_TRUE(d.drawn);
  EXPECT_EQ(d.frame.GraphLeft, 1000);
  EXPECT_EQ(d.frame.GraphRight, 8400);
  EXPECT_EQ(d.frame.GraphTop, 580);
  EXPECT_EQ(d.frame.GraphBottom, 4220);
  EXPECT_FLOAT_EQ(d.frame.GraphScaleX, 7400.0F / 100);
  EXPECT_FLOAT_EQ(d.frame.GraphScaleY, 3640.0F / 20);
  // Grid: eleven horizontal lines from the level axis, then eleven vertical ones.
  const std::vector<std::string> lines = Described(d, PrimitiveKind::Line);
  // Grid lines overshoot the frame by 220 twips at the far end: 8400 + 220 = 8620 and 580 - 220 =
  // 360. The first level line lies 220 above the bottom, at 4000, where the pipe's level 0 is
  // drawn too.
  EXPECT_EQ(lines[0], "line 1000 4000 8620 4000 | &H404040 1 dashed");
  EXPECT_EQ(lines[11], "line 1220 4220 1220 360 | &H404040 1 dashed");
}

TEST(CloseupGraph, ControlPointPicturesAnchoredByTheirKind) {
  const CloseupDrawing a =
      Draw(Request(), {{0, 0, 0, 0, 6}, {50, 20, 0, 0, 2}, {100, 10, 0, 0, 7}});
  const CloseupDrawing b =
      Draw(Request(), {{0, 0, 0, 0, 3}, {50, 20, 0, 0, 6}, {100, 10, 0, 0, 5}});
  // Each kind has its own offset from the point. Kind 6 moves 240 left and 240 up at the first
  // point, from (1220, 4000) to (980, 3760), but only up at the second, from (4920, 360) to (4920,
  // 120). Kind 5 takes the picture SymbolWater8, so kind and picture number are not always the
  // same.
  const std::vector<std::string> expected = {
      // A reservoir at the first point stands left of it, elsewhere right of it.
      "picture 980 3760 | SymbolWater6",  "picture 4830 262.5 | SymbolWater2",
      "picture 8350 2180 | SymbolWater7", "picture 1130 3960 | SymbolWater3",
      "picture 4920 120 | SymbolWater6",  "picture 8537.5 2180 | SymbolWater8",
  };
  std::vector<std::string> pictures = Described(a, PrimitiveKind::Picture);
  const std::vector<std::string> more = Described(b, PrimitiveKind::Picture);
  pictures.resize(3);
  pictures.insert(pictures.end(), more.begin(), more.begin() + 3);
  EXPECT_EQ(pictures, expected);
}

TEST(CloseupGraph, DegenerateWindowsStillDrawWithOneDivisionAtLeast) {
  // A window of one point has neither length nor height, so a scale taken straight from the range
  // would divide by zero.
  CloseupRequest one = Request(1);
  one.last = 1;
  const CloseupDrawing single = Draw(one, {{0, 0, 1, 0}});
  const CloseupDrawing flat = Draw(Request(), {{1700, 1700}, {1700.2, 1700.3}, {1700.4, 1700.1}});
  for (const CloseupDrawing* d : {&single, &flat}) {
    EXPECT_TRUE(d->drawn);
    EXPECT_GE(d->scales.DivisionsX, 1);
    EXPECT_GE(d->scales.DivisionsY, 1);
    EXPECT_TRUE(std::isfinite(d->frame.GraphScaleX));
    EXPECT_TRUE(std::isfinite(d->frame.GraphScaleY));
  }
  EXPECT_EQ(single.symbols.size(), 1U);
}

TEST(CloseupGraph, WindowOutsideTheTableDrawsNothing) {
  // The three windows start on the filler at index 0, end before they begin, and reach past the
  // third point.
  for (const auto& [first, last] : {std::pair{0, 2}, {2, 1}, {1, 4}}) {
    CloseupRequest r = Request();
    r.first = first;
    r.last = last;
    const CloseupDrawing d = Draw(r, {{0, 0}, {50, 20}, {100, 10}});
    EXPECT_FALSE(d.drawn);
    EXPECT_TRUE(d.list.items.empty());
  }
}

TEST(CloseupGraph, PipeMarksAndTheGradientsAtTheSelectedPoint) {
  // Point 2 has a valve on both sides; its mark ends 40 twips right of it.
  const CloseupDrawing d = Draw(Request(), {{0, 0}, {50, 20, 1, 1}, {100, 10}});
  const std::vector<std::string> lines = Described(d, PrimitiveKind::Line);
  const auto at =
      std::find(lines.begin(), lines.end(), "line 1220 4000 4920 360 | &HFF0000 1 solid");
  // The iterator is read up to five lines further on, so the test must stop here if the first
  // segment is not found.
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "line 4920 360 4880 290 | &HFF0000 1 solid");
  EXPECT_EQ(at[2], "line 4880 290 4880 360 | &HFF0000 1 solid");
  EXPECT_EQ(at[3], "line 4880 360 4960 290 | &HFF0000 1 solid");
  EXPECT_EQ(at[4], "line 4960 290 4960 360 | &HFF0000 1 solid");
  EXPECT_EQ(at[5], "line 4960 360 8620 2180 | &HFF0000 1 solid");
  // Rise over length on either side of the selected point: 20 / 50 before it and (10 - 20) / 50
  // after it.
  EXPECT_FLOAT_EQ(d.beforeGradient, 0.4F);
  EXPECT_FLOAT_EQ(d.afterGradient, -0.2F);

  // A segment of no length keeps the gradient before it.
  CloseupRequest r = Request(3);
  r.last = 4;
  // Points 2 and 3 share the distance 50, so the segment between them would divide by zero. The
  // 0.4 comes from the segment from point 1 to point 2, and the gradient after is (10 - 30) / 50.
  const CloseupDrawing twin = Draw(r, {{0, 0}, {50, 20}, {50, 30}, {100, 10}});
  EXPECT_FLOAT_EQ(twin.beforeGradient, 0.4F);
  EXPECT_FLOAT_EQ(twin.afterGradient, -0.4F);
}

TEST(CloseupGraph, AxisLabelsCutYetCentredOnTheWholeTextAndTheTitle) {
  CloseupRequest r = Request();
  r.distanceUnit = 1;
  const CloseupDrawing d = Draw(r, {{0, 0}, {0.123, 20}, {0.16, 10}});
  const std::vector<std::string> texts = Described(d, PrimitiveKind::Text);
  // Level labels first, step 2 with the pattern "##0".
  EXPECT_EQ(texts[0], "text 300 3915 | &H0 MS Sans Serif 6 | \"0\"");
  // x step 0.02: " .02" is printed as ".02"; the width of ".02" is 180 at size 6.
  const auto label = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("\".02\"") != std::string::npos;
  });
  ASSERT_NE(label, texts.end());
  // The axis is 0.16 long on 7400 twips, so the tick at 0.02 is 925 right of 1220, at 2145. Half
  // the text width, 90, comes off that.
  EXPECT_EQ(*label, "text 2055 4270 | &H0 MS Sans Serif 6 | \".02\"");
  // From 1000 on a label keeps six characters: "1000.01" is cut to "1000." but centred by its
  // whole width, 420 twips.
  const CloseupDrawing cut = Draw(Request(), {{1000, 0}, {1000.05, 20}, {1000.1, 10}});
  const std::vector<std::string> cutTexts = Described(cut, PrimitiveKind::Text);
  // The tick is at 1893 and half of 420 is 210, which gives 1683. Centred by its own five
  // characters, 300 twips wide, the cut text would start at 1743.
  EXPECT_NE(std::find(cutTexts.begin(), cutTexts.end(),
                      "text 1683 4270 | &H0 MS Sans Serif 6 | \"1000.\""),
            cutTexts.end());
  EXPECT_EQ(texts.back(),
            "text 3900 4490 | &H0 MS Sans Serif 6 bold | \"Accumulated length ( km )\"");
}

TEST(CloseupGraph, OneSidedSymbolsAndTheirHighlight) {
  // Three points carry a code but only two symbols are expected, because code 6 at point 3 is not
  // selected here. A code on one side alone gets the same offset, 82.5 left and 400 up, whether it
  // is on side 1 or side 2.
  const CloseupDrawing d = Draw(Request(2), {{0, 0, 0, 1}, {50, 20, 1, 0}, {100, 10, 6, 0}});
  ASSERT_EQ(d.symbols.size(), 2U);
  EXPECT_EQ(d.symbols[0].picture, PictureId::ValveWater);
  EXPECT_FALSE(d.symbols[0].highlighted);
  EXPECT_EQ(d.symbols[1].picture, PictureId::ValveWaterSelected);
  EXPECT_DOUBLE_EQ(d.symbols[0].left, 1220 - 82.5);
  EXPECT_DOUBLE_EQ(d.symbols[0].top, 4000 - 400);
  EXPECT_TRUE(d.symbols[1].highlighted);
  EXPECT_EQ(d.symbols[1].point, 2);
  // The removed valve of point 3 shows only where it is selected.
  const CloseupDrawing removed = Draw(Request(3), {{0, 0}, {50, 20}, {100, 10, 6, 0}});
  ASSERT_EQ(removed.symbols.size(), 1U);
  EXPECT_EQ(removed.symbols[0].picture, PictureId::ValveWaterRemoved);
}

TEST(CloseupGraph, CirclesAndCodesOfTheOtherFluid) {
  // With a code on one side only, a circle appears just where the point is selected, and code 8
  // gets none at all in the optimized close-up. With codes on both sides the circle is there
  // without selection. The colour is not compared where no circle is expected.
  const struct {
    bool optimized;
    bool sewage;
    std::int16_t side1;
    std::int16_t side2;
    int selected;
    int circles;  // at point 2
    draw::Colour colour;
  } cases[] = {
      {false, false, 8, 0, 3, 0, 0},        {false, false, 8, 0, 2, 1, 0xFF0000},
      {false, false, 8, 3, 3, 1, 0xFF0000}, {false, true, 9, 0, 2, 1, 0x8000},
      {true, false, 8, 0, 2, 0, 0},         {true, true, 50, 0, 2, 1, 0x8000},
      {true, false, 50, 0, 2, 1, 0xC0C000}, {true, true, 50, 2, 3, 1, 0x8000},
  };
  for (const auto& c : cases) {
    CloseupRequest r = Request(c.selected);
    r.optimized = c.optimized;
    r.sewage = c.sewage;
    const CloseupDrawing d = Draw(r, {{0, 0}, {50, 20, c.side1, c.side2}, {100, 10}});
    const std::vector<std::string> circles = Described(d, PrimitiveKind::Circle);
    ASSERT_EQ(static_cast<int>(circles.size()), c.circles) << c.side1;
    if (c.circles == 1) {
      EXPECT_EQ(circles[0], "circle 4920 360 r 80 | " + draw::ColourText(c.colour) + " 2 solid");
    }
  }
  // Code 2 is a sewage valve: a water close-up draws nothing for it.
  EXPECT_TRUE(Draw(Request(), {{0, 0}, {50, 20, 2, 0}, {100, 10}}).symbols.empty());
}

TEST(CloseupGraph, TwoSidedSymbolsFortyTwipsEitherSideUpstreamFirst) {
  // The same two codes go through both fluids: water draws no symbol for 7 and 2, sewage draws
  // one, for side 2. It sits 40 right of the point, so its corner is at 40 - 82.5 = -42.5, and its
  // top is 595 up instead of the 400 of a water valve.
  const CloseupDrawing d = Draw(Request(3), {{0, 0}, {50, 20, 7, 2}, {100, 10}});
  CloseupRequest sewage = Request(3);
  sewage.sewage = true;
  const CloseupDrawing s = Draw(sewage, {{0, 0}, {50, 20, 7, 2}, {100, 10}});
  EXPECT_TRUE(d.symbols.empty());
  ASSERT_EQ(s.symbols.size(), 1U);
  EXPECT_EQ(s.symbols[0].side, 2);
  EXPECT_DOUBLE_EQ(s.symbols[0].left, 4920 - 42.5);
  EXPECT_DOUBLE_EQ(s.symbols[0].top, 360 - 595);

  const CloseupDrawing both = Draw(Request(2), {{0, 0}, {50, 20, 1, 1}, {100, 10}});
  ASSERT_EQ(both.symbols.size(), 2U);
  // Side 1 comes first, 40 left of the point: -40 - 82.5 = -122.5. Selecting the point highlights
  // both sides.
  EXPECT_DOUBLE_EQ(both.symbols[0].left, 4920 - 122.5);
  EXPECT_DOUBLE_EQ(both.symbols[1].left, 4920 - 42.5);
  EXPECT_TRUE(both.symbols[0].highlighted && both.symbols[1].highlighted);
}

TEST(CloseupGraph, ThePreviewShiftsTheTheoreticSelectedValveAlongTheSegmentOnItsSide) {
  const std::vector<Point> points = {{0, 0}, {50, 20, 1, 0}, {100, 10}};
  const struct {
    double shift;
    double left;  // the symbol's corner: x - 82.5
    double top;   // y - 400
  } cases[] = {
      // Downstream on the after-gradient -0.2: 51.5 x 74 + 1220, 4000 - 19.7 x 182 (halves to
      // even).
      {1.5, 5031 - 82.5, 415 - 400},
      // Upstream on the before-gradient 0.4.
      {-1.5, 4809 - 82.5, 469 - 400},
      {0, 4920 - 82.5, 360 - 400},
  };
  for (const auto& c : cases) {
    CloseupRequest r = Request(2);
    r.shift = c.shift;
    const CloseupDrawing d = Draw(r, points);
    ASSERT_EQ(d.symbols.size(), 1U);
    EXPECT_DOUBLE_EQ(d.symbols[0].left, c.left) << c.shift;
    EXPECT_DOUBLE_EQ(d.symbols[0].top, c.top) << c.shift;
    // The optimized close-up ignores the shift: the symbol stays at its point.
    r.optimized = true;
    EXPECT_DOUBLE_EQ(Draw(r, points).symbols[0].left, 4920 - 82.5) << c.shift;
  }
  // Distances in feet, levels in metres: the gradient is taken in metres, the shift in feet.
  CloseupRequest feet = Request(2);
  // The 50 ft segment is 15.24 m long and falls 10 m. A shift of 10 ft is 3.048 m, and times that
  // gradient it lowers the level by 2 m; mixing the units would put the valve off the pipe.
  feet.distanceFactor = 0.3048F;
  feet.shift = 10;
  const CloseupDrawing d = Draw(feet, points);
  EXPECT_FLOAT_EQ(d.afterGradient, -0.2F / 0.3048F);
  // 60 ft along, 20 - 2 m: x 1220 + 60 x 74, y 4000 - 18 x 182.
  EXPECT_DOUBLE_EQ(d.symbols[0].left, 5660 - 82.5);
  EXPECT_DOUBLE_EQ(d.symbols[0].top, 724 - 400);
}

TEST(CloseupGraph, ThePreviewStaysOnThePipePastTheNextPoint) {
  // The pipe bends at 50 m: beyond it the valve follows the next segment, not the one it left.
  const std::vector<Point> points = {{0, 0}, {40, 16, 1, 0}, {50, 20}, {100, 10}};
  // Going on with the 0.4 of the segment it left, the valve would be at level 24 at 60 m, above
  // the pipe. From the bend at level 20 the next segment falls by 0.2 a metre, which gives 18.
  const struct {
    double shift;
    double left;  // x - 82.5: 1220 + distance x 74
    double top;   // y - 400: 4000 - level x 182
  } cases[] = {
      {20, 5660 - 82.5, 724 - 400},    // 60 m, level 18
      {10, 4920 - 82.5, 360 - 400},    // onto the point at 50 m
      {-20, 2700 - 82.5, 2544 - 400},  // 20 m, level 8
  };
  for (const auto& c : cases) {
    CloseupRequest r = Request(2);
    r.last = 4;
    r.shift = c.shift;
    const CloseupDrawing d = Draw(r, points);
    ASSERT_EQ(d.symbols.size(), 1U);
    EXPECT_DOUBLE_EQ(d.symbols[0].left, c.left) << c.shift;
    EXPECT_DOUBLE_EQ(d.symbols[0].top, c.top) << c.shift;
  }
}

TEST(CloseupGraph, StaticGradelineOverTheHydraulicOneAndTheCaptions) {
  CloseupRequest r = Request();
  r.hydraulic = true;
  r.staticLine = true;
  r.roughness = 0.03F;
  r.flow = 0.1F;
  r.flowFactor = 0.001F;
  const CloseupDrawing d = Draw(r, {{0, 0}, {50, 20}, {100, 10}});
  const std::vector<std::string> lines = Described(d, PrimitiveKind::Line);
  // Three points make two segments for each gradeline, so the third line from the end still
  // belongs to the one drawn first, and the last line to the one drawn over it.
  EXPECT_NE(lines[lines.size() - 3].find("&HFF 1 dashed"), std::string::npos);
  EXPECT_NE(lines.back().find("&HFF00 2 solid"), std::string::npos);
  EXPECT_EQ(d.kValueCaption, "Absolute roughness: 0.03 mm");
  // The flow is divided by its factor, 0.1 / 0.001 = 100, and shown with three decimals. The blank
  // after the unit in the request does not reach the caption.
  EXPECT_EQ(d.flowCaption, "Flow rate: 100.000 l/s");
  // The gradelines widen the level range: 0 to 28.
  EXPECT_EQ(d.scales.LevelMax, 28);
}

}  // namespace
}  // namespace qkiro
