// One redraw of the largest profile graph as the results window makes it at every pointer
// move: the drawing of a 1,000-row table with both gradelines and many valves into a display
// list, then its replay into a 1280 x 1024 picture.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "app/common/display_list_painter.h"
#include "app/common/picture_catalogue.h"
#include "app/common/qt_text_metrics.h"
#include "core/graphs/profile_graph.h"
#include "window_bench_main.h"

namespace {

using namespace qkiro;

constexpr int Rows = 1000;

// A line 25 km long over hills, a control point every 23rd row, a valve on two rows of five,
// valves on both sides of every tenth.
ProfileGraphData LargeTable() {
  ProfileGraphData d;
  d.pointCount = Rows;
  d.distance.assign(Rows + 1, 0);
  d.level.assign(Rows + 1, 0);
  d.hydraulic.assign(Rows + 1, 0);
  d.staticLevel.assign(Rows + 1, 0);
  d.kind.assign(Rows + 1, 0);
  d.supplyValue.assign(Rows + 1, 0);
  d.valveCode.assign(Rows + 1, {0, 0});
  for (int i = 1; i <= Rows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.distance[k] = 25.0 * (i - 1);
    d.level[k] = 1200 + 40 * std::sin(i / 30.0) + 0.02 * i;
    d.hydraulic[k] = static_cast<float>(1320 - 0.05 * i);
    d.staticLevel[k] = 1330;
    if (i % 23 == 0) d.kind[k] = static_cast<std::int16_t>(1 + (i / 23) % 7);
    d.supplyValue[k] = (i % 2 == 0) ? -5.0F : 5.0F;
    if (i % 5 == 0 || i % 5 == 2) d.valveCode[k] = {1, 0};
    if (i % 10 == 0) d.valveCode[k] = {1, 8};
    if (i % 15 == 0) d.valveCode[k] = {0, 4};
  }
  return d;
}

void BM_ProfileGraphRedraw(benchmark::State& state) {
  const ProfileGraphData data = LargeTable();
  const QtTextMetrics metrics(GraphPicture);
  ProfileGraphRequest request;
  request.member = ProfileMember::New;
  request.fromLists = true;
  request.beginIndex = 0;
  request.endIndex = Rows - 1;
  request.hydraulic = true;
  request.staticLine = true;
  request.width = 1280 * 15;
  request.height = 1024 * 15;
  request.flowUnitText = "l/s";
  for (auto _ : state) {
    const ProfileGraphResult result = DrawProfileGraph(request, data, metrics);
    const QImage image = DisplayListImage(result.drawing.list, GraphPicture);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ProfileGraphRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qkiro::bench::RunWindowBenchmarks(argc, argv); }
