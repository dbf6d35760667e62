/*
 * Lays out two report pages in the same order: framed head, title, texts, a drawing in a fixed
 * rectangle with its legend, then the foot. Positions are millimetres on a page whose head takes
 * one line a text, and legends, samples and table go through BodyY so that they follow a head that
 * grew. Each drawing is placed together with the height needed below it, worked out beforehand
 * from the line heights of the fonts used later, so a font size or line count changed in one place
 * must be changed in the other. Font, underline and cursor carry over from one helper to the next.
 */
#include "core/reports/curve_pages.h"

#include <algorithm>
#include <string_view>

#include "core/draw/colours.h"
#include "core/draw/picture_id.h"
#include "core/draw/twips_per_pixel.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro::reports {

namespace {

void PrintLine(PageWriter& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
  page.EndLine();
}

// The underlined title in 13 pt after a blank line, with a blank line after it.
void PrintTitle(PageWriter& page, std::initializer_list<std::string_view> lines) {
  page.SetFontSize(13);
  page.EndLine();
  page.SetUnderline(true);
  for (std::string_view line : lines) PrintLine(page, 7, line);
  page.SetUnderline(false);
  page.EndLine();
}

// The cursor is set explicitly because the foot prints from wherever it stands, however far the
// body reached. The foot ends the page, so this has to be the last call of a page.
void EndWithFooter(PageWriter& page, const PageFoot& foot) {
  page.SetCurrentX(0);
  page.SetCurrentY(FootY);
  PrintPageFooter(page, foot);
}

std::string PercentText(float rate) { return text::ShortestText(rate, "#0.0") + " %"; }

// A legend heading in 10 pt bold and underlined; the entries go on in 9 pt.
void PrintLegendHeading(PageWriter& page, std::string_view text) {
  page.SetUnderline(true);
  page.SetFontSize(10);
  page.SetBold(true);
  page.Tab(72);
  page.Print(text);
  page.EndLine();
  page.SetFontSize(9);
  page.SetBold(false);
  page.SetUnderline(false);
}

// One legend row and the line sample that goes with it. The escalation index is not the row
// number: rows A to D take texts 0, 2, 1 and 3.
struct CostLegendEntry {
  const char* text;
  std::size_t escalation;  // index into the escalation texts
  double y;                // of the line sample
  draw::LineStyle style;
  draw::Colour colour;
};

// The entries in the order of the graph's curves A to D.
constexpr std::array<CostLegendEntry, 4> CostLegend{{
    {"- (A) Cost without effective de-aeration ", 0, 135, draw::LineStyle::Dotted, draw::Red},
    {"- (B) Cost with effective de-aeration ", 2, 138.5, draw::LineStyle::Solid, draw::Red},
    {"- (C) Cost without effective de-aeration ", 1, 142, draw::LineStyle::Dotted, draw::Blue},
    {"- (D) Cost with effective de-aeration ", 3, 145.5, draw::LineStyle::Solid, draw::Blue},
}};

}  // namespace

