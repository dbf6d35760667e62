// The flow reduction searches for the first step at which a gravitation line passes. These
// tests replay the reduction one step at a time, as the steps are defined, and require the
// same outcome from the search.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/engine/gradeline.h"
#include "engine_fixture.h"

namespace qkiro {
namespace {

using test::Engine;
using test::kGravitation;
using test::Point;
using test::Project;

// Every step: lower the flow, recompute the line, keep the surplus mark, stop once it passes.
// From a flow of 0 on every further step repeats the same state, so the replay stops there as
// if it had run to the limit.
ReductionOutcome StepByStep(const ProjectState& state, SIValues& si, AnalysisTable& table,
                            GradelineValues& g) {
  ReductionOutcome outcome;
  float flow = si.OperatingFlowSI[1];
  for (int step = 1; step <= MaxReductionSteps; ++step) {
    flow = ReducedFlow(flow, step);
    si.OperatingFlowSI[1] = flow;
    const GravitationCheck check = RecomputeGravitationLine(state, si, table, g, flow);
    if (!check.ok) return ReductionOutcome{false};
    outcome.surplus = outcome.surplus || check.surplus;
    outcome.steps = step;
    outcome.flow = flow;
    if (check.passes) return outcome;
    if (flow == 0) {
      outcome.steps = MaxReductionSteps;
      return outcome;
    }
  }
  return outcome;
}

ReductionOutcome lastOutcome;
ReductionOutcome RecordSearch(const ProjectState& state, SIValues& si, AnalysisTable& table,
                              GradelineValues& g) {
  return lastOutcome = ReduceGravitationFlow(state, si, table, g);
}
ReductionOutcome RecordSteps(const ProjectState& state, SIValues& si, AnalysisTable& table,
                             GradelineValues& g) {
  return lastOutcome = StepByStep(state, si, table, g);
}

// Two reservoirs, water at 100 m and at `end`, a 300 mm pipe falling through a point at
// `middle`; 200 l/s arrive at 38.82542 m.
ProjectState ThreePointLine(float middle, float end, float flow = 200) {
  return Project(kGravitation,
                 {{0, 95, 0.3f, 6, 100}, {1000, middle, 0.3f}, {2000, 30, 0.3f, 6, end}}, flow, 3);
}

// A 10 mm pipe that must carry 10⁸ m³/s past a point 0.1 m short of failing: the flow has to
// fall by some 32 orders of magnitude.
ProjectState TinyPipe() {
  return Project(kGravitation,
                 {{0, 0.5f, 0.01f, 6, 1}, {1000, 1.9f, 0.01f}, {2000, -105, 0.01f, 6, -100}}, 1e8f);
}

// 400 points undulating down from a reservoir at 500 m to one at `end`; `bump` raises every
// 37th point.
ProjectState LongLine(float end, float bump, float flow) {
  std::vector<Point> points;
  for (int i = 0; i < 400; ++i) {
    const float x = 25.0f * static_cast<float>(i);
    float z = 480 - 0.03f * x + 4 * std::sin(0.3f * static_cast<float>(i));
    if (i % 37 == 18) z += bump;
    points.push_back({x, z, 0.4f, 0});
  }
  points.front().kind = 6;
  points.front().value = 500;
  points.back().kind = 6;
  points.back().value = end;
  points[150].kind = 5;
  points[150].value = -30;
  points[300].kind = 2;
  return Project(kGravitation, points, flow);
}

struct Case {
  const char* name;
  ProjectState project;
  int minSteps;  // the replay's step count lies in [minSteps, maxSteps]
  int maxSteps;
};

std::vector<Case> Cases() {
  return {
      {"passes at step 1", ThreePointLine(50, 38.826f), 1, 1},
      {"passes after a few steps", ThreePointLine(50, 38.836f), 2, 10},
      {"passes after hundreds", ThreePointLine(50, 60), 100, 999},
      {"passes after thousands", TinyPipe(), 1000, 9999},
      {"never passes", ThreePointLine(101.5f, 50), MaxReductionSteps, MaxReductionSteps},
      {"never passes from no flow", ThreePointLine(101.5f, 50, 0), MaxReductionSteps,
       MaxReductionSteps},
      {"400 points, tens of steps", LongLine(370.5f, 0, 0.35f), 10, 99},
      {"400 points, hundreds", LongLine(250, 33, 0.35f), 100, 9999},
      {"400 points, never", LongLine(250, 40, 0.35f), MaxReductionSteps, MaxReductionSteps},
  };
}

TEST(ReduceGravitationFlow, EndsWhereTheStepByStepReductionEnds) {
  for (Case& c : Cases()) {
    Engine search(c.project);
    ASSERT_TRUE(search.Convert().ok()) << c.name;
    Engine steps = search;

    const EngineResult bySearch = search.Gradeline(RecordSearch);
    const ReductionOutcome searched = lastOutcome;
    const EngineResult bySteps = steps.Gradeline(RecordSteps);
    const ReductionOutcome stepped = lastOutcome;
    ASSERT_TRUE(bySearch.ok()) << c.name;
    ASSERT_TRUE(bySteps.ok()) << c.name;

    EXPECT_GE(stepped.steps, c.minSteps) << c.name;
    EXPECT_LE(stepped.steps, c.maxSteps) << c.name;
    EXPECT_EQ(searched.steps, stepped.steps) << c.name;
    EXPECT_EQ(searched.flow, stepped.flow) << c.name;
    EXPECT_EQ(searched.surplus, stepped.surplus) << c.name;
    EXPECT_EQ(bySearch.notices, bySteps.notices) << c.name;
    const AnalysisTable& a = *search.table;
    const AnalysisTable& b = *steps.table;
    EXPECT_EQ(search.si->OperatingFlowSI, steps.si->OperatingFlowSI) << c.name;
    EXPECT_EQ(a.HGL, b.HGL) << c.name;
    EXPECT_EQ(a.HGLDisplay, b.HGLDisplay) << c.name;
    EXPECT_EQ(a.HydraulicGradient, b.HydraulicGradient) << c.name;
    EXPECT_EQ(a.StaticGradeline, b.StaticGradeline) << c.name;
    EXPECT_EQ(search.gradeline->PointFlow, steps.gradeline->PointFlow) << c.name;
    EXPECT_EQ(search.gradeline->FrictionLoss, steps.gradeline->FrictionLoss) << c.name;
    EXPECT_EQ(search.gradeline->MinorLoss, steps.gradeline->MinorLoss) << c.name;
  }
}

// Short random lines between two reservoirs, some with a point near or above the first
// reservoir's water and some with a supply or demand on the way: the search must end where
// the steps end, whatever the line.
TEST(ReduceGravitationFlow, EndsWhereTheStepsEndOnRandomLines) {
  std::mt19937 random(20261212);
  auto uniform = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  int passedLater = 0;
  int neverPassed = 0;
  for (int round = 0; round < 60; ++round) {
    const int count = std::uniform_int_distribution<int>(3, 7)(random);
    const float top = 100;
    const float end = uniform(20, 99);
    std::vector<Point> points;
    for (int k = 0; k < count; ++k) {
      const float x = 500.0f * static_cast<float>(k);
      const float z = k == 0 ? top - 5 : uniform(end - 20, top + 1.5f);
      points.push_back({x, z, uniform(0.1f, 0.6f)});
    }
    points.front().kind = 6;
    points.front().value = top;
    points.back().kind = 6;
    points.back().value = end;
    points.back().level = end - 5;
    if (count > 3) {
      points[1].kind = 5;
      points[1].value = uniform(-50, 50);
    }
    Engine search(Project(kGravitation, points, uniform(0.01f, 2), 2));
    ASSERT_TRUE(search.Convert().ok()) << round;
    Engine steps = search;

    lastOutcome = ReductionOutcome{};
    const EngineResult bySearch = search.Gradeline(RecordSearch);
    const ReductionOutcome searched = lastOutcome;
    lastOutcome = ReductionOutcome{};
    const EngineResult bySteps = steps.Gradeline(RecordSteps);
    const ReductionOutcome stepped = lastOutcome;
    ASSERT_TRUE(bySearch.ok()) << round;
    ASSERT_TRUE(bySteps.ok()) << round;
    EXPECT_EQ(searched.steps, stepped.steps) << round;
    EXPECT_EQ(bySearch.notices, bySteps.notices) << round;
    EXPECT_EQ(search.si->OperatingFlowSI, steps.si->OperatingFlowSI) << round;
    EXPECT_EQ(search.table->HGL, steps.table->HGL) << round;
    EXPECT_EQ(search.table->HGLDisplay, steps.table->HGLDisplay) << round;
    EXPECT_EQ(search.table->HydraulicGradient, steps.table->HydraulicGradient) << round;
    EXPECT_EQ(search.gradeline->PointFlow, steps.gradeline->PointFlow) << round;

    if (stepped.steps > 1 && stepped.steps < MaxReductionSteps) ++passedLater;
    if (stepped.steps == MaxReductionSteps) ++neverPassed;
  }
  EXPECT_GT(passedLater, 0) << "the lines should include reductions of many steps";
  EXPECT_GT(neverPassed, 0) << "and lines that never pass";
}

TEST(ReducedFlow, RemovesAGrowingFractionAndReachesZero) {
  EXPECT_FLOAT_EQ(ReducedFlow(1, 1), 0.99999f);
  EXPECT_FLOAT_EQ(ReducedFlow(0.99999f, 2), 0.99997f);
  EXPECT_EQ(ReducedFlow(1, 100000), 0) << "the step that removes everything";
  EXPECT_EQ(ReducedFlow(0, 7), 0);
}

}  // namespace
}  // namespace qkiro
