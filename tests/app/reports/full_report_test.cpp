// Whole reports of the sample projects measured with the installed fonts: nothing printed runs
// past the page frame's right edge.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../results/results_fixture.h"
#include "app/reports/qt_page_surface.h"
#include "core/graphs/curve_graphs.h"
#include "core/reports/curve_pages.h"
#include "core/reports/print_job.h"
#include "core/reports/print_sources.h"
#include "core/results/printed_rows.h"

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
    PrintedRows rows = PrintedRowsOf(state_, analysis);
    const reports::PrintSources sources = reports::PipelinePrintSources(
        state_, analysis, std::move(rows.newResults), std::move(rows.optimizedResults),
        std::move(rows.economicGrid), rows.escalationTexts);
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

}  // namespace
}  // namespace qkiro::testing