void PrintEconomicResults(PageWriter& page, PageHead& head, const PageFoot& foot,
                          const EconomicResultsPage& results) {
  if (results.systemType != 0 || results.grid.empty()) return;
  // Raised before the head is printed, because the head shows the number. The head is the caller's
  // own object, so a further rise for a continued page reaches the caller too.
  ++head.pageNumber;
  PrintFramedHeader(page, head, foot);
  PrintTitle(page, {"ECONOMIC ASSESSMENT RESULTS:", "Pumping system"});

  page.SetFontSize(12);
  page.SetBold(true);
  PrintLine(page, 7, "User entered data:");
  page.SetFontSize(11);
  // Only exactly 1 takes the singular, so a period of 0 prints as "0 years".
  const std::string period =
      std::to_string(results.economicPeriod) + (results.economicPeriod == 1 ? " year" : " years");
  PrintAtColumns(page, {{8, "Analyses period - "}, {40, period}});
  PrintAtColumns(page, {{8, "Estimated escalation - "}, {40, PercentText(results.escalationRate)}});
  PrintAtColumns(page, {{8, "Discount rate - "}, {40, PercentText(results.discountRate)}});
  page.EndLine();
  page.SetBold(false);
  page.SetFontSize(12);
  page.EndLine();

  // The legend beside the graph and the table below it move with it; the table, its title
  // line and rows in 10 pt, stays on the graph's page.
  constexpr PageRect graph = CostGraphRect;
  constexpr double Table = 200;
  // One line for the table's title plus one for each grid row, the row of column titles included:
  // a grid of 6 rows needs 7 lines of 10 pt.
  const double tableHeight = static_cast<double>(results.grid.size() + 1) * page.LineHeight(10);
  // The drawing function, when set, gets the rectangle's 105 by 75 mm converted to twips. The last
  // argument is the height that must stay with the graph: its bottom edge is at 122 + 75 = 197 mm
  // and the table starts at 200, so that is 3 mm plus the table.
  page.PlaceDrawing(results.drawCostGraph
                        ? results.drawCostGraph(graph.width * TwipsPerMillimetre,
                                                graph.height * TwipsPerMillimetre, page.metrics())
                        : results.costGraph,
                    graph, Table + tableHeight - (graph.y + graph.height));
  page.SetFontSize(9);
  page.SetCurrentY(page.BodyY(125));
  PrintLegendHeading(page, "Legend:");
  page.EndLine();
  for (const CostLegendEntry& entry : CostLegend) {
    PrintLine(page, 91, entry.text + results.escalationTexts[entry.escalation]);
  }
  page.EndLine();
  PrintLegendHeading(page, "Estimated saving:");
  PrintLine(page, 86, "Estimated saving in energy cost is " + results.savingCaption);
  // The samples are painted in a second pass at fixed heights 3.5 mm apart, not at the cursor. A
  // change to the font or the blank lines of the legend above therefore needs new y values in
  // CostLegend.
  for (const CostLegendEntry& entry : CostLegend) {
    draw::Pen pen;
    pen.colour = entry.colour;
    pen.style = entry.style;
    PaintStroke(page, pen, 106, 112, page.BodyY(entry.y));
  }

  page.SetUnderline(true);
  page.SetCurrentX(0);
  page.SetCurrentY(page.BodyY(Table));
  page.SetFontSize(10);
  page.SetBold(true);
  // The height was computed for 10 pt lines, so the size set just above has to match it. The call
  // precedes the title so that title and rows move as one block.
  page.KeepTogether(tableHeight);
  PrintLine(page, 7, "Comparison table:");
  page.SetBold(false);
  page.SetUnderline(false);
  constexpr std::array<int, 5> Columns{8, 32, 56, 80, 104};
  for (const std::vector<std::string>& row : results.grid) {
    // Runs over the five columns rather than the row's cells: a short row is filled up with blank
    // cells and cells beyond the fifth are not printed.
    for (std::size_t c = 0; c < Columns.size(); ++c) {
      page.Tab(Columns[c]);
      page.Print(text::FixedWidth(c < row.size() ? row[c] : "", ComparisonCellWidth));
    }
    page.EndLine();
  }
  EndWithFooter(page, foot);
}

void PrintPumpCurve(PageWriter& page, const PageHead& head, const PageFoot& foot,
                    const draw::DisplayList& graph) {
  // The framed head may raise the page number, so it works on a copy and the caller's number stays
  // as it was. The copy must live until the foot is printed, since the handler for a continued
  // page refers to it.
  PageHead numbered = head;
  PrintFramedHeader(page, numbered, foot);
  PrintTitle(page, {"PUMP CURVE:"});
  page.SetFontSize(11);
  page.EndLine();
  // The legend: its heading, a blank line and the samples' line in 9 pt, the samples' pictures
  // from 207 mm down.
  constexpr double Legend = 200;
  constexpr double Samples = 207;
  double legendHeight = 3 * page.LineHeight(9);
  for (const draw::PictureId sample :
       {draw::PictureId::PumpCurveSample, draw::PictureId::EfficiencyCurveSample}) {
    // The size the page's metrics report for the picture comes first; the general picture size
    // stands in when they have none.
    const draw::PixelSize size =
        page.metrics().PictureSize(sample).value_or(draw::PictureSize(sample));
    // The legend is as tall as its three text lines or its tallest sample, whichever is more. A
    // sample 6 mm high needs 207 - 200 + 6 = 13 mm.
    legendHeight = std::max(
        legendHeight, Samples - Legend + size.height * draw::TwipsPerPixel / TwipsPerMillimetre);
  }
  constexpr PageRect Graph{16, 90, 160, 100};
  // The graph ends at 90 + 100 = 190 mm, so the room asked for below it is the 10 mm gap plus the
  // legend.
  page.PlaceDrawing(graph, Graph, Legend + legendHeight - (Graph.y + Graph.height));

  page.SetFontSize(9);
  page.SetCurrentY(page.BodyY(Legend));
  page.KeepTogether(legendHeight);
  page.SetUnderline(true);
  PrintLine(page, 8, "LEGEND:");
  page.SetUnderline(false);
  page.EndLine();
  PaintGraphPicture(page, draw::PictureId::PumpCurveSample, 15, page.BodyY(Samples));
  PaintGraphPicture(page, draw::PictureId::EfficiencyCurveSample, 65, page.BodyY(Samples));
  PrintAtColumns(page, {{22, "- Pump curve"}, {60, "- Efficiency curve"}});
  EndWithFooter(page, foot);
}

}  // namespace qkiro::reports
