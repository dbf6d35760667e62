// The whole computing half of an analysis run on the largest profile: conversion, catalogue,
// gradeline, valve analysis with its release valves, classes, model numbers, tables, the
// comment file and the copy into the optimized table. The 400 points lie 150 m apart with a
// release spacing of 100 m, so the release valves take the table to nearly 1000 rows. Then
// the same run on the worst drain line of growing length.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_profiles.h"
#include "core/analysis/analysis_run.h"

namespace {

using namespace qkiro;
using bench::Require;
using Session = bench::Workspace;

std::unique_ptr<Session> RisingMain400() {
  auto session = std::make_unique<Session>();
  bench::FillLongRisingMain(session->state);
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

// The run with burst and drain on the worst drain line of 50 to 400 points: the time per row
// shows how the run grows with the line.
void BM_WorstDrainLineRun(benchmark::State& bench) {
  Session session;
  bench::FillWorstDrainLine(session.state, static_cast<int>(bench.range(0)));
  AnalysisRunOptions options;
  options.commentFolder = std::filesystem::temp_directory_path();
  for (auto _ : bench) {
    const AnalysisRunResult run = RunAnalysisStages(
        session.state, {true, true, false},
        {*session.si, *session.table, *session.optimized, *session.gradeline, *session.catalogue},
        options);
    Require(run.ok() && run.commentFileWritten);
    benchmark::DoNotOptimize(run.comments.size());
  }
  const auto rows = static_cast<double>(session.table->AnalysisPointCount);
  bench.counters["rows"] = rows;
  bench.counters["per_row"] = benchmark::Counter(
      rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorstDrainLineRun)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
