/*
 * Prints the economic results page and the pump curve page onto a recording surface, and compares
 * the recorded calls with the expected text, fonts and millimetre positions. The surface keeps
 * each drawing twice: as a line of text in calls(), in order with the other output, and as a
 * display list in drawings(), where colours, styles and pictures can be examined. Economic()
 * supplies a complete page, and a test changes only the fields it is about. Tests that print
 * several different pages use a new surface for each, so that the records do not mix.
 */
#include "core/reports/curve_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphs/curve_graphs.h"
#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The items stay at their defaults, since only their number matters: it appears in the recorded
// call, so Graph(5) is recognised as "drawing 5 items".
draw::DisplayList Graph(std::size_t items) {
  draw::DisplayList list;
  list.width = 8835;
  list.height = 4275;
  list.items.resize(items);
  return list;
}

// The system type stays at its default, for which the page is printed; one test sets it to 1 to
// suppress the page.
EconomicResultsPage Economic() {
  EconomicResultsPage page;
  page.economicPeriod = 20;
  page.escalationRate = 6;
  page.discountRate = 8;
  page.costGraph = Graph(5);
  // These texts are not in legend order. They alternate 6, 8, 6, 8, while the legend's lines A to
  // D show 6, 6, 8, 8, so a page that took them straight through would print 8.00 % beside B.
  page.escalationTexts = {"(6.00 % escalation)", "(8.00 % escalation)", "(6.00 % escalation)",
                          "(8.00 % escalation)"};
  page.savingCaption = "R 12 345.67";
  // The first row holds the column headings. The last has a cell too long for its field and empty
  // cells, to test cutting and padding.
  page.grid = {{"Discount rate", "A", "B", "C", "D"},
               {"6.0 %", "1 234.00", "1 100.00", "1 500.00", "1 300.00"},
               {"7.0 %", "A cell far longer than its field", "", "", ""}};
  return page;
}

using CurvePagesTest = RecordedPageTest;

// Characters are 2 mm wide, so column n stands at 2 (n - 1) mm; a line is half its point size.
TEST_F(CurvePagesTest, TheEconomicResultsPagePrintsTheDataGraphLegendAndTable) {
  PageHead head = Head(3);
  PrintEconomicResults(page_, head, Foot, Economic());
  // The head is passed by reference and counted up before it is printed: 3 goes in, and both the
  // caller's head and the printed page say 4.
  EXPECT_EQ(head.pageNumber, 4) << "the page counts itself";
  EXPECT_THAT(surface_.calls(), Contains(HasSubstr("| Page 4")));
  EXPECT_EQ(surface_.pages(), 1);
  const std::vector<std::string> body = Body();
  // The first 11 entries are compared in exact order; the later ones are only looked for, so their
  // order among themselves stays free.
  const std::vector<std::string> start(body.begin(), body.begin() + 11);
  EXPECT_THAT(
      start,
      ElementsAre("text 12.0 103.0 | Times New Roman 13 bold underline | &H0 | ECONOMIC ASSESSMENT "
                  "RESULTS:",
                  "text 12.0 109.5 | Times New Roman 13 bold underline | &H0 | Pumping system",
                  "text 12.0 122.5 | Times New Roman 12 bold | &H0 | User entered data:",
                  "text 14.0 128.5 | Times New Roman 11 bold | &H0 | Analyses period - ",
                  "text 78.0 128.5 | Times New Roman 11 bold | &H0 | 20 years",
                  "text 14.0 134.0 | Times New Roman 11 bold | &H0 | Estimated escalation - ",
                  "text 78.0 134.0 | Times New Roman 11 bold | &H0 | 6.0 %",
                  "text 14.0 139.5 | Times New Roman 11 bold | &H0 | Discount rate - ",
                  "text 78.0 139.5 | Times New Roman 11 bold | &H0 | 8.0 %",
                  "drawing 5 items 8.0 122.0 105.0 75.0",
                  "text 142.0 125.0 | Times New Roman 10 bold underline | &H0 | Legend:"));
  // The legend beside the graph: A to D with their escalations, then the saving.
  EXPECT_THAT(body, Contains("text 180.0 134.5 | Times New Roman 9 | &H0 | - (A) Cost without "
                             "effective de-aeration (6.00 % escalation)"));
  EXPECT_THAT(body, Contains("text 180.0 139.0 | Times New Roman 9 | &H0 | - (B) Cost with "
                             "effective de-aeration (6.00 % escalation)"));
  EXPECT_THAT(body, Contains("text 180.0 143.5 | Times New Roman 9 | &H0 | - (C) Cost without "
                             "effective de-aeration (8.00 % escalation)"));
  EXPECT_THAT(body, Contains("text 180.0 148.0 | Times New Roman 9 | &H0 | - (D) Cost with "
                             "effective de-aeration (8.00 % escalation)"));
  EXPECT_THAT(body, Contains("text 142.0 157.0 | Times New Roman 10 bold underline | &H0 | "
                             "Estimated saving:"));
  EXPECT_THAT(body, Contains("text 170.0 162.0 | Times New Roman 9 | &H0 | Estimated saving in "
                             "energy cost is R 12 345.67"));
  // The table under its heading, every cell exactly 19 characters.
  EXPECT_THAT(body,
              Contains("text 12.0 200.0 | Times New Roman 10 bold underline | &H0 | Comparison "
                       "table:"));
  // Table columns are 24 characters or 48 mm apart, at 14, 62, 110, 158 and 206 mm, and rows 5 mm
  // apart. A field of 19 characters takes 38 mm, which leaves a gap of 10 mm before the next cell.
  EXPECT_THAT(body, Contains("text 14.0 205.0 | Times New Roman 10 | &H0 | Discount rate      "));
  EXPECT_THAT(body, Contains("text 206.0 210.0 | Times New Roman 10 | &H0 | 1 300.00           "));
  // The long cell is cut after 19 characters, the blanks included, and the empty cell beside it is
  // printed as 19 blanks.
  EXPECT_THAT(body, Contains("text 62.0 215.0 | Times New Roman 10 | &H0 | A cell far longer t"));
  EXPECT_THAT(body, Contains("text 110.0 215.0 | Times New Roman 10 | &H0 |                    "));
}

