// Whole reports of the sample projects measured with the installed fonts: nothing printed runs
// past the page frame's right edge.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../results/results_fixture.h"
#include "app/reports/qt_page_surface.h"
#include "core/graphs/curve_graphs.h"
#include "core/reports/curve_pages.h"
#include "core/reports/deep_well_report.h"
#include "core/reports/print_job.h"
#include "core/reports/print_sources.h"
#include "core/reports/profile_plot_page.h"
#include "core/results/printed_rows.h"
#include "platform/qt_printing.h"

namespace qkiro::testing {
namespace {

// The frame's rules run from 8 to 193 mm.
constexpr double FrameRight = 193;

// A document that keeps, per page, whatever reaches past the frame's right edge.
class FrameCheck final : public reports::PrintDocument {
 public:
  [[nodiscard]] bool Open() override { return true; }
  [[nodiscard]] bool failed() const override { return false; }
  void Abort() override {}
  void BeginPage() override { ++page_; }
  void Text(double x, double, std::string_view text, const reports::PageFont& font,
            draw::Colour) override {
    const double right =
        x + metrics_.TextWidth(text, reports::MetricsFont(font)) / reports::TwipsPerMillimetre;
    Check(right, "text \"" + std::string(text) + "\"");
  }
  void Line(double x1, double, double x2, double, draw::Colour) override {
    Check(std::max(x1, x2), "rule");
  }
  void Picture(reports::PagePicture, const reports::PageRect& rect) override {
    Check(rect.x + rect.width, "picture");
  }
  void Drawing(const draw::DisplayList&, const reports::PageRect& rect) override {
    Check(rect.x + rect.width, "drawing");
  }
  void EndDocument() override {}
  [[nodiscard]] const draw::TextMetrics& metrics() const override { return metrics_; }

  [[nodiscard]] int pages() const { return page_; }
  [[nodiscard]] const std::vector<std::string>& beyond() const { return beyond_; }

 private:
  void Check(double right, const std::string& what) {
    if (right <= FrameRight + 0.05) return;
    std::ostringstream out;
    out << "page " << page_ << ": " << what << " ends at " << right << " mm";
    beyond_.push_back(out.str());
  }

