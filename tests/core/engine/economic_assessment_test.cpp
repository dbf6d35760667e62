#include "core/engine/economic_assessment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/format.h"
#include "economic_fixture.h"

namespace qkiro {
namespace {

using test::EconomicEngine;
using test::kGravitation;
using test::LevelPumpingLine;
using test::Project;
using test::SetPumpCurve;

const std::string kNoPocket = "0" + std::string(16, ' ');
const std::string kPocket = "0.7" + std::string(14, ' ');
const Notice kNoIntersection{"Error", "The pump curve does not intersect the system curve!",
                             NoticeIcon::Warning};

void SetEconomics(ProjectState& state, std::int16_t period, float escalation, float discount) {
  state.EconomicPeriod = period;
  state.EscalationRate = escalation;
  state.DiscountRate = discount;
  state.PumpingHours = 10;
  state.EnergyCost = 0.5f;
  state.WaterSalesProfit = 0.5f;
  state.WaterVolumeUnit = 1;  // per m³
}

struct Assessed {
  EconomicEngine engine;
  EconomicResult result;
};

Assessed Assess(ProjectState state) {
  Assessed a{EconomicEngine(std::move(state)), {}};
  EXPECT_TRUE(a.engine.Prepare());
  a.result = CalculateEconomicAnalysis(a.engine.state, *a.engine.si, *a.engine.table);
  return a;
}

// The value of each year's amount escalated at e and discounted at r, years 1..period.
double PresentValueOf(double annual, double e, double r, int period) {
  double sum = 0;
  for (int y = 1; y <= period; ++y)
    sum += annual * std::pow(1 + e / 100, y) / std::pow(1 + r / 100, y);
  return sum;
}

// The steep-fall line whose falling segment keeps its air pocket: it carries 3.0 m³/s with
// effective de-aeration and 3.0059824 m³/s with its pockets, of which 99 % is water.
ProjectState PocketGravitationLine() {
  ProjectState state =
      Project(kGravitation, {{0, 100, 2, 6, 101}, {100, 50, 2}, {1100, 95, 2, 6, 100.5f}}, 3);
  SetEconomics(state, 2, 6, 5);
  return state;
}

// Income per year: Q × 3600 × 24 × 365 × 0.5 per m³. With de-aeration 3.0 m³/s gives
// 47,304,000; over two years at 6 % escalation and 5 % discount (row 3, column 1):
//   47,304,000 (1.06 / 1.05 + 1.06² / 1.05²) = 47,754,514 + 48,209,319 = 95,963,833.
// Without it, 0.99 × 3.0059824 = 2.9759226 m³/s.
TEST(CalculateEconomicAnalysis, GravitationIncomeWithAndWithoutDeaeration) {
  const Assessed a = Assess(PocketGravitationLine());
  const EconomicResult& r = a.result;
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.computed);
  EXPECT_TRUE(r.notices.empty());
  EXPECT_EQ(r.flowWithDeaeration, 3.0f);
  EXPECT_FLOAT_EQ(r.flowWithoutDeaeration, 2.9759226f);
  EXPECT_EQ(r.AnnualAmount, 47304000.0f);
  EXPECT_FLOAT_EQ(r.AnnualAmountNoAir, 2.9759226f * 15768000);
  EXPECT_NEAR(r.PresentValue[3][1], 95963833, 8);
  for (int k = 1; k <= 5; ++k) {
    const double rate = 5 - 3 + k;
    const auto row = r.PresentValue[static_cast<std::size_t>(k)];
    EXPECT_NEAR(row[1], PresentValueOf(r.AnnualAmount, 6, rate, 2), 16) << k;
    EXPECT_NEAR(row[2], PresentValueOf(r.AnnualAmountNoAir, 6, rate, 2), 16) << k;
    EXPECT_NEAR(row[3], PresentValueOf(r.AnnualAmount, 8, rate, 2), 16) << k;
    EXPECT_NEAR(row[4], PresentValueOf(r.AnnualAmountNoAir, 8, rate, 2), 16) << k;
  }
  EXPECT_EQ(r.comments,
            (std::vector<std::string>{
                " ", "ECONOMIC ANALYSIS CALCULATIONS", " ", "Economic Analyses Calculations ",
                "With effective de-aeration", "flow rate : 3 m³/s", " ",
                "Without effective de-aeration", "flow rate : 2.975923 m³/s"}));
  EXPECT_TRUE(r.rewriteCommentFile);
  // The gravity flow leaves the pocket texts.
  EXPECT_EQ(a.engine.Check(1), kPocket);
  EXPECT_EQ(a.engine.Check(2), kNoPocket);
}

TEST(CalculateEconomicAnalysis, GravitationSavingIsTheLostIncome) {
  const Assessed a = Assess(PocketGravitationLine());
  const EconomicResult& r = a.result;
  const float lost = r.PresentValue[3][1] - r.PresentValue[3][2];
  EXPECT_GT(lost, 0);
  EXPECT_EQ(r.savingCaption, "R" + text::Format(lost, "###,###,###,###,##0"));
  EXPECT_EQ(r.savingFrameCaption, "Estimated water sale loss");
  EXPECT_EQ(r.changeCaption, "The estimated loss in water sales income:");
  EXPECT_EQ(r.legendCaptions[0], "(A) Income without effective de-aeration");
  EXPECT_EQ(r.legendCaptions[3], "(D) Income with effective de-aeration");
}

// Columns A to D of the grid show the present values of columns 2, 1, 4 and 3, in the
// currency with thousands separators; the rows the discount rates around the entered one.
TEST(CalculateEconomicAnalysis, GridShowsThePresentValuesInTheCurrency) {
  struct Case {
    std::int16_t dollar;
    float discount;
    const char* prefix;
    std::vector<std::string> rates;
  };
  for (const Case& c : {Case{0, 5, "R", {"3%", "4%", "5%", "6%", "7%"}},
                        Case{1, 5.5f, "$", {"3.5%", "4.5%", "5.5%", "6.5%", "7.5%"}}}) {
    ProjectState state = PocketGravitationLine();
    state.CurrencyDollar = c.dollar;
    state.DiscountRate = c.discount;
    const Assessed a = Assess(state);
    const EconomicResult& r = a.result;
    const EconomicGrid& g = r.grid;
    EXPECT_EQ(g.text[0][0], "Discount rate");
    EXPECT_EQ(g.text[0][1], "User escalation (A)");
    EXPECT_EQ(g.text[0][4], "High escalation (D)");
    for (std::size_t k = 1; k <= 5; ++k) {
      EXPECT_EQ(g.text[k][0], c.rates[k - 1]) << k;
      const auto money = [&](int column) {
        return c.prefix + text::Format(r.PresentValue[k][static_cast<std::size_t>(column)],
                                       "###,###,###,###,##0");
      };
      EXPECT_EQ(g.text[k][1], money(2)) << k;
      EXPECT_EQ(g.text[k][2], money(1)) << k;
      EXPECT_EQ(g.text[k][3], money(4)) << k;
      EXPECT_EQ(g.text[k][4], money(3)) << k;
    }
    EXPECT_EQ(g.columnWidth[0], 915);
    EXPECT_EQ(g.columnWidth[4], 1350);
    EXPECT_EQ(g.columnAlignment[0], GridAlignment::Centre);
    EXPECT_EQ(g.columnAlignment[1], GridAlignment::RightCentre);
  }
  // One cell by hand: at 5 % with de-aeration, column B. In singles the two years give
  // 47,754,516 and 48,209,320, whose sum 95,963,836 lies halfway between two singles and goes
  // to the even one.
  const Assessed a = Assess(PocketGravitationLine());
  EXPECT_EQ(a.result.grid.text[3][2], "R95,963,840");
}

// A saving below zero keeps its sign after the currency, with the thousands grouped: the
// entered 1 m³/s sells 15,768,000 m³ a year at 0.5, less than the 2.9759226 m³/s the line
// carries with its pockets. At 5 % over two years with 6 % escalation the factor is
// 1.06 / 1.05 + 1.06² / 1.05² = 2.0286621, so the loss is (1 − 2.9759226) × 15,768,000 ×
// 2.0286621 = −63,205,702.
TEST(CalculateEconomicAnalysis, NegativeSavingShowsItsSignAfterTheCurrency) {
  for (const std::int16_t dollar : {0, 1}) {
    ProjectState state = PocketGravitationLine();
    state.OperatingFlowRate = 1;
    state.CurrencyDollar = dollar;
    const Assessed a = Assess(state);
    ASSERT_TRUE(a.result.ok());
    const float saving = a.result.PresentValue[3][1] - a.result.PresentValue[3][2];
    EXPECT_NEAR(saving, (1 - 2.9759226) * 15768000 * 2.0286621, 300);
    const std::string prefix = dollar == 0 ? "R" : "$";
    EXPECT_EQ(a.result.savingCaption, prefix + text::Format(saving, "###,###,###,###,##0"));
    EXPECT_EQ(a.result.savingCaption.substr(0, 6), prefix + "-63,2");
  }
}

// The level line (duty point 928.8 m³/h at 23.56 m and 68.56 %) delivering 0.2 m³/s for 10
// hours a day, 7200 m³: 7200 / (0.258 × 3600) = 7.752 hours at
// 9.81 × 0.258 × 23.56 / 0.6856 = 86.97 kW, 0.5 per kWh: 123,050 a year. Without
// de-aeration the same duty point pumps 1 % air: 7.830 hours, 124,293 a year.
TEST(CalculateEconomicAnalysis, PumpingEnergyCostAtTheDutyPoints) {
  ProjectState state = LevelPumpingLine();
  SetEconomics(state, 1, 6, 5);
  const Assessed a = Assess(state);
  const EconomicResult& r = a.result;
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.computed);
  EXPECT_TRUE(r.notices.empty());
  EXPECT_NEAR(r.AnnualAmount, 123050, 5);
  EXPECT_NEAR(r.AnnualAmountNoAir, r.AnnualAmount / 0.99, 0.05);
  // One year: escalated once, discounted once.
  EXPECT_NEAR(r.PresentValue[3][1], r.AnnualAmount * 1.06 / 1.05, 0.02);
  EXPECT_NEAR(r.PresentValue[1][4], r.AnnualAmountNoAir * 1.08 / 1.03, 0.02);
  const std::vector<std::string> expected{
      " ",
      "ECONOMIC ANALYSIS CALCULATIONS",
      "Number      Slope       Velocity    Critical velocity ",
      "1   0   1.018592   0   " + kNoPocket,
      " ",
      "DUTY POINT - With effective de-aeration",
      "Pumphead : 23.56 m",
      "Pump flow : 0.258m³/s",
      "Pump efficiency : 68.56%",
      "Entered operating flow rate : 0.2 m³/s",
      "Entered number of pumping hours : 10 hours/day",
      "Demand per day: 7200.000 m³/day",
      "Number of pumping hours required to supply daily demand : 07.752 hours/day",
      "Power required : 86.97 kW",
      " ",
      "DUTY POINT - Without effective de-aeration",
      "Pumphead : 23.56 m",
      "Pump flow : 0.258m³/s",
      "Pump efficiency : 68.56%",
      "Entered operating flow rate : 0.2 m³/s",
      "Entered number of pumping hours : 10 hours/day",
      "Demand per day: 7200.000 m³/day",
      "Assume 1% air for uneffectively dearated system i.e. pumping 1% air instead of water which",
      "will result in longer pumping hours",
      "Number of pumping hours required to supply daily demand : 07.830 hours/day",
      "Power required : 86.97 kW",
  };
  EXPECT_EQ(r.comments, expected);
  EXPECT_EQ(r.savingFrameCaption, "Estimated saving");
  EXPECT_EQ(r.changeCaption, "The estimated saving in energy cost is:");
  EXPECT_EQ(r.legendCaptions[1], "(B) Cost with effective de-aeration");
  EXPECT_EQ(r.savingCaption,
            "R" + text::Format(r.PresentValue[3][2] - r.PresentValue[3][1], "###,###,###,###,##0"));
}

