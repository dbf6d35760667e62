/*
 * Checks how a data range becomes a graph axis of step, origin and divisions, and how the labels
 * along it are written. The first three tests take the stages in the order the whole rule needs
 * them: the step comes from a table, the origin from the minimum and the step, the divisions from
 * the maximum and both. Later tests join the stages, then repeat them with the number of divisions
 * fixed beforehand, and end with the label texts. A stage without an answer gives an empty
 * optional, which the whole rule passes on.
 */
#include "core/graphs/curve_axis.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

// Zero and negative values take the smallest step, so an empty or falling range fails later, if at
// all. A band's step need not be its upper end: 5000000 takes 2000000 in two of the tables.
TEST(CurveAxis, StepBandsAreClosedAboveAndEndWithTheirTable) {
  const struct {
    float raw;
    const AxisTable* table;
    std::optional<float> step;
  } cases[] = {
      {0.0F, &FlowHeadTable, 0.001F},
      {-5.0F, &FlowHeadTable, 0.001F},
      {0.0005F, &FlowHeadTable, 0.001F},
      {0.5F, &FlowHeadTable, 0.5F},
      {0.5001F, &FlowHeadTable, 1.0F},
      {2.0F, &FlowHeadTable, 2.0F},
      {2.01F, &FlowHeadTable, 5.0F},
      {1000000.0F, &FlowHeadTable, 1000000.0F},
      {1000001.0F, &FlowHeadTable, std::nullopt},
      {100.0F, &EfficiencyTable, 100.0F},
      {101.0F, &EfficiencyTable, std::nullopt},
      {5000000.0F, &SystemHeadTable, 2000000.0F},
      {10000001.0F, &SystemHeadTable, std::nullopt},
      {5000000.0F, &CostTable, 2000000.0F},
      {20000000.0F, &CostTable, 100000000.0F},
  };
  for (const auto& c : cases) EXPECT_EQ(CurveStep(c.raw, *c.table), c.step) << c.raw;
}

TEST(CurveAxis, Origins) {
  const struct {
    float minimum;
    float step;
    OriginRule rule;
    std::optional<float> origin;
  } cases[] = {
      {0, 5, OriginRule::OneStep, 0.0F},
      {33, 5, OriginRule::OneStep, 30.0F},   // 33 / 5 gives 7, 35 is above 33
      {33, 5, OriginRule::TwoSteps, 25.0F},  // the efficiency axis: two steps down
      {37, 5, OriginRule::TwoSteps, 35.0F},  // 37 / 5 gives 7, 35 is not above 37
      {5, 5, OriginRule::OneStep, 5.0F},     // a minimum equal to the step
      {3, 5, OriginRule::OneStep, 0.0F},     // below the step
      {-12, 5, OriginRule::OneStep, -15.0F},
      {-15, 5, OriginRule::OneStep, -20.0F},  // an exact multiple goes one further
      {-5, 5, OriginRule::OneStep, -5.0F},
      {-3, 5, OriginRule::OneStep, -5.0F},
      {-60, 5, OriginRule::OneStep, 0.0F},  // no k up to 10 reaches it
      {10, 0.001F, OriginRule::OneStep, 10.0F},
      {40, 0.001F, OriginRule::OneStep, std::nullopt},  // 40000 steps: beyond 16 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurveOrigin(c.minimum, c.step, c.rule), c.origin) << c.minimum << " " << c.step;
  }
}

// The arguments are maximum, origin and step. The rounded count gets one more division when count
// times step is below the maximum. The origin has no part in that comparison, so 40 to 100 by 10
// gets 7 divisions and a top line at 110.
TEST(CurveAxis, DivisionsAreComparedWithTheMaximumItself) {
  EXPECT_EQ(CurveDivisions(100, 0, 10), 10);
  EXPECT_EQ(CurveDivisions(100, 40, 10), 7);  // 6 x 10 is below 100
  EXPECT_EQ(CurveDivisions(75, 20, 10), 7);   // 5.5 gives 6 (halves to even), 60 < 75
  EXPECT_EQ(CurveDivisions(36, -15, 5), 10);  // 50 is not below 36
  EXPECT_EQ(CurveDivisions(0, 10, 0.001F), -9999);
  EXPECT_EQ(CurveDivisions(100, 0, 0.001F), std::nullopt);
}

