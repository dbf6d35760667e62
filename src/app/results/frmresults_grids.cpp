// The calculated-results tab of the results window: the grids of both pipelines and their export
// to a file.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/results/frmresults.h"
#include "app/results/results_controls.h"
#include "app/results/results_host.h"
#include "app/results/text_grid_view.h"
#include "core/analysis/analysis_session.h"
#include "core/results/csv_export.h"
#include "core/results/results_grid.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// A results grid showing the text grid of a table, in the grids' column layout.
void ShowResultsGrid(TextGridView& grid, TextGrid text) {
  grid.SetGrid(std::move(text));
  std::vector<int> widths;
  std::vector<GridAlignment> alignments;
  // Widths and alignments are collected in one pass over the layout, so entry i of both lists
  // belongs to the same column.
  for (const ResultsGridColumn& column : ResultsGridLayout) {
    widths.push_back(column.width);
    alignments.push_back(column.dataAlignment);
  }
  grid.SetColumnWidths(widths);
  grid.SetDataAlignments(std::move(alignments));
  grid.SetTitleRowHeight(ResultsGridTitleRowHeight);
}

}  // namespace

// Both pages are built by one loop over a small table of their differences. The connections at the
// end need the buttons that loop creates, so they have to stay after it.
void frmResults::CreateResultsTab(QWidget* page) {
  sstCalculatedResults = InnerTabs(page, "sstCalculatedResults");
  struct GridPage {
    const char* tab;
    const char* heading;
    // Address of the window's own grid pointer, as with the button below: the loop writes the new
    // widget through it, which is how msgResultsNew and its counterparts get set.
    TextGridView** grid;
    const char* gridName;
    const char* tip;
    QPushButton** button;
    const char* buttonName;
    bool optimized;
  };
  // The order of the rows is the order of the tabs: the theoretic row must stay first, because
  // lblAnalysesNew is placed on page 0 below.
  const GridPage pages[] = {
      {"Theoretic pipeline", "Calculated results of a new pipeline", &msgResultsNew,
       "msgResultsNew", "Calculated pipeline results (new pipeline)", &sscExportNewToFile,
       "sscExportNewToFile", false},
      {"Optimized pipeline", "Calculated results of the optimized pipeline", &msgResultsOptimize,
       "msgResultsOptimize", "Calculated optimized pipeline results", &sscExportOptimizeToFile,
       "sscExportOptimizeToFile", true},
  };
  for (const GridPage& p : pages) {
    QWidget* tab = AddPage(sstCalculatedResults, p.tab);
    Heading(tab, p.heading, 120, 120, 6000);
    // Filled before it takes its size, which lays its cells out when shown.
    auto* grid = new TextGridView(tab);
    grid->SetColours(GridColours(p.optimized));
    // A placeholder until FillResultsGrid or FillOptimizedResultsGrid replaces the whole text
    // grid.
    grid->SetGrid(ResultsGridDesignState());
    *p.grid = Control(grid, p.gridName, QString::fromUtf8(p.tip), 90, 840, 12690, 4900);
    // E stays with the navigation's Economic Data.
    *p.button = Button(tab, p.buttonName, "E&xport results to file", "Export the results", 90, 5820,
                       2415, 375);
  }
  lblAnalysesNew = Coloured(
      Named(Label(sstCalculatedResults->widget(0), "", 120, 480, 9000, 285), "lblAnalysesNew"),
      draw::Red);
  connect(sscExportNewToFile, &QPushButton::clicked, this, &frmResults::sscExportNewToFile_Click);
  connect(sscExportOptimizeToFile, &QPushButton::clicked, this,
          &frmResults::sscExportOptimizeToFile_Click);
}

// Rebuilds the whole grid from the session's theoretic table, so it has to run again after each
// change to that table, as TableChanged does after a valve edit.
void frmResults::FillResultsGrid() {
  ShowResultsGrid(*msgResultsNew, ResultsGridText(*session_.table, session_.si->DistanceFactor,
                                                  session_.si->LevelFactor));
}

// Dereferences the optimized table unchecked, so that table must exist before the call.
void frmResults::FillOptimizedResultsGrid() {
  ShowResultsGrid(
      *msgResultsOptimize,
      ResultsGridText(*session_.optimized, session_.si->DistanceFactor, session_.si->LevelFactor));
}

void frmResults::sscExportNewToFile_Click() { ExportNewResults(); }
void frmResults::sscExportOptimizeToFile_Click() { ExportOptimizedResults(); }

void frmResults::ExportNewResults() { Export(ResultTable::Theoretic); }
void frmResults::ExportOptimizedResults() { Export(ResultTable::Optimized); }

// Exports the text held by the grid, not the analysis table behind it, so a table change reaches
// the file only once the grid has been refilled.
void frmResults::Export(ResultTable table) {
  const TextGrid& grid =
      (table == ResultTable::Theoretic ? msgResultsNew : msgResultsOptimize)->Grid();
  if (!GridHasResults(grid)) return;
  // Built once, before any dialog opens, so every retry in the loop writes the same text.
  const std::string csv = CsvText(grid);
  const FileDialogRequest request = ExportRequest(host_.platform().program.Folder());
  Platform& platform = host_.platform();
  // Repeats until a write succeeds or the user cancels the dialog, which returns an empty name.
  for (;;) {
    const std::string chosen = platform.files.GetSaveFileName(request);
    if (chosen.empty()) return;
    const std::string path = ExportFileName(chosen);
    std::error_code error;
    // The test uses the name from ExportFileName, the one really written. With an error code, a
    // failed lookup yields false instead of throwing: the question is skipped and the write
    // reports the outcome.
    if (std::filesystem::exists(path, error) &&
        !platform.messages.AskBeforeLoss(std::string(ExportTitle), ReplaceQuestion(path))) {
      // Declining to overwrite reopens the file dialog instead of ending the export.
      continue;
    }
    const SafeFileResult written = WriteExportFile(path, csv);
    if (written.ok) {
      host_.ShowNotice(ExportSucceededNotice(table));
      return;
    }
    // Nothing was written; the user may choose another file or cancel.
    host_.ShowNotice(ExportFailedNotice(table, written.message));
  }
}

}  // namespace qkiro