// The operating flow is quoted in its entered unit, named from the unit table; the demand is
// the same 7200 m³ a day.
TEST(CalculateEconomicAnalysis, OperatingFlowLineNamesTheEnteredUnit) {
  struct Case {
    std::int16_t unit;
    float flow;
    const char* line;
  };
  for (const Case& c : {Case{1, 720, "Entered operating flow rate : 720 m³/h"},
                        Case{3, 200, "Entered operating flow rate : 200 l/s"},
                        Case{0, 17.28f, "Entered operating flow rate : 17.28 Mega liters/day"}}) {
    ProjectState state = LevelPumpingLine();
    state.FlowRateUnit = c.unit;
    state.OperatingFlowRate = c.flow;
    SetEconomics(state, 1, 6, 5);
    const Assessed a = Assess(state);
    ASSERT_TRUE(a.result.computed) << c.line;
    const std::vector<std::string>& lines = a.result.comments;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.line), 2) << c.line;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Demand per day: 7200.000 m³/day"), 2)
        << c.line;
  }
}

// Slow falling segments get "0.7", rising ones "0", and only the falling and level ones a
// line: 0.05 m³/s in the 500 mm pipe is 0.2546 m/s, below the fall's
//   Vc = 0.2178 √(9.81 × 0.5) 0.5729387^0.4007 = 0.3858792 m/s.
TEST(CalculateEconomicAnalysis, PumpingLeavesTheAirPocketCoefficients) {
  ProjectState state =
      Project(test::kPumping, {{0, 0, 0.5f, 7}, {1000, 30, 0.5f}, {2000, 20, 0.5f, 6, 35}}, 0.05f);
  SetPumpCurve(state, {0, 60, 120, 180, 240, 300}, {38, 37.6f, 37, 36.2f, 35.2f, 34},
               test::kPumpEfficiencies);
  SetEconomics(state, 1, 6, 5);
  Assessed a = Assess(state);
  ASSERT_TRUE(a.result.ok());
  const AnalysisTable& c = *a.engine.table;
  EXPECT_EQ(a.engine.Check(1), kNoPocket);
  EXPECT_EQ(a.engine.Check(2), kPocket);
  EXPECT_NEAR(c.FlowVelocity[2], 0.2546479, 1e-6);
  EXPECT_NEAR(c.SlopeAngle[2], 0.5729387, 1e-6);
  EXPECT_NEAR(c.CriticalVelocity[2], 0.3858792, 1e-6);
  EXPECT_EQ(c.FlowVelocity[1], 0) << "not computed for a rising segment";
  ASSERT_GE(a.result.comments.size(), 4u);
  EXPECT_EQ(a.result.comments[3], "2   -0.01   " + text::GeneralText(c.FlowVelocity[2]) + "   " +
                                      text::GeneralText(c.CriticalVelocity[2]) + "   " + kPocket);
  EXPECT_EQ(a.result.comments[4], " ");
}

