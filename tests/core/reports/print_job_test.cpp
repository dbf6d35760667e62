/*
 * Runs print jobs against a recording surface and checks the logged pages, the page counter and
 * the returned notice, then the rules that enable the boxes of the print window. The fixture's
 * Print turns the state, the analysis and made-up rows into PrintSources, PipelinePrintSections
 * makes the sections, and RunPrintJob prints the ticked ones between "open document" and "end of
 * document", or "abort document" on failure. The counter belongs to the fixture and outlives a
 * job, so a test reads it after Print returns.
 */
#include "core/reports/print_job.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "support/core/millimetre_metrics.h"
#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Row = PrintSectionRow;

// The row count decides how many pages a results table takes, so the nine cells of a row may read
// the same.
ResultRows Rows(int count) {
  return ResultRows(static_cast<std::size_t>(count), std::vector<std::string>(9, "cell"));
}

std::vector<std::string> Lines(int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), "comment");
}

// SectionFlags{} starts all false, and a row's enum value is its index, so the order of the
// arguments does not matter.
SectionFlags Ticks(std::initializer_list<Row> rows) {
  SectionFlags ticked{};
  for (const Row row : rows) ticked[static_cast<std::size_t>(row)] = true;
  return ticked;
}

// The page numbers the heads printed, page by page: "Page 3" reads 3.
std::vector<int> PrintedPageNumbers(const RecordingPageSurface& surface) {
  std::vector<int> numbers;
  for (const std::string& call : surface.calls()) {
    // The surface logs a page start as "page 3" without the "text " prefix, so it is not taken for
    // a printed number; such calls become an empty text, which cannot match.
    const std::string text = call.starts_with("text ") ? TextOf(call) : "";
    if (text.starts_with("Page ")) numbers.push_back(std::stoi(text.substr(5)));
  }
  return numbers;
}

// A pumping project of 30 profile points (two profile pages, 23 and 7 points) with results of
// 30 and 10 grid rows (two pages and one) and 40 and 5 comment lines (two pages and one).
class PrintJobTest : public ::testing::Test {
 protected:
  PrintJobTest() {
    state_->PipelineProjectOpen = 1;
    state_->PointCount = 30;
    state_->SystemType = Stored(SystemKind::Pumping);
    analysis_->economic.emplace().resultsShown = true;
  }

  // The sources are built anew at each call, so a change to state_ or economic_ reaches the next
  // job. The head comes with page number 99, yet the tests expect counting from 1: the job sets
  // the number itself. The result is empty on success and a notice on failure.
  [[nodiscard]] std::optional<Notice> Print(RecordingPageSurface& surface,
                                            const SectionFlags& ticked, int copies = 1) {
    const PrintSources sources{*state_,   *analysis_, Rows(30), Rows(10),
                               Lines(40), Lines(5),   economic_};
    return RunPrintJob({surface, copies, pageNumber_, Head(99), Foot},
                       PipelinePrintSections(sources), ticked);
  }

  std::unique_ptr<ProjectState> state_ = std::make_unique<ProjectState>();
  std::unique_ptr<AnalysisSession> analysis_ = std::make_unique<AnalysisSession>();
  MillimetreMetrics metrics_;
  // No test expects 42, so a job that left the counter alone would be noticed: it ends at the last
  // page number, or at 0 when nothing was printed or the job failed.
  std::int16_t pageNumber_ = 42;
  // The economic results of a pumping project's assessment: one page.
  EconomicResultsPage economic_ = [] {
    // The non-empty grid is what gives the section its page; a test clears it to take the page
    // away.
    EconomicResultsPage page;
    page.grid = {{"Discount rate"}, {"6%"}};
    return page;
  }();
};

