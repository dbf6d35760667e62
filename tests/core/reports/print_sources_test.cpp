#include "core/reports/print_sources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qkiro::reports {
namespace {

// The page takes the entered data, the comparison as last drawn and the saving caption of the
// run, with the grid and the escalation captions the results window shows.
TEST(PrintSourcesTest, TheEconomicResultsTakeTheRunsShownResults) {
  ProjectState state;
  state.SystemType = 0;
  state.EconomicPeriod = 20;
  state.EscalationRate = 6;
  state.DiscountRate = 8;
  AnalysisSession analysis;
  analysis.picCost.items.resize(3);
  EconomicStageResult stage;
  stage.resultsShown = true;
  stage.assessment.savingCaption = "R 1 234";
  analysis.economic = stage;

  const EconomicResultsPage page = EconomicResultsPageOf(
      state, analysis, {{"Discount rate", "8.00"}}, {"(6.00 % escalation)", "", "", ""});
  EXPECT_EQ(page.systemType, 0);
  EXPECT_EQ(page.economicPeriod, 20);
  EXPECT_FLOAT_EQ(page.escalationRate, 6);
  EXPECT_FLOAT_EQ(page.discountRate, 8);
  EXPECT_EQ(page.costGraph.items.size(), 3u);
  EXPECT_EQ(page.escalationTexts[0], "(6.00 % escalation)");
  EXPECT_EQ(page.savingCaption, "R 1 234");
  ASSERT_EQ(page.grid.size(), 1u);
  EXPECT_EQ(page.grid[0][1], "8.00");
}

// A run that shows no economic results prints none, whatever rows are given.
TEST(PrintSourcesTest, NoShownEconomicResultsGiveAnEmptyGrid) {
  ProjectState state;
  AnalysisSession analysis;
  EXPECT_TRUE(EconomicResultsPageOf(state, analysis, {{"x"}}, {}).grid.empty());
  analysis.economic = EconomicStageResult{};
  EXPECT_TRUE(EconomicResultsPageOf(state, analysis, {{"x"}}, {}).grid.empty());
}

// The comment lines come from the analysis session, where the results window keeps them.
TEST(PrintSourcesTest, TheCommentSectionsPrintTheSessionsCommentLines) {
  ProjectState state;
  AnalysisSession analysis;
  analysis.newComments = {"new 1", "new 2"};
  analysis.optimizedComments = {"optimized"};
  const PrintSources sources =
      PipelinePrintSources(state, analysis, {{"1"}}, {{"2"}, {"3"}}, {}, {});
  EXPECT_EQ(sources.newComments, analysis.newComments);
  EXPECT_EQ(sources.optimizedComments, analysis.optimizedComments);
  EXPECT_EQ(sources.newResults.size(), 1u);
  EXPECT_EQ(sources.optimizedResults.size(), 2u);
}

// After valve edits the new pipeline's printed comments open with the line that says they
// describe the analysis before the edits; the optimized pipeline's are untouched.
TEST(PrintSourcesTest, CommentsAfterValveEditsOpenWithTheEditedLine) {
  ProjectState state;
  AnalysisSession analysis;
  analysis.newComments = {"new 1"};
  analysis.optimizedComments = {"optimized"};
  analysis.table->ValvesEdited = true;
  const PrintSources sources = PipelinePrintSources(state, analysis, {}, {}, {}, {});
  EXPECT_EQ(sources.newComments, (CommentList{std::string(EditedCommentsLine), "new 1"}));
  EXPECT_EQ(sources.optimizedComments, analysis.optimizedComments);
}

}  // namespace
}  // namespace qkiro::reports
