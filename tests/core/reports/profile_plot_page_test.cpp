/*
 * Prints whole profile plot pages through a PageWriter and compares the recorded texts, rules and
 * drawings with their expected places. PrintProfileView and PrintResultsGraph both put a head,
 * body lines, a graph in a fixed rectangle, a legend at 200 mm and a foot on one page; the foot
 * ends that page. StoredGraphPage builds the input of the second from an analysis table. The tests
 * work on the flat call log and pick out lines by prefix, ending or part of the text.
 */
#include "core/reports/profile_plot_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/core/millimetre_metrics.h"
#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

draw::DisplayList Graph() {
  draw::DisplayList list;
  list.width = 10000;
  list.height = 5000;
  list.items.resize(4);
  return list;
}

class PlotPageTest : public ::testing::Test {
 protected:
  MillimetreMetrics metrics_;
  RecordingPageSurface surface_{metrics_};
  PageWriter page_{surface_};

  [[nodiscard]] std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const std::string& call : surface_.calls()) {
      if (call.starts_with("text ")) texts.push_back(call);
    }
    return texts;
  }
};

// Characters are 2 mm wide, so column n stands at 2 (n - 1) mm; a line is half its point size.
TEST_F(PlotPageTest, TheHeadNamesTheProjectThePrintingDateAndThePage) {
  // The heights follow from the fonts: the 21 pt line from 12.0 ends at 22.5, and a 13 pt line
  // takes 6.5, so a blank one between name and designer leads from 39.5 to 52.5. Column 150 gives
  // 2 * 149 = 298. The 8 pt line from 91.5 ends at 95.5, and the rule runs 1 mm below it at 96.5.
  PrintPageHeader(page_, Head(12));
  EXPECT_THAT(
      surface_.calls(),
      ElementsAre(
          "page 1", "text 50.0 12.0 | Times New Roman 21 bold underline | &H800000 | QUELLAIR",
          "text 46.0 22.5 | Times New Roman 21 bold underline | &H800000 | KIRO PROGRAM",
          "picture product logo 14.0 5.0 52.0 21.0", "picture group logo 140.0 5.0 50.0 21.0",
          "text 12.0 39.5 | Times New Roman 13 bold underline | &H0 | NORTHERN MAIN",
          "text 12.0 52.5 | Times New Roman 13 bold | &H0 | Designer : ",
          "text 40.0 52.5 | Times New Roman 13 bold | &H0 | J. Doe",
          "text 12.0 59.0 | Times New Roman 13 bold | &H0 | Filename :",
          "text 40.0 59.0 | Times New Roman 13 bold | &H0 | C:\\Projects\\north.qkp",
          "text 12.0 72.0 | Times New Roman 13 bold | &H0 | Date : ",
          "text 40.0 72.0 | Times New Roman 13 bold | &H0 | Tuesday, 3 March 2026",
          "text 12.0 78.5 | Times New Roman 13 bold | &H0 | Description : ",
          "text 40.0 78.5 | Times New Roman 13 bold | &H0 | Rising main",
          "text 18.0 91.5 | Times New Roman 8 bold | &H0 | Printed: 12 Dec 2026",
          "text 298.0 91.5 | Times New Roman 8 bold | &H0 | Page 12",
          "line 8.0 96.5 193.0 96.5 | &H0"));
  // The cursor stays at the rule's end. A stop left of 193 then moves one 13 pt line down, to
  // 103.0, where the page headings stand.
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 193);
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 96.5);
}

// A field beyond 70 characters goes on alone at column 21 with no blank line after it; a date
// text that is no date prints as it was stored.
TEST_F(PlotPageTest, LongFieldsContinueOnTheNextLine) {
  // 71 characters are one too many: 70 stay at 59.0 and the last goes to 65.5, the line that is
  // blank after a short name. The date therefore keeps its place at 72.0.
  PageHead head = Head();
  head.fileName = std::string(70, 'f') + "g";
  head.projectDate = "someday";
  PrintPageHeader(page_, head);
  EXPECT_THAT(Texts(),
              Contains("text 40.0 59.0 | Times New Roman 13 bold | &H0 | " + std::string(70, 'f')));
  EXPECT_THAT(Texts(), Contains("text 40.0 65.5 | Times New Roman 13 bold | &H0 | g"));
  EXPECT_THAT(Texts(), Contains("text 40.0 72.0 | Times New Roman 13 bold | &H0 | someday"));
}

