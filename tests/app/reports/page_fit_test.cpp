// Full printed pages measured with the installed fonts, as the printer's pages measure them.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cctype>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/qt_text_metrics.h"
#include "app/pictures/picture_catalogue.h"
#include "app/reports/qt_page_surface.h"
#include "core/graphs/curve_graphs.h"
#include "core/model/project_state.h"
#include "core/reports/curve_pages.h"
#include "core/reports/deep_well_report.h"
#include "core/reports/page_writer.h"
#include "core/reports/profile_plot_page.h"
#include "core/reports/project_data_pages.h"
#include "core/reports/results_pages.h"
#include "core/text/fixed_text.h"
#include "platform/qt_printing.h"
#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

struct TextCall {
  double y = 0;
  double bottom = 0;  // y and the font's line height
  std::string text;
  bool head = false;  // printed before the head's closing rule
};

// A picture or drawing: its call, top and bottom.
struct Area {
  std::string call;
  double top = 0;
  double bottom = 0;
};

// Every page's body texts (before the foot's first rule) and the foot's, with their bottoms,
// the head's closing rule and the pictures and drawings below it.
struct MeasuredPage {
  std::vector<TextCall> body;
  double headRule = 0;
  double footRule = 0;
  std::vector<TextCall> foot;
  std::vector<Area> areas;
};

std::vector<MeasuredPage> Measure(const RecordingPageSurface& surface,
                                  const draw::TextMetrics& metrics) {
  static const std::regex Text(
      R"(^text \S+ (\S+) \| (.+?) (\d+(?:\.\d+)?)( bold)?( underline)? \| \S+ \| (.*)$)");
  static const std::regex Line(R"(^line \S+ (\S+) )");
  static const std::regex Placed(R"(^(?:picture|drawing) .*?(\S+) (\S+) (\S+) (\S+)$)");
  std::vector<MeasuredPage> pages;
  std::vector<TextCall> texts;
  std::vector<double> rules;  // the line calls' y, with the count of texts before each
  std::vector<std::size_t> rulesAt;
  const auto close = [&] {
    if (pages.empty()) return;
    // The foot begins at the rule right before the disclaimer's first line.
    MeasuredPage& page = pages.back();
    std::size_t first = texts.size();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].text.starts_with("The software program")) first = i;
    }
    for (std::size_t r = 0; r < rules.size(); ++r) {
      if (rulesAt[r] <= first) page.footRule = rules[r];
    }
    page.body.assign(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(first));
    page.foot.assign(texts.begin() + static_cast<std::ptrdiff_t>(first), texts.end());
    texts.clear();
    rules.clear();
    rulesAt.clear();
  };
  for (const std::string& call : surface.calls()) {
    std::smatch m;
    if (call.starts_with("page ")) {
      close();
      pages.emplace_back();
    } else if (std::regex_match(call, m, Text)) {
      const draw::Font font{m[2].str(), std::stod(m[3].str()), m[4].matched};
      const double y = std::stod(m[1].str());
      texts.push_back({y, y + metrics.LineHeight(font) / TwipsPerMillimetre, m[6].str(),
                       pages.back().headRule == 0});
    } else if (std::regex_search(call, m, Line)) {
      rules.push_back(std::stod(m[1].str()));
      rulesAt.push_back(texts.size());
      if (pages.back().headRule == 0) pages.back().headRule = rules.back();
    } else if (std::regex_match(call, m, Placed) && pages.back().headRule > 0) {
      const double top = std::stod(m[2].str());
      pages.back().areas.push_back({call, top, top + std::stod(m[4].str())});
    }
  }
  close();
  return pages;
}

// A point description of the full 25 characters, wider than its column in the page's font: it
// goes on in a second line of its row.
constexpr char Description[] = "Scour valve chamber no 12";

