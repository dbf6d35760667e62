/*
 * Checks how the analysis table becomes the results grid: a title row, then one or two rows for
 * each point with nine columns. A helper builds tables whose texts name their point and side, so a
 * cell shows which entry it was read from. The tests then change single fields to check the choice
 * of sides, the display units, the trimming of texts and point counts beyond the table. The last
 * two cover the grid shown before any results and access outside a grid's cells.
 */
#include "core/results/results_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

// A table whose point i lies at i * 100 m and level i m, with a valve text per side that
// names the point and the side.
std::unique_ptr<AnalysisTable> Table(const std::vector<ControlKind>& kinds) {
  auto t = std::make_unique<AnalysisTable>();
  t->AnalysisPointCount = static_cast<std::int16_t>(kinds.size());
  // The table's points and sides count from 1, while the list of kinds counts from 0.
  for (std::size_t i = 1; i <= kinds.size(); ++i) {
    t->AnalysisControlKind[i] = Stored(kinds[i - 1]);
    t->AnalysisDescription[i] = text::FixedWidth("Point " + std::to_string(i), 25);
    for (std::size_t s = 1; s <= 2; ++s) {
      // Both sides get the same distance and level, so a test that needs to tell them apart by
      // these has to change one side.
      t->AnalysisChainage[i][s] = static_cast<float>(i * 100);
      t->AnalysisLevel[i][s] = static_cast<float>(i);
      // Side 1 is marked U and side 2 D, so "Valve 3U" comes from point 3, side 1.
      const std::string side = std::to_string(i) + (s == 1 ? "U" : "D");
      t->ValveDescription[i][s] = text::FixedWidth("Valve " + side, 45);
      t->ValveSizeText[i][s] = text::FixedWidth("S" + side, 10);
      t->ValveClassText[i][s] = text::FixedWidth("C" + side, 30);
      t->ValveModelText[i][s] = text::FixedWidth("M" + side, 15);
      t->StaticClassText[i][s] = text::FixedWidth("R" + side, 30);
    }
  }
  return t;
}

// Column 0 and the valve column of every data row.
std::vector<std::pair<std::string, std::string>> Rows(const TextGrid& grid) {
  std::vector<std::pair<std::string, std::string>> rows;
  // Starts at 1 to leave out the titles.
  for (int r = 1; r < grid.rowCount(); ++r) rows.emplace_back(grid.cell(r, 0), grid.cell(r, 4));
  return rows;
}

using Rows_t = std::vector<std::pair<std::string, std::string>>;

TEST(ResultsGridTest, TwoPointsGiveTheTitlesAndOneRowPerEnd) {
  const auto t = Table({ControlKind::Pumpstation, ControlKind::Reservoir});
  const TextGrid grid = ResultsGridText(*t, 1, 1);
  ASSERT_EQ(grid.columns, 9);
  ASSERT_EQ(grid.rowCount(), 3);
  const std::vector<std::string> titles{
      "Nr",   "Point description", "Accumulated length", "Pipe invert level",  "Air valve",
      "Size", "Valve class",       "Model number",       "Max pressure rating"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.cell(0, c), titles[static_cast<std::size_t>(c)]);
  // The first point shows its side 2 and the last point its side 1, the sides that face the
  // pipeline between them.
  const std::vector<std::string> first{"1",   "Point 1", "100.000", "1.000", "Valve 1D",
                                       "S1D", "C1D",     "M1D",     "R1D"};
  const std::vector<std::string> last{"2",   "Point 2", "200.000", "2.000", "Valve 2U",
                                      "S2U", "C2U",     "M2U",     "R2U"};
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(grid.cell(1, c), first[static_cast<std::size_t>(c)]) << "column " << c;
    EXPECT_EQ(grid.cell(2, c), last[static_cast<std::size_t>(c)]) << "column " << c;
  }
}

TEST(ResultsGridTest, InteriorValvesOfIsolatingAndNonReturnKindsShowBothSides) {
  const auto t = Table({ControlKind::Isolating, ControlKind::Nothing, ControlKind::Drainage,
                        ControlKind::Isolating, ControlKind::NonReturn,
                        ControlKind::IsolatingDrainage, ControlKind::SupplyDemand,
                        ControlKind::Reservoir, ControlKind::Pumpstation, ControlKind::Isolating});
  const TextGrid grid = ResultsGridText(*t, 1, 1);
  // Between the ends, the isolating, non-return and isolating drainage kinds take two rows, side 1
  // before side 2; the other kinds take one row with side 1. Three of the ten points are doubled,
  // which makes 13 rows.
  const Rows_t expected{{"1", "Valve 1D"},  {"2", "Valve 2U"}, {"3", "Valve 3U"}, {"4", "Valve 4U"},
                        {"4", "Valve 4D"},  {"5", "Valve 5U"}, {"5", "Valve 5D"}, {"6", "Valve 6U"},
                        {"6", "Valve 6D"},  {"7", "Valve 7U"}, {"8", "Valve 8U"}, {"9", "Valve 9U"},
                        {"10", "Valve 10U"}};
  EXPECT_EQ(Rows(grid), expected) << "the isolating end points take one row each, nothing after";
}

