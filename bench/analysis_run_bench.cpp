// The whole computing half of an analysis run on the largest profile: conversion, catalogue,
// gradeline, valve analysis with its release valves, classes, model numbers, tables, the
// comment file and the copy into the optimized table. The 400 points lie 150 m apart with a
// release spacing of 100 m, so the release valves take the table to nearly 1000 rows.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/analysis/analysis_run.h"
#include "core/model/project_state.h"

namespace {

using namespace qkiro;

struct Session {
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

std::unique_ptr<Session> RisingMain400() {
  auto session = std::make_unique<Session>();
  ProjectState& s = session->state;
  s.SystemType = 0;
  s.PointCount = MaxProfilePoints;
  s.OperatingFlowRate = 350;
  s.FlowRateUnit = 3;  // l/s
  s.Roughness = 0.5f;
  s.DiameterUnit = 0;  // mm
  s.RupturePercent = 100;
  s.AllowableDifferentialPressure = 0.2f;
  s.DifferentialPressureUnit = 1;  // bar
  s.ReleaseDistance = 100;         // m
  for (int i = 1; i <= MaxProfilePoints; ++i) {
    const float x = static_cast<float>(i);
    s.AccumulatedLength[i] = 150.0f * (x - 1);
    s.InvertLevel[i] = 100 + 0.15f * x + 4 * std::sin(0.2f * x);
    s.PipeDiameter[i] = 400;
  }
  s.ControlPointKind[1] = 7;
  s.ControlPointKind[150] = 3;
  s.ControlPointValue[150] = 100;
  s.ControlPointKind[MaxProfilePoints] = 2;
  return session;
}

void BM_AnalysisRun400(benchmark::State& bench) {
  const std::unique_ptr<Session> session = RisingMain400();
  AnalysisRunOptions options;
  options.commentFolder = std::filesystem::temp_directory_path();
  std::size_t rows = 0;
  for (auto _ : bench) {
    const AnalysisRunResult run =
        RunAnalysisStages(session->state, {true, true, false},
                          {*session->si, *session->table, *session->optimized, *session->gradeline,
                           *session->catalogue},
                          options);
    Require(run.ok() && run.commentFileWritten);
    rows = static_cast<std::size_t>(session->table->AnalysisPointCount);
    benchmark::DoNotOptimize(run.comments.size());
  }
  bench.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_AnalysisRun400)->Unit(benchmark::kMillisecond);

}  // namespace
