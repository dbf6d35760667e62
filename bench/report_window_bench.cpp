// The print window's whole report of a 400-point project: every section ticked, results tables
// of 999 rows, long comment lists and both whole-line plots. Measured laid out on the recording
// surface with the installed fonts' metrics, and printed into a PDF file as the printer dialog's
// print-to-file makes it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/pictures/picture_catalogue.h"
#include "app/reports/qt_page_surface.h"
#include "app/reports/safe_pdf_files.h"
#include "bench_profiles.h"
#include "core/analysis/analysis_session.h"
#include "core/graphs/curve_graphs.h"
#include "core/graphs/profile_graph.h"
#include "core/reports/print_job.h"
#include "core/results/results_grid.h"
#include "core/text/fixed_text.h"
#include "platform/qt_printing.h"
#include "window_bench_main.h"

namespace {

using namespace qkiro;

constexpr int TablePoints = 500;  // a non-return valve at every interior point: 999 grid rows

// Gives both sides of every point the same texts and figures. Slots count from 1, so slot 0 is
// left as the table was constructed.
void FillTable(AnalysisTable& t) {
  t.AnalysisPointCount = TablePoints;
  for (int i = 1; i <= TablePoints; ++i) {
    const auto p = static_cast<std::size_t>(i);
    t.AnalysisDescription[p] = text::FixedWidth("Point " + std::to_string(i), 25);
    t.AnalysisControlKind[p] = Stored(ControlKind::NonReturn);
    for (std::size_t s = 1; s <= 2; ++s) {
      // Point 1 lies at chainage 0 and point 500 at 25 * 499 = 12475.
      t.AnalysisChainage[p][s] = 25.0F * static_cast<float>(i - 1);
      // The divisor 30.0 keeps the division in floating point. The level swings between 1160 and
      // 1240, one full wave taking about 188 points, so the line has several high and low points.
      t.AnalysisLevel[p][s] = 1200.0F + 40.0F * static_cast<float>(std::sin(i / 30.0));
      t.ValveDescription[p][s] = text::FixedWidth("TDA Double Acting air valve", 45);
      t.ValveSizeText[p][s] = text::FixedWidth("50 mm", 10);
      t.ValveClassText[p][s] = text::FixedWidth("16 Bar", 30);
      t.ValveModelText[p][s] = text::FixedWidth("050TDA16 1", 15);
      t.StaticClassText[p][s] = text::FixedWidth("16 Bar", 30);
    }
  }
}

// The whole-line plot of a table as the results window stores it for printing.
draw::DisplayList WholeLinePlot(const AnalysisTable& table, const SIValues& si,
                                const draw::TextMetrics& metrics) {
  ProfileGraphData data = TableGraphData(table, si);
  // Starts at 1 because 0 % 5 is also 0 and entry 0 must keep its code; entries 5, 10, 15 and so
  // on are changed.
  for (std::size_t k = 1; k < data.valveCode.size(); ++k) {
    if (k % 5 == 0) data.valveCode[k] = {1, 8};
  }
  ProfileGraphRequest request;
  request.member = ProfileMember::New;
  request.hydraulic = true;
  request.staticLine = true;
  request.width = 12000;
  request.height = 5000;
  request.flowUnitText = "l/s";
  const ProfileGraphResult result = DrawProfileGraph(request, data, metrics);
  // Checked during set-up, so that a report without its plot does not pass for a fast one.
  bench::Require(result.drawn());
  return result.drawing.list;
}

// The constructor prepares all the input once, and Print is const, so every iteration prints the
// same report and no set-up is timed.
struct Report {
  std::unique_ptr<ProjectState> state = std::make_unique<ProjectState>();
  std::unique_ptr<AnalysisSession> analysis = std::make_unique<AnalysisSession>();
  reports::ResultRows newRows;
  reports::ResultRows optimizedRows;
  std::vector<std::string> comments;
  reports::SectionFlags everything{};
  reports::EconomicResultsPage economic;