// The page prints the comparison as the results window drew it, its crowded value axis
// labelled at every 5th or 20th division only.
TEST_F(CurvePagesTest, TheEconomicGraphKeepsItsThinnedValueLabelsOnThePage) {
  struct Case {
    float low;
    float high;
    std::vector<std::string> labels;
  };
  // The axis is rounded outwards to a labelled value: a high of 148000000 ends at 150000000. The
  // second case goes far beyond the range of a 32-bit integer, and its low of 10000000 starts the
  // axis at 0.
  const Case cases[] = {
      {80000000,
       148000000,
       {"80000000", "90000000", "100000000", "110000000", "120000000", "130000000", "140000000",
        "150000000"}},
      {10000000,
       29980000000.0F,
       {"0", "2000000000", "4000000000", "6000000000", "8000000000", "10000000000", "12000000000",
        "14000000000", "16000000000", "18000000000", "20000000000", "22000000000", "24000000000",
        "26000000000", "28000000000", "30000000000"}},
  };
  const draw::FixedTextMetrics screen;
  for (const Case& c : cases) {
    EconomicGraphInput graph;
    graph.DiscountRate = 8;
    graph.EscalationRate = 6;
    graph.width = 8835;
    graph.height = 4275;
    for (auto& row : graph.PresentValue) row.fill(c.low);
    // One cell alone carries the high value, while all others hold the low one, so these two
    // numbers set the range of the axis.
    graph.PresentValue[5][2] = c.high;
    EconomicResultsPage results = Economic();
    results.costGraph = DrawEconomicComparison(graph, screen).list;

    // The surface is new in each pass, so that front() below is this case's graph and not the one
    // from the pass before.
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    PageHead head = Head();
    PrintEconomicResults(page, head, Foot, results);
    ASSERT_FALSE(surface.drawings().empty());
    std::vector<std::string> labels;
    for (const draw::Primitive& p : surface.drawings().front().items) {
      // The value labels are picked out by their common x of 300 in the graph's own units; other
      // texts of the graph are passed over.
      if (p.kind == draw::PrimitiveKind::Text && p.x1 == 300) labels.push_back(p.text);
    }
    EXPECT_EQ(labels, c.labels) << c.high;
  }
}

