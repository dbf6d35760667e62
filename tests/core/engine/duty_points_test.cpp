#include "core/engine/duty_points.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "economic_fixture.h"

namespace qkiro {
namespace {

using test::EconomicEngine;
using test::kPumping;
using test::LevelPumpingLine;
using test::Project;
using test::SetPumpCurve;

constexpr double kLineCoefficient = 53.5037745;  // see LevelPumpingLine

struct Computed {
  std::unique_ptr<DutyPoints> duty = std::make_unique<DutyPoints>();
  EngineResult result;
};

Computed DutyPointsOf(ProjectState project) {
  EconomicEngine e(std::move(project));
  EXPECT_TRUE(e.Prepare());
  Computed c;
  c.result = CalculateDutyPoints(e.state, *e.si, *e.table, *c.duty);
  return c;
}

// The level line's head rises from 20 m with 53.5 Q²; the pump's last segment runs from
// 800 m³/h at 30 m to 1000 m³/h at 20 m, efficiency 75 % to 65 %. Along it, at t = n / 2000,
//   30 - 10 t = 20 + 53.5037745 ((800 + 200 t) / 3600)²   gives t = 0.643876 (n = 1287.75).
// Pump sample n meets the line's head at sample n + 1, 0.000767 m higher, so the differences
// change sign between n = 1287 (+0.0036 m) and 1288 (-0.0022 m); the smaller one is 1288:
// flow 928.8 m³/h, head 23.56 m, efficiency 68.56 %.
TEST(CalculateDutyPoints, PumpCurveMeetsTheLineAtTheNearestSample) {
  const Computed c = DutyPointsOf(LevelPumpingLine());
  ASSERT_TRUE(c.result.ok());
  EXPECT_TRUE(c.result.notices.empty());
  const DutyPoints& d = *c.duty;
  EXPECT_FALSE(d.NoIntersection);
  EXPECT_NEAR(d.DutyFlow, 928.8 / 3600, 1e-7);
  EXPECT_NEAR(d.DutyHead, 23.56, 1e-5);
  EXPECT_NEAR(d.DutyEfficiency, 68.56, 1e-5);
  // A level segment never keeps an air pocket: both curves and duty points agree.
  EXPECT_EQ(d.DutyFlowNoAir, d.DutyFlow);
  EXPECT_EQ(d.DutyHeadNoAir, d.DutyHead);
  EXPECT_EQ(d.DutyEfficiencyNoAir, d.DutyEfficiency);
  EXPECT_EQ(d.SystemCurveHeadNoAir, d.SystemCurveHead);
}

TEST(CalculateDutyPoints, SamplesTheLineAcrossThePumpFlows) {
  const Computed c = DutyPointsOf(LevelPumpingLine());
  const DutyPoints& d = *c.duty;
  ASSERT_EQ(d.SystemCurveFlow.size(), SystemCurveSampleCount + 1u);
  ASSERT_EQ(d.SystemCurveHeadNoAir.size(), SystemCurveSampleCount + 1u);
  // The first pump point's own flow is no sample: k / 10000 of the span above it.
  EXPECT_FLOAT_EQ(d.SystemCurveFlow[1], 0.1f / 3600);
  EXPECT_FLOAT_EQ(d.SystemCurveFlow[5000], 500.0f / 3600);
  EXPECT_FLOAT_EQ(d.SystemCurveFlow[10000], 1000.0f / 3600);
  EXPECT_EQ(d.SystemCurveFlowNoAir, d.SystemCurveFlow);
  for (const int k : {1, 2500, 10000}) {
    const double q = d.SystemCurveFlow[static_cast<std::size_t>(k)];
    EXPECT_NEAR(d.SystemCurveHead[static_cast<std::size_t>(k)], 20 + kLineCoefficient * q * q, 2e-5)
        << k;
  }
}

TEST(CalculateDutyPoints, CurvesThatDoNotMeetGiveAMessagePerCurve) {
  struct Case {
    const char* name;
    float water;  // the line's static head, m
  };
  // The pump's heads lie between 20 and 50 m; the line needs 60 m at no flow, or 10 m at no
  // flow and 14.1 m at the pump's largest flow.
  for (const Case& c : {Case{"pump below the line", 60}, Case{"pump above the line", 10}}) {
    const Computed computed = DutyPointsOf(LevelPumpingLine(c.water));
    ASSERT_TRUE(computed.result.ok()) << c.name;
    const Notice notice{"Error", "The pump curve does not intersect the system curve!",
                        NoticeIcon::Warning};
    EXPECT_EQ(computed.result.notices, (Notices{notice, notice})) << c.name;
    const DutyPoints& d = *computed.duty;
    EXPECT_TRUE(d.NoIntersection) << c.name;
    EXPECT_EQ(d.DutyFlow, 0) << c.name;
    EXPECT_EQ(d.DutyHead, 0) << c.name;
    EXPECT_EQ(d.DutyEfficiencyNoAir, 0) << c.name;
    EXPECT_EQ(d.SystemCurveHead.size(), SystemCurveSampleCount + 1u) << c.name;
  }
}

// The pump crosses the system curve with effective de-aeration but passes below the one
// without: one message, for the second curve only, and only that duty point stays 0.
TEST(CalculateDutyPoints, OnlyTheCurveThatMissesThePumpGivesAMessage) {
  const Computed c = DutyPointsOf(test::PocketMissLine());
  ASSERT_TRUE(c.result.ok());
  const DutyPoints& d = *c.duty;
  EXPECT_GT(d.SystemCurveHeadNoAir[10000] - d.SystemCurveHead[10000], 0.1f) << "the pocket acts";
  EXPECT_EQ(c.result.notices,
            (Notices{{"Error", "The pump curve does not intersect the system curve!",
                      NoticeIcon::Warning}}));
  EXPECT_TRUE(d.NoIntersection);
  EXPECT_GT(d.DutyFlow, 800.0f / 3600);
  EXPECT_GT(d.DutyEfficiency, 0);
  EXPECT_EQ(d.DutyFlowNoAir, 0);
  EXPECT_EQ(d.DutyHeadNoAir, 0);
  EXPECT_EQ(d.DutyEfficiencyNoAir, 0);
}

// Pump points at unequal flow steps, heads on 50 - 30 (q / 1000)². Each pump sample is
// compared with the line's head at the next sample's own flow, so the duty point lies on the
// line; pairing with the trial flows 800..1000 m³/h would put it 0.2 m off.
TEST(CalculateDutyPoints, UnequalPumpStepsCompareAtThePumpSampleFlows) {
  ProjectState state = LevelPumpingLine();
  SetPumpCurve(state, {0, 100, 300, 600, 850, 1000}, {50, 49.7f, 47.3f, 39.2f, 28.325f, 20},
               test::kPumpEfficiencies);
  const Computed c = DutyPointsOf(state);
  ASSERT_TRUE(c.result.ok());
  const DutyPoints& d = *c.duty;
  ASSERT_FALSE(d.NoIntersection);
  const double q = d.DutyFlow;
  EXPECT_GT(q, 850.0 / 3600);
  EXPECT_LT(q, 1000.0 / 3600);
  EXPECT_NEAR(d.DutyHead, 20 + kLineCoefficient * q * q, 0.005);
  // Head and efficiency lie on the straight pump segment at that flow.
  const double t = (q * 3600 - 850) / 150;
  EXPECT_NEAR(d.DutyHead, 28.325 - 8.325 * t, 1e-4);
  EXPECT_NEAR(d.DutyEfficiency, 75 - 10 * t, 1e-4);
}

// Up 30 m over 1000 m, then down to 20 m over another 1000 m into a reservoir at 35 m. The
// falling segment (slope -0.01, 0.573°) keeps an air pocket below its critical velocity
//   Vc = 0.2178 √(9.81 × 0.5) 0.573^0.4007 = 0.3859 m/s, i.e. below 0.07577 m³/s (272.8 m³/h),
// which adds 0.7 Q² / (2g A²) at its first point.
ProjectState FallingPumpingLine() {
  ProjectState state =
      Project(kPumping, {{0, 0, 0.5f, 7}, {1000, 30, 0.5f}, {2000, 20, 0.5f, 6, 35}}, 0.05f);
  // Crosses the line at about 200 m³/h.
  SetPumpCurve(state, {0, 60, 120, 180, 240, 300}, {38, 37.6f, 37, 36.2f, 35.2f, 34},
               test::kPumpEfficiencies);
  return state;
}

TEST(CalculateDutyPoints, AirPocketsAddTheirLossBelowTheCriticalVelocity) {
  const Computed c = DutyPointsOf(FallingPumpingLine());
  ASSERT_TRUE(c.result.ok());
  const DutyPoints& d = *c.duty;
  constexpr double kPocket = 0.7 / (19.62 * 0.0385531418);  // 0.7 / (2g A²)
  for (int k = 1; k <= SystemCurveSampleCount; ++k) {
    const auto s = static_cast<std::size_t>(k);
    const double q = d.SystemCurveFlow[s];
    const double extra = q < 0.07577 ? kPocket * q * q : 0;
    ASSERT_NEAR(d.SystemCurveHeadNoAir[s] - d.SystemCurveHead[s], extra, 2e-5) << k;
    ASSERT_LE(d.SystemCurveHead[s], d.SystemCurveHeadNoAir[s]) << k;
  }
  // The pump delivers less at more head with the pockets.
  EXPECT_FALSE(d.NoIntersection);
  EXPECT_LT(d.DutyFlowNoAir, d.DutyFlow);
  EXPECT_GT(d.DutyHeadNoAir, d.DutyHead);
  EXPECT_LT(d.DutyFlow, 0.07577);
}

// A high point 30 m up between a pump at 0 m and a reservoir at 10 m: the backward gradeline
// passes 20 m below it, so the head is raised until its pressure head is -1 m: 29 m plus the
// losses up to it.
TEST(CalculateDutyPoints, HighPointRaisesTheLinesHead) {
  ProjectState state =
      Project(kPumping, {{0, 0, 0.5f, 7}, {1000, 30, 0.5f}, {2000, 0, 0.5f, 6, 10}}, 0.2f);
  SetPumpCurve(state, test::kPumpFlows, test::kPumpHeads, test::kPumpEfficiencies);
  const Computed c = DutyPointsOf(state);
  ASSERT_TRUE(c.result.ok());
  const DutyPoints& d = *c.duty;
  EXPECT_NEAR(d.SystemCurveHead[1], 29, 1e-4);
  // λ L / (2g D A²) over 1000.45 m plus the pump station's 1.2 / (2g A²).
  const double q = d.SystemCurveFlow[10000];
  EXPECT_NEAR(d.SystemCurveHead[10000], 29 + (51.9433 + 1.5864) * q * q, 1e-3);
}

TEST(CalculateDutyPoints, ZeroPipeDiameterIsRefused) {
  EconomicEngine e(LevelPumpingLine());
  ASSERT_TRUE(e.Prepare());
  e.si->PipeDiameterSI[1] = 0;
  auto duty = std::make_unique<DutyPoints>();
  const EngineResult result = CalculateDutyPoints(e.state, *e.si, *e.table, *duty);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->text,
            "The system curve cannot be calculated: point 1 has no pipe diameter.");
}

}  // namespace
}  // namespace qkiro