// Capitals reach beyond ASCII, ö to Ö and é to É, and the trailing blanks go: Contains compares
// the whole string, so one left over would fail.
TEST_F(PlotPageTest, TheHeadWritesTheNameInCapitalsOfEveryLetter) {
  PageHead head = Head();
  head.projectName = "Rising Main N\u00f6rd \u00e9tang   ";
  PrintPageHeader(page_, head);
  EXPECT_THAT(Texts(), Contains("text 12.0 39.5 | Times New Roman 13 bold underline | &H0 | "
                                "RISING MAIN N\u00d6RD \u00c9TANG"));
}

TEST_F(PlotPageTest, TheFootAtItsPlaceEndsThePage) {
  // From 241 the foot's rule lands at 242, the height the page tests expect. Entry 0 of the log is
  // "page 1", which puts the rule at entry 1.
  page_.SetCurrentY(241);
  PrintPageFooter(page_, Foot);
  const std::vector<std::string>& calls = surface_.calls();
  EXPECT_EQ(calls[1], "line 8.0 242.0 193.0 242.0 | &H0");
  EXPECT_THAT(Texts(), Contains(HasSubstr("| Times New Roman 9 bold | &H800000 | "
                                          "QUELLAIR KIRO PROGRAM : VERSION: 3.1.7")));
  EXPECT_THAT(Texts(), Contains(HasSubstr("| Times New Roman 8 bold | &H0 | design.")));
  // The next output begins a new page.
  page_.Print("x");
  EXPECT_EQ(surface_.pages(), 2);
}

// 1250.5 and 0.25 are exact as floats, so they print without stray digits. The blanks around the
// flow caption are there to be trimmed.
ProfileViewPage View() {
  ProfileViewPage view;
  view.graph = Graph();
  view.begin = 0;
  view.end = 1250.5F;
  view.roughness = 0.25F;
  view.flowCaption = "  Flow: 120 m³/h ";
  return view;
}

struct ViewCase {
  const char* name;
  bool hideHGL;
  std::int16_t distanceUnit;
  std::vector<std::string> lines;  // texts after the heading, up to the legend's heading
};

class ProfileViewPageTest : public PlotPageTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ProfileViewPageTest, PrintsTheStretchAndTheHydraulicLinesAsShown) {
  ProfileViewPage view = View();
  view.hideHGL = GetParam().hideHGL;
  view.distanceUnit = GetParam().distanceUnit;
  PrintProfileView(page_, Head(), Foot, view);
  const std::vector<std::string> texts = Texts();
  std::vector<std::string> lines;
  bool inBody = false;
  // The order of the three steps matters: the break comes before the collecting and the heading is
  // noted after it, so neither heading ends up in lines.
  for (const std::string& text : texts) {
    if (text.ends_with("| LEGEND:")) break;
    if (inBody) lines.push_back(text);
    if (text.ends_with("| PROFILE PLOT:")) inBody = true;
  }
  EXPECT_EQ(lines, GetParam().lines);
  // The graph keeps its rectangle in both cases: leaving out two lines of text does not move it
  // up.
  EXPECT_THAT(surface_.calls(), Contains("drawing 4 items 16.0 110.0 170.0 90.0"));
}

