/*
 * Prints the general, profile and economic pages of a project report onto a recording surface and
 * checks what was drawn. A test fills a ProjectState, passes it with a PageWriter and a PageHead
 * to a print function, then inspects the surface's calls, which are plain strings such as "text x
 * y | ..." and "line ...". Pages reduces those calls to position and text, and Texts and TextsAt
 * build on it, so they see only what was printed before they are called. The head is passed by
 * reference, and its page number moves on with the pages printed.
 */
#include "core/reports/project_data_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/general_form.h"
#include "core/model/project_state.h"
#include "core/text/format.h"
#include "support/core/millimetre_metrics.h"
#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Characters are 2 mm wide, so column n stands at 2 (n - 1) mm; a 12 pt line is 6 mm high.
class DataPageTest : public ::testing::Test {
 protected:
  // The surface is built from metrics_ and the writer from surface_. Members are initialised in
  // the order they are declared, so these three must keep this order.
  MillimetreMetrics metrics_;
  RecordingPageSurface surface_{metrics_};
  PageWriter page_{surface_};
  ProjectState state_;

  // Every text of the pages as "x y | text", page by page.
  [[nodiscard]] std::vector<std::vector<std::string>> Pages() const {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& call : surface_.calls()) {
      // A page call opens the list that the following texts go into. A text recorded before the
      // first page would call back() on an empty vector, which is undefined.
      if (call.starts_with("page ")) pages.emplace_back();
      if (!call.starts_with("text ")) continue;
      // The first bar ends the position. In "text 14.0 60.0 | Courier New 9 | &H0 | P1" it is
      // found at 14, so the 9 characters from 5 on are "14.0 60.0" and the line becomes "14.0 60.0
      // | P1".
      const std::size_t bar = call.find(" | ");
      pages.back().push_back(call.substr(5, bar - 5) + " | " + TextOf(call));
    }
    return pages;
  }
  [[nodiscard]] std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& page : Pages()) {
      for (const std::string& line : page) texts.push_back(TextOf(line));
    }
    return texts;
  }
  // The texts of the first page that start at x (mm).
  [[nodiscard]] std::vector<std::string> TextsAt(const std::string& x) const {
    std::vector<std::string> texts;
    // Kept in a variable because a loop straight over Pages().front() would, before C++23, walk a
    // vector whose owner is already destroyed. front() also needs at least one printed page.
    const auto pages = Pages();
    for (const std::string& line : pages.front()) {
      if (line.starts_with(x + " ")) texts.push_back(TextOf(line));
    }
    return texts;
  }
};

TEST_F(DataPageTest, TheGeneralPageNamesEveryValueWithItsUnitAtColumnFortyFive) {
  // A unit is an index into the list of its own quantity: the same 3 prints as l/s for the flow,
  // yards for the elevation and kg/cm² for the pressure. "Metric" and "SA Rand (R)" come from
  // fields left at their initial values.
  state_.FluidType = 0;
  state_.OperatingFlowRate = 0.5F;
  state_.FlowRateUnit = 3;
  state_.FillingVelocity = 1.25F;
  state_.FillingVelocityUnit = 1;
  state_.FluidTemperature = 20;
  state_.TemperatureUnit = 0;
  state_.Elevation = 1200;
  state_.ElevationUnit = 3;
  state_.PipeMaterial = 7;
  state_.RupturePercent = 15;
  state_.Roughness = 0.1F;
  state_.AllowableDifferentialPressure = 0.35F;
  state_.DifferentialPressureUnit = 3;
  state_.ReleaseDistance = 800;
  state_.ReleaseDistanceUnit = 0;
  state_.StandardisedSize = 1;
  state_.ValveClass = 1;
  PageHead head = Head(2);
  PrintGeneralData(page_, head, Foot, state_);

  EXPECT_EQ(surface_.pages(), 1);
  const std::vector<std::string> page = Pages().front();
  const auto valueAt = [&page](const std::string& text) {
    return std::find_if(page.begin(), page.end(), [&](const std::string& line) {
             // Column 45 is at 2 (45 - 1) = 88 mm. With the bar in front the whole text has to
             // match, so "1800 m" would not pass for "800 m".
             return line.starts_with("88.0 ") && line.ends_with("| " + text);
           }) != page.end();
  };
  for (const char* value : {"Water", "0.5 l/s", "1.25 km/hour", "20 °C", "1200 yards",
                            "Ductile iron", "15%", "0.1 mm", "0.35 kg/cm²", "800 m",
                            "Standardized on 25 mm", "16 Bar (232 Psi)", "Metric", "SA Rand (R)"}) {
    EXPECT_TRUE(valueAt(value)) << value;
  }
  EXPECT_THAT(Texts(), Contains("GENERAL PROJECT DATA:"));
  EXPECT_THAT(Texts(), Contains("Elevation to calculate"));
  // The foot starts at 241 mm whatever the page holds.
  EXPECT_THAT(surface_.calls(), Contains("line 8.0 242.0 193.0 242.0 | &H0"));
}

