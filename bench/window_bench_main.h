#pragma once
// The main of the window benchmarks: the Qt application first, offscreen, then the benchmarks;
// `closing` runs while the application still exists. Header-only, so that every benchmark
// stays one program of one source.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

namespace qkiro::bench {

inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& closing = {}) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (closing) closing();
  return 0;
}

}  // namespace qkiro::bench
