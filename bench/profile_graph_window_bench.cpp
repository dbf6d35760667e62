// One redraw of the largest profile graph as the results window makes it at every pointer
// move: the drawing of a 1,000-row table with both gradelines and many valves into a display
// list, then its replay into a 1280 x 1024 picture. Beside it the whole pointer-move step (the
// redraw, the search for the nearest point, the ring and the readouts) and one close-up redraw
// as every step of the move slider makes it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <memory>
#include <string>

#include "app/common/display_list_painter.h"
#include "app/common/qt_text_metrics.h"
#include "app/pictures/picture_catalogue.h"
#include "core/editing/valve_selection.h"
#include "core/engine/analysis_table.h"
#include "core/engine/si_values.h"
#include "core/graphs/closeup_graph.h"
#include "core/graphs/profile_graph.h"
#include "core/text/format.h"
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

// The same line as a results table, metres throughout, for what reads the table itself.
std::unique_ptr<AnalysisTable> LargeResultsTable(const ProfileGraphData& d) {
  auto t = std::make_unique<AnalysisTable>();
  t->AnalysisPointCount = Rows;
  for (int i = 1; i <= Rows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    for (const std::size_t side : {1U, 2U}) {
      t->AnalysisChainage[k][side] = static_cast<float>(d.distance[k]);
      t->AnalysisLevel[k][side] = static_cast<float>(d.level[k]);
    }
    t->HGLDisplay[k] = d.hydraulic[k];
    t->StaticGradeline[k] = d.staticLevel[k];
    t->AnalysisControlKind[k] = d.kind[k];
    t->AnalysisControlValue[k] = d.supplyValue[k];
    t->AnalysisValveCode[k][1] = d.valveCode[k][0];
    t->AnalysisValveCode[k][2] = d.valveCode[k][1];
  }
  return t;
}

ProfileGraphRequest WholeLineRequest() {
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
  return request;
}

// One pointer move over the results graph: the graph drawn from the table, the point nearest
// the pointer found, the ring put on the drawing, both readouts written, and the whole replayed
// into the picture on show. The pointer walks along the line from step to step.
void BM_PointerMoveStep(benchmark::State& state) {
  const std::unique_ptr<AnalysisTable> table = LargeResultsTable(LargeTable());
  const SIValues si;  // metres throughout
  const QtTextMetrics metrics(GraphPicture);
  const ProfileGraphRequest request = WholeLineRequest();
  double pointerX = 1000;
  std::int16_t selected = 1;
  for (auto _ : state) {
    ProfileGraphResult result = DrawProfileGraph(request, TableGraphData(*table, si), metrics);
    const GraphFrame& f = result.drawing.frame;
    const double u = PointerDistance(pointerX, f.GraphLeft, f.GraphScaleX, f.GraphOriginX);
    selected = NearestPoint(*table, si.DistanceFactor, u, 1, Rows, selected);
    draw::Primitive ring;
    ring.kind = draw::PrimitiveKind::Circle;
    for (const PlottedPoint& p : result.drawing.plotted) {
      if (p.index != selected) continue;
      ring.x1 = p.x;
      ring.y1 = p.y;
    }
    ring.x2 = 120;
    ring.pen.colour = 0x0000FF;
    ring.pen.width = 2;
    result.drawing.list.items.push_back(ring);
    const std::string readouts =
        text::Format(u, "#0.000") + " m " + text::Format(f.GraphOriginY, "#0.000") + " m";
    const QImage image = DisplayListImage(result.drawing.list, GraphPicture);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::DoNotOptimize(readouts.data());
    pointerX = pointerX > 18000 ? 1000 : pointerX + 37;
  }
}
BENCHMARK(BM_PointerMoveStep)->Unit(benchmark::kMillisecond);

// One step of the move slider: the shift caption and the theoretic close-up of a valve in the
// middle of the line, drawn from the table and replayed into the close-up's picture.
void BM_CloseupSliderStep(benchmark::State& state) {
  const std::unique_ptr<AnalysisTable> table = LargeResultsTable(LargeTable());
  const SIValues si;  // metres throughout
  const QtTextMetrics metrics(GraphPicture);
  DetailsPanel panel;
  ShowTheoreticDetails(panel, *table, 500, 1, si.DistanceFactor, "m");
  CloseupRequest request;
  request.first = panel.window.first;
  request.last = panel.window.last;
  request.selected = panel.selectedValvePoint;
  request.hydraulic = true;
  request.staticLine = true;
  request.width = 9135;
  request.height = 4815;
  request.flowUnitText = "l/s";
  int value = panel.slider.min;
  for (auto _ : state) {
    (void)SetSliderValue(panel.slider, value, "m");
    request.shift = (panel.slider.value - NoShiftValue) / 100.0;
    const CloseupDrawing drawing = DrawCloseupGraph(request, TableGraphData(*table, si), metrics);
    const QImage image = DisplayListImage(drawing.list, GraphPicture);
    benchmark::DoNotOptimize(image.constBits());
    value = value >= panel.slider.max ? panel.slider.min : value + 1;
  }
}
BENCHMARK(BM_CloseupSliderStep)->Unit(benchmark::kMillisecond);

void BM_ProfileGraphRedraw(benchmark::State& state) {
  const ProfileGraphData data = LargeTable();
  const QtTextMetrics metrics(GraphPicture);
  const ProfileGraphRequest request = WholeLineRequest();
  for (auto _ : state) {
    const ProfileGraphResult result = DrawProfileGraph(request, data, metrics);
    const QImage image = DisplayListImage(result.drawing.list, GraphPicture);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ProfileGraphRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qkiro::bench::RunWindowBenchmarks(argc, argv); }