  Report() {
    // A sawtooth of levels from 1200 to 1236 that drops back at every 37th point.
    bench::FillRisingMain(*state, 25, [](int i) { return 1200.0F + static_cast<float>(i % 37); });
    state->PipelineProjectOpen = 1;
    // Follows FillRisingMain because the loop runs to the PointCount found in the state.
    for (int i = 1; i <= state->PointCount; ++i) {
      state->PointDescription[static_cast<std::size_t>(i)] =
          text::FixedWidth("Point " + std::to_string(i), 25);
    }
    // Set before the plots below are drawn, since WholeLinePlot reads these values.
    analysis->si->DistanceFactor = 1;
    analysis->si->LevelFactor = 1;
    analysis->NewAnalysesText = "Burst and Drain";
    FillTable(*analysis->table);
    FillTable(*analysis->optimized);
    const QtTextMetrics metrics(GraphPicture);
    analysis->picPrintNew = WholeLinePlot(*analysis->table, *analysis->si, metrics);
    analysis->picPrintOptimized = WholeLinePlot(*analysis->optimized, *analysis->si, metrics);
    newRows = GridDataRows(ResultsGridText(*analysis->table, 1, 1));
    // Both tables were filled alike, so the rows of the first serve for the second without
    // building the grid text again.
    optimizedRows = newRows;
    for (int i = 0; i < 400; ++i) {
      comments.push_back("Point " + std::to_string(i) +
                         ": the air valve releases the air of the rising section at filling "
                         "and admits air when the line drains.");
    }
    everything.fill(true);

    // The economic results of a pumping system's assessment, drawn as the results window does.
    economic.systemType = 0;
    economic.economicPeriod = 20;
    economic.escalationRate = 6;
    economic.discountRate = 8;
    EconomicGraphInput costs;
    for (std::size_t row = 0; row < costs.PresentValue.size(); ++row) {
      for (std::size_t c = 0; c < costs.PresentValue[row].size(); ++c) {
        // Costs rise by 5 million a column and fall by 3 million a row: row 2, column 1 would be
        // 40 + 5 - 6 = 39 million.
        costs.PresentValue[row][c] =
            4.0e7F + 5.0e6F * static_cast<float>(c) - 3.0e6F * static_cast<float>(row);
      }
    }
    // The same rates as on the page above, so that the graph and the page's own figures agree.
    costs.DiscountRate = 8;
    costs.EscalationRate = 6;
    costs.width = 8835;
    costs.height = 4275;
    economic.costGraph = DrawEconomicComparison(costs, metrics).list;
    economic.escalationTexts = {"(6.00 % escalation)", "(6.00 % escalation)", "(8.00 % escalation)",
                                "(8.00 % escalation)"};
    economic.savingCaption = "R513,656";
    economic.grid = {{"Discount rate", "User escalation (A)", "User escalation (B)",
                      "High escalation (C)", "High escalation (D)"}};
    // Five rows, 6% to 10%, under the heading row. Their amounts are fixed texts, not worked out
    // from the costs above.
    for (int rate = 6; rate <= 10; ++rate) {
      economic.grid.push_back(
          {std::to_string(rate) + "%", "R61,044,324", "R60,422,904", "R74,714,160", "R73,953,592"});
    }
  }

  // The whole report on a document; the number of pages printed.
  int Print(reports::PrintDocument& document) const {
    // Starts at 0 in each call and is advanced by the job, so the count returned covers this run
    // alone and does not grow over the iterations.
    std::int16_t pageNumber = 0;
    // The one comment list fills both comment places, so its 400 entries are handed over twice.
    const reports::PrintSources sources{*state,   *analysis, newRows, optimizedRows,
                                        comments, comments,  economic};
    reports::PageHead head;
    head.projectName = "Northern rising main";
    head.fileName = "/home/designer/Projects/northern.qla";
    head.projectDate = "2026/12/12";
    const std::optional<Notice> failure =
        reports::RunPrintJob({document, 1, pageNumber, head, reports::PageFoot{1, 0, 0}},
                             reports::PipelinePrintSections(sources), everything);
    // An empty optional means that the job went through; a notice in it would make the measured
    // time meaningless.
    bench::Require(!failure);
    return pageNumber;
  }
};

// Built on the first call rather than at program start, because the font metrics in the
// constructor need the Qt application that main makes first. The benchmarks call it ahead of their
// loops, which keeps the building out of the timing.
Report& TheReport() {
  static Report report;
  return report;
}

void BM_FullReportOnTheRecordingSurface(benchmark::State& state) {
  const Report& report = TheReport();
  const PageTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    // A new surface for each iteration, so the recorded calls of earlier reports do not pile up.
    reports::RecordingPageSurface surface(metrics);
    pages = report.Print(surface);
    // Keeps the compiler from dropping the recorded calls, which nothing else reads.
    benchmark::DoNotOptimize(surface.calls().data());
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_FullReportOnTheRecordingSurface)->Unit(benchmark::kMillisecond);

void BM_FullReportToAPdfFile(benchmark::State& state) {
  const Report& report = TheReport();
  // Removes itself and the PDF when the benchmark returns, so it has to outlive the loop.
  QTemporaryDir folder;
  bench::Require(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("report.pdf"));
  int pages = 0;
  for (auto _ : state) {
    // The job takes the printer over, so each iteration needs a new one, and its set-up is part of
    // the measured time.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    // Must come before the job is made: after the move this pointer is empty.
    SetUpPrinterPages(*printer);
    QtPrintJob job(std::move(printer), PrintChoice{1, "", file.toStdString()}, SafePdfFiles());
    // Declared after the job it draws on, so it is destroyed first. Both end inside the iteration,
    // which puts the work of their destructors into the timing.
    QtPageSurface surface(job);
    pages = report.Print(surface);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_FullReportToAPdfFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qkiro::bench::RunWindowBenchmarks(argc, argv); }
