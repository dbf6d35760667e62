// Filling the results window from the largest table: 1000 points whose interior points all
// show both sides, so the grid holds 1999 rows. Measured offscreen: the theoretic grid and the
// section lists as a run fills them, then the same with the paint that follows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <memory>
#include <string>

#include "app/reports/safe_pdf_files.h"
#include "app/results/frmresults.h"
#include "app/results/text_grid_view.h"
#include "app/shell/mdiproject.h"
#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/shell/session.h"
#include "core/text/fixed_text.h"
#include "platform/qt_platform.h"
#include "window_bench_main.h"

namespace {

using namespace qkiro;

void FullTable(AnalysisTable& t) {
  t.AnalysisPointCount = MaxAnalysisPoints;
  for (int i = 1; i <= MaxAnalysisPoints; ++i) {
    const auto p = static_cast<std::size_t>(i);
    t.AnalysisDescription[p] = text::FixedWidth("Point " + std::to_string(i), 25);
    t.AnalysisControlKind[p] = Stored(ControlKind::NonReturn);
    for (std::size_t s = 1; s <= 2; ++s) {
      // Point 1 lies at 12.5, not at 0, and point 1000 at 12500.
      t.AnalysisChainage[p][s] = 12.5f * static_cast<float>(i);
      // Levels run from 1200 to 1236 and drop back to 1200 at every 37th point.
      t.AnalysisLevel[p][s] = 1200.0f + static_cast<float>(i % 37);
      t.ValveDescription[p][s] = text::FixedWidth("TDA Double Acting air valve", 45);
      t.ValveSizeText[p][s] = text::FixedWidth("50 mm", 10);
      t.ValveClassText[p][s] = text::FixedWidth("16 Bar", 30);
      t.ValveModelText[p][s] = text::FixedWidth("050TDA16 1", 15);
      t.StaticClassText[p][s] = text::FixedWidth("16 Bar", 30);
    }
  }
}

// The order of the members matters: main is built from platform and session, so it comes after
// them and is destroyed before them.
struct Window {
  QtPlatform platform{SafePdfFiles()};
  Session session;
  ProjectState& state = session.state;
  MDIProject main{platform.platform(), session};
  frmResults* results = nullptr;

  Window() {
    state.PipelineProjectOpen = 1;
    // Filled before the results form is made, so that the form finds the full table from the
    // start.
    FullTable(*main.analysis().table);
    results = new frmResults(main.resultsHost());
    main.SetForm(ProjectWindow::Results, results);
    main.show();
    results->ShowAtTopLeft();
    results->sstResults->setCurrentIndex(1);
    // Works off the events queued by the showing, so that they do not fall into the first
    // measurement.
    QApplication::processEvents();
  }
};

// Made on first use, and closed in main while the application still exists.
std::unique_ptr<Window>& WindowSlot() {
  static std::unique_ptr<Window> window;
  return window;
}

// Not to be called after main has emptied the slot, since it would then build a second window.
Window& TheWindow() {
  if (!WindowSlot()) WindowSlot() = std::make_unique<Window>();
  return *WindowSlot();
}

// Handles no events between the fills, so painting left in the queue is not counted.
void BM_FillResultsWindow(benchmark::State& state) {
  frmResults& results = *TheWindow().results;
  for (auto _ : state) {
    results.FillResultsGrid();
    results.FillDistanceLists();
  }
  // Reported beside the time to show that the grid really held the rows of the full table.
  state.counters["rows"] = results.msgResultsNew->Grid().rowCount();
}
BENCHMARK(BM_FillResultsWindow)->Unit(benchmark::kMillisecond);

void BM_FillAndPaintResultsWindow(benchmark::State& state) {
  frmResults& results = *TheWindow().results;
  for (auto _ : state) {
    results.FillResultsGrid();
    results.FillDistanceLists();
    // Paints at once instead of queuing an update, but only a visible widget, which is why the
    // constructor shows the window. The events still waiting are handled next.
    results.msgResultsNew->viewport()->repaint();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FillAndPaintResultsWindow)->Unit(benchmark::kMillisecond);

}  // namespace

// Resetting is harmless when a filter selected no benchmark and the slot is still empty.
int main(int argc, char** argv) {
  return qkiro::bench::RunWindowBenchmarks(argc, argv, [] { WindowSlot().reset(); });
}