TEST_F(DataPageTest, ANewProjectsHeadNamesNoFileOfAnEarlierProject) {
  state_.ProjectFileName = "C:\\Projects\\earlier.qla";  // kept from the project before
  // The state still holds the old path here, so the label passed in has to win over
  // ProjectFileName.
  PageHead head = PipelinePageHead(state_, NewProjectFileLabel, 1, text::Date{2026, 12, 12});
  PrintGeneralData(page_, head, Foot, state_);
  EXPECT_THAT(Texts(), Contains("Quellair (New project file)"));
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("earlier.qla"))));
}

TEST_F(DataPageTest, TheSizeAndClassListsFollowTheUnitsAndTheFluid) {
  const struct {
    int usUnits, fluid;
    const char* size;
    const char* valveClass;
  } cases[] = {{0, 0, "Standardized on 25 mm", "16 Bar (232 Psi)"},
               {0, 1, "Standardized on 50 mm", "10 Bar (145 Psi)"},
               {1, 0, "Standardized on 1''", "PN19 (275 Psi)"},
               {1, 1, "Standardized on 2''", "PN10 (145 Psi)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(PrintedStandardSize(c.usUnits, c.fluid, 1), c.size);
    EXPECT_EQ(PrintedValveClass(c.usUnits, c.fluid, 1), c.valveClass);
    EXPECT_EQ(PrintedStandardSize(c.usUnits, c.fluid, 0), "Not Standardized");
    EXPECT_EQ(PrintedValveClass(c.usUnits, c.fluid, 0), "Calculate automatically");
  }
  // Counting entry 0, the sewage indices run from 0 to 3, so 4 is the first one past the end. An
  // index outside the list, a negative one included, gives an empty text.
  EXPECT_EQ(PrintedValveClass(0, 1, 4), "");  // sewage lists hold three classes
  EXPECT_EQ(PrintedStandardSize(0, 0, -1), "");
}

TEST_F(DataPageTest, ProfilePointsRunTwentyThreeToAPage) {
  // 23 points fill one page and the 24th opens another. 400 points fill 17 pages with 391 of them
  // and leave 9 for the 18th.
  const struct { int points, pages; } cases[] = {{2, 1}, {23, 1}, {24, 2}, {46, 2}, {400, 18}};
  for (const auto& c : cases) {
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    state_.PointCount = static_cast<std::int16_t>(c.points);
    PageHead head = Head(3);
    PrintProfileData(page, head, Foot, state_);
    EXPECT_EQ(surface.pages(), c.pages) << c.points;
    // Two pages printed from Head(3) leave the number at 5, so a section printed next with the
    // same head goes on from there.
    EXPECT_EQ(head.pageNumber, 3 + c.pages) << c.points;
  }
}

TEST_F(DataPageTest, EveryProfilePageHasItsRowsAndItsFootAtOneHeight) {
  state_.PointCount = 24;
  // The point arrays are filled from index 1. The blanks after each name have to be trimmed in
  // print, "P22   " to "P22", and the lengths run from 0 to 2300 at point 24.
  for (int i = 1; i <= 24; ++i) {
    state_.PointDescription[static_cast<std::size_t>(i)] = "P" + std::to_string(i) + "   ";
    state_.AccumulatedLength[static_cast<std::size_t>(i)] = 100.0F * static_cast<float>(i - 1);
  }
  // A description of the full 25 characters, wider than its column, goes on in a second line of
  // its row: that page holds one point fewer and its foot stays where a full page puts it.
  state_.PointDescription[5] = "P5 scour valve chamber 12";
  PageHead head = Head(0);
  PrintProfileData(page_, head, Foot, state_);
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 2U);
  const auto rows = [](const std::vector<std::string>& page) {
    std::vector<std::string> found;
    for (const std::string& line : page) {
      if (line.starts_with("14.0 ") && TextOf(line).starts_with("P")) found.push_back(TextOf(line));
    }
    return found;
  };
  // The page has room for 23 row lines. Point 5 takes two of them, so 21 single rows and one
  // double row fill it, and points 23 and 24 move to the second page.
  EXPECT_EQ(rows(pages[0]).size(), 22U);
  EXPECT_EQ(rows(pages[0]).back(), "P22");
  EXPECT_EQ(rows(pages[0])[4], "P5 scour valve");
  EXPECT_THAT(pages[0], Contains(EndsWith("| chamber 12")));
  EXPECT_THAT(rows(pages[1]), ElementsAre("P23", "P24"));
  EXPECT_THAT(pages[1], Contains(EndsWith("| 2300")));
  EXPECT_THAT(pages[0], Contains(HasSubstr("| NEW PIPLINE DATA")));
  EXPECT_THAT(pages[1], Contains(HasSubstr("| Page 2")));
  // The foot's first rule, the fourth rule of a page, stands where a full page puts it.
  std::vector<std::string> footRules;
  // Counts the rules within one page. The && skips the increment for calls that are not lines, so
  // texts between the rules do not shift the count.
  int rule = 0;
  for (const std::string& call : surface_.calls()) {
    if (call.starts_with("page ")) rule = 0;
    if (call.starts_with("line ") && ++rule == 4) footRules.push_back(call);
  }
  ASSERT_EQ(footRules.size(), 2U);
  EXPECT_EQ(footRules[0], footRules[1]);
}

