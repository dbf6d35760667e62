#pragma once
// The print window's job: the ticked sections of a pipeline project, copy after copy, into one
// printed document, with the page counter the page heads print. Which page function a section
// runs is the section table's business; the job only counts, calls and watches the printer.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/notice.h"
#include "core/reports/curve_pages.h"
#include "core/reports/page_frame.h"
#include "core/reports/results_pages.h"

namespace qkiro {
struct AnalysisSession;
struct ProjectState;
}  // namespace qkiro

namespace qkiro::reports {

// The rows of the section table, in the order they print.
enum class PrintSectionRow {
  GeneralData,
  ProfileData,
  EconomicData,
  ProfilePlotNew,
  ResultsNew,
  CommentsNew,
  EconomicResults,
  ProfilePlotOptimized,
  ResultsOptimized,
  CommentsOptimized,
};
inline constexpr int PrintSectionCount = 10;

// How a section's pages are counted.
enum class SectionPaging {
  OnePage,   // one page, counted by the job before the section prints
  OwnPages,  // as many pages as it needs, each counted by the section itself
  Nothing,   // prints nothing for this project: neither counted nor called
};

// A section's pages: head.pageNumber is the job's page counter, which a section of its own
// pages advances.
using SectionPages = std::function<void(PageWriter&, PageHead&, const PageFoot&)>;

struct PrintSection {
  SectionPaging paging = SectionPaging::OnePage;
  SectionPages print;
  std::string_view failureText;  // "Could not print the General Data !"
};

using PrintSections = std::array<PrintSection, PrintSectionCount>;
// Ticked or enabled, one per row.
using SectionFlags = std::array<bool, PrintSectionCount>;

// What the result sections print, as the results window holds it; the rest comes from the
// project and the analyses.
struct PrintSources {
  const ProjectState& state;
  const AnalysisSession& analysis;
  ResultRows newResults;
  ResultRows optimizedResults;
  std::vector<std::string> newComments;
  std::vector<std::string> optimizedComments;
  EconomicResultsPage economicResults;
};

// The section table of a pipeline project; its page functions read the sources, which must
// outlive it. The economic results print only where their page exists; they count their page
// themselves, since an empty comparison prints none.
[[nodiscard]] PrintSections PipelinePrintSections(const PrintSources& sources);

// The economic results have a page: a pumping line whose last assessment showed its results.
[[nodiscard]] bool EconomicResultsPageExists(const ProjectState& state,
                                             const AnalysisSession& analysis);

// The boxes of the print window a user may tick: the project's data while a pipeline project
// is open, the new pipeline's results of the analyses that ran, the economic results of an
// assessment where their page exists, the optimized pipeline's results after an optimisation.
struct PrintWindowEnabling {
  SectionFlags boxes{};
  bool optimizedFrame = false;
  friend bool operator==(const PrintWindowEnabling&, const PrintWindowEnabling&) = default;
};
[[nodiscard]] PrintWindowEnabling PrintWindowEnabled(const ProjectState& state,
                                                     const AnalysisSession& analysis);

// "Select what to print !" when no box is ticked.
[[nodiscard]] std::optional<Notice> RefuseEmptySelection(const SectionFlags& ticked);

// How a printed document ended.
enum class DocumentResult { Printed, Refused, Failed };

// Opens the document, lets `write` put its pages on it and ends it. A refusal or failure of the
// printer aborts the document instead, so nothing half printed reaches the printer; `write`
// should stop at the first failure it sees (document.failed()).
[[nodiscard]] DocumentResult PrintDocumentPages(PrintDocument& document,
                                                const std::function<void(PageWriter&)>& write);

// A print's failure message with the reason the system gave, when there is one, on a second
// line, as a failed save says it.
[[nodiscard]] Notice WithFailureReason(Notice failure, std::string_view reason);

struct PrintJobRun {
  PrintDocument& document;
  int copies = 1;
  std::int16_t& pageNumber;  // the program's page counter
  PageHead head;             // its page number is the counter's
  PageFoot foot;
};

// The ticked sections in table order, copy after copy, in one document. The counter starts at
// 0 once for the job, so later copies go on counting. Nothing when the document was printed;
// else the message to show, the counter back at 0 and the document aborted.
[[nodiscard]] std::optional<Notice> RunPrintJob(PrintJobRun run, const PrintSections& sections,
                                                const SectionFlags& ticked);

}  // namespace qkiro::reports