TEST(ResultsGridTest, DistancesAndLevelsShowInTheDisplayUnits) {
  struct Case {
    float metres;
    float factor;
    const char* shown;
  };
  // The shown number is the metres divided by the factor, to three decimals: -3.2 / 0.3048 gives
  // -10.499 and 150 / 0.9144 gives 164.042.
  const Case cases[] = {
      {1234.5678f, 1000, "1.235"},  // km
      {-3.2f, 0.3048f, "-10.499"},  // ft
      {0, 1, "0.000"},              //
      {10000, 1, "10000.000"},      // no grouping
      {-0.0001f, 1, "0.000"},       // no minus sign on a zero
      {150, 0.9144f, "164.042"},    // yards
  };
  for (const Case& c : cases) {
    auto t = Table({ControlKind::Nothing, ControlKind::Nothing});
    // Row 1 reads side 2 of the first point, so the value goes there. One value serves both
    // columns, as distance and level follow the same rule.
    t->AnalysisChainage[1][2] = c.metres;
    t->AnalysisLevel[1][2] = c.metres;
    const TextGrid grid = ResultsGridText(*t, c.factor, c.factor);
    EXPECT_EQ(grid.cell(1, 2), c.shown) << c.metres << " / " << c.factor;
    EXPECT_EQ(grid.cell(1, 3), c.shown) << c.metres << " / " << c.factor;
  }
}

TEST(ResultsGridTest, TextsLoseTheirBlanksAndBlankTextsGiveEmptyCells) {
  auto t = Table({ControlKind::Nothing, ControlKind::Nothing});
  t->AnalysisDescription[1] = "  Road crossing          ";
  // A field filled with blanks must give an empty cell, not 45 blanks.
  t->ValveDescription[1][2] = std::string(45, ' ');
  t->ValveSizeText[1][2] = " 50 mm    ";
  t->ValveModelText[1][2] = "-";
  const TextGrid grid = ResultsGridText(*t, 1, 1);
  EXPECT_EQ(grid.cell(1, 1), "Road crossing");
  EXPECT_EQ(grid.cell(1, 4), "");
  EXPECT_EQ(grid.cell(1, 5), "50 mm");
  EXPECT_EQ(grid.cell(1, 7), "-");
}

TEST(ResultsGridTest, ValveTextsShowAsStoredWhateverTheCode) {
  auto t = Table({ControlKind::Nothing, ControlKind::Nothing, ControlKind::Nothing});
  // Point 2 lies between the ends and has a kind with one row, so its side 1 is the one shown. The
  // code marks the valve as discarded, yet the stored dashes appear unchanged.
  t->AnalysisValveCode[2][1] = static_cast<std::int16_t>(ValveCode::Discarded);
  t->ValveDescription[2][1] = text::FixedWidth("--", 45);
  t->ValveSizeText[2][1] = text::FixedWidth("-", 10);
  const TextGrid grid = ResultsGridText(*t, 1, 1);
  EXPECT_EQ(grid.cell(2, 4), "--");
  EXPECT_EQ(grid.cell(2, 5), "-");
}

TEST(ResultsGridTest, AFullTableGivesAtMost1999Rows) {
  std::vector<ControlKind> kinds(1000, ControlKind::NonReturn);
  const auto t = Table(kinds);
  const TextGrid grid = ResultsGridText(*t, 1, 1);
  // The two ends give one row each and the 998 points between them two each: 2 + 1996 + the title
  // row = 1999. The last row therefore has index 1998.
  EXPECT_EQ(grid.rowCount(), 1999);
  EXPECT_EQ(grid.cell(1998, 0), "1000");
  EXPECT_EQ(grid.cell(1997, 0), "999");
}

TEST(ResultsGridTest, CountsOutsideTheTableAreTakenToItsEnds) {
  auto t = Table({ControlKind::Nothing, ControlKind::Nothing});
  // A count of zero or below leaves just the title row; it must not reach the table as an index.
  t->AnalysisPointCount = 0;
  EXPECT_EQ(ResultsGridText(*t, 1, 1).rowCount(), 1) << "titles only";
  t->AnalysisPointCount = -5;
  EXPECT_EQ(ResultsGridText(*t, 1, 1).rowCount(), 1);
  // A single point is both first and last, and still gives one row.
  t->AnalysisPointCount = 1;
  EXPECT_EQ(ResultsGridText(*t, 1, 1).rowCount(), 2);
  // 1200 is cut to the 1000 points the table holds, plus the titles. The points that the helper
  // did not fill take one row each.
  t->AnalysisPointCount = 1200;
  EXPECT_EQ(ResultsGridText(*t, 1, 1).rowCount(), 1001);
}

TEST(ResultsGridTest, TheDesignStateHasSixteenEmptyRowsWithoutTitles) {
  const TextGrid grid = ResultsGridDesignState();
  // No titles means that row 0 is empty too, unlike in a grid made from a table.
  EXPECT_EQ(grid.rowCount(), 16);
  EXPECT_EQ(grid.columns, 9);
  for (const std::string& cell : grid.cells) EXPECT_EQ(cell, "");
}

TEST(ResultsGridTest, CellsOutsideTheGridAreEmptyAndNotWritten) {
  TextGrid grid(2, 2);
  grid.set(5, 0, "x");
  grid.set(0, -1, "x");
  EXPECT_EQ(grid.cell(5, 0), "");
  EXPECT_EQ(grid.cell(-1, 0), "");
  // Comparing the whole grid with a fresh one shows that neither write ended up in another cell.
  EXPECT_EQ(grid, TextGrid(2, 2));
}

}  // namespace
}  // namespace qkiro