TEST_F(DataPageTest, ProfileRowsPrintTheControlPointAndItsValue) {
  // The unit follows the kind: a supply or demand is a percentage that shows its sign, plus
  // included, a reservoir is in m and a drainage in mm. The non-return point prints an empty text
  // in place of its stored 3, so the row keeps its number of texts.
  const struct {
    ControlKind kind;
    float value;
    const char* kindText;
    const char* valueText;
  } cases[] = {{ControlKind::SupplyDemand, 12.5F, "Off-take", "+12.5 %"},
               {ControlKind::SupplyDemand, -8, "Off-take", "-8 %"},
               {ControlKind::Reservoir, 105.3F, "Reservoir", "105.3 m"},
               {ControlKind::Drainage, 100, "Drainage", "100 mm"},
               {ControlKind::IsolatingDrainage, 80, "Isolating + Drainage", "80 mm"},
               {ControlKind::NonReturn, 3, "Non-return", ""}};
  for (const auto& c : cases) {
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    state_.PointCount = 1;
    state_.ControlPointKind[1] = Stored(c.kind);
    state_.ControlPointValue[1] = c.value;
    state_.PipeDiameter[1] = 300;
    state_.InvertLevel[1] = 12.5F;
    PageHead head = Head(0);
    PrintProfileData(page, head, Foot, state_);
    std::vector<std::string> row;
    bool inRow = false;
    for (const std::string& call : surface.calls()) {
      if (!call.starts_with("text ")) continue;
      // The accumulated length, left at zero, prints as "0" and marks the start of the row.
      // Length, level, diameter, kind and value follow in that order, and the sixth text may be
      // anything.
      if (TextOf(call) == "0") inRow = true;
      if (inRow && row.size() < 6) row.push_back(TextOf(call));
    }
    EXPECT_THAT(row, ElementsAre("0", "12.5", "300", c.kindText, c.valueText, ::testing::_))
        << c.kindText;
  }
}

// An input prints as its box shows it: the shortest text that reads back to the stored single,
// however many digits that takes, where seven would print another number.
TEST_F(DataPageTest, InputsPrintAsTheirBoxesShowThem) {
  // Near 24000 a float moves in steps of about 0.002, so 23999.999 is stored as 23999.998046875,
  // and seven digits would print 24000. 123456789 is stored as 123456792, for which the digits
  // 12345679 and a filling zero are enough to read back the same number.
  const struct {
    float value;
    const char* box;
  } cases[] = {{23999.999F, "23999.998"},
               {1234.5678F, "1234.5677"},
               {12345678.0F, "12345678"},
               {123456789.0F, "123456790"},
               {0.1F, "0.1"}};
  for (const auto& c : cases) {
    const std::string box = c.box;
    ASSERT_EQ(text::ShortestText(c.value), box);  // what the boxes are filled with
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    ProjectState s;
    s.OperatingFlowRate = s.Elevation = s.Roughness = s.FillingVelocity = c.value;
    s.FluidTemperature = s.AllowableDifferentialPressure = s.ReleaseDistance = c.value;
    s.PointCount = 1;
    s.AccumulatedLength[1] = s.InvertLevel[1] = s.PipeDiameter[1] = c.value;
    s.ControlPointKind[1] = Stored(ControlKind::Reservoir);
    s.ControlPointValue[1] = c.value;
    s.EconomicDataActive = 1;
    s.SystemType = Stored(SystemKind::Pumping);
    s.PumpHead[1] = s.PumpFlow[1] = s.PumpEfficiency[1] = c.value;
    s.PumpingHours = s.EnergyCost = c.value;
    PageHead head = Head(2);
    PrintGeneralData(page, head, Foot, s);
    PrintProfileData(page, head, Foot, s);
    PrintEconomicData(page, head, Foot, s);

    std::vector<std::string> texts;
    for (const std::string& call : surface.calls()) {
      if (call.starts_with("text ")) texts.push_back(TextOf(call));
    }
    const auto count = [&texts](const std::string& text) {
      return std::count(texts.begin(), texts.end(), text);
    };
    // Flow rate, filling velocity, temperature, elevation, roughness, pressure, spacing.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const std::string& t) { return t.starts_with(box + " "); }),
              9)
        << box;  // with the reservoir level and the pumping hours
    // Whole texts are compared, so the roughness in mm is not counted among the metres.
    EXPECT_EQ(count(box + " m"), 3) << box;  // elevation, spacing, reservoir level
    EXPECT_EQ(count(box + " hours"), 1) << box;
    EXPECT_EQ(count("R " + box), 1) << box;  // the energy cost
    // The profile row's length, level and diameter, and the pump point's three values.
    EXPECT_EQ(count(box), 6) << box;
  }
}

