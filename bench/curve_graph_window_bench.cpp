// The pump and system curves of an economic run: the drawing of two 10,000-sample system
// curves into a display list, and its replay into the picture of the results window's size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "app/common/display_list_painter.h"
#include "app/common/qt_text_metrics.h"
#include "app/pictures/picture_catalogue.h"
#include "core/graphs/curve_graphs.h"
#include "window_bench_main.h"

namespace {

using namespace qkiro;

// Curves from 40 to 100 m³/h rising from 20 m, the one without de-aeration more steeply.
DutyPoints Samples() {
  DutyPoints d;
  const auto n = static_cast<std::size_t>(SystemCurveSampleCount) + 1;
  d.SystemCurveFlow.assign(n, 0);
  d.SystemCurveHead.assign(n, 0);
  d.SystemCurveFlowNoAir.assign(n, 0);
  d.SystemCurveHeadNoAir.assign(n, 0);
  for (int i = 1; i <= SystemCurveSampleCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float q = 40.0F + 60.0F * static_cast<float>(i - 1) / (SystemCurveSampleCount - 1);
    d.SystemCurveFlow[k] = q / 3600;
    d.SystemCurveHead[k] = 20 + 0.003F * q * q;
    d.SystemCurveFlowNoAir[k] = q / 3600;
    d.SystemCurveHeadNoAir[k] = 20 + 0.005F * q * q;
  }
  return d;
}

SystemCurveInput Input() {
  SystemCurveInput in;
  in.PumpFlow = {0, 40, 52, 64, 76, 88, 100};
  in.PumpHead = {0, 80, 76, 70, 62, 52, 40};
  in.PumpFlowFactor = 1.0F / 3600;
  in.width = 10095;
  in.height = 4560;
  return in;
}

void BM_SystemCurvesDrawing(benchmark::State& state) {
  const DutyPoints duty = Samples();
  const SystemCurveInput in = Input();
  const QtTextMetrics metrics(GraphPicture);
  for (auto _ : state) {
    const CurveGraphResult result = DrawSystemCurves(in, duty, metrics);
    benchmark::DoNotOptimize(result.list.items.data());
  }
}
BENCHMARK(BM_SystemCurvesDrawing)->Unit(benchmark::kMillisecond);

void BM_SystemCurvesReplay(benchmark::State& state) {
  const QtTextMetrics metrics(GraphPicture);
  const CurveGraphResult result = DrawSystemCurves(Input(), Samples(), metrics);
  for (auto _ : state) {
    const QImage image = DisplayListImage(result.list, GraphPicture);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_SystemCurvesReplay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qkiro::bench::RunWindowBenchmarks(argc, argv); }