// Each line sample of the legend in its curve's colour and style, x 106 to 112 at its height.
TEST_F(CurvePagesTest, TheLineSamplesMatchTheCurves) {
  PageHead head = Head();
  PrintEconomicResults(page_, head, Foot, Economic());
  struct Sample {
    const char* call;
    draw::Colour colour;
    draw::LineStyle style;
  };
  // Two lines share a colour, and the style tells them apart, dotted before solid. The samples
  // stand 3.5 mm apart.
  const Sample samples[] = {
      {"drawing 1 items 106.0 134.0 6.0 2.0", 0xFF, draw::LineStyle::Dotted},
      {"drawing 1 items 106.0 137.5 6.0 2.0", 0xFF, draw::LineStyle::Solid},
      {"drawing 1 items 106.0 141.0 6.0 2.0", 0xFF0000, draw::LineStyle::Dotted},
      {"drawing 1 items 106.0 144.5 6.0 2.0", 0xFF0000, draw::LineStyle::Solid},
  };
  const std::vector<draw::DisplayList>& drawings = surface_.drawings();
  // Drawing 0 is the cost graph, so sample k is drawing k + 1. The size is asserted first because
  // the loop indexes up to the last one.
  ASSERT_EQ(drawings.size(), 1 + std::size(samples));
  for (std::size_t k = 0; k < std::size(samples); ++k) {
    SCOPED_TRACE(k);
    EXPECT_THAT(surface_.calls(), Contains(samples[k].call));
    const draw::Primitive& line = drawings[k + 1].items.at(0);
    EXPECT_EQ(line.kind, draw::PrimitiveKind::Line);
    EXPECT_EQ(line.pen.colour, samples[k].colour);
    EXPECT_EQ(line.pen.style, samples[k].style);
    EXPECT_EQ(line.pen.width, 1);
    // The line has to span its whole list, so that the printed sample fills the 6 mm given to it.
    EXPECT_DOUBLE_EQ(line.x2 - line.x1, drawings[k + 1].width);
  }
}

TEST_F(CurvePagesTest, APeriodOfOneYearIsSingular) {
  EconomicResultsPage results = Economic();
  results.economicPeriod = 1;
  PageHead head = Head();
  PrintEconomicResults(page_, head, Foot, results);
  EXPECT_THAT(surface_.calls(),
              Contains("text 78.0 128.5 | Times New Roman 11 bold | &H0 | 1 year"));
}

// Only a pumping system's run with economic results has the page.
TEST_F(CurvePagesTest, NoEconomicResultsPageWithoutPumpingResults) {
  // Each page lacks one condition only: the first keeps its table but has another system type, the
  // second keeps the type but has no table.
  EconomicResultsPage gravitation = Economic();
  gravitation.systemType = 1;
  EconomicResultsPage empty = Economic();
  empty.grid.clear();
  for (const EconomicResultsPage& results : {gravitation, empty}) {
    PageHead head = Head(2);
    PrintEconomicResults(page_, head, Foot, results);
    // A page that is not printed must not use up a number, or the pages after it would skip one.
    EXPECT_EQ(head.pageNumber, 2);
  }
  EXPECT_THAT(surface_.calls(), IsEmpty());
}

TEST_F(CurvePagesTest, ThePumpCurvePagePrintsTheGraphAndItsLegend) {
  // A temporary head is enough here: this function cannot hand a new page number back, unlike
  // PrintEconomicResults.
  PrintPumpCurve(page_, Head(), Foot, Graph(7));
  EXPECT_EQ(surface_.pages(), 1);
  // The legend pictures at their own size, 43 by 17 pixels at 15 twips a pixel.
  EXPECT_THAT(
      Body(),
      ElementsAre("text 12.0 103.0 | Times New Roman 13 bold underline | &H0 | PUMP CURVE:",
                  "drawing 7 items 16.0 90.0 160.0 100.0",
                  "text 14.0 200.0 | Times New Roman 9 bold underline | &H0 | LEGEND:",
                  "drawing 1 items 15.0 207.0 11.4 4.5", "drawing 1 items 65.0 207.0 11.4 4.5",
                  "text 42.0 209.0 | Times New Roman 9 bold | &H0 | - Pump curve",
                  "text 118.0 209.0 | Times New Roman 9 bold | &H0 | - Efficiency curve"));
  const std::vector<draw::DisplayList>& drawings = surface_.drawings();
  ASSERT_EQ(drawings.size(), 3u);
  // In the record both samples look alike apart from their position, so the pictures are told
  // apart here. Drawing 0 is the graph.
  EXPECT_EQ(drawings[1].items.at(0).picture, draw::PictureId::PumpCurveSample);
  EXPECT_EQ(drawings[2].items.at(0).picture, draw::PictureId::EfficiencyCurveSample);
}

}  // namespace
}  // namespace qkiro::reports
