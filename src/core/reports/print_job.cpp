/*
 * Turns the program's state and analysis into a table of printable sections, decides which of them
 * can be ticked, and runs the ticked ones as one printer document. Each section is a paging mode,
 * a stored function that writes its pages, and a failure text; the functions run only later,
 * inside the job. The job walks the table in row order through one page writer, carrying the page
 * number from section to section. Opening, ending and aborting the document are kept apart from
 * the writing, so that other pages can be printed the same way.
 */
#include "core/reports/print_job.h"

#include <utility>

#include "core/analysis/analysis_session.h"
#include "core/model/message_titles.h"
#include "core/model/project_state.h"
#include "core/reports/profile_plot_page.h"
#include "core/reports/project_data_pages.h"

namespace qkiro::reports {

namespace {

// A row's enumerator value is its index in the sections, the ticks and the window's boxes alike,
// so the order of the enumerators is also the order of printing.
constexpr std::size_t Row(PrintSectionRow row) { return static_cast<std::size_t>(row); }

// The whole-line plot of a pipeline as its last drawing stored it.
SectionPages StoredPlot(const PrintSources& sources, bool newPipeline) {
  // The sources are held by reference and read when the page is printed, so they must outlive the
  // sections. The table and the `si` dereferenced here need only exist once this section prints;
  // building the sections with no results yet touches neither.
  return [&sources, newPipeline](PageWriter& page, PageHead& head, const PageFoot& foot) {
    const AnalysisSession& analysis = sources.analysis;
    const ProjectState& state = sources.state;
    // The cast brings both branches to the one base type the graph page takes.
    const AnalysisTable& table =
        newPipeline ? *analysis.table : static_cast<const AnalysisTable&>(*analysis.optimized);
    PrintResultsGraph(
        page, head, foot,
        StoredGraphPage(newPipeline ? analysis.picPrintNew : analysis.picPrintOptimized, table,
                        analysis.si->DistanceFactor, state.DistanceUnit, newPipeline,
                        analysis.NewAnalysesText, state.FluidType != 0));
  };
}

// Title and rows are kept as a view and a reference, not copied: what they refer to must live
// until the section has printed.
SectionPages Results(const PrintSources& sources, std::string_view title, const ResultRows& rows) {
  return [&sources, title, &rows](PageWriter& page, PageHead& head, const PageFoot& foot) {
    PrintResultsTable(page, head, foot, title, rows, sources.analysis.NewAnalysesText);
  };
}

SectionPages Comments(std::string_view title, const std::vector<std::string>& lines) {
  return [title, &lines](PageWriter& page, PageHead& head, const PageFoot& foot) {
    PrintComments(page, head, foot, title, lines);
  };
}

}  // namespace

// Builds all rows whether or not they can be printed now; choosing among them is left to the ticks
// and to the paging.
PrintSections PipelinePrintSections(const PrintSources& sources) {
  const ProjectState& state = sources.state;
  const auto one = SectionPaging::OnePage;
  const auto own = SectionPaging::OwnPages;
  PrintSections sections;
  sections[Row(PrintSectionRow::GeneralData)] = {
      one,
      [&state](PageWriter& page, PageHead& head, const PageFoot& foot) {
        PrintGeneralData(page, head, foot, state);
      },
      "Could not print the General Data !"};
  sections[Row(PrintSectionRow::ProfileData)] = {
      own,
      [&state](PageWriter& page, PageHead& head, const PageFoot& foot) {
        PrintProfileData(page, head, foot, state);
      },
      "Could not print the Profile Data !"};
  sections[Row(PrintSectionRow::EconomicData)] = {
      one,
      [&state](PageWriter& page, PageHead& head, const PageFoot& foot) {
        PrintEconomicData(page, head, foot, state);
      },
      "Could not print the Economic Assessment Data !"};
  sections[Row(PrintSectionRow::ProfilePlotNew)] = {
      one, StoredPlot(sources, true), "Could not print the Profile Plot (New pipline) !"};
  sections[Row(PrintSectionRow::ResultsNew)] = {
      own, Results(sources, NewResultsTitle, sources.newResults),
      "Could not print the Analysed Results (New pipeline) !"};
  sections[Row(PrintSectionRow::CommentsNew)] = {own,
                                                 Comments(NewCommentsTitle, sources.newComments),
                                                 "Could not print the Comments (New pipeline) !"};
  // The paging is settled here, not at printing: sections built before the economic results are
  // shown keep Nothing, and the job skips the row even when ticked.
  sections[Row(PrintSectionRow::EconomicResults)] = {
      EconomicResultsPageExists(state, sources.analysis) ? own : SectionPaging::Nothing,
      [&sources](PageWriter& page, PageHead& head, const PageFoot& foot) {
        PrintEconomicResults(page, head, foot, sources.economicResults);
      },
      "Could not print the Economic Assessment Results !"};
  sections[Row(PrintSectionRow::ProfilePlotOptimized)] = {
      one, StoredPlot(sources, false), "Could not print the Profile Plot (Existing pipline) !"};
  sections[Row(PrintSectionRow::ResultsOptimized)] = {
      own, Results(sources, OptimizedResultsTitle, sources.optimizedResults),
      "Could not print the Analysed Results (Existing pipeline) !"};
  sections[Row(PrintSectionRow::CommentsOptimized)] = {
      own, Comments(OptimizedCommentsTitle, sources.optimizedComments),
      "Could not print the Comments (Existing pipeline) !"};
  return sections;
}

// Shared by the section's paging and the window's box, so that the box is not offered for a page
// the job would skip.
bool EconomicResultsPageExists(const ProjectState& state, const AnalysisSession& analysis) {
  return Is(state.SystemType, SystemKind::Pumping) && analysis.economic &&
         analysis.economic->resultsShown;
}

// Boxes start from their defaults and are only ever switched on. The flags count as set at exactly
// 1.
PrintWindowEnabling PrintWindowEnabled(const ProjectState& state, const AnalysisSession& analysis) {
  const AnalysisFlags& flags = analysis.flags;
  PrintWindowEnabling enabled;
  const auto enable = [&enabled](std::initializer_list<PrintSectionRow> rows) {
    for (const PrintSectionRow row : rows) enabled.boxes[Row(row)] = true;
  };
  if (state.PipelineProjectOpen == 1) {
    enable({PrintSectionRow::GeneralData, PrintSectionRow::ProfileData,
            PrintSectionRow::EconomicData});
  }
  if (state.ResultsAvailable == 1) {
    if (flags.NewBurstSelected == 1 || flags.NewDrainSelected == 1) {
      enable({PrintSectionRow::ProfilePlotNew, PrintSectionRow::ResultsNew,
              PrintSectionRow::CommentsNew});
    }
    if (flags.EconomicSelected == 1 && EconomicResultsPageExists(state, analysis)) {
      enable({PrintSectionRow::EconomicResults});
    }
    // Nested under the general results: with OptimizedResultsAvailable at 1 but ResultsAvailable
    // at 0 these rows stay as they were.
    if (state.OptimizedResultsAvailable == 1) {
      enable({PrintSectionRow::ProfilePlotOptimized, PrintSectionRow::ResultsOptimized,
              PrintSectionRow::CommentsOptimized});
      enabled.optimizedFrame = true;
    }
  }
  return enabled;
}

// An empty result means that the job may go ahead; one tick is enough.
std::optional<Notice> RefuseEmptySelection(const SectionFlags& ticked) {
  for (const bool tick : ticked) {
    if (tick) return std::nullopt;
  }
  return Notice{PrintErrorTitle, "Select what to print !", NoticeIcon::Warning};
}

// `write` runs only on an opened document, and a refused one is aborted too. Failure is asked for
// twice because ending the document can itself fail: the first check keeps a broken document from
// being ended, the second decides between Printed and Failed.
DocumentResult PrintDocumentPages(PrintDocument& document,
                                  const std::function<void(PageWriter&)>& write) {
  if (!document.Open()) {
    document.Abort();
    return DocumentResult::Refused;
  }
  PageWriter page(document);
  write(page);
  if (!document.failed()) page.EndDocument();
  if (!document.failed()) return DocumentResult::Printed;
  document.Abort();
  return DocumentResult::Failed;
}

// Works on its own copy of the notice; the reason goes on a new line under the text, and an empty
// one adds no line.
Notice WithFailureReason(Notice failure, std::string_view reason) {
  if (!reason.empty()) failure.text += "\n" + std::string(reason);
  return failure;
}

std::optional<Notice> RunPrintJob(PrintJobRun run, const PrintSections& sections,
                                  const SectionFlags& ticked) {
  run.pageNumber = 0;
  // The section being printed, for the message of a failure; none before the first and after
  // the last.
  std::optional<std::size_t> printing;
  const DocumentResult result = PrintDocumentPages(run.document, [&](PageWriter& page) {
    for (int copy = 0; copy < run.copies; ++copy) {
      for (std::size_t row = 0; row < sections.size(); ++row) {
        const PrintSection& section = sections[row];
        if (!ticked[row] || section.paging == SectionPaging::Nothing) continue;
        printing = row;
        // A one-page section gets its number here; one with its own pages starts from the number
        // reached so far and counts on in the head, which is read back after it. If General Data
        // takes page 1 and the Profile Data leaves the head at 3, the Economic Data is page 4.
        // Further copies go on counting.
        if (section.paging == SectionPaging::OnePage) ++run.pageNumber;
        run.head.pageNumber = run.pageNumber;
        section.print(page, run.head, run.foot);
        run.pageNumber = static_cast<std::int16_t>(run.head.pageNumber);
        // Returning here leaves `printing` at the failed row, which picks that section's message.
        if (run.document.failed()) return;
      }
    }
    // Past the last section a failure, such as one on ending the document, belongs to no row and
    // gets the general message; so does a refused document, for which this function never ran.
    printing.reset();
  });
  if (result == DocumentResult::Printed) return std::nullopt;
  run.pageNumber = 0;
  return Notice{ProgramTitle,
                printing ? std::string(sections[*printing].failureText) : "Could not print !",
                NoticeIcon::Warning};
}

}  // namespace qkiro::reports
