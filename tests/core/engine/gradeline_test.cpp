#include "core/engine/gradeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace qkiro {
namespace {

using test::Engine;
using test::kGravitation;
using test::kPumping;
using test::Project;

const std::string kReducedText =
    "A local high point in the pipeline profile or the available energy resulted in the "
    "adjustment of the flow.  In other words the available energy between the begin and end "
    "point was not sufficient for the entered operating flow rate.  The reduced operating flow "
    "rate is: ";
const std::string kSurplusText =
    "The hydraulic gradeline for the entered operating flow rate was calculated.  Additional "
    "energy is available at the end reservoir which will result in a higher flow rate if not "
    "dissipated.";

Notice Comment(std::string text) {
  return Notice{"Quellair KIRO: comment", std::move(text), NoticeIcon::Information};
}

Engine Computed(ProjectState project, EngineResult* result) {
  Engine e(std::move(project));
  EXPECT_TRUE(e.Convert().ok());
  *result = e.Gradeline();
  return e;
}

// Pump station at 0 m, a point at 10 m, reservoir with its water at 15 m; 0.2 m³/s through a
// 500 mm pipe of 0.5 mm roughness. Values worked out by hand:
//   L1 = √(1000² + 10²) = 1000.04999875, L2 = 1000
//   λ = [1 / (2 log10(3.7 × 0.5 / 0.0005))]² = 0.0196354659
//   A = π 0.25² = 0.196349541, friction loss λ L Q² / (2g D A²), fitting loss K Q² / (2g A²)
TEST(CalculateHydraulicGradeline, PumpingHeadCarriesEveryLossIncludingBothEnds) {
  EngineResult result;
  Engine e = Computed(
      Project(kPumping, {{0, 0, 0.5f, 7}, {1000, 10, 0.5f}, {2000, 10, 0.5f, 6, 15}}, 0.2f),
      &result);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.notices.empty());
  const AnalysisTable& t = *e.table;
  const GradelineValues& g = *e.gradeline;
  EXPECT_FLOAT_EQ(t.SegmentLength[1], 1000.05f);
  EXPECT_FLOAT_EQ(t.SegmentLength[2], 1000);
  EXPECT_FLOAT_EQ(t.FrictionFactor[1], 0.0196354659f);
  EXPECT_FLOAT_EQ(g.PointFlow[2], 0.2f);
  EXPECT_NEAR(g.FrictionLoss[1], 2.0767974, 1e-5);
  EXPECT_NEAR(g.FrictionLoss[2], 2.0766936, 1e-5);
  EXPECT_NEAR(g.MinorLoss[1], 0.0634574, 1e-6) << "pump station, K 1.2";
  EXPECT_EQ(g.MinorLoss[2], 0);
  EXPECT_NEAR(g.MinorLoss[3], 0.0528812, 1e-6) << "reservoir, K 1.0";
  EXPECT_NEAR(g.TotalHeadLoss, 4.2698296, 1e-5);
  EXPECT_NEAR(t.HGL[1], 19.2698296, 1e-5) << "end level plus every loss";
  EXPECT_NEAR(t.HGL[2], 17.1930322, 1e-5);
  EXPECT_NEAR(t.HGL[3], 15.0634574, 1e-5) << "the first point's fitting loss stays in the head";
  EXPECT_EQ(t.HGLDisplay[2], t.HGL[2]);
  EXPECT_NEAR(t.HydraulicGradient[1], 2.0767974 / 1000.05, 1e-8);
  EXPECT_EQ(t.HydraulicGradient[3], 0) << "beyond the last segment";
  EXPECT_EQ(t.HGL[4], NoGradeline);
  EXPECT_EQ(t.HGL[1000], NoGradeline);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.StaticGradeline[i], t.HGLDisplay[1]) << i;
  EXPECT_EQ(t.StaticGradeline[4], 0);
}

// Pump station, a high point 18.5 m up, reservoir with its water at 15 m; a flow so small that
// the losses stay below 0.00001 m, so the high point sees a pressure head of -3.5 m.
TEST(CalculateHydraulicGradeline, HighPointRaisesThePumpingHeadToMinusOneMetre) {
  struct Case {
    std::int16_t levelUnit;
    float factor;
    const char* rise;
  };
  const Case cases[] = {{0, 1, "2.500m"},
                        {1, 1000, "2.500m"},
                        {2, 0.3048f, "8.202ft"},
                        {3, 0.9144f, "8.202ft"},
                        {4, 1609.344f, "8.202ft"}};
  for (const Case& c : cases) {
    ProjectState project = Project(
        kPumping,
        {{0, 0, 1, 7}, {1000, 18.5f / c.factor, 1}, {2000, 10 / c.factor, 1, 6, 15 / c.factor}},
        0.001f);
    project.LevelUnit = c.levelUnit;
    EngineResult result;
    Engine e = Computed(project, &result);
    ASSERT_TRUE(result.ok());
    const std::vector<Notice> expected{
        Comment(std::string("A local high point in the pipeline profile (node 2), resulted in "
                            "the adjustment of the pumping head by ") +
                c.rise +
                ". In other words there will be additional head available after this point.  "
                "Reduced diameter sizes (after this point) or reduced operating flow rate might "
                "be an option to consider.")};
    EXPECT_EQ(result.notices, expected) << c.levelUnit;
    const AnalysisTable& t = *e.table;
    EXPECT_NEAR(t.HGL[1], 17.5, 1e-4) << c.levelUnit;
    EXPECT_NEAR(t.HGL[3], 17.5, 1e-4) << c.levelUnit;
    EXPECT_NEAR(e.si->LevelFactor * t.HGLDisplay[2] - t.AnalysisLevel[2][1], -1, 1e-4);
    EXPECT_NEAR(t.HGLDisplay[1], 17.5 / c.factor, 1e-4 / c.factor) << c.levelUnit;
    EXPECT_EQ(t.StaticGradeline[3], t.HGLDisplay[1]);
  }
}