  PageTextMetrics metrics_;
  int page_ = 0;
  std::vector<std::string> beyond_;
};

class FullReportTest : public ResultsTest {};

// What the print window hands the job for the project and its analysis.
reports::PrintSources SourcesOf(const ProjectState& state, const AnalysisSession& analysis) {
  PrintedRows rows = PrintedRowsOf(state, analysis);
  return reports::PipelinePrintSources(state, analysis, std::move(rows.newResults),
                                       std::move(rows.optimizedResults),
                                       std::move(rows.economicGrid), rows.escalationTexts);
}

TEST_F(FullReportTest, EverySectionOfTheSampleProjectsStaysInsideTheFrame) {
  struct Case {
    const char* file;
    bool pumping;
  };
  for (const Case c : {Case{"Pumping example.qla", true}, Case{"Gravitation example.qla", false}}) {
    SCOPED_TRACE(c.file);
    Open(Example(c.file).string());
    if (!c.pumping) scripted_.QueueAnswer(MessageAnswer::Ok);  // the flow the line can carry
    AnalyseAndContinue(true, true, true);
    ASSERT_NE(Results(), nullptr);
    Results()->sscOptimize->click();
    ASSERT_EQ(state_.OptimizedResultsAvailable, 1);

    const AnalysisSession& analysis = window_.analysis();
    const reports::PrintSources sources = SourcesOf(state_, analysis);
    reports::SectionFlags ticked{};
    ticked.fill(true);
    FrameCheck document;
    std::int16_t pageNumber = 0;
    const std::optional<Notice> failure = reports::RunPrintJob(
        {document, 1, pageNumber, reports::PipelinePageHead(state_, "", 0, text::Date{2026, 3, 3}),
         reports::PageFoot{1, 2, 3}},
        reports::PipelinePrintSections(sources), ticked);
    ASSERT_FALSE(failure) << failure->text;
    if (c.pumping) {  // the pump view's page
      const PumpCurveResult pump =
          DrawPumpCurve(PumpCurveInputOf(state_, 8115, 5175), draw::FixedTextMetrics());
      ASSERT_TRUE(pump.drawn());
      reports::PageWriter page(document);
      reports::PrintPumpCurve(page, reports::PipelinePageHead(state_, "", 1, {2026, 3, 3}),
                              reports::PageFoot{1, 2, 3}, pump.list);
      page.EndDocument();
    }
    EXPECT_GT(document.pages(), 10);
    EXPECT_EQ(document.beyond(), std::vector<std::string>{});
    state_.ResultsAvailable = 0;
  }
}

// A box on a page, millimetres.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  std::string what;
};

bool Overlap(const Box& a, const Box& b) {
  constexpr double Touch = 0.15;  // the calls note millimetres to one decimal
  return a.left + Touch < b.right && b.left + Touch < a.right && a.top + Touch < b.bottom &&
         b.top + Touch < a.bottom;
}

bool Inside(const Box& inner, const Box& outer) {
  constexpr double Slack = 0.1;
  return inner.left >= outer.left - Slack && inner.right <= outer.right + Slack &&
         inner.top >= outer.top - Slack && inner.bottom <= outer.bottom + Slack;
}

// One printed page as recorded: the head's closing rule, the body's texts, rules, pictures and
// graphs, the foot's rules and texts.
struct RecordedPage {
  int number = 0;
  double headRule = 0;
  std::vector<Box> texts;  // after the head's rule, in the order printed
  std::vector<double> rules;
  std::vector<Box> areas;  // pictures and drawings
  std::vector<std::pair<Box, const draw::DisplayList*>> graphs;
};

std::vector<RecordedPage> Pages(const reports::RecordingPageSurface& surface,
                                const draw::TextMetrics& metrics) {
  static const std::regex Text(
      R"(^text (\S+) (\S+) \| (.+?) (\d+(?:\.\d+)?)( bold)?( underline)? \| \S+ \| (.*)$)");
  static const std::regex Line(R"(^line \S+ (\S+) \S+ (\S+) )");
  static const std::regex Page(R"(^page (\d+)$)");
  static const std::regex Placed(R"(^(picture|drawing) .*?(\S+) (\S+) (\S+) (\S+)$)");
  std::vector<RecordedPage> pages;
  std::size_t drawing = 0;
  for (const std::string& call : surface.calls()) {
    std::smatch m;
    if (std::regex_match(call, m, Page)) {
      pages.emplace_back().number = std::stoi(m[1].str());
    } else if (pages.empty()) {
      continue;
    } else if (std::regex_match(call, m, Text)) {
      if (pages.back().headRule == 0) continue;  // the head's own texts
      const draw::Font font{m[3].str(), std::stod(m[4].str()), m[5].matched};
      const double x = std::stod(m[1].str());
      const double y = std::stod(m[2].str());
      pages.back().texts.push_back(
          {x, y, x + metrics.TextWidth(m[7].str(), font) / reports::TwipsPerMillimetre,
           y + metrics.LineHeight(font) / reports::TwipsPerMillimetre, m[7].str()});
    } else if (std::regex_search(call, m, Line)) {
      const double y = std::max(std::stod(m[1].str()), std::stod(m[2].str()));
      if (pages.back().headRule == 0) {
        pages.back().headRule = y;
      } else {
        pages.back().rules.push_back(y);
      }
    } else if (std::regex_match(call, m, Placed)) {
      const double x = std::stod(m[2].str());
      const double y = std::stod(m[3].str());
      const Box box{x, y, x + std::stod(m[4].str()), y + std::stod(m[5].str()), call};
      if (m[1] == "drawing") {
        const draw::DisplayList& list = surface.drawings()[drawing++];
        // A graph, not a legend sample.
        if (box.right - box.left > 20) pages.back().graphs.emplace_back(box, &list);
      }
      if (pages.back().headRule > 0) pages.back().areas.push_back(box);
    }
  }
  return pages;
}

// The texts of a graph where the page paints them: at their own size, from their place in the
// drawing stretched into its rectangle.
std::vector<Box> GraphTexts(const Box& rect, const draw::DisplayList& list,
                            const draw::TextMetrics& metrics) {
  std::vector<Box> texts;
  const double sx = (rect.right - rect.left) / list.width;
  const double sy = (rect.bottom - rect.top) / list.height;
  for (const draw::Primitive& p : list.items) {
    if (p.kind != draw::PrimitiveKind::Text || p.text.empty()) continue;
    const double x = rect.left + p.x1 * sx;
    const double y = rect.top + p.y1 * sy;
    texts.push_back({x, y, x + metrics.TextWidth(p.text, p.pen.font) / reports::TwipsPerMillimetre,
                     y + metrics.LineHeight(p.pen.font) / reports::TwipsPerMillimetre, p.text});
  }
  return texts;
}

// The sample projects' whole reports, the pump view's page, the profile view's page and the
// deep-well report under heads of every height: every page keeps its body between the head's
// rule and the foot's, its texts apart and clear of its graphs, every graph's texts whole inside
// it and apart, and its foot whole on the paper; the short head prints its pages as one each.
TEST_F(FullReportTest, EveryPageKeepsItsBodyGraphsAndFootWholeUnderEveryHead) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  SetUpPrinterPages(printer);
  const double paperHeight = printer.pageLayout().paintRect(QPageLayout::Millimeter).height();

