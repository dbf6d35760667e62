/*
 * Fills an analysis table by hand, lists it and compares the report text character by character.
 * The report has two tables from the same rows: gradelines and pressures first, then the valves on
 * both sides of each point, with a fixed explanation between them. Pressures are not stored but
 * worked out as gradeline minus level while listing.
 */
#include "core/analysis/gradeline_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

struct Row {
  float chainage;  // m
  float level;     // m
  float hgl;       // m
  // In display units, unlike the metres above: the listing subtracts the converted level from it
  // without converting it.
  float staticGradeline;
  const char* valveClass;
  const char* upstream;
  const char* downstream;
  const char* upstreamSize;
  const char* downstreamSize;
};

// Rows are stored from index 1. Both sides of a point get the same distance and level.
std::unique_ptr<AnalysisTable> Table(const std::vector<Row>& rows) {
  auto t = std::make_unique<AnalysisTable>();
  t->AnalysisPointCount = static_cast<std::int16_t>(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    const std::size_t i = k + 1;
    t->AnalysisChainage[i] = {0, r.chainage, r.chainage};
    t->AnalysisLevel[i] = {0, r.level, r.level};
    t->HGL[i] = r.hgl;
    t->StaticGradeline[i] = r.staticGradeline;
    t->ValveClassText[i][1] = text::FixedWidth(r.valveClass, 30);
    // A class that no expected line contains, so a listing that read side 2 would show up at once.
    t->ValveClassText[i][2] = text::FixedWidth("40 Bar", 30);
    t->ValveDescription[i][1] = text::FixedWidth(r.upstream, 45);
    t->ValveDescription[i][2] = text::FixedWidth(r.downstream, 45);
    t->ValveSizeText[i][1] = text::FixedWidth(r.upstreamSize, 10);
    t->ValveSizeText[i][2] = text::FixedWidth(r.downstreamSize, 10);
  }
  return t;
}

const std::vector<std::string> kExplanation{
    "The static pressures were calculated based on the maximum static gradeline of the pipeline",
    "system. Additional surge analysis is required to obtain dynamic pressure envelopes. Valve",
    "class selection was however based on normal operating pressures. The static gradeline is the",
    "supply reservoir water level if it is a gravity system and maximum HGL in case of a pumping",
    "system. The cut-off head of the pump curve could however be a higher pressure.",
};

TEST(ListGradelineResults, WritesBothTablesForEveryRow) {
  const auto t = Table({
      {0, 100, 150, 160, "-", "No air valve required", "TDA Double Acting air valve", "-",
       "100 mm"},
      {1250.5f, 95.25f, 90, 160, "16 Bar", "Air valve combined with air valve on left",
       "No air valve required", "10 chars!!", "-"},
  });
  SIValues si;
  CommentList lines;
  ListGradelineResults(si, *t, lines);

  // Row 2 has its gradeline below the pipe: 90 - 95.25 = -5.25 m. The static pressure uses the
  // same level: 160 - 95.25 = 64.75 m.
  std::vector<std::string> expected{
      "",
      "HYDRAULIC AND STATIC GRADELINE CALCULATIONS",
      "",
      "Number | Distance     | Invert level | HGL         | Pressure    | Valve class | Static "
      "pressure",
      std::string(99, '-'),
      "1      | 0.000        | 100.000      | 150.000     | 50.000      | -           | 60.000    "
      "     ",
      // The pressure below the pipe shows negative; side 2's class is not shown.
      "2      | 1250.500     | 95.250       | 90.000      | -5.250      | 16 Bar      | 64.750    "
      "     ",
  };
  expected.insert(expected.end(), kExplanation.begin(), kExplanation.end());
  const std::vector<std::string> valves{
      "",
      "REQUIRED AIR VALVES ON PIPELINE ",
      "",
      "Number | Description (US)             | Description (DS)             | Size (US) | Size "
      "(DS) |",
      std::string(95, '-'),
      "1      | No air valve required        | TDA Double Acting air valve  | -         | 100 mm "
      "   |",
      // Descriptions are cut at 28 characters and sizes at 9.
      "2      | Air valve combined with air  | No air valve required        | 10 chars! | -      "
      "   |",
      "",
  };
  expected.insert(expected.end(), valves.begin(), valves.end());
  EXPECT_EQ(lines, expected);
  // The header has 96 characters and its rule 99; a valve row has 94 and its rule 95. The rules
  // are deliberately compared at their own lengths.
  EXPECT_EQ(lines[3].size(), 96u);
  EXPECT_EQ(lines[18].size(), 94u);
}

TEST(ListGradelineResults, ShowsDistancesAndLevelsInTheDisplayUnits) {
  // Distance and level are divided by their factors: 2500 / 1000 = 2.5 km and 304.8 / 0.3048 =
  // 1000 ft. The HGL becomes 1100 ft, a pressure of 100 ft. The static gradeline of 1200 is used
  // as it stands, giving 1200 - 1000 = 200 ft.
  const auto t = Table({{2500, 304.8f, 335.28f, 1200, "25 Bar", "x", "y", "-", "-"}});
  SIValues si;
  si.DistanceFactor = 1000;  // km
  si.LevelFactor = 0.3048f;  // ft
  CommentList lines;
  ListGradelineResults(si, *t, lines);
  // The first row comes sixth, after a blank line, the title, another blank line, the header and
  // the rule.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[5],
            "1      | 2.500        | 1000.000     | 1100.000    | 100.000     | 25 Bar      | "
            "200.000        ");
}

}  // namespace
}  // namespace qkiro
