#include "core/results/printed_rows.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

// The economic rows are the results window's: its escalation captions and its grid, row 0 the
// titles.
TEST(PrintedRowsTest, TheEconomicRowsAreTheShownGridAndCaptions) {
  ProjectState state;
  state.EscalationRate = 6;
  AnalysisSession analysis;
  EconomicStageResult stage;
  stage.resultsShown = true;
  stage.assessment.grid.text[0][0] = "Discount rate";
  stage.assessment.grid.text[5][4] = "99.00";
  analysis.economic = stage;

  const PrintedRows rows = PrintedRowsOf(state, analysis);
  EXPECT_EQ(rows.escalationTexts[0], "(6.0 % escalation)");
  EXPECT_EQ(rows.escalationTexts[1], "(8.0 % escalation)");
  ASSERT_EQ(rows.economicGrid.size(), 6u);
  ASSERT_EQ(rows.economicGrid[0].size(), 5u);
  EXPECT_EQ(rows.economicGrid[0][0], "Discount rate");
  EXPECT_EQ(rows.economicGrid[5][4], "99.00");
}

// A run whose assessment found no present values shows no economic results: no rows.
TEST(PrintedRowsTest, NoShownEconomicResultsGiveNoRows) {
  ProjectState state;
  AnalysisSession analysis;
  EXPECT_TRUE(PrintedRowsOf(state, analysis).economicGrid.empty());
  analysis.economic = EconomicStageResult{};
  EXPECT_TRUE(PrintedRowsOf(state, analysis).economicGrid.empty());
  EXPECT_TRUE(PrintedRowsOf(state, analysis).escalationTexts[0].empty());
}

}  // namespace
}  // namespace qkiro