// General data takes one page, the profile two and economic data one: 4 a copy, 8 for two copies.
// New results take 2 and optimized results 1; plots take one each and comments 2 and 1, so 1 + 2 +
// 1 + 1 = 5.
TEST_F(PrintJobTest, PagesAreNumberedAcrossSectionsAndCopiesOfOneDocument) {
  const struct {
    const char* name;
    SectionFlags ticked;
    int copies;
    std::vector<int> pages;
  } cases[] = {
      {"data sections",
       Ticks({Row::GeneralData, Row::ProfileData, Row::EconomicData}),
       1,
       {1, 2, 3, 4}},
      // The counter starts once per job: the second copy goes on from the first.
      {"two copies",
       Ticks({Row::GeneralData, Row::ProfileData, Row::EconomicData}),
       2,
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"both results tables", Ticks({Row::ResultsNew, Row::ResultsOptimized}), 1, {1, 2, 3}},
      {"plots and comments",
       Ticks({Row::ProfilePlotNew, Row::CommentsNew, Row::ProfilePlotOptimized,
              Row::CommentsOptimized}),
       1,
       {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPageSurface surface(metrics_);
    EXPECT_EQ(Print(surface, c.ticked, c.copies), std::nullopt);
    EXPECT_THAT(PrintedPageNumbers(surface), ElementsAreArray(c.pages));
    EXPECT_EQ(surface.pages(), static_cast<int>(c.pages.size()));
    EXPECT_EQ(pageNumber_, c.pages.back());
    EXPECT_EQ(surface.calls().front(), "open document");
    EXPECT_EQ(surface.calls().back(), "end of document");
  }
}

TEST_F(PrintJobTest, AGravitationProjectsEconomicResultsAreNeitherCountedNorPrinted) {
  // The results fill pages 1 and 2, the economic results page 3 and the plot page 4; without the
  // economic page the plot moves up to 3.
  const SectionFlags ticked =
      Ticks({Row::ResultsNew, Row::EconomicResults, Row::ProfilePlotOptimized});
  RecordingPageSurface pumping(metrics_);
  ASSERT_EQ(Print(pumping, ticked), std::nullopt);
  EXPECT_EQ(PrintedPageNumbers(pumping).back(), 4) << "the economic results page counts as 3";

  economic_.grid.clear();  // no comparison to print: no page, no number
  RecordingPageSurface unassessed(metrics_);
  ASSERT_EQ(Print(unassessed, ticked), std::nullopt);
  EXPECT_THAT(PrintedPageNumbers(unassessed), ElementsAre(1, 2, 3));

  state_->SystemType = Stored(SystemKind::Gravitation);
  RecordingPageSurface gravitation(metrics_);
  ASSERT_EQ(Print(gravitation, ticked), std::nullopt);
  EXPECT_THAT(PrintedPageNumbers(gravitation), ElementsAre(1, 2, 3));

  // A job whose one ticked section has no page still opens and ends its document. The counter
  // stood at 3 after the job before, so 0 shows that a job resets it.
  RecordingPageSurface nothing(metrics_);
  ASSERT_EQ(Print(nothing, Ticks({Row::EconomicResults})), std::nullopt);
  EXPECT_THAT(nothing.calls(), ElementsAre("open document", "end of document"));
  EXPECT_EQ(pageNumber_, 0);
}

// The notice names the section the failing page belongs to: page 3 is the second profile page, so
// it still names the profile data. New results of 30 rows fail on their second page in the same
// way.
TEST_F(PrintJobTest, APrinterFailureNamesTheSectionOfItsPageAndAbortsTheDocument) {
  // General data on page 1, profile data on pages 2 and 3, economic data on page 4.
  const SectionFlags data = Ticks({Row::GeneralData, Row::ProfileData, Row::EconomicData});
  const struct {
    SectionFlags ticked;
    int failingPage;
    const char* text;
  } cases[] = {
      {data, 1, "Could not print the General Data !"},
      {data, 2, "Could not print the Profile Data !"},
      {data, 3, "Could not print the Profile Data !"},
      {data, 4, "Could not print the Economic Assessment Data !"},
      {Ticks({Row::ProfilePlotNew}), 1, "Could not print the Profile Plot (New pipline) !"},
      {Ticks({Row::ResultsNew}), 2, "Could not print the Analysed Results (New pipeline) !"},
      {Ticks({Row::CommentsNew}), 1, "Could not print the Comments (New pipeline) !"},
      {Ticks({Row::EconomicResults}), 1, "Could not print the Economic Assessment Results !"},
      {Ticks({Row::ProfilePlotOptimized}), 1,
       "Could not print the Profile Plot (Existing pipline) !"},
      {Ticks({Row::ResultsOptimized}), 1,
       "Could not print the Analysed Results (Existing pipeline) !"},
      {Ticks({Row::CommentsOptimized}), 1, "Could not print the Comments (Existing pipeline) !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RecordingPageSurface surface(metrics_);
    surface.FailAtPage(c.failingPage);
    // Two copies are asked for, but the failure ends the whole job: the pages before the failing
    // one remain, and no second copy begins.
    EXPECT_EQ(Print(surface, c.ticked, 2),
              (Notice{"QUELLAIR KIRO PROGRAM", c.text, NoticeIcon::Warning}));
    EXPECT_EQ(pageNumber_, 0);
    EXPECT_EQ(surface.pages(), c.failingPage - 1);
    EXPECT_EQ(surface.calls().back(), "abort document");
    EXPECT_THAT(surface.calls(), ::testing::Not(::testing::Contains("end of document")));
  }
}

// Opening fails before a section starts, so there is none to name; the document is aborted all the
// same and the counter goes to 0.
TEST_F(PrintJobTest, ADocumentThePrinterRefusesIsToldWithoutNamingASection) {
  RecordingPageSurface surface(metrics_);
  surface.RefuseOpen();
  EXPECT_EQ(Print(surface, Ticks({Row::ProfileData})),
            (Notice{"QUELLAIR KIRO PROGRAM", "Could not print !", NoticeIcon::Warning}));
  EXPECT_THAT(surface.calls(), ElementsAre("open document", "abort document"));
  EXPECT_EQ(pageNumber_, 0);
}

TEST(PrintFailure, TheReasonGoesOnASecondLineWhenThereIsOne) {
  const Notice failure{"QUELLAIR KIRO PROGRAM", "Could not print !", NoticeIcon::Warning};
  // An empty reason must leave the notice as it is, with no trailing line break.
  EXPECT_EQ(WithFailureReason(failure, ""), failure);
  EXPECT_EQ(WithFailureReason(failure, "Cannot write \"a.pdf\": the file is read-only"),
            (Notice{"QUELLAIR KIRO PROGRAM",
                    "Could not print !\nCannot write \"a.pdf\": the file is read-only",
                    NoticeIcon::Warning}));
}

TEST(PrintSelection, NoTickIsRefusedAndAnyTickPasses) {
  EXPECT_EQ(RefuseEmptySelection({}),
            (Notice{"Print Error !", "Select what to print !", NoticeIcon::Warning}));
  EXPECT_EQ(RefuseEmptySelection(Ticks({Row::CommentsOptimized})), std::nullopt);
}

// The boxes build up in layers. An open project gives the data boxes; available results with
// analysis flags add the new-pipeline boxes; a shown assessment of a pumping line adds the
// economic results; optimized results add their own three boxes and turn the second value on.
// Flags and an assessment without available results add nothing.
TEST(PrintWindowEnabling, TheBoxesFollowTheProjectTheResultsAndTheAnalysesThatRan) {
  const SectionFlags data = Ticks({Row::GeneralData, Row::ProfileData, Row::EconomicData});
  const SectionFlags newResults = Ticks({Row::GeneralData, Row::ProfileData, Row::EconomicData,
                                         Row::ProfilePlotNew, Row::ResultsNew, Row::CommentsNew});
  SectionFlags assessed = newResults;
  assessed[static_cast<std::size_t>(Row::EconomicResults)] = true;
  SectionFlags everything{};
  everything.fill(true);
  const SectionFlags everythingButEconomicResults = [&everything] {
    SectionFlags flags = everything;
    flags[static_cast<std::size_t>(Row::EconomicResults)] = false;
    return flags;
  }();
  const SystemKind pumping = SystemKind::Pumping;
  const SystemKind gravitation = SystemKind::Gravitation;
  // The last case has results but no analysis flags: the new-pipeline boxes stay off while the
  // three optimized ones are on, so the optimized group does not depend on the new one.
  const struct {
    const char* name;
    SystemKind system;
    std::int16_t open, results, optimized;
    AnalysisFlags flags;
    bool assessmentShown;
    PrintWindowEnabling enabled;
  } cases[] = {
      {"no project", pumping, 0, 0, 0, {}, false, {}},
      {"project without results", pumping, 1, 0, 0, {1, 1, 0, 0, 0, 1}, true, {data, false}},
      {"drain analysis only", pumping, 1, 1, 0, {0, 1, 0, 0, 0, 0}, false, {newResults, false}},
      {"pumping with an assessment", pumping, 1, 1, 0, {1, 0, 0, 0, 0, 1}, true, {assessed, false}},
      // No usable duty point: the assessment shows nothing, so its page would be empty.
      {"pumping with an assessment that showed nothing",
       pumping,
       1,
       1,
       0,
       {1, 0, 0, 0, 0, 1},
       false,
       {newResults, false}},
      // The economic results page is a pumping line's only.
      {"gravitation with an assessment",
       gravitation,
       1,
       1,
       0,
       {1, 1, 0, 0, 0, 1},
       true,
       {newResults, false}},
      {"gravitation with an assessment and an optimisation",
       gravitation,
       1,
       1,
       1,
       {1, 0, 0, 0, 0, 1},
       true,
       {everythingButEconomicResults, true}},
      // A deep well prints its own report: no pipeline box to tick, whatever an earlier
      // pipeline's assessment left.
      {"deep well after a pipeline's assessment",
       SystemKind::DeepWell,
       0,
       0,
       0,
       {1, 0, 0, 0, 0, 1},
       true,
       {}},
      {"burst with an assessment and an optimisation",
       pumping,
       1,
       1,
       1,
       {1, 0, 0, 0, 0, 1},
       true,
       {everything, true}},
      {"an optimisation of no new-pipeline analysis",
       pumping,
       1,
       1,
       1,
       {},
       false,
       {Ticks({Row::GeneralData, Row::ProfileData, Row::EconomicData, Row::ProfilePlotOptimized,
               Row::ResultsOptimized, Row::CommentsOptimized}),
        true}},
  };
  for (const auto& c : cases) {
    // State and session are new for each case, so nothing carries over. Where no assessment is
    // shown the economic stage is left absent, rather than present with its flag off.
    ProjectState state;
    state.SystemType = Stored(c.system);
    state.PipelineProjectOpen = c.open;
    state.ResultsAvailable = c.results;
    state.OptimizedResultsAvailable = c.optimized;
    AnalysisSession analysis;
    analysis.flags = c.flags;
    if (c.assessmentShown) analysis.economic.emplace().resultsShown = true;
    EXPECT_EQ(PrintWindowEnabled(state, analysis), c.enabled) << c.name;
  }
}

}  // namespace
}  // namespace qkiro::reports
