/*
 * Draws the pump curve, the system curves and the economic comparison into display lists, and
 * checks the primitives and the frame that comes with them. Helpers build a sample input, a test
 * changes what it is about, and fixed text metrics let coordinates be compared exactly. The frame
 * holds the plot's edges and scales in twips, and the readout functions use it to turn a position
 * back into values. When an axis cannot be scaled, the pump curve gives a notice, while the other
 * two graphs give an empty frame and draw a text.
 */
#include "core/graphs/curve_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/results/result_panels.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using draw::Describe;
using draw::LineStyle;
using draw::PictureId;
using draw::PrimitiveKind;

// Shared by the tests. The label positions expected below follow from its sizes, such as 80 twips
// for a character of Times New Roman 8.
const draw::FixedTextMetrics Metrics;

// Keeps the drawing order, so line i describes items[i] and a test can check what follows what.
std::vector<std::string> Lines(const draw::DisplayList& list) {
  std::vector<std::string> out;
  for (const draw::Primitive& p : list.items) out.push_back(Describe(p));
  return out;
}

// Compares whole descriptions: one different coordinate, colour or style makes the line count as
// absent. Where it stands in the list does not matter.
bool Has(const draw::DisplayList& list, const std::string& line) {
  const std::vector<std::string> all = Lines(list);
  return std::find(all.begin(), all.end(), line) != all.end();
}

// Flows 0 to 100, heads 50 down to 25, efficiencies up to 72 on an 8115 x 5175 picture.
PumpCurveInput Pump() {
  PumpCurveInput in;
  // The points are 1 to 6 and slot 0 is a filler. If the 0 in PumpHead[0] counted, the head axis
  // would start at 0 and not at 25.
  in.PumpFlow = {0, 0, 20, 40, 60, 80, 100};
  in.PumpHead = {0, 50, 48, 45, 40, 33, 25};
  in.PumpEfficiency = {0, 0, 40, 60, 70, 72, 65};
  in.width = 8115;
  in.height = 5175;
  return in;
}

TEST(PumpCurve, FrameAxesAndOrigins) {
  const PumpCurveResult r = DrawPumpCurve(Pump(), Metrics);
  ASSERT_TRUE(r.drawn());
  EXPECT_EQ(r.flow, (CurveAxis{10, 0, 10}));
  // Heads 25 to 50 give a tenth of 2.5 and so step 5. Five divisions make 25, below 50, so there
  // are six and the top line is at 55.
  EXPECT_EQ(r.head, (CurveAxis{5, 25, 6}));
  EXPECT_EQ(r.efficiency, (CurveAxis{20, 0, 6}));  // 72 % above 60
  const GraphFrame& f = r.frame.frame;
  EXPECT_EQ(f.GraphLeft, 800);
  EXPECT_EQ(f.GraphRight, 8115 - 1050);
  EXPECT_EQ(f.GraphBottom, 5175 - 470);
  EXPECT_EQ(f.GraphTop, 570);
  // Twips per unit: the plot's width or height over the axis span, not over the data. The width is
  // 7065 - 800 = 6265 for 10 x 10; the height is 4705 - 570 = 4135 for 6 x 5 of head and 6 x 20 of
  // efficiency.
  EXPECT_FLOAT_EQ(f.GraphScaleX, 6265.0F / 100);
  EXPECT_FLOAT_EQ(f.GraphScaleY, 4135.0F / 30);
  EXPECT_FLOAT_EQ(f.GraphScaleY2, 4135.0F / 120);
  EXPECT_EQ(r.frame.CurveOriginHead, 25);
}

