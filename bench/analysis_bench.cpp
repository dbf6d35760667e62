// The valve analysis on the largest profile: slopes, burst and drain air flows and the valve
// choice of an ordinary pumping line, and the drain analysis at its worst, a line of 400
// isolating valves with drainage whose summits climb away from every valve.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_profiles.h"
#include "core/analysis/air_valve_requirements.h"
#include "core/analysis/burst_drain_flows.h"
#include "core/analysis/comment_list.h"
#include "core/engine/si_conversion.h"

namespace {

using namespace qkiro;
using bench::Require;
using Analysis = bench::Workspace;

// The rising main with points 25 m apart; `level` gives the invert of point i.
template <typename Level>
Analysis Line(Level level) {
  Analysis a;
  bench::FillRisingMain(a.state, 25.0f, level);
  Require(ConvertInputsToSI(a.state, *a.si, *a.table, *a.optimized).ok());
  Require(CalculateHydraulicGradeline(a.state, *a.si, *a.table, *a.gradeline).ok());
  BuildValveCatalogue(a.state, *a.si, *a.catalogue);
  return a;
}

void BM_AirValveRequirements400(benchmark::State& s) {
  Analysis a = Line([](int i) {
    return 100 + 0.15f * static_cast<float>(i) + 4 * std::sin(0.3f * static_cast<float>(i));
  });
  a.state.ControlPointKind[150] = Stored(ControlKind::IsolatingDrainage);
  a.state.ControlPointValue[150] = 100;
  a.state.ControlPointKind[300] = Stored(ControlKind::Drainage);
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
  Analysis a;
  bench::FillWorstDrainLine(a.state, MaxProfilePoints);
  Require(ConvertInputsToSI(a.state, *a.si, *a.table, *a.optimized).ok());
  Require(CalculateHydraulicGradeline(a.state, *a.si, *a.table, *a.gradeline).ok());
  a.table->AnalysisPointCount = a.state.PointCount;
  Require(CalculateSegmentSlopes(*a.si, *a.table).ok());
  for (auto _ : s) {
    Require(CalculateDrainFlows(a.state, *a.table).ok());
    benchmark::DoNotOptimize(a.table->DrainAirFlow[MaxProfilePoints][1]);
  }
}
BENCHMARK(BM_DrainWorstCase400)->Unit(benchmark::kMillisecond);

}  // namespace