// A head whose texts need more than a line each, with a description of `length` characters.
PageHead LongHead(int pageNumber, std::size_t length = 250) {
  PageHead head = Head(pageNumber);
  head.projectName =
      "NORTHERN REGIONAL BULK WATER SUPPLY SCHEME PHASE 2 RISING MAIN FROM PUMP STATION";
  head.designer = "Dr. Nomvula Khumalo-van der Merwe (Pr. Eng.), Senior Hydraulic Design Engineer";
  head.fileName =
      "/home/engineer/Projects/Water supply schemes/2026/Northern region/Phase 2/"
      "Hill reservoir rising main (revision 3).qla";
  head.description =
      "Rising main from the river abstraction pump station over the northern ridge to the hill "
      "reservoir, with a village off-take, two scour valves in the stream crossings, an "
      "isolating valve at the railway, and a non-return valve above the pump station. ";
  while (head.description.size() < length) head.description += head.description;
  head.description.resize(length);
  return head;
}

TEST(FullPages, EndAboveTheFootAndTheFootOnThePaper) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  SetUpPrinterPages(printer);
  const double paperHeight = printer.pageLayout().paintRect(QPageLayout::Millimeter).height();

  auto state = std::make_unique<ProjectState>();
  state->PointCount = ProfilePointsPerPage;
  for (int i = 1; i <= ProfilePointsPerPage; ++i) {
    state->PointDescription[static_cast<std::size_t>(i)] = Description;
    state->AccumulatedLength[static_cast<std::size_t>(i)] = 123456.7F * static_cast<float>(i);
  }
  state->EconomicDataActive = 1;
  ResultRows rows(ResultRowsPerPage, {"400", Description, "12345.678", "1234.567",
                                      "Combination air valve (large orifice)", "200 mm", "PN 40",
                                      "QKA-200-40-W", "4000 kPa"});
  const std::vector<std::string> comments(CommentLinesPerPage, std::string(90, 'M'));
  EconomicResultsPage economic;
  economic.grid.assign(6, std::vector<std::string>(5, "R61,044,324"));
  DeepWellReport deepWell;
  deepWell.form.comInstallation = 1;
  deepWell.requiredValve = "050TDA16 Double Acting air valve";

  // The head as short as it comes, with a description of 250 characters, and with one of 500.
  for (const std::size_t description : {0U, 250U, 500U}) {
    SCOPED_TRACE("description of " + std::to_string(description));
    const bool longHead = description > 0;
    const PageTextMetrics metrics;
    RecordingPageSurface surface(metrics);
    PageWriter page(surface);
    PageHead head = longHead ? LongHead(1, description) : Head(1);
    PrintGeneralData(page, head, Foot, *state);
    PrintEconomicData(page, head, Foot, *state);
    PrintProfileData(page, head, Foot, *state);
    PrintResultsTable(page, head, Foot, NewResultsTitle, rows, "Burst and Drain");
    PrintComments(page, head, Foot, NewCommentsTitle, comments);
    PrintEconomicResults(page, head, Foot, economic);
    PrintResultsGraph(page, head, Foot, ResultsGraphPage{});
    PrintProfileView(page, head, Foot, ProfileViewPage{});
    PrintPumpCurve(page, head, Foot, {});
    deepWell.form.txtProject = head.projectName;
    deepWell.form.txtDesigner = head.designer;
    deepWell.form.txtDescription = head.description;
    deepWell.fileLabel = head.fileName;
    PrintDeepWellReport(page, deepWell, Foot, 1, {2026, 12, 12});
    page.EndDocument();

    const std::vector<MeasuredPage> pages = Measure(surface, metrics);
    // The 25-character descriptions take two lines of their rows, and a long head leaves room
    // for fewer rows: the profile data and the results need more pages.
    ASSERT_GE(pages.size(), longHead ? 14U : 12U);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const MeasuredPage& measured = pages[p];
      ASSERT_FALSE(measured.body.empty());
      ASSERT_FALSE(measured.foot.empty());
      ASSERT_GT(measured.headRule, 0);
      for (const TextCall& text : measured.body) {
        EXPECT_LE(text.bottom, measured.footRule + 0.05) << text.text;
        if (text.y > measured.headRule) continue;
        EXPECT_TRUE(text.head) << text.text << " above the head's rule";
      }
      for (const Area& area : measured.areas) {
        EXPECT_GE(area.top, measured.headRule) << area.call;
        EXPECT_LE(area.bottom, measured.footRule + 0.05) << area.call;
      }
      EXPECT_LE(measured.foot.back().bottom, paperHeight) << measured.foot.back().text;
    }
  }
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + " ";
  return joined;
}