  std::string words;
  while (words.size() < 500) {
    words +=
        "Rising main from the river pump station over the northern ridge to the hill "
        "reservoir, with a village off-take and two scour valves. ";
  }
  words.resize(500);
  const std::string path =
      "/home/engineer/Projects/Water supply schemes/2026/Northern region/Phase 2/Rising mains/"
      "Hill reservoir rising main from the river abstraction pump station (revision 3).qla";
  struct Head {
    const char* what;
    std::string name;  // empty: the project's own head
    std::string designer;
    std::string description;
    std::string file;
  };
  const Head heads[] = {
      {"short head", "", "", "", ""},
      {"250-character description", "North", "J. Doe", words.substr(0, 249) + "x", "north.qla"},
      {"tallest head, words",
       "NORTHERN REGIONAL BULK WATER SUPPLY SCHEME PHASE 2 RISING MAIN FROM PUMP STATION",
       "Dr. Nomvula Khumalo-van der Merwe (Pr. Eng.), Senior Hydraulic Design Engineer", words,
       path},
      {"tallest head, no blanks", std::string(80, 'W'), std::string(80, 'W'), std::string(500, 'W'),
       path},
  };
  Open(Example("Pumping example.qla").string());
  AnalyseAndContinue(true, true, true);
  ASSERT_NE(Results(), nullptr);
  Results()->sscOptimize->click();
  ASSERT_EQ(state_.OptimizedResultsAvailable, 1);
  const AnalysisSession& analysis = window_.analysis();
  const PumpCurveResult pump =
      DrawPumpCurve(PumpCurveInputOf(state_, 8115, 5175), draw::FixedTextMetrics());
  ASSERT_TRUE(pump.drawn());
  const std::string ownName = state_.ProjectName;
  const std::string ownDesigner = state_.Designer;
  const std::string ownDescription = state_.ProjectDescription;

