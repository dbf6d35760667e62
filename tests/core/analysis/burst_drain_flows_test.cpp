#include "core/analysis/burst_drain_flows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/core/drain_walk.h"
#include "support/core/pipeline_builder.h"

namespace qkiro {
namespace {

using test::AnalysisWorkspace;
using test::PipelineBuilder;

constexpr auto kNothing = ControlKind::Nothing;
constexpr auto kDrainage = ControlKind::Drainage;
constexpr auto kIsolating = ControlKind::Isolating;
constexpr auto kIsolatingDrainage = ControlKind::IsolatingDrainage;
constexpr auto kReservoir = ControlKind::Reservoir;

struct ProfilePoint {
  float chainage;
  float level;
  ControlKind kind = kNothing;
  float value = 0;  // drainage valve in mm, reservoir level in m
};

// A 500 mm pipeline through the points.
ProjectState Line(const std::vector<ProfilePoint>& points, int rupture = 100) {
  PipelineBuilder builder;
  for (const ProfilePoint& p : points) builder.Point(p.chainage, p.level, 500, p.kind, p.value);
  return builder.Rupture(rupture).Build();
}

struct SideFlow {
  int point;
  int side;
  float flow;  // m³/s
};

// Every side of points 1..n holds the listed flow, or 0 when it is not listed.
void ExpectSides(const PointSideArray<float>& column, int n, const std::vector<SideFlow>& flows,
                 const char* what) {
  for (int i = 1; i <= n; ++i) {
    for (int s = 1; s <= 2; ++s) {
      float expected = 0;
      for (const SideFlow& f : flows) {
        if (f.point == i && f.side == s) expected = f.flow;
      }
      EXPECT_FLOAT_EQ(column[i][s], expected) << what << " at point " << i << " side " << s;
    }
  }
}

// Full-bore discharges of a 500 mm segment of 0.5 mm roughness at these slopes, m³/s:
// √(π² g S D⁵ / (8 λ)), λ = [1 / (2 log10(3.7 D / k))]² = 0.019635467.
constexpr float kQ005 = 0.31033358f;
constexpr float kQ01 = 0.43887797f;
constexpr float kQ02 = 0.62066716f;
constexpr float kQ05 = 0.98136097f;

struct BurstCase {
  const char* name;
  std::vector<ProfilePoint> points;
  std::vector<SideFlow> flows;
  std::vector<SideFlow> marks;  // GradientChangeMark 1
  int rupture = 100;
  friend void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }
};

class BurstFlows : public testing::TestWithParam<BurstCase> {};

TEST_P(BurstFlows, ReachTheSidesTheJunctionAndStretchRulesGiveThem) {
  const BurstCase& c = GetParam();
  AnalysisWorkspace w(Line(c.points, c.rupture));
  ASSERT_TRUE(w.PrepareSlopes());
  ASSERT_TRUE(CalculateBurstFlows(w.state, *w.si, *w.table).ok());
  const int n = w.state.PointCount;
  ExpectSides(w.table->BurstAirFlow, n, c.flows, "burst flow");
  for (int i = 1; i <= n; ++i) {
    for (int s = 1; s <= 2; ++s) {
      int expected = 0;
      for (const SideFlow& m : c.marks) {
        if (m.point == i && m.side == s) expected = 1;
      }
      EXPECT_EQ(w.table->GradientChangeMark[i][s], expected) << "mark " << i << "/" << s;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, BurstFlows,
    testing::Values(
        // One discharge, on the last point's upstream side.
        BurstCase{"ConstantRise",
                  {{0, 0, kIsolating}, {1000, 10}, {2000, 20}, {3000, 30, kIsolating}},
                  {{4, 1, kQ01}},
                  {}},
        // The summit takes the rising discharge upstream and the falling one downstream; the
        // steeper fall (velocity head gain 0.25 m) raises the fall maximum, which the valley
        // gives the summit's downstream side; the last rise takes the largest discharge since
        // the last break.
        BurstCase{"SummitSteeperFallValley",
                  {{0, 0, kIsolating}, {1000, 10}, {2000, 0}, {3000, -20}, {4000, -10, kIsolating}},
                  {{2, 1, kQ01}, {2, 2, kQ02}, {5, 1, kQ02}},
                  {}},
        // Velocity head gain 1.02 m: the upper point takes the difference downstream and is
        // marked there; the isolating valve at the start takes the first fall.
        BurstCase{"SteeperFallBeyondHalfAMetre",
                  {{0, 20, kIsolating}, {1000, 10}, {2000, -40}, {3000, -30, kIsolating}},
                  {{1, 2, kQ01}, {2, 2, kQ05 - kQ01}, {4, 1, kQ05}},
                  {{2, 2, 1}}},
        // Velocity head loss 1.02 m: the difference upstream, marked there.
        BurstCase{"FlatterRiseBeyondHalfAMetre",
                  {{0, 0, kIsolating}, {1000, 50}, {2000, 60}, {3000, 50, kIsolating}},
                  {{2, 1, kQ05 - kQ01}, {3, 1, kQ01}, {3, 2, kQ01}},
                  {{2, 1, 1}}},
        // The isolating valve on the rise closes a stretch and takes its largest discharge;
        // the summit after it takes the rise maximum kept over the flattening rise.
        BurstCase{"IsolatingValveOnARise",
                  {{0, 0, kIsolating},
                   {1000, 20},
                   {2000, 30, kIsolating},
                   {3000, 35},
                   {4000, 30, kIsolating}},
                  {{3, 1, kQ02}, {4, 1, kQ02}, {4, 2, kQ005}},
                  {}},
        BurstCase{"LevelSegmentStopsTheRules",
                  {{0, 10, kIsolating}, {1000, 10}, {2000, 0, kIsolating}},
                  {},
                  {}},
        BurstCase{"NoRupture",
                  {{0, 0, kIsolating}, {1000, 10}, {2000, 0}, {3000, -20}, {4000, -10, kIsolating}},
                  {},
                  {},
                  0}),
    [](const testing::TestParamInfo<BurstCase>& info) { return info.param.name; });

TEST(CalculateBurstFlows, SegmentDischargeIsTheRuptureFractionOfTheFullBoreFlow) {
  AnalysisWorkspace w(Line({{0, 0, kIsolating}, {1000, 10}, {2000, -10, kIsolating}}, 50));
  ASSERT_TRUE(w.PrepareSlopes());
  ASSERT_TRUE(CalculateBurstFlows(w.state, *w.si, *w.table).ok());
  EXPECT_FLOAT_EQ(w.table->BurstSegmentFlow[1], 0.5f * kQ01);
  EXPECT_FLOAT_EQ(w.table->BurstSegmentFlow[2], 0.5f * kQ02);
  EXPECT_EQ(w.table->BurstSegmentFlow[3], 0);
}

// Discharges of a 100 mm drainage valve under these heads, 0.6 π (v/2)² √(2 g h), m³/s.
constexpr float kQd10 = 0.0660071f;
constexpr float kQd20 = 0.09334814f;
constexpr float kQd25 = 0.10436638f;
constexpr float kQd30 = 0.11432765f;
constexpr float kQd40 = 0.1320142f;
constexpr float kQd50 = 0.14759636f;
constexpr float kQd55 = 0.15480037f;

// Runs the drain analysis and the plain walk over sections on copies of what they read and
// write of the table; expects the same outcome and, bit for bit, the same drain and working
// flows on every side.
void ExpectSameAsWalk(const ProjectState& state, const AnalysisTable& table,
                      const std::string& what) {
  static const auto fast = std::make_unique<AnalysisTable>();
  static const auto walk = std::make_unique<AnalysisTable>();
  for (AnalysisTable* copy : {fast.get(), walk.get()}) {
    copy->AnalysisPointCount = table.AnalysisPointCount;
    copy->AnalysisLevel = table.AnalysisLevel;
    copy->SegmentSlope = table.SegmentSlope;
    copy->AnalysisControlValue = table.AnalysisControlValue;
    copy->DrainAirFlow = table.DrainAirFlow;
    copy->DrainScratchFlow = table.DrainScratchFlow;
  }
  const EngineResult fastResult = CalculateDrainFlows(state, *fast);
  const EngineResult walkResult = test::DrainFlowsByWalk(state, *walk);
  ASSERT_EQ(fastResult.ok(), walkResult.ok()) << what;
  if (!walkResult.ok()) {
    EXPECT_EQ(fastResult.failure->text, walkResult.failure->text) << what;
    return;
  }
  EXPECT_TRUE(fastResult.notices.empty()) << what;
  const auto bits = [](float v) {
    std::uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  for (int i = 0; i < AnalysisArraySize; ++i) {
    for (int s = 1; s <= 2; ++s) {
      ASSERT_EQ(bits(fast->DrainAirFlow[i][s]), bits(walk->DrainAirFlow[i][s]))
          << what << ": drain flow at point " << i << " side " << s;
      ASSERT_EQ(bits(fast->DrainScratchFlow[i][s]), bits(walk->DrainScratchFlow[i][s]))
          << what << ": working flow at point " << i << " side " << s;
    }
  }
}

struct DrainCase {
  const char* name;
  std::vector<ProfilePoint> points;
  std::vector<SideFlow> flows;
  friend void PrintTo(const DrainCase& c, std::ostream* os) { *os << c.name; }
};

class DrainFlows : public testing::TestWithParam<DrainCase> {};

TEST_P(DrainFlows, GiveEachRecordHighPointTheValvesDischargeOrHalfOfIt) {
  const DrainCase& c = GetParam();
  AnalysisWorkspace w(Line(c.points));
  ASSERT_TRUE(w.PrepareSlopes());
  ExpectSameAsWalk(w.state, *w.table, c.name);
  ASSERT_TRUE(CalculateDrainFlows(w.state, *w.table).ok());
  ExpectSides(w.table->DrainAirFlow, w.state.PointCount, c.flows, "drain flow");
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, DrainFlows,
    testing::Values(
        // The valve at 10 m sees the reservoir 40 m above it upstream, a summit 30 m and the
        // section end 50 m above it downstream. Up to 40 m both sides drain through it, so the
        // reservoir and the summit share its discharge; the end above that level takes it all.
        DrainCase{"SectionBetweenTwoHighPoints",
                  {{0, 50, kReservoir, 55},
                   {1000, 30},
                   {2000, 10, kDrainage, 100},
                   {3000, 40},
                   {4000, 35},
                   {5000, 60, kIsolating}},
                  {{1, 2, kQd40 / 2}, {4, 1, kQd30 / 2}, {6, 1, kQd50}}},
        // Nothing upstream stands above the valve, so nothing is shared.
        DrainCase{
            "StartBelowTheValve",
            {{0, 5, kIsolating}, {1000, 10, kDrainage, 100}, {2000, 30}, {3000, 20, kIsolating}},
            {{3, 1, kQd20}}},
        // Of two equal summits only the nearer counts.
        DrainCase{"EqualSummitsOnOneSide",
                  {{0, 0, kIsolating},
                   {1000, 20},
                   {2000, 10, kDrainage, 100},
                   {3000, 20},
                   {4000, 10},
                   {5000, 20},
                   {6000, 0, kIsolating}},
                  {{2, 2, kQd10 / 2}, {4, 1, kQd10 / 2}}},
        // The isolating valve ends the first section and starts the second, and the section
        // from the reservoir to the last point reaches across it: each side keeps its largest.
        DrainCase{"IsolatingValveBetweenSections",
                  {{0, 50, kReservoir, 55},
                   {1000, 10, kDrainage, 100},
                   {2000, 30, kIsolating},
                   {3000, 5, kDrainage, 100},
                   {4000, 60, kIsolating}},
                  {{1, 2, kQd40}, {3, 1, kQd20 / 2}, {3, 2, kQd25 / 2}, {5, 1, kQd55}}},
        // A valve at the last point walks upstream like any other: the summit 30 m above it
        // is recorded before the section start 40 m above it.
        DrainCase{
            "ValveAtTheLastPoint",
            {{0, 50, kIsolating}, {1000, 20}, {2000, 40}, {3000, 10, kIsolatingDrainage, 100}},
            {{1, 2, kQd40}, {3, 2, kQd30}}}),
    [](const testing::TestParamInfo<DrainCase>& info) { return info.param.name; });

TEST(CalculateDrainFlows, KeepsTheWorkingFlowsOfTheLastSection) {
  AnalysisWorkspace w(Line({{0, 50, kReservoir, 55},
                            {1000, 10, kDrainage, 100},
                            {2000, 30, kIsolating},
                            {3000, 5, kDrainage, 100},
                            {4000, 60, kIsolating}}));
  ASSERT_TRUE(w.PrepareSlopes());
  ASSERT_TRUE(CalculateDrainFlows(w.state, *w.table).ok());
  // Sections (1,3), (1,5), (3,5) in that order; the last valve to reach a side leaves its
  // value there: the second valve, 45 m below the reservoir, half shared.
  constexpr float kQd45 = 0.1400222f;
  EXPECT_FLOAT_EQ(w.table->DrainScratchFlow[1][2], kQd45 / 2);
  EXPECT_FLOAT_EQ(w.table->DrainScratchFlow[3][1], kQd20 / 2);
  EXPECT_FLOAT_EQ(w.table->DrainScratchFlow[3][2], kQd25 / 2);
  EXPECT_FLOAT_EQ(w.table->DrainScratchFlow[5][1], kQd55);
}

// The drain analysis at its worst: 400 isolating valves with drainage on a zigzag whose
// summits climb away from every valve, so each valve records every summit downstream. The
// walk takes the fourth power of that; an unoptimised sanitizer build walks 200 points.
TEST(CalculateDrainFlows, MatchTheWalkOverSectionsOnTheWorstLine) {
#ifdef NDEBUG
  constexpr int kPoints = MaxProfilePoints;
#else
  constexpr int kPoints = MaxProfilePoints / 2;
#endif
  PipelineBuilder builder;
  for (int i = 1; i <= kPoints; ++i) {
    const float level = static_cast<float>(i) + (i % 2 == 0 ? 3.0f : 0.0f);
    builder.Point(25.0f * static_cast<float>(i - 1), level, 500,
                  i == 1 ? ControlKind::Pumpstation : kIsolatingDrainage, 100);
  }
  AnalysisWorkspace w(builder.Build());
  ASSERT_TRUE(w.PrepareSlopes());
  ExpectSameAsWalk(w.state, *w.table, "worst line");
}

// Random profiles of every control kind, levels on a coarse grid so that equal heads and
// level segments come up, some valves too wide for a single discharge.
TEST(CalculateDrainFlows, MatchTheWalkOverSectionsOnRandomProfiles) {
  std::mt19937 random(20261212);
  auto w = std::make_unique<AnalysisWorkspace>(ProjectState{});
  ProjectState& state = w->state;
  AnalysisTable& table = *w->table;
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = std::uniform_int_distribution<int>(0, trial % 10 == 0 ? 60 : 14)(random);
    const int levels = std::uniform_int_distribution<int>(1, 8)(random);
    state.PointCount = static_cast<std::int16_t>(n);
    table.AnalysisPointCount = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n + 1 && i <= MaxProfilePoints; ++i) {
      table.AnalysisLevel[i][1] =
          static_cast<float>(std::uniform_int_distribution<int>(0, levels)(random)) * 1.25f;
      state.ControlPointKind[i] =
          static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 7)(random));
      const int size = std::uniform_int_distribution<int>(0, 40)(random);
      table.AnalysisControlValue[i] = size == 0 ? 1e30f : 0.025f * static_cast<float>(size);
    }
    // The valve at the last point in every other trial.
    if (n >= 1 && trial % 2 == 0) {
      state.ControlPointKind[n] = Stored(trial % 4 == 0 ? kIsolatingDrainage : kDrainage);
    }
    for (int i = 1; i < n; ++i) {
      table.SegmentSlope[i] = (table.AnalysisLevel[i + 1][1] - table.AnalysisLevel[i][1]) / 100;
    }
    for (int i = 0; i < AnalysisArraySize; ++i) {
      for (int side = 1; side <= 2; ++side) {
        table.DrainAirFlow[i][side] = 0;
        table.DrainScratchFlow[i][side] = 0;
      }
    }
    ExpectSameAsWalk(state, table, "trial " + std::to_string(trial));
    if (testing::Test::HasFatalFailure()) return;
  }
}

TEST(CalculateFlows, RefuseARowCountBeyondTheProfile) {
  AnalysisWorkspace w(Line({{0, 0, kIsolating}, {1000, 10, kIsolating}}));
  ASSERT_TRUE(w.PrepareSlopes());
  w.table->AnalysisPointCount = 3;
  EXPECT_FALSE(CalculateBurstFlows(w.state, *w.si, *w.table).ok());
  EXPECT_FALSE(CalculateDrainFlows(w.state, *w.table).ok());
  EXPECT_EQ(w.table->BurstSegmentFlow[1], 0);
}

}  // namespace
}  // namespace qkiro
