/*
 * Checks the texts of the panels around the results: the distance lists, the duty point grid with
 * its units, the economic criteria and cost legend, the economic grid and the duty point comment.
 * Each test fills a small input by hand and compares the strings built from it, so unit
 * conversion, rounding and the number of decimals are all checked through the text.
 */
#include "core/results/result_panels.h"

#include <gtest/gtest.h>

#include <memory>

namespace qkiro {
namespace {

TEST(ResultPanelsTest, SectionListsHoldEveryPointInTableOrderWithTheWholeLineSelected) {
  auto t = std::make_unique<AnalysisTable>();
  t->AnalysisPointCount = 4;
  // The repeated 150 must stay as two items, since an index in the list stands for a point in the
  // table. Divided by 1000, it shows as "0.150".
  const float chainages[] = {0, 150, 150, 2300.0004f};
  for (std::size_t i = 1; i <= 4; ++i) {
    t->AnalysisChainage[i][1] = chainages[i - 1];
    // If side 2 were read, the items would show "-0.001".
    t->AnalysisChainage[i][2] = -1;  // side 2 is not read
  }
  const DistanceLists lists = DistanceListItems(*t, 1000);
  EXPECT_EQ(lists.items, (std::vector<std::string>{"0.000", "0.150", "0.150", "2.300"}));
  // The indexes count from zero, so four points select 0 as the beginning and 3 as the end.
  EXPECT_EQ(lists.beginIndex, 0);
  EXPECT_EQ(lists.endIndex, 3);

  t->AnalysisPointCount = 0;
  EXPECT_EQ(DistanceListItems(*t, 1), DistanceLists{}) << "nothing selected in empty lists";
}

TEST(ResultPanelsTest, DutyPointGridShowsThePumpCurvesUnits) {
  DutyPoints duty;
  duty.DutyHead = 30.48f;
  duty.DutyFlow = 0.0125f;
  duty.DutyEfficiency = 79.7345f;
  duty.DutyHeadNoAir = 30.8f;
  duty.DutyFlowNoAir = 0.0124f;
  duty.DutyEfficiencyNoAir = 79.75f;
  // Stored values are divided by the unit factors: 30.48 / 0.3048 gives 100.000 and 0.0125 * 3600
  // gives 45.000. The last two arguments are the head code, then the flow code. Efficiencies take
  // no factor and keep one decimal.
  const TextGrid grid = DutyPointGridText(duty, 0.3048f, 1.0f / 3600, 1, 0);
  const char* expected[4][3] = {
      {"Duty Point", "Effective de-aeration", "Uneffective de-aeration"},
      {"Pumping head (ft)", "100.000", "101.050"},
      {"Flow rate (m³/h)", "45.000", "44.640"},
      {"Efficiency (%)", "79.7", "79.8"},
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.cell(r, c), expected[r][c]) << r << "," << c;
  }
}

TEST(ResultPanelsTest, UnitTextsByCode) {
  // A code outside the known range, below or above, gives an empty text.
  const std::pair<int, const char*> flows[] = {{0, "(m³/h)"},        {1, "(m³/s)"}, {2, "(ft³/h)"},
                                               {3, "(gal/s (USA))"}, {4, ""},       {-1, ""}};
  for (const auto& [code, text] : flows) EXPECT_EQ(PumpFlowUnitText(code), text) << code;
  const std::pair<int, const char*> heads[] = {{0, "(m)"}, {1, "(ft)"}, {2, ""}};
  for (const auto& [code, text] : heads) EXPECT_EQ(PumpHeadUnitText(code), text) << code;

  const TextGrid grid = DutyPointGridText({}, 1, 1, 7, 9);
  EXPECT_EQ(grid.cell(1, 0), "Pumping head ") << "no unit text for an unknown code";
  EXPECT_EQ(grid.cell(2, 0), "Flow rate ");
  EXPECT_EQ(grid.cell(1, 1), "0.000");
}

// The criteria box and the cost legend give one rate one text: the escalation box's.
TEST(ResultPanelsTest, EconomicCriteriaLabels) {
  struct Case {
    std::int16_t period;
    float escalation;
    float discount;
    EconomicParameterTexts shown;
    const char* legend;        // the entered rate's
    const char* higherLegend;  // the rate 2 % higher
  };
  // A rate shows at least one decimal and more when it holds them. The single nearest to 1234.5678
  // is about 1234.56775, hence "1234.5677". Only a period of 1 takes the singular; 0 is plural.
  const Case cases[] = {
      {1, 6, 12.5f, {"1 Year", "6.0 %", "12.5 %"}, "(6.0 % escalation)", "(8.0 % escalation)"},
      {20, 0, 5, {"20 Years", "0.0 %", "5.0 %"}, "(0.0 % escalation)", "(2.0 % escalation)"},
      {0, 10.25f, 0.04f, {"0 Years", "10.25 %", "0.04 %"},  // the decimals they hold
       "(10.25 % escalation)", "(12.25 % escalation)"},
      {3, 1234.5678f, 5, {"3 Years", "1234.5677 %", "5.0 %"}, "(1234.5677 % escalation)",
       "(1236.5677 % escalation)"},
  };
  for (const Case& c : cases) {
    ProjectState state;
    state.EconomicPeriod = c.period;
    state.EscalationRate = c.escalation;
    state.DiscountRate = c.discount;
    EXPECT_EQ(EconomicParameterLabels(state), c.shown) << c.period;
    const std::array<std::string, 4> legend = EscalationRateLabels(c.escalation);
    EXPECT_EQ(legend[0], c.legend);
    EXPECT_EQ(legend[1], c.higherLegend);
  }
}

TEST(ResultPanelsTest, EconomicGridKeepsItsTexts) {
  EconomicGrid economic;
  economic.text[0][1] = "A";
  // The last cell of six rows by five columns, which would not fit if rows and columns were
  // swapped.
  economic.text[5][4] = "R 1,234";
  const TextGrid grid = EconomicGridText(economic);
  EXPECT_EQ(grid.rowCount(), 6);
  EXPECT_EQ(grid.columns, 5);
  EXPECT_EQ(grid.cell(0, 1), "A");
  EXPECT_EQ(grid.cell(5, 4), "R 1,234");
}

TEST(ResultPanelsTest, DutyPointComment) {
  const Notice comment = DutyPointComment();
  EXPECT_EQ(comment.title, "Quellair: Comment");
  EXPECT_EQ(comment.icon, NoticeIcon::Information);
  // Only the first 40 characters and the ending are compared, so a change of wording between them
  // passes here.
  EXPECT_EQ(comment.text.substr(0, 40), "If the duty points of the effectively de");
  EXPECT_TRUE(comment.text.ends_with("down even the steepest downward slopes."));
}

}  // namespace
}  // namespace qkiro
