// The valve analysis on the largest profile: slopes, burst and drain air flows and the valve
// choice of an ordinary pumping line, and the drain analysis at its worst, a line of 400
// isolating valves with drainage whose summits climb away from every valve.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/analysis/air_valve_requirements.h"
#include "core/analysis/burst_drain_flows.h"
#include "core/analysis/comment_list.h"
#include "core/analysis/valve_catalogue.h"
#include "core/engine/analysis_table.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_conversion.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace {

using namespace qkiro;

struct Analysis {
  ProjectState state;
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
  std::unique_ptr<OptimizedTable> optimized = std::make_unique<OptimizedTable>();
  std::unique_ptr<GradelineValues> gradeline = std::make_unique<GradelineValues>();
  std::unique_ptr<ValveCatalogue> catalogue = std::make_unique<ValveCatalogue>();
};

void Require(bool ok) {
  if (!ok) std::abort();
}

// 400 points 25 m apart; `level` gives the invert of point i.
template <typename Level>
Analysis Line(Level level) {
  Analysis a;
  ProjectState& s = a.state;
  s.SystemType = 0;
  s.PointCount = MaxProfilePoints;
  s.OperatingFlowRate = 350;
  s.FlowRateUnit = 3;  // l/s
  s.Roughness = 0.5f;
  s.DiameterUnit = 0;  // mm
  s.RupturePercent = 100;
  s.AllowableDifferentialPressure = 0.2f;
  s.DifferentialPressureUnit = 1;  // bar
  for (int i = 1; i <= MaxProfilePoints; ++i) {
    s.AccumulatedLength[i] = 25.0f * static_cast<float>(i - 1);
    s.InvertLevel[i] = level(i);
    s.PipeDiameter[i] = 400;
  }
  s.ControlPointKind[1] = 7;
  s.ControlPointKind[MaxProfilePoints] = 2;
  Require(ConvertInputsToSI(a.state, *a.si, *a.table, *a.optimized).ok());
  Require(CalculateHydraulicGradeline(a.state, *a.si, *a.table, *a.gradeline).ok());
  BuildValveCatalogue(a.state, *a.si, *a.catalogue);
  return a;
}

void BM_AirValveRequirements400(benchmark::State& s) {
  Analysis a = Line([](int i) {
    return 100 + 0.15f * static_cast<float>(i) + 4 * std::sin(0.3f * static_cast<float>(i));
  });
  a.state.ControlPointKind[150] = 3;
  a.state.ControlPointValue[150] = 100;
  a.state.ControlPointKind[300] = 1;
  a.state.ControlPointValue[300] = 100;
  for (auto _ : s) {
    CommentList comments;
    Require(
        AnalyseAirValveRequirements(a.state, *a.si, *a.catalogue, {true, true}, *a.table, comments)
            .ok());
    benchmark::DoNotOptimize(comments.size());
  }
}
BENCHMARK(BM_AirValveRequirements400)->Unit(benchmark::kMicrosecond);

void BM_DrainWorstCase400(benchmark::State& s) {
  // A zigzag whose summits rise steadily: walking downstream from any valve, every summit is
  // higher than the last.
  Analysis a = Line([](int i) { return static_cast<float>(i) + (i % 2 == 0 ? 3.0f : 0.0f); });
  for (int i = 2; i < MaxProfilePoints; ++i) {
    a.state.ControlPointKind[i] = 3;
    a.state.ControlPointValue[i] = 100;
  }
  a.table->AnalysisPointCount = a.state.PointCount;
  Require(CalculateSegmentSlopes(*a.si, *a.table).ok());
  for (auto _ : s) {
    Require(CalculateDrainFlows(a.state, *a.table).ok());
    benchmark::DoNotOptimize(a.table->DrainAirFlow[MaxProfilePoints][1]);
  }
}
BENCHMARK(BM_DrainWorstCase400)->Unit(benchmark::kMillisecond);

}  // namespace