// A text of `length` characters made of words, its last character no blank.
std::string Sentences(std::size_t length) {
  std::string text;
  while (text.size() < length) {
    text +=
        "Rising main from the river pump station over the northern ridge to the hill "
        "reservoir, with a village off-take and two scour valves. ";
  }
  text.resize(length);
  if (text.back() == ' ') text.back() = 'x';
  return text;
}

// The head's fields as printed, line by line, split at their labels.
struct PrintedHead {
  std::vector<std::string> name, designer, file, date, description;
  double rule = 0;
};

PrintedHead ReadHead(const RecordingPageSurface& surface, const draw::TextMetrics& metrics) {
  static const std::regex Text(
      R"(^text (\S+) \S+ \| (.+?) (\d+(?:\.\d+)?)( bold)?( underline)? \| \S+ \| (.*)$)");
  static const std::regex Line(R"(^line \S+ (\S+) )");
  PrintedHead head;
  std::vector<std::string>* field = nullptr;
  for (const std::string& call : surface.calls()) {
    std::smatch m;
    if (std::regex_search(call, m, Line)) {
      head.rule = std::stod(m[1].str());
      break;
    }
    if (!std::regex_match(call, m, Text)) continue;
    const std::string text = m[6].str();
    const draw::Font font{m[2].str(), std::stod(m[3].str()), m[4].matched};
    const double right = std::stod(m[1].str()) + metrics.TextWidth(text, font) / TwipsPerMillimetre;
    EXPECT_LE(right, FrameRight + 0.01) << text;
    if (text == "KIRO PROGRAM") {
      field = &head.name;
    } else if (text == "Designer : ") {
      field = &head.designer;
    } else if (text == "Filename :") {
      field = &head.file;
    } else if (text == "Date : ") {
      field = &head.date;
    } else if (text.starts_with("Description :")) {
      field = &head.description;
    } else if (text.starts_with("Printed: ")) {
      field = nullptr;
    } else if (field != nullptr) {
      field->push_back(text);
    }
  }
  return head;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// A text kept whole: its words as printed, the first 70 characters apart from the rest where
// the head splits it there.
void ExpectWhole(const std::vector<std::string>& lines, const std::string& text, bool split70) {
  std::vector<std::string> words = Words(text);
  if (split70 && text.size() > 70) {
    words = Words(text.substr(0, 70));
    const std::vector<std::string> rest = Words(text.substr(70));
    words.insert(words.end(), rest.begin(), rest.end());
  }
  const std::vector<std::string> printed = Words(Joined(lines));
  if (printed != words) {
    // A word wider than the frame breaks at the frame: its characters are still all there.
    EXPECT_EQ(WithoutBlanks(Joined(lines)), WithoutBlanks(text));
  }
}

// Every text of the head within the frame and nothing lost, the rule and the body under it
// moved down by the lines added, and a head that fits as it always was.
TEST(PageHeadFit, EveryTextStaysInsideTheFrameAndWhole) {
  const std::string eighty =
      "NORTHERN REGIONAL BULK WATER SUPPLY SCHEME PHASE 2 RISING MAIN FROM PUMP STATION";
  ASSERT_EQ(eighty.size(), 80U);
  struct Case {
    const char* what;
    std::string name;
    std::string designer;
    std::string file;
    std::string description;
    std::size_t descriptionLines;  // 0: more than one, however many
    bool grows;                    // the head needs more lines than one a text
  };
  const PageHead shortHead = Head(1);
  const Case cases[] = {
      {"short", shortHead.projectName, shortHead.designer, shortHead.fileName,
       shortHead.description, 1, false},
      {"80-character name", eighty, "J. Doe", "north.qla", "", 1, true},
      {"wide letters", std::string(24, 'W') + " " + std::string(30, 'M'), "J. Doe", "north.qla", "",
       1, true},
      {"wide letters, no blank", std::string(60, 'W'), "J. Doe", "north.qla", "", 1, true},
      {"70-character description", "North", "J. Doe", "north.qla", Sentences(70), 1, false},
      {"71-character description", "North", "J. Doe", "north.qla", Sentences(71), 2, false},
      {"250-character description", "North", "J. Doe", "north.qla", Sentences(250), 0, true},
      {"500-character description", "North", "J. Doe", "north.qla", Sentences(500), 0, true},
      {"long designer", "North",
       "Dr. Nomvula Khumalo-van der Merwe (Pr. Eng.), Senior Hydraulic Design Engineer",
       "north.qla", "", 1, true},
      {"long path", "North", "J. Doe",
       "/home/engineer/Projects/Water supply schemes/2026/Northern region/Phase 2/"
       "Rising mains/Hill reservoir rising main from the river abstraction pump station over "
       "the northern ridge (revision 3).qla",
       "", 1, true},
      {"long path, no blank", "North", "J. Doe",
       "C:\\Projects\\WaterSupplySchemes\\2026\\NorthernRegion\\Phase2\\"
       "HillReservoirRisingMainFromTheRiverPumpStation\\Revision3\\"
       "HillReservoirRisingMainFromTheRiverAbstractionPumpStation.qla",
       "", 1, true},
  };
  const PageTextMetrics metrics;
  double shortRule = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPageSurface surface(metrics);
    PageWriter page(surface);
    PageHead head = Head(1);
    head.projectName = c.name;
    head.designer = c.designer;
    head.fileName = c.file;
    head.description = c.description;
    PrintPageHeader(page, head);
    const double growth = page.HeadGrowth();
    const PrintedHead printed = ReadHead(surface, metrics);

    std::string upper = c.name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    ExpectWhole(printed.name, text::Trim(upper), false);
    ExpectWhole(printed.designer, text::Trim(c.designer), false);
    ExpectWhole(printed.file, text::Trim(c.file), true);
    ExpectWhole(printed.description, text::Trim(c.description), true);
    if (c.descriptionLines > 0) {
      EXPECT_EQ(printed.description.size(), c.descriptionLines);
    } else {
      EXPECT_GT(printed.description.size(), 2U);
    }
    ASSERT_EQ(printed.date.size(), 1U);

    EXPECT_EQ(growth > 0, c.grows) << growth;
    if (shortRule == 0) {
      shortRule = printed.rule;
      EXPECT_EQ(growth, 0);
    }
    // The calls note millimetres to one decimal. The 71-character description takes the line
    // the short form leaves blank.
    EXPECT_NEAR(printed.rule - shortRule, growth, 0.1);
    const std::size_t lines = printed.name.size() + printed.designer.size() + printed.file.size() +
                              printed.description.size();
    const std::size_t added =
        lines - 4 - (c.file.size() > 70 ? 1 : 0) - (c.description.size() > 70 ? 1 : 0);
    const double line = metrics.LineHeight({"Times New Roman", 13, true}) / TwipsPerMillimetre;
    EXPECT_NEAR(growth, static_cast<double>(added) * line, 0.01) << added;
  }
}