TEST(PumpCurve, DrawingInOrder) {
  const PumpCurveResult r = DrawPumpCurve(Pump(), Metrics);
  const std::vector<std::string> lines = Lines(r.list);
  ASSERT_GE(lines.size(), 20U);
  EXPECT_EQ(r.list.items[0].kind, PrimitiveKind::Clear);
  // The first and the last grid lines, dashed grey.
  EXPECT_EQ(lines[1], "line 800 4485 7285 4485 | &HC0C0C0 1 dashed");
  // The grid lies 220 twips right of and above the frame's edges: 7065 + 220 = 7285 and 570 - 220
  // = 350.
  EXPECT_TRUE(Has(r.list, "line 7285 4705 7285 350 | &HC0C0C0 1 dashed"));
  // The second point's marker comes before the join that ends on it.
  const auto marker = std::find(lines.begin(), lines.end(), "picture 2198 1240 | PumpMarker");
  ASSERT_NE(marker, lines.end());
  // Flow 20 lies at 1020 + 20 x 62.65 = 2273 and head 48 at 4485 - 23 x 137.83 = 1315. The
  // marker's corner is 75 twips left of and above that point.
  EXPECT_EQ(*(marker + 1), "line 1020 1039 2273 1315 | &HFF0000 1 solid");
  // Labels, captions.
  EXPECT_TRUE(Has(r.list, "picture 11 2200 | CaptionHeadMetres"));
  EXPECT_TRUE(Has(r.list, "picture 7865 2300 | CaptionEfficiency"));
  bool caption = false;
  for (const draw::Primitive& p : r.list.items) {
    if (p.text == "Flow rate ( m³/h )")
      caption = p.pen.font.bold && p.x1 == 3633 && p.y1 == 4975;  // 800 + 3133 - 300
  }
  EXPECT_TRUE(caption);
  const auto text = [&](const std::string& t) {
    return std::any_of(r.list.items.begin(), r.list.items.end(),
                       [&](const draw::Primitive& p) { return p.text == t; });
  };
  // The flow labels have at least two digits, hence "00" at the origin. "55" is the top head line,
  // and "60 %" the third efficiency division of 20.
  EXPECT_TRUE(text("00"));
  EXPECT_TRUE(text("100"));
  EXPECT_TRUE(text("55"));
  EXPECT_TRUE(text("60 %"));
  EXPECT_EQ(r.list.pen.font.family, "Times New Roman");
}

TEST(PumpCurve, Failures) {
  // Replaces the flows and keeps the usual heads and efficiencies, so the flow axis is what fails
  // in the cases below.
  const auto flows = [](std::array<float, 7> f) {
    PumpCurveInput in = Pump();
    in.PumpFlow = f;
    return in;
  };
  const PumpCurveInput cases[] = {
      flows({0, 40, 40, 40, 40, 40, 40}),  // 40000 steps
      flows({0, 0, 0, 0, 0, 0, 0}),        // no division
      flows({0, 10, 8, 6, 4, 2, 0}),       // falling: no division
      flows({0, 100, 80, 60, 40, 20, 0}),  // falling, beyond 16 bits
      flows({0, 0, 1, 2, 3, 4, 2e8F}),     // no step
  };
  // The flow axis runs from the first point to the last without sorting, which is why falling
  // flows fail although their values would span a good range. Whatever stage fails, the user gets
  // the same notice.
  for (const PumpCurveInput& in : cases) {
    const PumpCurveResult r = DrawPumpCurve(in, Metrics);
    ASSERT_FALSE(r.drawn()) << in.PumpFlow[6];
    EXPECT_EQ(*r.failure, (Notice{"QUELLAIR KIRO PROGRAM",
                                  "Could not show the pump curve.  Please check the pump data !",
                                  NoticeIcon::Warning}));
  }
  // Six equal flows keep one division.
  EXPECT_TRUE(DrawPumpCurve(flows({0, 10, 10, 10, 10, 10, 10}), Metrics).drawn());
}