// Stops 8, 25, 40 and 57 give x 14, 48, 78 and 112; an 11 pt line takes 5.5, so 109.5 goes on to
// 115.0 and 120.5. Hiding the hydraulic line drops the roughness and flow lines. Unit 2 changes
// the label to ft but not the number: 1250.5 prints in both cases. The case name becomes part of
// the test's name, where GoogleTest allows no blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileViewPageTest,
    ::testing::Values(
        ViewCase{"HglShown",
                 false,
                 0,
                 {"text 14.0 109.5 | Times New Roman 11 | &H0 | Begin distance:",
                  "text 48.0 109.5 | Times New Roman 11 | &H0 | 0 m",
                  "text 78.0 109.5 | Times New Roman 11 | &H0 | End distance:",
                  "text 112.0 109.5 | Times New Roman 11 | &H0 | 1250.5 m",
                  "text 14.0 115.0 | Times New Roman 11 | &H0 | Absolute roughness: 0.25 mm",
                  "text 14.0 120.5 | Times New Roman 11 | &H0 | Flow: 120 m³/h"}},
        ViewCase{"HglHiddenInFeet",
                 true,
                 2,
                 {"text 14.0 109.5 | Times New Roman 11 | &H0 | Begin distance:",
                  "text 48.0 109.5 | Times New Roman 11 | &H0 | 0 ft",
                  "text 78.0 109.5 | Times New Roman 11 | &H0 | End distance:",
                  "text 112.0 109.5 | Times New Roman 11 | &H0 | 1250.5 ft"}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

// The stretch's distances and the roughness are inputs: they print as their boxes show them.
TEST_F(PlotPageTest, TheViewPagePrintsItsInputsAsTheirBoxesShowThem) {
  // A float cannot hold these values exactly: 1234.5678F is about 1234.567749 and 23999.999F about
  // 23999.998047. What prints is the stored value, hence 1234.5677 and 23999.998 rather than the
  // digits written here.
  ProfileViewPage view = View();
  view.begin = 1234.5678F;
  view.end = 23999.999F;
  view.roughness = 1234.5678F;
  PrintProfileView(page_, Head(), Foot, view);
  const std::vector<std::string> texts = Texts();
  for (const char* shown :
       {"| 1234.5677 m", "| 23999.998 m", "| Absolute roughness: 1234.5677 mm"}) {
    EXPECT_THAT(texts, Contains(::testing::EndsWith(shown))) << shown;
  }
}

TEST_F(PlotPageTest, TheViewPageHasItsBoldHeadingLegendAndFoot) {
  PrintProfileView(page_, Head(), Foot, View());
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(texts, Contains("text 12.0 103.0 | Times New Roman 13 bold | &H0 | PROFILE PLOT:"));
  EXPECT_THAT(texts, Contains("text 14.0 200.0 | Times New Roman 9 bold | &H0 | LEGEND:"));
  EXPECT_THAT(texts, Contains(HasSubstr("| -  Static gradeline")));
  EXPECT_THAT(texts, Contains(HasSubstr("| - Drainage & Isolating")));
  EXPECT_THAT(texts, Contains(HasSubstr("| - Supply/demand")));
  EXPECT_THAT(surface_.calls(), Contains("line 8.0 242.0 193.0 242.0 | &H0"));
  // Pictures at their own size at fixed heights: symbol 1 at (15, 206), the static line at
  // (115, 221).
  EXPECT_THAT(surface_.calls(), Contains(HasSubstr("items 15.0 206.0")));
  EXPECT_THAT(surface_.calls(), Contains(HasSubstr("items 115.0 221.0 7.1 5.0")));
  // The foot has ended the page, but nothing is printed after it, so the count stays at 1.
  EXPECT_EQ(surface_.pages(), 1);
}

// The distances are texts, so their decimals survive: " 0.000 " prints as 0.000 m. newPipeline is
// left at its default, under which the caption speaks of new pipeline analyses.
ResultsGraphPage Results() {
  ResultsGraphPage results;
  results.graph = Graph();
  results.beginText = " 0.000 ";
  results.endText = "850.500";
  results.analysesText = "Burst and Drain   ";
  return results;
}

// Stops 30, 45 and 63 give 58, 88 and 124. The distances stand at 115.0, one 11 pt line lower than
// on the view page, and the graph starts at 15 and is 175 wide instead of 16 and 170. The static
// gradeline belongs to the other page's legend and must be missing here.
TEST_F(PlotPageTest, TheResultsPageHasItsColumnsUnderlinedHeadingAndRectangle) {
  PageHead head = Head();
  PrintResultsGraph(page_, head, Foot, Results());
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(
      texts, Contains("text 12.0 103.0 | Times New Roman 13 bold underline | &H0 | PROFILE PLOT:"));
  EXPECT_THAT(texts, Contains("text 58.0 115.0 | Times New Roman 11 bold | &H0 | 0.000 m"));
  EXPECT_THAT(texts, Contains("text 88.0 115.0 | Times New Roman 11 bold | &H0 | End distance:"));
  EXPECT_THAT(texts, Contains("text 124.0 115.0 | Times New Roman 11 bold | &H0 | 850.500 m"));
  EXPECT_THAT(texts, Contains("text 14.0 120.5 | Times New Roman 11 bold | &H0 | New pipeline "
                              "analyses performed: Burst and Drain"));
  EXPECT_THAT(texts,
              Contains("text 14.0 200.0 | Times New Roman 9 bold underline | &H0 | LEGEND:"));
  EXPECT_THAT(surface_.calls(), Contains("drawing 4 items 15.0 110.0 175.0 90.0"));
  EXPECT_THAT(texts, Contains(HasSubstr("| Primary air valve function")));
  EXPECT_THAT(texts, Contains(HasSubstr("| - Off-take")));
  EXPECT_THAT(texts, Not(Contains(HasSubstr("Static gradeline"))));
}

// The legend takes the graph's own symbols of the project's fluid.
TEST_F(PlotPageTest, TheResultsLegendFollowsTheFluid) {
  for (const bool sewage : {false, true}) {
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    ResultsGraphPage results = Results();
    results.sewage = sewage;
    results.newPipeline = false;
    PageHead head = Head();
    PrintResultsGraph(page, head, Foot, results);
    std::vector<draw::PictureId> pictures;
    // Ids are gathered over all drawings in output order. The graph's four default items add none,
    // so the nine ids expected are the legend's, and ElementsAre fixes their order and number.
    for (const draw::DisplayList& drawing : surface.drawings()) {
      for (const draw::Primitive& item : drawing.items) {
        if (item.kind == draw::PrimitiveKind::Picture) pictures.push_back(item.picture);
      }
    }
    using enum draw::PictureId;
    if (sewage) {
      EXPECT_THAT(pictures, ElementsAre(SymbolSewage1, SymbolSewage5, SymbolSewage2, SymbolSewage6,
                                        ValveSewage, SymbolSewage3, SymbolSewage7,
                                        ValveSewageSmallOrifice, SymbolSewage4));
    } else {
      EXPECT_THAT(pictures,
                  ElementsAre(SymbolWater1, SymbolWater5, SymbolWater2, SymbolWater6, ValveWater,
                              SymbolWater3, SymbolWater7, ValveWaterSmallOrifice, SymbolWater4));
    }
    bool optimized = false;
    for (const std::string& call : surface.calls()) {
      optimized = optimized || call.ends_with("| Pipeline optimization performed: Burst and Drain");
    }
    EXPECT_TRUE(optimized);
  }
}

TEST_F(PlotPageTest, AStoredGraphPrintsItsTablesFirstAndLastDistance) {
  AnalysisTable table;
  // Points count from 1, up to AnalysisPointCount, and column 1 holds the distance read here. The
  // page takes the first and the last point, so 400 must not show.
  table.AnalysisPointCount = 3;
  table.AnalysisChainage[1][1] = 0;
  table.AnalysisChainage[2][1] = 400;
  table.AnalysisChainage[3][1] = 850.5F;
  const struct {
    float factor;
    std::int16_t unit;
    int points;
    const char* begin;
    const char* end;
  } cases[] = {{1, 0, 3, "0 m", "850.5 m"},
               {1000, 1, 3, "0 km", "0.8505 km"},
               {1, 0, 0, " m", " m"}};  // no table: the units alone
  for (const auto& c : cases) {
    // The rows stay filled while the count changes, so with 0 points it is the count that leaves
    // the distances out. With factor 1000, 850.5 prints as 0.8505 km.
    table.AnalysisPointCount = static_cast<std::int16_t>(c.points);
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    PageHead head = Head();
    PrintResultsGraph(
        page, head, Foot,
        StoredGraphPage(Graph(), table, c.factor, c.unit, false, " Only Burst ", false));
    std::vector<std::string> texts;
    for (const std::string& call : surface.calls()) {
      // x 58 and 124 are the places of the begin and end distance. The text after the last " | "
      // is kept as it is, so a bare unit still has its leading blank.
      if (call.starts_with("text 58.0 ") || call.starts_with("text 124.0 ")) {
        texts.push_back(call.substr(call.rfind(" | ") + 3));
      }
    }
    EXPECT_THAT(texts, ElementsAre(c.begin, c.end)) << c.factor;
    EXPECT_THAT(surface.calls(),
                Contains(HasSubstr("| Pipeline optimization performed: Only Burst")));
    ASSERT_FALSE(surface.drawings().empty());
    EXPECT_EQ(surface.drawings().front().items.size(), 4U);  // the stored graph comes first
  }
}

}  // namespace
}  // namespace qkiro::reports