// No usable duty point: no present value, no further comment line, a message after the duty
// points' own; the grid and saving show zeros, and the comment file is still rewritten.
TEST(CalculateEconomicAnalysis, NoUsableDutyPointComputesNothing) {
  struct Case {
    const char* name;
    ProjectState state;
    Notices notices;
  };
  const Notice noIntersection{"Quellair: Data input error",
                              "No economic calculations could be performed since the pump and "
                              "systems curves do not intersect.",
                              NoticeIcon::Warning};
  const Notice zeroDuty{"Quellair: Data input error",
                        "No economic calculations could be performed since the duty point has "
                        "a zero flow rate or efficiency.",
                        NoticeIcon::Warning};
  ProjectState noEfficiency = LevelPumpingLine();
  noEfficiency.PumpEfficiency = {};
  const Case cases[] = {
      {"curves apart", LevelPumpingLine(60), {kNoIntersection, kNoIntersection, noIntersection}},
      {"only the curve with air pockets apart",
       test::PocketMissLine(),
       {kNoIntersection, noIntersection}},
      {"zero efficiency", noEfficiency, {zeroDuty}},
  };
  for (const Case& c : cases) {
    ProjectState state = c.state;
    SetEconomics(state, 20, 6, 5);
    const Assessed a = Assess(state);
    const EconomicResult& r = a.result;
    ASSERT_TRUE(r.ok()) << c.name;
    EXPECT_FALSE(r.computed) << c.name;
    EXPECT_EQ(r.notices, c.notices) << c.name;
    EXPECT_EQ(r.comments, (std::vector<std::string>{" ", "ECONOMIC ANALYSIS CALCULATIONS"}))
        << c.name;
    EXPECT_EQ(r.PresentValue, PresentValueTable{}) << c.name;
    EXPECT_EQ(r.grid.text[3][0], "5%") << c.name;
    EXPECT_EQ(r.grid.text[3][1], "R0") << c.name;
    EXPECT_EQ(r.grid.text[5][4], "R0") << c.name;
    EXPECT_EQ(r.savingCaption, "R0") << c.name;
    EXPECT_EQ(r.savingFrameCaption, "Estimated saving") << c.name;
    EXPECT_TRUE(r.rewriteCommentFile) << c.name;
    EXPECT_EQ(a.engine.Check(1), test::kUnwrittenCheck) << "coefficients untouched, " << c.name;
  }
}

TEST(CalculateEconomicAnalysis, UnknownVolumeUnitIsRefused) {
  ProjectState state = PocketGravitationLine();
  state.WaterVolumeUnit = 8;
  const Assessed a = Assess(state);
  ASSERT_FALSE(a.result.ok());
  EXPECT_EQ(a.result.failure->text,
            "The economic assessment cannot be calculated: the volume unit of the water-sales "
            "profit is not known.");
  EXPECT_FALSE(a.result.rewriteCommentFile);
}

}  // namespace
}  // namespace qkiro