TEST(CurveAxis, WholeRule) {
  EXPECT_EQ(ScaleCurveAxis(0, 100, FlowHeadTable), (CurveAxis{10, 0, 10}));
  // A tenth of the range, 2.5, takes step 5. The minimum 25 is a whole 5 steps and becomes the
  // origin; 5 divisions make 25, which is below 50, so a sixth is added.
  EXPECT_EQ(ScaleCurveAxis(25, 50, FlowHeadTable), (CurveAxis{5, 25, 6}));
  EXPECT_EQ(ScaleCurveAxis(1000, 6000, FlowHeadTable), (CurveAxis{500, 1000, 11}));
  EXPECT_EQ(ScaleCurveAxis(10, 10, FlowHeadTable), (CurveAxis{0.001F, 10, 1}));
  EXPECT_EQ(ScaleCurveAxis(30000, 380000, CostTable), (CurveAxis{50000, 0, 8}));
  EXPECT_EQ(ScaleCurveAxis(1234000, 2345000, CostTable), (CurveAxis{200000, 1200000, 7}));
  EXPECT_EQ(ScaleCurveAxis(1000000, 51000000, CostTable), (CurveAxis{2000000, 0, 26}));
  EXPECT_EQ(ScaleCurveAxis(45, 46, CostTable), (CurveAxis{0.1F, 45, 11}));
  // Failures: falling flows (no division), all zero (no division), no step, 16 bits.
  EXPECT_EQ(ScaleCurveAxis(10, 0, FlowHeadTable), std::nullopt);
  EXPECT_EQ(ScaleCurveAxis(0, 0, FlowHeadTable), std::nullopt);
  EXPECT_EQ(ScaleCurveAxis(0, 2e7F, FlowHeadTable), std::nullopt);
  // Step 0.001 would put the origin 100000 steps up, beyond 16 bits. The fall from 10 to 0 gets
  // past that stage and fails on its -9999 divisions.
  EXPECT_EQ(ScaleCurveAxis(100, 0, FlowHeadTable), std::nullopt);
}

TEST(CurveAxis, ASharedAxisWidensItsStepUntilTheTopLineHoldsTheHighest) {
  using R = OriginRule;
  EXPECT_EQ(ScaleSharedAxis(0, 82, 7, EfficiencyTable, R::TwoSteps), (CurveAxis{20, 0, 7}));
  EXPECT_EQ(ScaleSharedAxis(0, 70, 7, EfficiencyTable, R::TwoSteps), (CurveAxis{10, 0, 7}));
  EXPECT_EQ(ScaleSharedAxis(33, 55, 6, EfficiencyTable, R::TwoSteps), (CurveAxis{5, 25, 6}));
  // A tenth of 50 takes step 5, but 40 + 6 x 5 ends at 70. Step 10 ends at 100 and holds 90.
  EXPECT_EQ(ScaleSharedAxis(40, 90, 6, EfficiencyTable, R::TwoSteps), (CurveAxis{10, 40, 6}));
  // Beyond the table's last step the axis keeps it; a range with no step has no axis.
  EXPECT_EQ(ScaleSharedAxis(0, 450, 2, EfficiencyTable, R::TwoSteps), (CurveAxis{100, 0, 2}));
  EXPECT_EQ(ScaleSharedAxis(0, 2000, 2, EfficiencyTable, R::TwoSteps), std::nullopt);
}

TEST(CurveAxis, LabelPatternsAndFlowLabels) {
  EXPECT_EQ(CurveLabelPattern(0.01F), "##0.000");
  EXPECT_EQ(CurveLabelPattern(0.1F), "##0.00");
  EXPECT_EQ(CurveLabelPattern(0.2F), "##0.0");
  EXPECT_EQ(CurveLabelPattern(1), "##0");
  EXPECT_EQ(CurveLabelPattern(5, true), "##00");
  EXPECT_EQ(FlowLabelWidth(999.4F), 5);
  // The width follows the rounded value: 999.5 counts as 1000 and needs one more place.
  EXPECT_EQ(FlowLabelWidth(999.5F), 6);
  EXPECT_EQ(FlowLabelWidth(10000), 7);
  EXPECT_EQ(FlowLabelWidth(100000), 8);
  EXPECT_EQ(FlowLabelWidth(3e9F), std::nullopt);
  EXPECT_EQ(FlowLabel(12.345F, 5, "##0.000"), "12.300");
  // The digits beyond the width are cut, not rounded, before the pattern fills up with zeros;
  // rounding would give 12.400.
  EXPECT_EQ(FlowLabel(12.35F, 5, "##0.000"), "12.300");
  EXPECT_EQ(FlowLabel(100, 5, "##00"), "100");
  EXPECT_EQ(FlowLabel(0, 5, "##00"), "00");
  EXPECT_EQ(FlowLabel(5, 5, "##00"), "05");
  EXPECT_EQ(FlowLabel(10.001F, 5, "##0.000"), "10.000");
}

}  // namespace
}  // namespace qkiro
