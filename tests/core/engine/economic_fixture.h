#pragma once
// Pipelines ready for the economic assessment: converted, with their gradeline and the segment
// slopes in the table as the slopes analysis leaves them.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/engine/analysis_table.h"
#include "core/engine/duty_points.h"
#include "engine_fixture.h"

namespace qkiro::test {

// A velocity check no analysis has written: blank, as the table starts.
inline const std::string kUnwrittenCheck(VelocityCheckTextWidth, ' ');

// The engine of a project with its gradeline computed and the slopes of its segments.
struct EconomicEngine : Engine {
  explicit EconomicEngine(ProjectState project) : Engine(std::move(project)) {}

  // VelocityCheckText of segment i, side 1.
  [[nodiscard]] std::string Check(int i) const {
    return table->VelocityCheckText[static_cast<std::size_t>(i)][1];
  }

  // Converts, computes the gradeline and the slopes dz/dx. Returns false on a failure.
  [[nodiscard]] bool Prepare() {
    if (!Convert().ok() || !Gradeline().ok()) return false;
    const int n = state.PointCount;
    table->AnalysisPointCount = state.PointCount;
    for (int i = 1; i < n; ++i) {
      const auto s = static_cast<std::size_t>(i);
      const double dx =
          static_cast<double>(table->AnalysisChainage[s + 1][1]) - table->AnalysisChainage[s][1];
      const double dz =
          static_cast<double>(table->AnalysisLevel[s + 1][1]) - table->AnalysisLevel[s][1];
      table->SegmentSlope[s] = static_cast<float>(dz / dx);
    }
    return true;
  }
};

// Pump curve in m³/h and m.
inline void SetPumpCurve(ProjectState& state, const std::array<float, 6>& flows,
                         const std::array<float, 6>& heads,
                         const std::array<float, 6>& efficiencies) {
  state.PumpFlowUnit = 0;
  state.PumpHeadUnit = 0;
  for (std::size_t j = 1; j <= 6; ++j) {
    state.PumpFlow[j] = flows[j - 1];
    state.PumpHead[j] = heads[j - 1];
    state.PumpEfficiency[j] = efficiencies[j - 1];
  }
}

inline constexpr std::array<float, 6> kPumpFlows{0, 200, 400, 600, 800, 1000};    // m³/h
inline constexpr std::array<float, 6> kPumpHeads{50, 48, 44, 38, 30, 20};         // m
inline constexpr std::array<float, 6> kPumpEfficiencies{40, 60, 75, 80, 75, 65};  // %

// Pump station at 0 m and a reservoir 1000 m on at the same invert, its water at `water` m;
// 500 mm pipe, 0.2 m³/s operating flow. The line's head at a flow Q (m³/s) is
//   water + (λ L / (2g D A²) + 1.2 / (2g A²)) Q² = water + 53.5037745 Q²
// with λ = 0.0196354659, L = 1000, A = π 0.25².
inline ProjectState LevelPumpingLine(float water = 20) {
  ProjectState state = Project(kPumping, {{0, 0, 0.5f, 7}, {1000, 0, 0.5f, 6, water}}, 0.2f);
  SetPumpCurve(state, kPumpFlows, kPumpHeads, kPumpEfficiencies);
  return state;
}

// A pump station 10 m above a reservoir 10 m on, its water at 20 m: the line falls at 45°, so
// at every pump flow (800 to 1400 m³/h in the 500 mm pipe, below 2.2 m/s) the fall keeps its
// air pocket. The pump curve falls gently from halfway between the two system curves at its
// first trial flow: it crosses the curve with effective de-aeration and stays below the one
// without.
inline ProjectState PocketMissLine() {
  ProjectState state = Project(kPumping, {{0, 10, 0.5f, 7}, {10, 0, 0.5f, 6, 20}}, 0.2f);
  SetPumpCurve(state, {800, 920, 1040, 1160, 1280, 1400}, {20, 19, 18, 17, 16, 15},
               kPumpEfficiencies);
  // The system curves do not depend on the pump heads.
  EconomicEngine probe(state);
  EXPECT_TRUE(probe.Prepare());
  auto duty = std::make_unique<DutyPoints>();
  EXPECT_TRUE(CalculateDutyPoints(probe.state, *probe.si, *probe.table, *duty).ok());
  const float first = (duty->SystemCurveHead[1] + duty->SystemCurveHeadNoAir[1]) / 2;
  for (std::size_t j = 1; j <= 6; ++j) {
    state.PumpHead[j] = first - 0.002f * static_cast<float>(j - 1);
  }
  return state;
}

}  // namespace qkiro::test