// A text placed on a page, with its right edge.
struct PlacedText {
  double x = 0;
  double y = 0;
  double right = 0;
  std::string text;
};

std::vector<std::vector<PlacedText>> PlacedTexts(const RecordingPageSurface& surface,
                                                 const draw::TextMetrics& metrics) {
  static const std::regex Text(
      R"(^text (\S+) (\S+) \| (.+?) (\d+(?:\.\d+)?)( bold)?( underline)? \| \S+ \| (.*)$)");
  std::vector<std::vector<PlacedText>> pages;
  for (const std::string& call : surface.calls()) {
    std::smatch m;
    if (call.starts_with("page ")) pages.emplace_back();
    if (!std::regex_match(call, m, Text)) continue;
    const draw::Font font{m[3].str(), std::stod(m[4].str()), m[5].matched};
    const double x = std::stod(m[1].str());
    pages.back().push_back({x, std::stod(m[2].str()),
                            x + metrics.TextWidth(m[7].str(), font) / TwipsPerMillimetre,
                            m[7].str()});
  }
  return pages;
}

// A point description of the full 25 characters on the profile data and results pages: each
// cell keeps its whole text, and no text runs into the next one on its line.
TEST(FullPages, TableCellsKeepTheirWholeTextInTheirColumns) {
  constexpr char Point[] = "Non-return valve at the o";
  constexpr int Points = 30;
  auto state = std::make_unique<ProjectState>();
  state->PointCount = Points;
  for (int i = 1; i <= Points; ++i) {
    state->PointDescription[static_cast<std::size_t>(i)] = Point;
    state->AccumulatedLength[static_cast<std::size_t>(i)] = 4700;
    state->ControlPointKind[static_cast<std::size_t>(i)] = 3;
  }
  const ResultRows rows(Points, {"13", Point, "4700.000", "1196.000", "TDA Double Acting air valve",
                                 "50 mm", "16 Bar", "050TDA16 1"});
  const PageTextMetrics metrics;
  for (const bool results : {false, true}) {
    SCOPED_TRACE(results ? "results table" : "profile data");
    RecordingPageSurface surface(metrics);
    PageWriter page(surface);
    PageHead head = Head(0);
    if (results) {
      PrintResultsTable(page, head, Foot, NewResultsTitle, rows, "Burst and Drain");
    } else {
      PrintProfileData(page, head, Foot, *state);
    }
    page.EndDocument();
    std::string descriptions;
    for (const std::vector<PlacedText>& texts : PlacedTexts(surface, metrics)) {
      double column = -1;
      for (const PlacedText& text : texts) {
        if (text.text.starts_with("Non-return")) column = text.x;
        if (column >= 0 && text.x == column) descriptions += text.text + " ";
        for (const PlacedText& next : texts) {
          if (next.y != text.y || next.x <= text.x) continue;
          EXPECT_LE(text.right, next.x + 0.05)
              << "\"" << text.text << "\" runs into \"" << next.text << "\"";
        }
      }
    }
    std::string expected;
    for (int i = 0; i < Points; ++i) expected += std::string(Point) + " ";
    EXPECT_EQ(descriptions, expected);
  }
}

