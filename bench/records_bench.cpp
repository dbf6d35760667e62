#include <benchmark/benchmark.h>

#include "core/model/project_state.h"

static void BM_ProjectStateConstruct(benchmark::State& s) {
  for (auto _ : s) {
    qkiro::ProjectState state;
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(BM_ProjectStateConstruct);
