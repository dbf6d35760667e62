#include "core/engine/gravity_flow_with_air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economic_fixture.h"

namespace qkiro {
namespace {

using test::EconomicEngine;
using test::kGravitation;
using test::Point;
using test::Project;

const std::string kNoPocket = "0" + std::string(16, ' ');
const std::string kPocket = "0.7" + std::string(14, ' ');

struct Solved {
  EconomicEngine engine;
  GravityFlowResult result;
};

Solved Solve(const std::vector<Point>& points, GravityLowering lowering = GravityLowering::Search) {
  Solved s{EconomicEngine(Project(kGravitation, points, 0.05f)), {}};
  EXPECT_TRUE(s.engine.Prepare());
  s.result = SolveGravityFlowWithAir(s.engine.state, *s.engine.si, *s.engine.table, lowering);
  return s;
}

// From a reservoir at 100 m (invert 95) down to one at 50 m (invert 45), 1000 m on, 500 mm
// pipe: λ = 0.0196354659, L = 1001.2492, both reservoirs K 1.0. The whole head of 50 m goes
// into (λ L / D + 2) V² / 2g, so V = 4.872529 m/s and Q = V π 0.5² / 4 = 0.9567188 m³/s.
// The segment falls at 2.862°: Vc = 0.2178 √(9.81 × 0.5) 2.862^0.4007 = 0.735 m/s < V, so
// no air pocket stays. The halving's 16th trial flow, 0.9567270 m³/s, loses 50.00086 m,
// within 0.001 m of the head; the search ends with the midpoint it forms next, halfway down to
// the bracket's lower end 0.9552011: 0.9559641 m³/s.
TEST(SolveGravityFlowWithAir, FastLineCarriesThePlainGravityFlow) {
  const Solved s = Solve({{0, 95, 0.5f, 6, 100}, {1000, 45, 0.5f, 6, 50}});
  ASSERT_TRUE(s.result.ok());
  EXPECT_FLOAT_EQ(s.result.flow, 0.9559641f);
  EXPECT_NEAR(s.result.flow, 0.9567188, 0.001);
  EXPECT_EQ(s.result.loweringSteps, 0);
  EXPECT_EQ(s.result.bracketFlow, s.result.flow);
  EXPECT_EQ(s.engine.Check(1), kNoPocket);
  EXPECT_EQ(s.engine.Check(2), kNoPocket) << "the last point has no segment";
  EXPECT_NEAR(s.engine.table->SlopeAngle[1], 2.8624052, 1e-5);
  EXPECT_FLOAT_EQ(s.engine.table->FrictionFactor[1], 0.0196354659f);
}

// Down 50 m at 26.57° into a 2 m pipe, then up 45 m over 1000 m into a reservoir 0.5 m
// below the first: λ = 0.0143748, L = 111.80 + 1001.01 m. The steep segment's critical
// velocity is 3.590 m/s, so its pocket stays and adds 0.7 to the two reservoirs' 2.0:
//   0.5 = (λ L / D + 2.7) V² / 2g  gives V = 0.957577 m/s, Q = 3.008318 m³/s
// (3.111844 m³/s without the pocket). The rising segment never keeps one. The halving ends
// after the trial 3.0090342 m³/s (loss 0.50024 m) with the midpoint 3.0059824 m³/s.
TEST(SolveGravityFlowWithAir, SlowFallingSegmentKeepsItsAirPocket) {
  const Solved s = Solve({{0, 100, 2, 6, 101}, {100, 50, 2}, {1100, 95, 2, 6, 100.5f}});
  ASSERT_TRUE(s.result.ok());
  EXPECT_FLOAT_EQ(s.result.flow, 3.0059824f);
  EXPECT_NEAR(s.result.flow, 3.0083177, 0.003);
  EXPECT_EQ(s.result.loweringSteps, 0);
  const AnalysisTable& t = *s.engine.table;
  EXPECT_EQ(s.engine.Check(1), kPocket);
  EXPECT_EQ(s.engine.Check(2), kNoPocket);
  EXPECT_EQ(s.engine.Check(3), kNoPocket);
  EXPECT_NEAR(t.SlopeAngle[1], 26.565051, 1e-4);
  EXPECT_EQ(t.SlopeAngle[2], 0) << "a rising segment keeps its angle";
}

TEST(SolveGravityFlowWithAir, NoHeadNoFlow) {
  struct Case {
    const char* name;
    float endWater;
  };
  for (const Case& c : {Case{"start below the end", 101}, Case{"start level with the end", 100}}) {
    const Solved s = Solve({{0, 95, 0.5f, 6, 100}, {1000, 45, 0.5f, 6, c.endWater}});
    ASSERT_TRUE(s.result.ok()) << c.name;
    EXPECT_EQ(s.result.flow, 0) << c.name;
    EXPECT_EQ(s.result.loweringSteps, 0) << c.name;
    // At no flow the falling segment is too slow for its air.
    EXPECT_EQ(s.engine.Check(1), kPocket) << c.name;
  }
}

// An isolating valve at the start: the line starts at its invert, as its gradeline does; one
// at the end ends it at its invert. The fast line between valves at 100 m (K 0.5) and 50 m
// (with drainage, K 0.6): 50 = (λ L / D + 1.1) V² / 2g.
TEST(SolveGravityFlowWithAir, IsolatingValvesStartAndEndAtTheirInvert) {
  const Solved s = Solve({{0, 100, 0.5f, 2}, {1000, 50, 0.5f, 3}});
  ASSERT_TRUE(s.result.ok());
  // λ L / D = 39.3196: Q = 0.9673160 m³/s; the halving ends on 0.9672651.
  EXPECT_NEAR(s.result.flow, 0.5 * 0.5 * 3.14159265359 / 4 * std::sqrt(50 * 19.62 / 40.4196), 1e-4);
  EXPECT_FLOAT_EQ(s.result.flow, 0.9672651f);
}

// A point 2 m above the start reservoir's water: no flow keeps its pressure head above -1 m,
// so the lowering runs down to no flow and stops there.
TEST(SolveGravityFlowWithAir, LoweringStopsAtNoFlow) {
  const std::vector<Point> line{{0, 95, 0.5f, 6, 100}, {300, 102, 0.5f}, {1000, 45, 0.5f, 6, 50}};
  const Solved search = Solve(line);
  ASSERT_TRUE(search.result.ok());
  EXPECT_EQ(search.result.flow, 0);
  EXPECT_GT(search.result.bracketFlow, 0.5f);
  const Solved stepwise = Solve(line, GravityLowering::StepByStep);
  EXPECT_EQ(search.result.loweringSteps, stepwise.result.loweringSteps);
  EXPECT_NEAR(search.result.loweringSteps, search.result.bracketFlow * 1e6, 2);
}

// The same high point on a 3 m pipe: the bracket finds about 88 m³/s, and the lowering gives
// up after its 10,000,000 steps, 10 m³/s further down.
TEST(SolveGravityFlowWithAir, LoweringStopsAfterItsLastStep) {
  const Solved s = Solve({{0, 95, 3, 6, 100}, {300, 102, 3}, {1000, 45, 3, 6, 50}});
  ASSERT_TRUE(s.result.ok());
  EXPECT_GT(s.result.bracketFlow, 80);
  EXPECT_EQ(s.result.loweringSteps, MaxGravityLoweringSteps);
  EXPECT_FLOAT_EQ(s.result.flow, s.result.bracketFlow - 10);
}

// Lines whose lowering passes the critical velocities of steep falls (1.39 m/s in the 300 mm
// pipe), so air pockets come and go along the way; a high point 0.5 m above the start water
// decides where it ends. The search ends on the very step, flow and texts of the step-by-step
// lowering.
TEST(SolveGravityFlowWithAir, SearchLowersToTheSameStepAsStepByStep) {
  struct Case {
    float diameter;
    float highPoint;
  };
  for (const Case& c :
       {Case{0.3f, 10.5f}, Case{0.25f, 10.2f}, Case{0.5f, 10.9f}, Case{0.4f, 8.5f}}) {
    const std::vector<Point> line{{0, 5, c.diameter, 6, 10},
                                  {10, 0, c.diameter},
                                  {400, c.highPoint, c.diameter},
                                  {420, 0.5f, c.diameter},
                                  {1200, -20, c.diameter, 6, -15}};
    const Solved search = Solve(line);
    const Solved stepwise = Solve(line, GravityLowering::StepByStep);
    ASSERT_TRUE(search.result.ok());
    ASSERT_TRUE(stepwise.result.ok());
    EXPECT_GT(search.result.loweringSteps, 1000) << c.diameter;
    EXPECT_GT(search.result.flow, 0) << c.diameter;
    EXPECT_EQ(search.result.loweringSteps, stepwise.result.loweringSteps) << c.diameter;
    EXPECT_EQ(search.result.flow, stepwise.result.flow) << c.diameter;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(search.engine.Check(i), stepwise.engine.Check(i)) << i;
    }
  }
}

TEST(SolveGravityFlowWithAir, ZeroRoughnessIsRefusedWithNothingWritten) {
  EconomicEngine e(Project(kGravitation, {{0, 95, 0.5f, 6, 100}, {1000, 45, 0.5f, 6, 50}}));
  ASSERT_TRUE(e.Prepare());
  e.si->RoughnessSI = 0;
  const float friction = e.table->FrictionFactor[1];
  const GravityFlowResult result = SolveGravityFlowWithAir(e.state, *e.si, *e.table);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->text,
            "The friction factor of segment 1 cannot be calculated from its pipe diameter and "
            "the pipe roughness.");
  EXPECT_EQ(e.table->FrictionFactor[1], friction);
  EXPECT_EQ(e.Check(1), test::kUnwrittenCheck);
}

}  // namespace
}  // namespace qkiro
