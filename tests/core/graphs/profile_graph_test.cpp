/*
 * Checks the profile graph from its axis arithmetic up to the finished display list. The first
 * tests take the step, origin, division and label-width functions alone; the later ones pass small
 * tables through DrawProfileGraph and compare the primitives by their text descriptions. A request
 * yields either a refusal or a drawing that carries the frame, scales, plotted points and
 * captions. The order of the primitives matters, because several tests take the first or last one
 * of a kind or compare whole sequences. Expected positions follow from the frame edges, the
 * 220-twip inset and the scales, so a change to one of these moves many of the numbers below.
 */
#include "core/graphs/profile_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/draw/text_metrics.h"
#include "support/core/missing_picture_metrics.h"

namespace qkiro {
namespace {

using draw::PictureId;
using draw::Primitive;
using draw::PrimitiveKind;

// --- The scales ------------------------------------------------------------------------

TEST(ProfileStep, TakesTheFirstStepOfTheSeriesAtOrAboveTheRawStep) {
  // The series starts at 0.001, which keeps the step above zero even for a range of 0, and ends at
  // 1000000, which larger raw steps get as well. A raw step that is itself in the series is kept:
  // 0.2 stays 0.2, while 0.0011 goes up to 0.002.
  const struct {
    float raw;
    float step;
  } cases[] = {{0.0F, 0.001F}, {0.0005F, 0.001F},  {0.001F, 0.001F}, {0.0011F, 0.002F},
               {0.2F, 0.2F},   {9.5F, 10},         {11, 20},         {13.5525F, 20},
               {940, 1000},    {1000000, 1000000}, {1e7F, 1000000}};
  for (const auto& c : cases) EXPECT_EQ(ProfileStep(c.raw), c.step) << c.raw;
}

TEST(AxisOrigin, PositiveMinimaRoundDownToTheGridNegativeOnesGoOneStepFurther) {
  // A positive minimum on the grid is its own origin, and 1176 with step 20 falls to 1160. A
  // negative one on the grid can move down a full step: -20 with step 2 gives -22. Yet -1 with
  // step 1 stays at -1, and -150 with step 100 just rounds down to -200.
  const struct {
    float minimum;
    float step;
    float origin;
  } cases[] = {
      {0, 100, 0},  {1000, 100, 1000}, {50000, 1, 50000}, {1200, 10, 1200},  {1176, 20, 1160},
      {40, 20, 40}, {20, 20, 20},      {5, 20, 0},        {-5, 1, -6},       {-20, 2, -22},
      {-4, 2, -6},  {-1, 1, -1},       {-0.5F, 1, -1},    {-150, 100, -200}, {100, 0.001F, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AxisOrigin(c.minimum, c.step), c.origin) << c.minimum << " step " << c.step;
  }
}

TEST(Divisions, TestTheAxisMaximumAndNeverComeToZero) {
  // The count depends on the origin as well as the span: 1000 from origin 0 gives 10 divisions of
  // 100, but 2000 from origin 1000 gives 11 for the same span. At least one division must result,
  // since the scales are derived from the axis range.
  const struct {
    float end;
    float origin;
    float step;
    int divisions;
  } distance[] = {
      {1000, 0, 100, 10},
      {2000, 1000, 100, 11},
      {50010, 50000, 1, 11},
      {9400, 0, 1000, 10},
      // A stretch from -150 to 850 would end its axis at 800: one more division.
      {850, -200, 100, 11},
      {0, 0, 0.001F, 1},
  };
  for (const auto& c : distance) {
    EXPECT_EQ(DistanceDivisions(c.end, c.origin, c.step), c.divisions) << c.end;
  }
  const struct {
    float maximum;
    float origin;
    float step;
    int divisions;
  } level[] = {
      {1300, 1200, 10, 11},     {95, 0, 10, 10},       {110, 0, 20, 6},   {5, -6, 1, 12},
      {-2, -22, 2, 10},         {100, 100, 0.001F, 1}, {0, 0, 0.001F, 1},  // 0 rounds to 0: one
      {1311.525F, 1160, 20, 9},
  };
  for (const auto& c : level) {
    EXPECT_EQ(LevelDivisions(c.maximum, c.origin, c.step), c.divisions) << c.maximum;
  }
}

TEST(TickLabelWidth, GrowsWithTheRoundedEndDistance) {
  // The width is the digit count of the rounded distance plus two. 999.4 rounds to 999 and gives 3
  // + 2 = 5, while 999.5 rounds to 1000 and gives 6.
  EXPECT_EQ(TickLabelWidth(999.4F), 5);
  EXPECT_EQ(TickLabelWidth(999.5F), 6);
  EXPECT_EQ(TickLabelWidth(12000), 7);
  EXPECT_EQ(TickLabelWidth(99999.5F), 8);
}

// --- Small tables ----------------------------------------------------------------------

struct Point {
  // One row of a test table. kind selects the control point symbol, side1 and side2 are the valve
  // codes on the two sides of the point, and value is the supply figure that turns the arrow of
  // kind 5.
  double distance;
  double level;
  std::int16_t kind = 0;
  std::int16_t side1 = 0;
  std::int16_t side2 = 0;
  float value = 0;
};

ProfileGraphData Data(const std::vector<Point>& points) {
  ProfileGraphData d;
  d.pointCount = static_cast<int>(points.size());
  // Each column starts with a filler entry because points are numbered from 1; pointCount leaves
  // that entry out. Dropping the filler from one column would shift it against the others.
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
    // The gradelines run 10 and 20 above the pipeline, so switching them on raises the level range
    // by a known amount.
    d.hydraulic.push_back(static_cast<float>(p.level + 10));
    d.staticLevel.push_back(static_cast<float>(p.level + 20));
    d.kind.push_back(p.kind);
    d.supplyValue.push_back(p.value);
    d.valveCode.push_back({p.side1, p.side2});
  }
  return d;
}

// Four points 0 to 1000 m, levels 0 to 100: steps 100 and 10, origins 0, ten divisions each.
std::vector<Point> Four() { return {{0, 0}, {300, 60}, {600, 100}, {1000, 40}}; }

ProfileGraphRequest Request(ProfileMember member) {
  ProfileGraphRequest r;
  r.member = member;
  r.width = 9000;
  r.height = 5000;
  // The view gets its stretch from the lists, and the indexes below select the whole of a
  // four-point table. A test with fewer points has to lower endIndex when the lists are read.
  r.fromLists = member == ProfileMember::View;
  r.beginIndex = 0;
  r.endIndex = 3;
  // The blanks around the unit are deliberate input: the flow caption is expected to end in "l/s"
  // with one blank before it.
  r.flowUnitText = " l/s ";
  return r;
}

ProfileGraphResult Draw(const ProfileGraphRequest& request, const std::vector<Point>& points) {
  static const draw::FixedTextMetrics metrics;
  return DrawProfileGraph(request, Data(points), metrics);
}

// Descriptions keep the drawing order, which the callers rely on when they take front() or back().
std::vector<std::string> Lines(const ProfileDrawing& d, PrimitiveKind kind) {
  std::vector<std::string> out;
  for (const Primitive& p : d.list.items) {
    if (p.kind == kind) out.push_back(draw::Describe(p));
  }
  return out;
}

// The whole description must match, so position, pen and text are checked together.
bool Has(const ProfileDrawing& d, const std::string& line) {
  return std::ranges::any_of(d.list.items,
                             [&](const Primitive& p) { return draw::Describe(p) == line; });
}

// --- Frames and refusals ---------------------------------------------------------------

TEST(ProfileGraph, FrameEdgesByMember) {
  const struct {
    ProfileMember member;
    int bottom;
    int top;
  } cases[] = {{ProfileMember::New, 4520, 580},
               {ProfileMember::Optimized, 4530, 570},
               {ProfileMember::View, 4530, 570}};
  for (const auto& c : cases) {
    const ProfileGraphResult r = Draw(Request(c.member), Four());
    ASSERT_TRUE(r.drawn());
    const GraphFrame& f = r.drawing.frame;
    EXPECT_EQ(f.GraphLeft, 800);
    EXPECT_EQ(f.GraphRight, 8400);
    EXPECT_EQ(f.GraphBottom, c.bottom);
    EXPECT_EQ(f.GraphTop, c.top);
    // The four points span 1000 m over 8400 - 800 = 7600 twips. Vertically the results graph of
    // New has 3940 twips for 100 m and the other two have 3960, which is why the same level lies
    // at slightly different heights.
    EXPECT_FLOAT_EQ(f.GraphScaleX, 7600.0F / 1000);
    EXPECT_FLOAT_EQ(f.GraphScaleY, static_cast<float>(c.bottom - c.top) / 100);
    EXPECT_EQ(f.GraphOriginX, 0);
    EXPECT_EQ(f.GraphOriginY, 0);
    EXPECT_EQ(r.drawing.scales.DivisionsX, 10);
    EXPECT_EQ(r.drawing.scales.DivisionsY, 10);
  }
}

TEST(ProfileGraph, RefusesAListWithoutSelectionAndSelectsTheWholeLine) {
  ProfileGraphRequest request = Request(ProfileMember::New);
  request.fromLists = true;
  // An index of -1 means nothing is selected in that list. The refusal then proposes entries 0 and
  // 3, the first and last of the four points.
  request.endIndex = -1;
  const ProfileGraphResult r = Draw(request, Four());
  ASSERT_FALSE(r.drawn());
  EXPECT_EQ(r.refusal->notice, (Notice{"QUELLAIR ERROR !", "Select distance values from the list !",
                                       NoticeIcon::Warning}));
  EXPECT_EQ(r.refusal->lists, (std::array<int, 2>{0, 3}));
}

TEST(ProfileGraph, RefusesABeginNotBeforeTheEndAndLeavesTheLists) {
  // Equal indexes are refused as well as reversed ones, since a stretch needs two different
  // points.
  for (const auto& [begin, end] : {std::pair{2, 2}, std::pair{3, 1}}) {
    ProfileGraphRequest request = Request(ProfileMember::View);
    request.beginIndex = begin;
    request.endIndex = end;
    const ProfileGraphResult r = Draw(request, Four());
    ASSERT_FALSE(r.drawn());
    EXPECT_EQ(r.refusal->notice.text, "The begin distance should be less than the end distance !");
    EXPECT_FALSE(r.refusal->lists.has_value());
  }
}

TEST(ProfileGraph, TheWholeLineIgnoresTheLists) {
  ProfileGraphRequest request = Request(ProfileMember::New);
  // These indexes would be refused if the lists were read, so a drawing proves that they are
  // ignored.
  request.beginIndex = 3;
  request.endIndex = -1;
  const ProfileGraphResult r = Draw(request, Four());
  ASSERT_TRUE(r.drawn());
  EXPECT_EQ(r.drawing.scales.FirstPoint, 1);
  EXPECT_EQ(r.drawing.scales.LastPoint, 4);
  EXPECT_TRUE(r.drawing.printImage);
}

TEST(ProfileGraph, TheListsStretchKeepsThePrintImage) {
  ProfileGraphRequest request = Request(ProfileMember::New);
  request.fromLists = true;
  // List entries 1 and 2 are points 2 and 3, from 300 to 600 m. The plotted points keep their
  // table numbers, so the first one has index 2 and not 1.
  request.beginIndex = 1;
  request.endIndex = 2;
  const ProfileGraphResult r = Draw(request, Four());
  ASSERT_TRUE(r.drawn());
  EXPECT_FALSE(r.drawing.printImage);
  EXPECT_EQ(r.drawing.scales.DistanceBegin, 300);
  EXPECT_EQ(r.drawing.frame.GraphOriginX, 300);
  EXPECT_EQ(r.drawing.frame.GraphOriginY, 60);  // levels 60 to 100, step 5
  ASSERT_EQ(r.drawing.plotted.size(), 2U);
  EXPECT_EQ(r.drawing.plotted[0].index, 2);
  EXPECT_FALSE(Draw(Request(ProfileMember::View), Four()).drawing.printImage);
}

TEST(ProfileGraph, AFlatLineAtZeroStillHasFiniteScales) {
  // Both ranges are zero here. The smallest step and the minimum of one division keep the axis
  // length above zero, so the division for the scales stays finite.
  const ProfileGraphResult r = Draw(Request(ProfileMember::New), {{0, 0}, {0, 0}});
  ASSERT_TRUE(r.drawn());
  EXPECT_EQ(r.drawing.scales.DivisionsX, 1);
  EXPECT_EQ(r.drawing.scales.DivisionsY, 1);
  EXPECT_TRUE(std::isfinite(r.drawing.frame.GraphScaleX));
  EXPECT_TRUE(std::isfinite(r.drawing.frame.GraphScaleY));
}

// --- Layers ----------------------------------------------------------------------------

TEST(ProfileGraph, LayersInOrderSymbolsGridPipelineAxesValvesGradelines) {
  std::vector<Point> points = Four();
  points[1].kind = 1;
  points[2].side1 = 1;
  ProfileGraphRequest request = Request(ProfileMember::New);
  request.hydraulic = true;
  request.staticLine = true;
  const ProfileGraphResult r = Draw(request, points);
  ASSERT_TRUE(r.drawn());
  // The layer of each primitive, by what it is.
  std::vector<int> layers;
  // Primitives are sorted by pen colour and picture; those that fit no layer, such as the caption
  // pictures, keep 0 and are skipped. Runs of one layer collapse to one entry, so drawing
  // something of an earlier layer too late would add an entry and fail the comparison.
  for (const Primitive& p : r.drawing.list.items) {
    int layer = 0;
    if (p.kind == PrimitiveKind::Picture && p.picture == PictureId::SymbolWater1) layer = 1;
    // The later checks override the earlier ones. The valve at point 3 also adds riser lines,
    // which share the pipeline's colour and so count as layer 3.
    if (p.kind == PrimitiveKind::Line && p.pen.colour == 0x404040) layer = 2;
    if (p.kind == PrimitiveKind::Line && p.pen.colour == 0xFF0000) layer = 3;
    if (p.pen.colour == 0 && p.kind != PrimitiveKind::Picture) layer = 4;
    if (p.kind == PrimitiveKind::Picture && p.picture == PictureId::ValveWater) layer = 5;
    if (p.pen.colour == 255) layer = 6;
    if (p.pen.colour == 0xFF00) layer = 7;
    if (layer != 0 && (layers.empty() || layers.back() != layer)) layers.push_back(layer);
  }
  EXPECT_EQ(layers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(ProfileGraph, GridIsDashedInTheMembersGreyAndAxesSolidBlack) {
  const ProfileGraphResult view = Draw(Request(ProfileMember::View), Four());
  // The grid starts at the axis but ends at the far edge of the data area: 8400 + 220 = 8620
  // across and 570 - 220 = 350 up.
  EXPECT_TRUE(Has(view.drawing, "line 800 4310 8620 4310 | &H808080 1 dashed"));
  EXPECT_TRUE(Has(view.drawing, "line 1020 4530 1020 350 | &H808080 1 dashed"));
  EXPECT_TRUE(Has(view.drawing, "line 800 350 800 4530 | &H0 1 solid"));
  EXPECT_TRUE(Has(view.drawing, "line 800 4530 8620 4530 | &H0 1 solid"));
  const ProfileGraphResult results = Draw(Request(ProfileMember::New), Four());
  EXPECT_TRUE(Has(results.drawing, "line 800 4300 8620 4300 | &H404040 1 dashed"));
  // Ten divisions need eleven lines in each direction, hence 22.
  EXPECT_EQ(std::ranges::count_if(results.drawing.list.items,
                                  [](const Primitive& p) { return p.pen.colour == 0x404040; }),
            22);
}

TEST(ProfileGraph, LabelsStartAtThreeHundredAndDistanceLabelsAreCentredOnTheFullText) {
  // 0 to 5 m: distance step 0.5 (".5"); levels 10 to 12: step 0.2, one decimal.
  const ProfileGraphResult r = Draw(Request(ProfileMember::New), {{0, 10}, {2, 12}, {5, 11}});
  ASSERT_TRUE(r.drawn());
  // Level labels sit 85 twips above their grid line: 4300 - 85 = 4215. The origin of 10 leads to
  // eleven divisions, so the next label is 3940 / 11, about 358 twips, higher.
  EXPECT_TRUE(Has(r.drawing, "text 300 4215 | &H0 MS Sans Serif 8 | \"10.0\""));
  EXPECT_TRUE(Has(r.drawing, "text 300 3857 | &H0 MS Sans Serif 8 | \"10.2\""));
  // ".5" at x 1020 + 760 is 160 twips wide under the fixed metrics.
  EXPECT_TRUE(Has(r.drawing, "text 1700 4570 | &H0 MS Sans Serif 8 | \".5\""));
  // One character is 80 twips wide, so "0" starts 40 twips left of 1020.
  EXPECT_TRUE(Has(r.drawing, "text 980 4570 | &H0 MS Sans Serif 8 | \"0\""));
  EXPECT_TRUE(Has(r.drawing, "line 1020 4520 1020 4480 | &H0 1 solid"));
  EXPECT_TRUE(Has(r.drawing, "line 800 4300 840 4300 | &H0 1 solid"));
  EXPECT_TRUE(
      Has(r.drawing, "text 4300 4790 | &H0 MS Sans Serif 8 bold | \"Accumulated length ( m )\""));
  EXPECT_TRUE(Has(r.drawing, "picture 10 1950 | CaptionMetres"));
  EXPECT_TRUE(Has(r.drawing, "picture 11 2400 | CaptionElevation"));
}

TEST(ProfileGraph, DistanceLabelsAreCutToTheTickLabelWidthWithTheLeadingBlank) {
  // 2000.5 to 3000.5: step 100, origin 2000; labels 2000 .. 3100; width 6 keeps 5 digits.
  ProfileGraphRequest request = Request(ProfileMember::New);
  const ProfileGraphResult r = Draw(request, {{2000.5, 0}, {3000.5, 10}});
  ASSERT_TRUE(r.drawn());
  // The end distance rounds to 3001, four digits, plus two. The label is centred without its
  // leading blank: "2000" is 320 twips wide and starts at 1020 - 160 = 860.
  EXPECT_EQ(r.drawing.scales.TickLabelWidth, 6);
  EXPECT_TRUE(Has(r.drawing, "text 860 4570 | &H0 MS Sans Serif 8 | \"2000\""));
}

TEST(ProfileGraph, LevelCaptionPicturesFollowTheUnitAndMember) {
  const struct {
    ProfileMember member;
    std::int16_t unit;
    std::string line;
  } cases[] = {{ProfileMember::New, 2, "picture 10 1880 | CaptionFeet"},
               {ProfileMember::Optimized, 2, "picture 10 1870 | CaptionFeet"},
               {ProfileMember::View, 2, "picture 10 1970 | CaptionFeet"},
               {ProfileMember::View, 4, "picture 10 1770 | CaptionMiles"}};
  for (const auto& c : cases) {
    ProfileGraphRequest request = Request(c.member);
    request.levelUnit = c.unit;
    request.distanceUnit = 3;
    const ProfileGraphResult r = Draw(request, Four());
    EXPECT_TRUE(Has(r.drawing, c.line)) << c.line;
    // The distance caption is the last text drawn, so back() finds it. The level and distance
    // units are chosen independently.
    EXPECT_EQ(Lines(r.drawing, PrimitiveKind::Text).back().ends_with("( yards )\""), true);
  }
  ProfileGraphRequest outside = Request(ProfileMember::New);
  // A level unit outside the list drops every caption picture, the elevation one included.
  outside.levelUnit = 7;
  EXPECT_TRUE(Lines(Draw(outside, Four()).drawing, PrimitiveKind::Picture).empty());
}

TEST(ProfileGraph, ControlPointSymbolsByKindMemberAndPointNumber) {
  // Points at x 1020, 3300, 5580, 8620 and y 4300, 1936, 360, 2724 in the results graphs.
  std::vector<Point> points = Four();
  points[0].kind = 6;  // reservoir at point 1: on the left
  points[1].kind = 2;  // isolating
  points[2].kind = 5;  // supply of 0: upward arrow
  points[3].kind = 6;  // reservoir elsewhere: on the right
  const ProfileGraphResult results = Draw(Request(ProfileMember::New), points);
  EXPECT_EQ(Lines(results.drawing, PrimitiveKind::Picture).front(),
            "picture 780 4060 | SymbolWater6");
  // The valve picture is centred on the point in the results graph: 3300 - 90 across and 1936 -
  // 97.5 down. The supply arrow is centred across but has its top at the point's height.
  EXPECT_TRUE(Has(results.drawing, "picture 3210 1838.5 | SymbolWater2"));
  EXPECT_TRUE(Has(results.drawing, "picture 5497.5 360 | SymbolWater8"));
  EXPECT_TRUE(Has(results.drawing, "picture 8620 2484 | SymbolWater6"));
  // The view hangs the isolating valve from the point and its holders are 30 twips larger.
  ProfileGraphRequest view = Request(ProfileMember::View);
  view.sewage = true;
  points[2].value = -10;  // demand: downward arrow
  const ProfileGraphResult v = Draw(view, points);
  // The larger holder moves the left-hand reservoir by its full size of 270 twips: 1020 - 270 =
  // 750 and 4310 - 270 = 4040. Centred symbols move left by just half of the extra 30, from 3210
  // to 3195.
  EXPECT_TRUE(Has(v.drawing, "picture 750 4040 | SymbolSewage6"));
  EXPECT_TRUE(Has(v.drawing, "picture 3195 1934 | SymbolSewage2"));
  EXPECT_TRUE(Has(v.drawing, "picture 5482.5 350 | SymbolSewage5"));
}

TEST(ProfileGraph, PipelineRisersAndThePenAfterADoubleRiser) {
  std::vector<Point> points = Four();
  points[1].side2 = 3;                    // single valve
  points[2].side1 = points[2].side2 = 1;  // both sides
  const ProfileGraphResult r = Draw(Request(ProfileMember::New), points);
  const std::vector<std::string> blue = [&] {
    std::vector<std::string> out;
    for (const Primitive& p : r.drawing.list.items) {
      if (p.kind == PrimitiveKind::Line && p.pen.colour == 0xFF0000) out.push_back(Describe(p));
    }
    return out;
  }();
  // A single riser goes up 70 twips and back to the point. A double one visits x 5540 and 5620, 40
  // twips to each side, and leaves the pen at 5620, so the next pipe section starts there and not
  // at the point's own 5580.
  const std::vector<std::string> expected = {
      "line 1020 4300 3300 1936 | &HFF0000 1 solid", "line 3300 1936 3300 1866 | &HFF0000 1 solid",
      "line 3300 1866 3300 1936 | &HFF0000 1 solid", "line 3300 1936 5580 360 | &HFF0000 1 solid",
      "line 5580 360 5540 290 | &HFF0000 1 solid",   "line 5540 290 5540 360 | &HFF0000 1 solid",
      "line 5540 360 5620 290 | &HFF0000 1 solid",   "line 5620 290 5620 360 | &HFF0000 1 solid",
      "line 5620 360 8620 2724 | &HFF0000 1 solid",
  };
  EXPECT_EQ(blue, expected);
  // The view draws no risers.
  EXPECT_EQ(std::ranges::count_if(Draw(Request(ProfileMember::View), points).drawing.list.items,
                                  [](const Primitive& p) { return p.pen.colour == 0xFF0000; }),
            3);
}

TEST(ProfileGraph, ValveSymbolsByCodeListAndFluid) {
  const struct {
    ProfileMember member;
    bool sewage;
    std::int16_t side1;
    std::int16_t side2;
    // Expected symbols in drawing order. A picture stands on the riser's top: water valves are 330
    // twips high, so 1936 - 70 - 330 = 1536, and the sewage one is 525 high, which gives 1341.
    // With valves on both sides the pictures move 40 twips left and right.
    std::vector<std::string> symbols;
  } cases[] = {
      {ProfileMember::New, false, 0, 3, {"picture 3217.5 1536 | ValveWaterSpecial"}},
      {ProfileMember::New, true, 2, 0, {"picture 3217.5 1341 | ValveSewage"}},
      {ProfileMember::New,
       false,
       1,
       1,
       {"picture 3177.5 1536 | ValveWater", "picture 3257.5 1536 | ValveWater"}},
      {ProfileMember::New,
       false,
       8,
       8,
       {"circle 3300 1936 r 30 | &HFF0000 2 solid", "circle 3300 1936 r 50 | &HFF0000 2 solid"}},
      {ProfileMember::Optimized,
       false,
       8,
       8,
       {"circle 3300 1934 r 50 | &HFF0000 2 solid", "circle 3300 1934 r 50 | &HFF0000 2 solid"}},
      {ProfileMember::New, true, 9, 0, {"circle 3300 1936 r 40 | &H8000 2 solid"}},
      {ProfileMember::Optimized, true, 0, 9, {"circle 3300 1934 r 50 | &H8000 2 solid"}},
      {ProfileMember::Optimized,
       false,
       1,
       50,
       {"picture 3177.5 1534 | ValveWater", "circle 3280 1889 r 40 | &HC0C000 2 solid"}},
      // A code of the other fluid, and 50 in the theoretic graph: the riser alone.
      {ProfileMember::New, false, 2, 0, {}},
      {ProfileMember::New, false, 0, 50, {}},
  };
  for (const auto& c : cases) {
    std::vector<Point> points = Four();
    points[1].side1 = c.side1;
    points[1].side2 = c.side2;
    ProfileGraphRequest request = Request(c.member);
    request.sewage = c.sewage;
    const ProfileDrawing d = Draw(request, points).drawing;
    std::vector<std::string> symbols;
    bool afterAxes = false;
    for (const Primitive& p : d.list.items) {
      // The first text marks the start of the axes, so symbols drawn before it are left out. The x
      // limit then removes the level caption pictures, which stand at x 10 and 11. Risers are
      // lines and are not collected.
      if (p.kind == PrimitiveKind::Text) afterAxes = true;
      if (!afterAxes) continue;
      if (p.kind == PrimitiveKind::Circle || (p.kind == PrimitiveKind::Picture && p.x1 > 1000)) {
        symbols.push_back(Describe(p));
      }
    }
    EXPECT_EQ(symbols, c.symbols) << c.side1 << " " << c.side2;
  }
}

TEST(ProfileGraph, PlottedPointsOfTheStretchAndTheirStore) {
  const ProfileGraphResult r = Draw(Request(ProfileMember::Optimized), Four());
  ASSERT_EQ(r.drawing.plotted.size(), 4U);
  EXPECT_EQ(r.drawing.plotted[3].x, 8620);
  EXPECT_EQ(r.drawing.plotted[3].y, 2726);  // 4310 - 40 x 39.6
  PointArray<float> x{};
  PointArray<float> y{};
  // A marker behind the last plotted point. Storing four points fills slots 1 to 4 and must leave
  // the rest of the array alone, so plotted[3] appears as y[4] and slot 5 keeps 77.
  x[5] = 77;
  StorePlottedPoints(r.drawing, x, y);
  EXPECT_EQ(x[1], 1020);
  EXPECT_EQ(y[4], 2726);
  EXPECT_EQ(x[5], 77);
  // The view records no plotted points, so there is nothing to store from it.
  EXPECT_TRUE(Draw(Request(ProfileMember::View), Four()).drawing.plotted.empty());
}

// The roughness caption gives the roughness as its box shows it.
TEST(ProfileGraph, TheRoughnessCaptionReadsAsItsBox) {
  const struct {
    float roughness;
    std::int16_t unit;
    const char* caption;
  } cases[] = {{1234.5678F, 0, "Absolute roughness: 1234.5677 mm"},
               {23999.999F, 1, "Absolute roughness: 23999.998''"},
               {0.1F, 0, "Absolute roughness: 0.1 mm"}};
  for (const auto& c : cases) {
    EXPECT_EQ(HydraulicCaptions(c.roughness, c.unit, 1, 1, "m³/s").kValue, c.caption);
  }
}

TEST(ProfileGraph, GradelinesAndTheirCaptionsByMember) {
  ProfileGraphRequest request = Request(ProfileMember::New);
  request.hydraulic = true;
  request.staticLine = true;
  request.roughness = 0.0012F;
  request.roughnessUnit = 1;
  request.flow = 0.15F;
  // The flow is divided by the factor before display: 0.15 / 0.001 = 150.
  request.flowFactor = 0.001F;
  ProfileGraphResult r = Draw(request, Four());
  EXPECT_EQ(r.drawing.kValueCaption, "Absolute roughness: 0.0012''");
  EXPECT_EQ(r.drawing.flowCaption, "Flow rate: 150.000 l/s");
  // Levels 0 to 120 with the gradelines: step 20, six divisions, 32.83 twips a metre.
  EXPECT_EQ(r.drawing.scales.DivisionsY, 6);
  EXPECT_TRUE(Has(r.drawing, "line 1020 3972 3300 2002 | &HFF 1 dashed"));
  // The static line is drawn last. It ends at level 40 + 20 = 60, half of the 120 m axis: 4300 -
  // 1970 = 2330.
  EXPECT_EQ(Lines(r.drawing, PrimitiveKind::Line).back(),
            "line 5580 360 8620 2330 | &HFF00 2 solid");

  request.hydraulic = false;
  r = Draw(request, Four());
  // An empty string is a caption that is set but blank; an optional without a value would not
  // compare equal to it.
  EXPECT_EQ(r.drawing.kValueCaption, "");
  EXPECT_EQ(r.drawing.flowCaption, "");

  ProfileGraphRequest view = Request(ProfileMember::View);
  view.staticLine = true;
  r = Draw(view, Four());
  EXPECT_EQ(r.drawing.kValueCaption, "");
  // The view blanks the roughness caption but leaves the flow caption without a value, and its
  // static line is one unit thinner than in the results graphs.
  EXPECT_FALSE(r.drawing.flowCaption.has_value());
  EXPECT_TRUE(Lines(r.drawing, PrimitiveKind::Line).back().ends_with("&HFF00 1 solid"));
  view.hydraulic = true;
  view.roughness = 0.03F;
  r = Draw(view, Four());
  EXPECT_EQ(r.drawing.kValueCaption, "Absolute roughness: 0.03 mm");
}

TEST(ProfileGraph, AfterAFailureTheResultsGraphsGoOnAndTheViewStops) {
  std::vector<Point> points = Four();
  points[1].kind = 1;  // its picture is missing
  // These metrics lack just the picture that point 2 needs, so the failure comes in the symbol
  // layer, before the grid.
  const testing::MissingPictureMetrics metrics(PictureId::SymbolWater1);
  ProfileGraphRequest request = Request(ProfileMember::New);
  request.hydraulic = true;
  ProfileGraphResult r = DrawProfileGraph(request, Data(points), metrics);
  // The drawing still counts as completed: the grid follows the failed symbol and the captions are
  // filled in.
  EXPECT_TRUE(r.drawing.completed);
  EXPECT_EQ(r.drawing.flowCaption, "Flow rate: 0.000 l/s");
  EXPECT_TRUE(Has(r.drawing, "line 800 4300 8620 4300 | &H404040 1 dashed"));

  request.member = ProfileMember::View;
  request.beginIndex = 0;
  request.endIndex = 3;
  r = DrawProfileGraph(request, Data(points), metrics);
  EXPECT_FALSE(r.drawing.completed);
  // Stopping early means the captions are not set at all, which differs from being set to an empty
  // string.
  EXPECT_FALSE(r.drawing.kValueCaption.has_value());
  EXPECT_FALSE(r.drawing.flowCaption.has_value());
  EXPECT_EQ(r.drawing.list.items.size(), 1U);  // the cleared picture only
}

TEST(AxisOrigin, ValuesFarBeyondTheGridStillEnd) {
  // Floats of this size lie much further apart than the step: near 1e30, adding or subtracting
  // 1000000 changes nothing. A search moving one step at a time would never arrive, so these
  // values check that the calculation ends, and that it does not overflow near the float limit.
  for (const float minimum : {-3e38F, -1e30F, 1e30F, 3e38F}) {
    EXPECT_TRUE(std::isfinite(AxisOrigin(minimum, 1000000))) << minimum;
  }
  // A drawing of such levels ends with finite scales.
  ProfileGraphRequest request = Request(ProfileMember::View);
  request.endIndex = 1;
  const ProfileGraphResult r = Draw(request, {{0, -1e30}, {10, 1e30}});
  ASSERT_TRUE(r.drawn());
  EXPECT_TRUE(std::isfinite(r.drawing.frame.GraphScaleY));
}

}  // namespace
}  // namespace qkiro