  for (const Head& head : heads) {
    SCOPED_TRACE(head.what);
    const bool own = head.name.empty();
    state_.ProjectName = own ? ownName : head.name;
    state_.Designer = own ? ownDesigner : head.designer;
    state_.ProjectDescription = own ? ownDescription : head.description;
    const std::string file = own ? "pumping.qla" : head.file;

    const reports::PrintSources sources = SourcesOf(state_, analysis);
    reports::SectionFlags ticked{};
    ticked.fill(true);
    const PageTextMetrics metrics;
    reports::RecordingPageSurface surface(metrics);
    std::int16_t pageNumber = 0;
    const reports::PageFoot foot{1, 2, 3};
    const std::optional<Notice> failure = reports::RunPrintJob(
        {surface, 1, pageNumber, reports::PipelinePageHead(state_, file, 0, {2026, 3, 3}), foot},
        reports::PipelinePrintSections(sources), ticked);
    ASSERT_FALSE(failure) << failure->text;
    const int jobPages = surface.pages();
    {
      reports::PageWriter page(surface);
      const reports::PageHead single = reports::PipelinePageHead(state_, file, 1, {2026, 3, 3});
      reports::PrintPumpCurve(page, single, foot, pump.list);
      reports::ProfileViewPage view;
      view.graph = analysis.picPrintNew;
      view.flowCaption = "Flow rate: 250 l/s";
      reports::PrintProfileView(page, single, foot, view);
      reports::DeepWellReport deepWell;
      deepWell.form.txtProject = state_.ProjectName;
      deepWell.form.txtDesigner = state_.Designer;
      deepWell.form.txtDescription = state_.ProjectDescription;
      deepWell.form.comInstallation = 1;
      deepWell.fileLabel = file;
      deepWell.requiredValve = "050TDA16 Double Acting air valve";
      deepWell.collector = {"A = 300 mm", "B = 500 mm", "C = 150 mm"};
      reports::PrintDeepWellReport(page, deepWell, foot, 1, {2026, 3, 3});
      page.EndDocument();
    }

    const std::vector<RecordedPage> pages = Pages(surface, metrics);
    ASSERT_EQ(static_cast<int>(pages.size()), surface.pages());
    // The job numbers its pages one after the other, continuation pages too.
    for (int p = 0; p < jobPages; ++p) {
      EXPECT_EQ(pages[static_cast<std::size_t>(p)].number, p + 1);
    }
    int graphs = 0;
    for (const RecordedPage& page : pages) {
      SCOPED_TRACE("page " + std::to_string(&page - pages.data() + 1));
      ASSERT_GT(page.headRule, 0);
      // The foot: its first rule, the disclaimer's five lines and the three lines of the
      // program, and its closing rule, all on the paper.
      const auto disclaimer = std::find_if(page.texts.begin(), page.texts.end(), [](const Box& t) {
        return t.what.starts_with("The software program");
      });
      ASSERT_NE(disclaimer, page.texts.end());
      ASSERT_EQ(page.texts.end() - disclaimer, 8);
      ASSERT_GE(page.rules.size(), 2U);
      // At 242 mm (the foot placed at 241 mm), or higher, right after a paged table.
      const double footRule = *(page.rules.end() - 2);
      EXPECT_LE(footRule, 242.05);
      EXPECT_LE(page.rules.back(), paperHeight);
      EXPECT_GT(page.rules.back(), page.texts.back().bottom);
      EXPECT_LE(page.texts.back().bottom, paperHeight);

      const std::vector<Box> body(page.texts.begin(), disclaimer);
      for (auto text = body.begin(); text != body.end(); ++text) {
        EXPECT_GT(text->top, page.headRule) << text->what;
        EXPECT_LE(text->bottom, footRule + 0.05) << text->what;
        EXPECT_LE(text->right, FrameRight + 0.05) << text->what;
        for (auto other = body.begin(); other != text; ++other) {
          EXPECT_FALSE(Overlap(*text, *other))
              << "\"" << text->what << "\" over \"" << other->what << "\"";
        }
        for (const auto& [rect, list] : page.graphs) {
          for (const Box& caption : GraphTexts(rect, *list, metrics)) {
            EXPECT_FALSE(Overlap(*text, caption))
                << "\"" << text->what << "\" over \"" << caption.what << "\" of " << rect.what;
          }
        }
      }
      for (const double rule : std::vector<double>(page.rules.begin(), page.rules.end() - 2)) {
        EXPECT_GT(rule, page.headRule);
        EXPECT_LT(rule, footRule);
      }
      for (const Box& area : page.areas) {
        EXPECT_GE(area.top, page.headRule) << area.what;
        EXPECT_LE(area.bottom, footRule + 0.05) << area.what;
        // A legend's sample stands on the line of a text to its right.
        if (area.what.starts_with("drawing") && area.right - area.left <= 20) {
          const double middle = (area.top + area.bottom) / 2;
          EXPECT_TRUE(std::any_of(body.begin(), body.end(), [&](const Box& text) {
            return text.left >= area.right && text.top <= middle && middle <= text.bottom;
          })) << area.what;
        }
      }
      for (const auto& [rect, list] : page.graphs) {
        ++graphs;
        const std::vector<Box> texts = GraphTexts(rect, *list, metrics);
        for (const Box& text : texts) {
          EXPECT_TRUE(Inside(text, rect)) << "\"" << text.what << "\" cut at " << rect.what;
          // A caption (a text of words, not a tick's number) stands clear of every other text.
          if (std::none_of(text.what.begin(), text.what.end(),
                           [](unsigned char c) { return std::isalpha(c) != 0; })) {
            continue;
          }
          for (const Box& other : texts) {
            EXPECT_TRUE(&other == &text || !Overlap(text, other))
                << "\"" << text.what << "\" over \"" << other.what << "\" in " << rect.what;
          }
        }
      }
    }
    // Two plots, the economic comparison, the pump curve and the profile view.
    EXPECT_EQ(graphs, 5);
    if (own) {
      // Every one-page section on one page, the paged ones as the rows need: general data,
      // profile data, economic data, the new plot, results and comments, the economic results,
      // the optimized plot, results and comments.
      EXPECT_EQ(jobPages, 1 + 2 + 1 + 1 + 2 + 7 + 1 + 1 + 2 + 2);
      EXPECT_EQ(surface.pages(), jobPages + 3);
    }
  }
}

}  // namespace
}  // namespace qkiro::testing