// The efficiency axis keeps the head's divisions, its labels on the head's grid lines, and takes
// the smallest step that brings the highest efficiency inside the top line.
TEST(PumpCurve, TheEfficiencyCurveStaysInsideTheFrame) {
  // Flows 0 to 1500 with heads 148 to 260 (seven head divisions); the others use the
  // usual pump's flows and heads (six).
  const PumpCurveInput narrow = Pump();
  PumpCurveInput wide = Pump();
  wide.PumpFlow = {0, 0, 300, 600, 900, 1200, 1500};
  wide.PumpHead = {0, 230, 224, 260, 198, 176, 148};
  const struct {
    const char* name;
    std::array<float, 7> efficiency;
    CurveAxis axis;
    // A reference to one of the two pumps above, which must outlive the table. The loop copies the
    // pump before it changes the efficiencies.
    const PumpCurveInput& pump;
  } cases[] = {
      {"peaked, with a zero", {0, 45, 66, 78, 82, 0, 70}, {20, 0, 7}, wide},  // 10 ends at 70
      {"peaked", {0, 0, 40, 60, 70, 72, 65}, {20, 0, 6}, narrow},
      {"rising", {0, 10, 30, 50, 70, 80, 95}, {20, 0, 6}, narrow},    // 10 from 10 ends at 70
      {"falling", {0, 90, 85, 70, 60, 50, 40}, {10, 40, 6}, narrow},  // 5 from 40 ends at 70
      {"rising, fits as it is", {0, 30, 45, 60, 70, 80, 90}, {10, 30, 6}, narrow},
      {"falling, fits as it is", {0, 55, 50, 45, 40, 36, 33}, {5, 25, 6}, narrow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PumpCurveInput in = c.pump;
    in.PumpEfficiency = c.efficiency;
    const PumpCurveResult r = DrawPumpCurve(in, Metrics);
    ASSERT_TRUE(r.drawn());
    EXPECT_EQ(r.efficiency, c.axis);
    const GraphFrame& f = r.frame.frame;
    // The curves are drawn with the same 220 twip shift as the grid, so the limits are the top and
    // bottom grid lines and not the frame's own edges.
    const double top = f.GraphTop - 220;
    const double bottom = f.GraphBottom - 220;
    std::vector<double> headLabels;
    std::vector<double> efficiencyLabels;
    std::string topLabel;
    int curve = 0;
    for (const draw::Primitive& p : r.list.items) {
      if (p.kind == PrimitiveKind::Line && p.pen.colour == draw::Green) {
        ++curve;
        for (const double y : {p.y1, p.y2}) {
          EXPECT_GE(y, top);
          EXPECT_LE(y, bottom);
        }
      }
      if (p.kind != PrimitiveKind::Text) continue;
      // Labels are told apart by their x alone: heads start at 300, efficiencies 350 twips right
      // of the plot.
      if (p.x1 == 300) headLabels.push_back(p.y1);
      if (p.x1 == f.GraphRight + 350) {
        efficiencyLabels.push_back(p.y1);
        // Overwritten by each efficiency label, so the last one drawn remains. This relies on the
        // labels being drawn from the origin up.
        topLabel = p.text;
      }
    }
    EXPECT_EQ(curve, 5);
    // Compares number and heights exactly, so that one set of grid lines serves both axes.
    EXPECT_EQ(efficiencyLabels, headLabels);
    // For the first case 0 + 7 x 20 gives "140 %".
    const float highest = c.axis.origin + static_cast<float>(c.axis.divisions) * c.axis.step;
    EXPECT_EQ(topLabel, text::GeneralText(highest) + " %");
  }
}

TEST(PumpCurve, Readout) {
  const PumpCurveResult r = DrawPumpCurve(Pump(), Metrics);
  const std::optional<PumpViewFrame> frame = r.frame;
  // Data area x 1020 to 7285, y 350 to 4485.
  const struct {
    double x;
    double y;
    PumpViewReadout shown;
  } cases[] = {
      {1020, 4485, {"0.00 m³/h", "25.00 m", "0.00 %"}},
      {7285, 350, {"100.00 m³/h", "55.00 m", "120.00 %"}},
      {1019, 4485, {"Out of range", "25.00 m", "0.00 %"}},
      {7286, 4485, {"Out of range", "25.00 m", "0.00 %"}},
      {2000, 349, {"Out of range", "Out of range", "Out of range"}},
      {2000, 4486, {"Out of range", "Out of range", "Out of range"}},
  };
  // The edges belong to the data area. An x outside it loses the flow alone, since head and
  // efficiency come from y; a y outside it loses the three values together.
  for (const auto& c : cases) EXPECT_EQ(ReadPumpView(frame, c.x, c.y, 0, 0), c.shown) << c.x;
  const PumpViewReadout none{"Out of range", "Out of range", "Out of range"};
  EXPECT_EQ(ReadPumpView(std::nullopt, 2000, 2000, 0, 0), none);
  PumpViewFrame zero = *frame;
  // A zero scale cannot be divided by. One such scale blanks the whole readout, although flow and
  // head could still be worked out.
  zero.frame.GraphScaleY2 = 0;
  EXPECT_EQ(ReadPumpView(zero, 2000, 2000, 0, 0), none);
}

DutyPoints Duty() {
  DutyPoints d;
  // Samples run from 1 to SystemCurveSampleCount, so the vectors have one element more and element
  // 0 stays unused.
  d.SystemCurveFlow.assign(SystemCurveSampleCount + 1, 0);
  d.SystemCurveHead.assign(SystemCurveSampleCount + 1, 0);
  d.SystemCurveFlowNoAir.assign(SystemCurveSampleCount + 1, 0);
  d.SystemCurveHeadNoAir.assign(SystemCurveSampleCount + 1, 0);
  for (int i = 1; i <= SystemCurveSampleCount; ++i) {
    // Dividing by the count less one makes the last sample exactly 100, so the samples cover the
    // same 40 to 100 m³/h as the pump in Curves(). The heads then run from 32 to 50 and, without
    // air, from 40 to 70.
    const float q = 40.0F + 60.0F * static_cast<float>(i - 1) / (SystemCurveSampleCount - 1);
    d.SystemCurveFlow[i] = q / 3600;  // m³/h into m³/s
    d.SystemCurveHead[i] = 20 + q * 0.3F;
    d.SystemCurveFlowNoAir[i] = q / 3600;
    d.SystemCurveHeadNoAir[i] = 20 + q * 0.5F;
  }
  return d;
}

SystemCurveInput Curves() {
  SystemCurveInput in;
  in.PumpFlow = {0, 40, 52, 64, 76, 88, 100};
  in.PumpHead = {0, 60, 58, 55, 50, 43, 35};
  // The same factor as in Duty(), needed because the pump's flows are in m³/h and the samples in
  // m³/s.
  in.PumpFlowFactor = 1.0F / 3600;
  in.width = 10095;
  in.height = 4830;
  return in;
}

TEST(SystemCurves, AxesFrameAndCurves) {
  const CurveGraphResult r = DrawSystemCurves(Curves(), Duty(), Metrics);
  ASSERT_TRUE(r.frame);
  EXPECT_EQ(r.flow, (CurveAxis{10, 40, 7}));  // labels 40.000 to 110.000
  // A tenth of 38 takes step 5, and 32 goes down to 30. Eight divisions make 40, below 70, so a
  // ninth is added.
  EXPECT_EQ(r.head, (CurveAxis{5, 30, 9}));   // 32 to 70 over points and samples
  EXPECT_EQ(r.frame->SystemCurveRight, 10095 - 1050);
  EXPECT_EQ(r.frame->CurveOriginFlow, 40);
  int blue = 0;
  int green = 0;
  int red = 0;
  for (const draw::Primitive& p : r.list.items) {
    // Leaves out the dashed grid lines, so that the colours count curve segments. Colours hold
    // blue in the high byte and red in the low one.
    if (p.kind != PrimitiveKind::Line || p.pen.style != LineStyle::Solid) continue;
    blue += p.pen.colour == 0xFF0000;
    green += p.pen.colour == 0x00FF00;
    red += p.pen.colour == 0x0000FF;
  }
  // Six pump points make five joins, and a sampled curve has one join fewer than samples.
  EXPECT_EQ(blue, 5);
  EXPECT_EQ(green, SystemCurveSampleCount - 1);
  EXPECT_EQ(red, SystemCurveSampleCount - 1);
  const auto text = [&](const std::string& t) {
    return std::any_of(r.list.items.begin(), r.list.items.end(),
                       [&](const draw::Primitive& p) { return p.text == t; });
  };
  EXPECT_TRUE(text("40.000"));
  EXPECT_TRUE(text("110.000"));
  EXPECT_TRUE(text("Pump and system curves"));
  EXPECT_TRUE(Has(r.list, "picture 11 1500 | CaptionHeadMetres"));
}

TEST(SystemCurves, AnAxisThatCannotBeScaledShowsOutOfRange) {
  SystemCurveInput falling = Curves();
  falling.PumpFlow = {0, 100, 88, 76, 64, 52, 40};
  const CurveGraphResult r = DrawSystemCurves(falling, Duty(), Metrics);
  EXPECT_FALSE(r.frame);
  // Two items mean that no grid, label or curve was left half drawn.
  ASSERT_EQ(r.list.items.size(), 2U);
  EXPECT_EQ(r.list.items[1].text, "Out of range");
  EXPECT_EQ(ReadCurveGraph(r.frame, 2000, 2000, 0, 0), (CurveReadout{OutOfRange, OutOfRange}));
}

EconomicGraphInput Economy() {
  EconomicGraphInput in;
  for (int row = 1; row <= 5; ++row) {
    for (int c = 1; c <= 4; ++c) {
      // Twenty values in equal steps, row by row, from 30000 at [1][1] to 380000 at [5][4]. Both
      // indices start at 1.
      in.PresentValue[row][c] =
          30000.0F + 350000.0F * static_cast<float>((row - 1) * 4 + c - 1) / 19;
    }
  }
  in.DiscountRate = 5;
  in.EscalationRate = 6;
  in.width = 8835;
  in.height = 4275;
  return in;
}

TEST(EconomicComparison, FrameLabelsCurvesAndCaption) {
  const EconomicGraphResult r = DrawEconomicComparison(Economy(), Metrics);
  ASSERT_TRUE(r.frame);
  EXPECT_EQ(r.value, (CurveAxis{50000, 0, 8}));
  // Five discount rates leave four gaps across the width of 7035, and eight divisions of 50000
  // make the 400000 in the last scale.
  EXPECT_EQ(*r.frame, (CostGraphFrame{1200, 570, 8235, 3805, 7035.0F / 4, 3235.0F / 400000}));
  const auto text = [&](const std::string& t) {
    return std::any_of(r.list.items.begin(), r.list.items.end(),
                       [&](const draw::Primitive& p) { return p.text == t; });
  };
  for (const char* t : {"0", "400000", "3.0", "7.0", "Discount rate (%)", "Economic comparison"}) {
    EXPECT_TRUE(text(t)) << t;
  }
  // The x labels centred by the width of "10.0" (4 characters of 80 twips).
  EXPECT_TRUE(Has(r.list, "text 1040 3855 | &H0 Times New Roman 8 | \"3.0\""));
  EXPECT_TRUE(Has(r.list, "picture 10 1200 | CaptionCostRand"));
  int dotted = 0;
  for (const draw::Primitive& p : r.list.items) dotted += p.pen.style == LineStyle::Dotted;
  // Two cases with four joins between the five rates.
  EXPECT_EQ(dotted, 8);  // cases 2 and 4
}

// The rates under the axis are those the run used, with the decimals they hold.
TEST(EconomicComparison, RateLabelsShowTheDecimalsOfTheRate) {
  EconomicGraphInput in = Economy();
  in.DiscountRate = 8.25F;
  const EconomicGraphResult r = DrawEconomicComparison(in, Metrics);
  for (const char* t : {"6.25", "7.25", "8.25", "9.25", "10.25"}) {
    EXPECT_TRUE(std::any_of(r.list.items.begin(), r.list.items.end(),
                            [&](const draw::Primitive& p) { return p.text == t; }))
        << t;
  }
  // 8.3 has no exact float, so 8.3 - 2 must still be shown as "6.3" without stray digits.
  in.DiscountRate = 8.3F;
  const EconomicGraphResult tenth = DrawEconomicComparison(in, Metrics);
  EXPECT_TRUE(std::any_of(tenth.list.items.begin(), tenth.list.items.end(),
                          [](const draw::Primitive& p) { return p.text == "6.3"; }));
}

// Present values from `low` to `high`, the rest at `low`, on the results window's picture.
EconomicGraphInput Spread(float low, float high) {
  EconomicGraphInput in = Economy();
  for (int row = 1; row <= 5; ++row) {
    for (int c = 1; c <= 4; ++c) in.PresentValue[row][c] = low;
  }
  // A single high value is enough to set the top of the axis.
  in.PresentValue[5][2] = high;
  return in;
}

struct ValueLabel {
  std::string text;
  double y = 0;
};

// The value labels, which alone stand at x 300, from the origin up.
std::vector<ValueLabel> ValueLabels(const draw::DisplayList& list) {
  std::vector<ValueLabel> out;
  for (const draw::Primitive& p : list.items) {
    if (p.kind == PrimitiveKind::Text && p.x1 == 300) out.push_back({p.text, p.y1});
  }
  return out;
}

// The plot is 3235 twips high and a label of Times New Roman 8 is 192 twips high: 35
// divisions of 92 twips take every 5th label (every 2nd would be 185 apart), 300 divisions of
// 10.8 twips every 20th. Ticks and grid lines stay at every division.
TEST(EconomicComparison, ValueLabelsKeepALabelsHeightApart) {
  struct Case {
    float low;
    float high;
    CurveAxis axis;
    std::vector<std::string> labels;
  };
  std::vector<std::string> every20th;
  // Twenty divisions of 100000000 lie between two labels, up to 30000000000 at division 300. That
  // is beyond 32 bits, hence long long.
  for (long long j = 0; j <= 15; ++j) every20th.push_back(std::to_string(j * 2000000000LL));
  const Case cases[] = {
      {10000, 250000, {50000, 0, 5}, {"0", "50000", "100000", "150000", "200000", "250000"}},
      {80000000,
       148000000,
       {2000000, 80000000, 35},
       {"80000000", "90000000", "100000000", "110000000", "120000000", "130000000", "140000000",
        "150000000"}},
      {10000000, 29980000000.0F, {100000000, 0, 300}, every20th},
  };
  const double labelHeight = Metrics.LineHeight({"Times New Roman", 8, false});
  for (const Case& c : cases) {
    const EconomicGraphResult r = DrawEconomicComparison(Spread(c.low, c.high), Metrics);
    ASSERT_TRUE(r.frame) << c.axis.divisions;
    EXPECT_EQ(r.value, c.axis);
    const std::vector<ValueLabel> labels = ValueLabels(r.list);
    std::vector<std::string> texts;
    for (const ValueLabel& l : labels) texts.push_back(l.text);
    EXPECT_EQ(texts, c.labels) << c.axis.divisions;
    ASSERT_FALSE(labels.empty());
    // A label's top is 85 twips above the line it names.
    EXPECT_EQ(labels.front().y, 3805 - 85) << "the origin keeps its label";
    EXPECT_EQ(labels.back().y, 570 - 85) << "the top division is a labelled one here";
    for (std::size_t k = 1; k < labels.size(); ++k) {
      EXPECT_GE(labels[k - 1].y - labels[k].y, labelHeight) << c.axis.divisions << " " << k;
    }
    // The labels end clear of the axis, which moves right of 1200 twips only for labels that
    // would reach it (eleven digits here).
    const int left = r.frame->CostGraphLeft;
    // Ten digits end at 300 + 800 = 1100 and leave the 60 twip gap before 1200. Eleven end at
    // 1180, so the axis moves to 1240. The last label is the longest, being the highest value.
    EXPECT_EQ(left, c.labels.back().size() > 10 ? 300 + 11 * 80 + 60 : 1200);
    for (const ValueLabel& l : labels) {
      EXPECT_LE(300 + Metrics.TextWidth(l.text, {"Times New Roman", 8, false}), left - 60)
          << l.text;
    }
    int ticks = 0;
    int gridLines = 0;
    for (const draw::Primitive& p : r.list.items) {
      if (p.kind != PrimitiveKind::Line) continue;
      // A tick is a level line of 40 twips starting at the axis. It is measured from `left`,
      // because the axis may have moved.
      ticks += p.x1 == left && p.x2 == left + 40 && p.y1 == p.y2;
      gridLines += p.pen.style == LineStyle::Dashed && p.x1 == left && p.x2 == 8235;
    }
    EXPECT_EQ(ticks, c.axis.divisions + 1) << c.axis.divisions;
    EXPECT_EQ(gridLines, c.axis.divisions + 1) << "every division and the top edge";
  }
}

TEST(EconomicComparison, NoDivisionShowsOutOfRange) {
  EconomicGraphInput zero = Economy();
  // With zeros throughout, 0 divisions are not below the maximum 0, so none is added and the axis
  // fails.
  zero.PresentValue = {};
  const EconomicGraphResult r = DrawEconomicComparison(zero, Metrics);
  EXPECT_FALSE(r.frame);
  EXPECT_EQ(r.list.items.back().text, "Out of range");
}

TEST(EconomicComparison, CaptionAndEscalationTexts) {
  // The first argument chooses cost (0) or income (1 and 2), the second rand (0) or dollar (1).
  // Currency 2 has no caption.
  EXPECT_EQ(EconomicCaption(0, 0), PictureId::CaptionCostRand);
  EXPECT_EQ(EconomicCaption(0, 1), PictureId::CaptionCostDollar);
  EXPECT_EQ(EconomicCaption(1, 0), PictureId::CaptionIncomeRand);
  EXPECT_EQ(EconomicCaption(2, 1), PictureId::CaptionIncomeDollar);
  EXPECT_EQ(EconomicCaption(0, 2), std::nullopt);
  // The second and fourth labels are two points above the given rate.
  EXPECT_EQ(EscalationRateLabels(6),
            (std::array<std::string, 4>{"(6.0 % escalation)", "(8.0 % escalation)",
                                        "(6.0 % escalation)", "(8.0 % escalation)"}));
}

}  // namespace
}  // namespace qkiro
