// Ten presses of Optimize on the largest profile: the analysis run of the 400-point rising main
// (150 m apart, release spacing 100 m, nearly 1000 rows) once, then for each iteration a fresh
// copy into the optimized table (not timed) and ten optimisations, each writing "TempO1.rtf"
// into the temporary folder. Rewriting that file can cost a disk file system more than the
// optimisation itself; TMPDIR=/dev/shm measures the computation with a file in memory.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/analysis/analysis_run.h"
#include "core/analysis/optimization.h"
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

// The rising main of the analysis-run benchmark, analysed.
std::unique_ptr<Session> AnalysedMain400(const std::filesystem::path& folder) {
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
  s.FillingVelocity = 0.3f;
  s.ReleaseDistance = 100;  // m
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