TEST(CalculateHydraulicGradeline, HighPointJustAboveMinusOneMetreNeedsNoRise) {
  EngineResult result;
  Engine e = Computed(
      Project(kPumping, {{0, 0, 1, 7}, {1000, 16, 1}, {2000, 10, 1, 6, 15}}, 0.001f), &result);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.notices.empty());
  EXPECT_NEAR(e.table->HGL[1], 15, 1e-4);
}

// Two reservoirs, water at 100 m and 50 m, a 300 mm pipe of 2 × 1000 m falling to a point at
// 50 m. By hand, 0.18 m³/s loses 24.6204 + 24.5959 m in friction and 0.3305 m at the end
// reservoir: the line arrives at 50.4532 m, above 50 m but within 1 % of the 50 m available.
// 0.15 m³/s arrives at 65.5925 m, with energy to spare.
TEST(CalculateHydraulicGradeline, GravitationLineThatCarriesItsFlowKeepsTheEndLevel) {
  struct Case {
    float flow;
    float arrival;
    bool surplus;
  };
  for (const Case c : {Case{0.18f, 50.4532f, false}, Case{0.15f, 65.5925f, true}}) {
    EngineResult result;
    Engine e = Computed(
        Project(kGravitation, {{0, 95, 0.3f, 6, 100}, {1000, 50, 0.3f}, {2000, 45, 0.3f, 6, 50}},
                c.flow),
        &result);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.notices, c.surplus ? std::vector{Comment(kSurplusText)} : Notices{}) << c.flow;
    const AnalysisTable& t = *e.table;
    EXPECT_EQ(t.HGL[1], 100);
    EXPECT_EQ(t.HGL[3], 50) << "the end level, not the computed one";
    EXPECT_NEAR(t.HGLDisplay[3], c.arrival, 1e-3) << "the computed level";
    EXPECT_EQ(e.si->OperatingFlowSI[1], c.flow);
    EXPECT_FLOAT_EQ(t.HydraulicGradient[2], (t.HGL[2] - 50.0f) / t.SegmentLength[2]);
    EXPECT_EQ(t.StaticGradeline[3], 100);
  }
}

// The same line ending at a reservoir with its water at 38.826 m: 200 l/s arrives at
// 38.82542 m, just short; one step removes 1/100000 of the flow and arrives at 38.82664 m.
TEST(CalculateHydraulicGradeline, GravitationLineThatCannotCarryItsFlowIsReduced) {
  EngineResult result;
  Engine e = Computed(
      Project(kGravitation, {{0, 95, 0.3f, 6, 100}, {1000, 50, 0.3f}, {2000, 30, 0.3f, 6, 38.826f}},
              200, 3),
      &result);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.notices, std::vector{Comment(kReducedText + "199.998 l/s")});
  EXPECT_FLOAT_EQ(e.si->OperatingFlowSI[1], 0.199998f);
  EXPECT_FLOAT_EQ(e.table->EnteredPointFlow[1], 0.2f) << "the entered flow is kept";
  EXPECT_FLOAT_EQ(e.gradeline->PointFlow[3], 0.199998f);
  EXPECT_NEAR(e.table->HGL[3], 38.82664, 1e-4) << "the computed level after a reduction";
}

// A point 1.5 m above the first reservoir's water: no flow gets past it.
TEST(CalculateHydraulicGradeline, HighPointAboveTheFirstReservoirStopsTheFlow) {
  EngineResult result;
  Engine e = Computed(
      Project(kGravitation, {{0, 95, 0.3f, 6, 100}, {1000, 101.5f, 0.3f}, {2000, 45, 0.3f, 6, 50}},
              120, 3),
      &result);
  ASSERT_TRUE(result.ok());
  const std::vector<Notice> expected{Comment(kReducedText + "0.000 l/s"), Comment(kSurplusText)};
  EXPECT_EQ(result.notices, expected);
  EXPECT_EQ(e.si->OperatingFlowSI[1], 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.table->HGL[i], 100) << i;
}

TEST(CalculateHydraulicGradeline, RefusesWhatItCannotCompute) {
  struct Case {
    const char* name;
    std::vector<test::Point> points;
    float roughness;
  };
  const Case cases[] = {
      {"zero diameter", {{0, 0, 0, 7}, {1000, 0, 0.3f, 6, 10}}, 0.5f},
      {"zero diameter at the end", {{0, 0, 0.3f, 7}, {1000, 0, 0, 6, 10}}, 0.5f},
      {"zero roughness", {{0, 0, 0.3f, 7}, {1000, 0, 0.3f, 6, 10}}, 0},
      {"two points at one place", {{0, 0, 0.3f, 7}, {0, 0, 0.3f}, {10, 0, 0.3f, 6, 10}}, 0.5f},
  };
  for (const Case& c : cases) {
    ProjectState project = Project(kPumping, c.points);
    project.Roughness = c.roughness;
    EngineResult result;
    Computed(project, &result);
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_TRUE(result.notices.empty()) << c.name;
  }
}

}  // namespace
}  // namespace qkiro
