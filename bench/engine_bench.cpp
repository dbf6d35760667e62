// The engine on the largest profile: conversion, gradeline and sort of a pumping line, and the
// flow reduction of gravitation lines, the worst being a line that never passes.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_profiles.h"
#include "core/engine/analysis_sort.h"
#include "core/engine/si_conversion.h"

namespace {

using namespace qkiro;
using bench::Require;
using Engine = bench::Workspace;

// The undulating line with an off-take at point 150 and an isolating valve at point 300.
void FillLine(ProjectState& state, float start, float slope, float bump) {
  bench::FillUndulatingLine(state, start, slope, bump);
  state.ControlPointKind[150] = Stored(ControlKind::SupplyDemand);
  state.ControlPointValue[150] = -30;
  state.ControlPointKind[300] = Stored(ControlKind::Isolating);
}

// A pumping line rising 0.6 m per 100 m, with high points the pump head must be raised for.
Engine PumpingLine() {
  Engine e;
  e.state.SystemType = Stored(SystemKind::Pumping);
  FillLine(e.state, 100, 0.006f, 80);
  e.state.ControlPointKind[1] = Stored(ControlKind::Pumpstation);
  e.state.ControlPointKind[MaxProfilePoints] = Stored(ControlKind::Reservoir);
  e.state.ControlPointValue[MaxProfilePoints] = 170;
  return e;
}

// A gravitation line from a reservoir at 500 m down to one at 250 m.
Engine GravitationLine(float bump) {
  Engine e;
  e.state.SystemType = Stored(SystemKind::Gravitation);
  FillLine(e.state, 480, -0.03f, bump);
  e.state.ControlPointKind[1] = Stored(ControlKind::Reservoir);
  e.state.ControlPointValue[1] = 500;
  e.state.ControlPointKind[MaxProfilePoints] = Stored(ControlKind::Reservoir);
  e.state.ControlPointValue[MaxProfilePoints] = 250;
  return e;
}

// Release points added in every second segment, as the critical-velocity step appends them.
void AppendPoints(AnalysisTable& t, int added) {
  const int profile = t.AnalysisPointCount;
  for (int k = 1; k <= added; ++k) {
    const int segment = (2 * k) % (profile - 1) + 1;
    const int row = profile + k;
    const float x = (t.AnalysisChainage[segment][1] + t.AnalysisChainage[segment + 1][1]) / 2;
    const float z = (t.AnalysisLevel[segment][1] + t.AnalysisLevel[segment + 1][1]) / 2;
    t.AnalysisChainage[row][1] = x;
    t.AnalysisLevel[row][1] = z;
    t.HGL[row] = NoGradeline;
  }
  t.AnalysisPointCount = static_cast<std::int16_t>(profile + added);
}

void BM_ConvertGradelineSortPumping400(benchmark::State& s) {
  Engine e = PumpingLine();
  const int added = static_cast<int>(s.range(0));
  for (auto _ : s) {
    Require(ConvertInputsToSI(e.state, *e.si, *e.table, *e.optimized).ok());
    const EngineResult gradeline =
        CalculateHydraulicGradeline(e.state, *e.si, *e.table, *e.gradeline);
    Require(gradeline.ok() && gradeline.notices.size() == 1);
    e.table->AnalysisPointCount = e.state.PointCount;
    AppendPoints(*e.table, added);
    Require(SortAnalysisPoints(e.state, *e.si, *e.table).ok());
    benchmark::DoNotOptimize(e.table->HGL[MaxProfilePoints]);
  }
}
BENCHMARK(BM_ConvertGradelineSortPumping400)->Arg(0)->Arg(600)->Unit(benchmark::kMicrosecond);

// The gradeline of a gravitation line including its reduction; `bump` 0 passes after tens of
// steps, 33 after hundreds, 40 never (a point above the first reservoir's water).
void BM_GravitationReduction400(benchmark::State& s) {
  Engine e = GravitationLine(static_cast<float>(s.range(0)));
  Require(ConvertInputsToSI(e.state, *e.si, *e.table, *e.optimized).ok());
  const float flow = e.si->OperatingFlowSI[1];
  for (auto _ : s) {
    e.si->OperatingFlowSI[1] = flow;
    const EngineResult result = CalculateHydraulicGradeline(e.state, *e.si, *e.table, *e.gradeline);
    Require(result.ok() && !result.notices.empty());
    benchmark::DoNotOptimize(e.si->OperatingFlowSI[1]);
  }
}
BENCHMARK(BM_GravitationReduction400)->Arg(0)->Arg(33)->Arg(40)->Unit(benchmark::kMicrosecond);

// The same, one recomputation of the line at a time: what a single reduction step costs.
void BM_GravitationStep400(benchmark::State& s) {
  Engine e = GravitationLine(40);
  Require(ConvertInputsToSI(e.state, *e.si, *e.table, *e.optimized).ok());
  Require(CalculateHydraulicGradeline(e.state, *e.si, *e.table, *e.gradeline).ok());
  for (auto _ : s) {
    const GravitationCheck check =
        RecomputeGravitationLine(e.state, *e.si, *e.table, *e.gradeline, 0.2f);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_GravitationStep400)->Unit(benchmark::kMicrosecond);

}  // namespace
