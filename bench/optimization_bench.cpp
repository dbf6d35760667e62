// Ten presses of Optimize on the largest profile: the analysis run of the 400-point rising main
// (150 m apart, release spacing 100 m, nearly 1000 rows) once, then for each iteration a fresh
// copy into the optimized table (not timed) and ten optimisations, each writing "TempO1.rtf"
// into the temporary folder. Rewriting that file can cost a disk file system more than the
// optimisation itself; TMPDIR=/dev/shm measures the computation with a file in memory.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_profiles.h"
#include "core/analysis/analysis_run.h"
#include "core/analysis/optimization.h"

namespace {

using namespace qkiro;
using bench::Require;
using Session = bench::Workspace;

// The rising main of the analysis-run benchmark, analysed.
std::unique_ptr<Session> AnalysedMain400(const std::filesystem::path& folder) {
  auto session = std::make_unique<Session>();
  ProjectState& s = session->state;
  bench::FillLongRisingMain(s);
  s.FillingVelocity = 0.3f;
  AnalysisRunOptions options;
  options.commentFolder = folder;
  const AnalysisRunResult run =
      RunAnalysisStages(s, {true, true, false},
                        {*session->si, *session->table, *session->optimized, *session->gradeline,
                         *session->catalogue},
                        options);
  Require(run.ok());
  return session;
}

void BM_TenOptimizePresses400(benchmark::State& bench) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::unique_ptr<Session> session = AnalysedMain400(folder);
  const OptimizationTexts texts{"m", "0.2", "Bar", "0.3", "m/s"};
  std::size_t lines = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    CopyToOptimizedTable(*session->table, *session->si, *session->optimized);
    bench.ResumeTiming();
    for (int press = 0; press < 10; ++press) {
      const OptimizationResult result = OptimizeAirValvePositions(
          session->state, *session->si, *session->table, *session->optimized, texts, folder);
      Require(result.ok() && result.commentFileWritten);
      lines = result.comments.size();
    }
  }
  bench.counters["rows"] = static_cast<double>(session->optimized->AnalysisPointCount);
  bench.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_TenOptimizePresses400)->Unit(benchmark::kMillisecond);

}  // namespace