// Present values of nine digits, in the window's picture with the screen's fonts and drawn for
// the printed page with the page's, under a short and a grown head: every value label ends
// clear of the axis.
TEST(EconomicGraphFit, ValueLabelsStayClearOfTheAxis) {
  EconomicGraphInput input;
  for (int row = 1; row <= 5; ++row) {
    for (int c = 1; c <= 4; ++c) {
      input.PresentValue[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] =
          1.2e8F + 2.1e8F * static_cast<float>(row) + 4.0e7F * static_cast<float>(c);
    }
  }
  input.DiscountRate = 8;
  input.EscalationRate = 6;
  const QtTextMetrics screen(GraphPicture);
  const PageTextMetrics paper;
  struct Case {
    const char* what;
    const draw::TextMetrics& metrics;
    double width;
    double height;
  };
  const Case cases[] = {
      {"window", screen, 8835, 4050},
      {"page", paper, CostGraphRect.width * TwipsPerMillimetre,
       CostGraphRect.height * TwipsPerMillimetre},
      {"page under a grown head", paper, CostGraphRect.width * TwipsPerMillimetre,
       (CostGraphRect.height - 30) * TwipsPerMillimetre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input.width = c.width;
    input.height = c.height;
    const EconomicGraphResult r = DrawEconomicComparison(input, c.metrics);
    ASSERT_TRUE(r.frame);
    int nineDigits = 0;
    for (const draw::Primitive& p : r.list.items) {
      // The value labels stand left of the axis, at its labels' place.
      if (p.kind != draw::PrimitiveKind::Text || p.x1 >= r.frame->CostGraphLeft) continue;
      if (p.text.find_first_not_of("0123456789") != std::string::npos) continue;
      nineDigits += p.text.size() == 9;
      EXPECT_LE(p.x1 + c.metrics.TextWidth(p.text, p.pen.font), r.frame->CostGraphLeft - 40)
          << p.text;
    }
    EXPECT_GT(nineDigits, 0);
  }
}

// A legend sample (a drawing no wider than a legend picture) and a text, in millimetres.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  std::string name;
};