TEST_F(DataPageTest, TheEconomicPageSaysWhenNoEconomicDataWereGiven) {
  state_.EconomicDataActive = 0;
  PageHead head = Head(4);
  PrintEconomicData(page_, head, Foot, state_);
  EXPECT_EQ(surface_.pages(), 1);
  EXPECT_THAT(Texts(), Contains("Economic assessment data was not activated"));
  EXPECT_THAT(Texts(), Not(Contains("Economic preferences:")));
}

TEST_F(DataPageTest, AGravitationSystemPrintsItsProfitOnWaterSales) {
  state_.EconomicDataActive = 1;
  state_.SystemType = Stored(SystemKind::Gravitation);
  state_.EconomicPeriod = 1;
  state_.EscalationRate = 6;
  state_.DiscountRate = 12.25F;
  state_.CurrencyDollar = 1;
  state_.WaterSalesProfit = 0.5F;
  state_.WaterVolumeUnit = 1;
  PageHead head = Head(4);
  PrintEconomicData(page_, head, Foot, state_);
  // ElementsAre fixes order and number, so nothing else may start at 78 mm on this page. The whole
  // rate 6 gets one decimal, "6.0 %", while 12.25 keeps its two.
  EXPECT_THAT(TextsAt("78.0"), ElementsAre("1 year", "6.0 %", "12.25 %", "$ 0.5 per m³"));
  EXPECT_THAT(Texts(), Not(Contains("Pump curve:")));
  EXPECT_THAT(surface_.calls(), Contains("line 8.0 242.0 193.0 242.0 | &H0"));
}

TEST_F(DataPageTest, APumpingSystemPrintsAllSixPumpPointsAndItsRunningCosts) {
  state_.EconomicDataActive = 1;
  state_.SystemType = Stored(SystemKind::Pumping);
  state_.EconomicPeriod = 20;
  state_.PumpFlowUnit = 2;
  state_.PumpHeadUnit = 1;
  state_.PumpHead[1] = 55.5F;
  state_.PumpFlow[1] = 120;
  state_.PumpEfficiency[1] = 72.25F;
  state_.PumpingHours = 16.5F;
  state_.EnergyCost = 3;
  PageHead head = Head(4);
  PrintEconomicData(page_, head, Foot, state_);
  EXPECT_THAT(TextsAt("78.0"), Contains("20 years"));
  EXPECT_THAT(TextsAt("16.0"), Contains("(ft)"));
  EXPECT_THAT(TextsAt("66.0"), ElementsAre("(ft³/h)"));
  // Other texts of the page may start at 14 mm too, so the zeros are counted: five of them and the
  // 55.5 make six points, filled in or not.
  const std::vector<std::string> heads = TextsAt("14.0");
  EXPECT_THAT(heads, Contains("55.5"));
  EXPECT_EQ(std::count(heads.begin(), heads.end(), "0"), 5);
  EXPECT_THAT(TextsAt("70.0"), ElementsAre("120", "0", "0", "0", "0", "0"));
  EXPECT_THAT(TextsAt("124.0"), ElementsAre("72.25", "0", "0", "0", "0", "0"));
  EXPECT_THAT(TextsAt("82.0"), ElementsAre("16.5 hours", "R 3"));
}

}  // namespace
}  // namespace qkiro::reports
