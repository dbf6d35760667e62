#include "core/shell/printed_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qkiro {
namespace {

// The page takes the entered data, the comparison as last drawn and the texts the results
// window shows: its escalation captions, saving and grid, row 0 the titles.
TEST(PrintedSectionsTest, TheEconomicResultsTakeTheRunsShownResults) {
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
  stage.assessment.grid.text[0][0] = "Discount rate";
  stage.assessment.grid.text[5][4] = "99.00";
  analysis.economic = stage;

  const reports::EconomicResultsPage page = EconomicResultsPageOf(state, analysis);
  EXPECT_EQ(page.systemType, 0);
  EXPECT_EQ(page.economicPeriod, 20);
  EXPECT_FLOAT_EQ(page.escalationRate, 6);
  EXPECT_FLOAT_EQ(page.discountRate, 8);
  EXPECT_EQ(page.costGraph.items.size(), 3u);
  EXPECT_EQ(page.escalationTexts[0], "(6.00 % escalation)");
  EXPECT_EQ(page.escalationTexts[1], "(8.00 % escalation)");
  EXPECT_EQ(page.savingCaption, "R 1 234");
  ASSERT_EQ(page.grid.size(), 6u);
  ASSERT_EQ(page.grid[0].size(), 5u);
  EXPECT_EQ(page.grid[0][0], "Discount rate");
  EXPECT_EQ(page.grid[5][4], "99.00");
}

// A run whose assessment found no present values shows no economic results: nothing to print.
TEST(PrintedSectionsTest, NoEconomicResultsGiveAnEmptyGrid) {
  ProjectState state;
  AnalysisSession analysis;
  EXPECT_TRUE(EconomicResultsPageOf(state, analysis).grid.empty());
  analysis.economic = EconomicStageResult{};
  EXPECT_TRUE(EconomicResultsPageOf(state, analysis).grid.empty());
}

}  // namespace
}  // namespace qkiro