struct PlacedItems {
  std::vector<Box> samples;
  std::vector<Box> texts;
};

PlacedItems Place(const RecordingPageSurface& surface, const draw::TextMetrics& metrics) {
  static const std::regex Text(
      R"(^text (\S+) (\S+) \| (.+?) (\d+(?:\.\d+)?)( bold)?( underline)? \| \S+ \| (.*)$)");
  static const std::regex Drawing(R"(^drawing \d+ items (\S+) (\S+) (\S+) (\S+)$)");
  PlacedItems placed;
  for (const std::string& call : surface.calls()) {
    std::smatch m;
    if (std::regex_match(call, m, Text)) {
      const draw::Font font{m[3].str(), std::stod(m[4].str()), m[5].matched};
      const double x = std::stod(m[1].str());
      const double y = std::stod(m[2].str());
      placed.texts.push_back({x, y, x + metrics.TextWidth(m[7].str(), font) / TwipsPerMillimetre,
                              y + metrics.LineHeight(font) / TwipsPerMillimetre, m[7].str()});
    } else if (std::regex_match(call, m, Drawing)) {
      const double x = std::stod(m[1].str());
      const double y = std::stod(m[2].str());
      const double width = std::stod(m[3].str());
      if (width > 20) continue;  // a graph, not a legend sample
      placed.samples.push_back({x, y, x + width, y + std::stod(m[4].str()), call});
    }
  }
  return placed;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every printed legend keeps its samples in the gap before their texts, in the page's own fonts.
TEST(FullPages, LegendSamplesStayClearOfTheirTexts) {
  struct Case {
    const char* name;
    void (*print)(PageWriter&, bool sewage);
    std::size_t samples;
  };
  const Case cases[] = {
      {"profile view",
       [](PageWriter& page, bool sewage) {
         ProfileViewPage view;
         view.sewage = sewage;
         PrintProfileView(page, Head(1), Foot, view);
       },
       10},
      {"results plot",
       [](PageWriter& page, bool sewage) {
         ResultsGraphPage results;
         results.sewage = sewage;
         PageHead head = Head(1);
         PrintResultsGraph(page, head, Foot, results);
       },
       10},
      {"economic results",
       [](PageWriter& page, bool) {
         EconomicResultsPage results;
         results.grid = {{"Year"}, {"1"}};
         results.savingCaption = "12 345.67";
         PageHead head = Head(0);
         PrintEconomicResults(page, head, Foot, results);
       },
       4},
      {"pump curve", [](PageWriter& page, bool) { PrintPumpCurve(page, Head(1), Foot, {}); },
       2},
  };
  const PageTextMetrics metrics;
  for (const Case& c : cases) {
    for (const bool sewage : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (sewage ? ", sewage" : ", water"));
      RecordingPageSurface surface(metrics);
      PageWriter page(surface);
      c.print(page, sewage);
      page.EndDocument();
      const PlacedItems placed = Place(surface, metrics);
      ASSERT_EQ(placed.samples.size(), c.samples);
      for (const Box& sample : placed.samples) {
        for (const Box& text : placed.texts) {
          EXPECT_FALSE(Overlap(sample, text)) << sample.name << " covers \"" << text.name << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace qkiro::reports
