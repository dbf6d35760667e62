/*
 * Lays out the two profile plot pages and fills the results page's data from a stored graph. Both
 * pages take the same path: head and heading, distances and a few text lines, the graph in its
 * rectangle, the legend from LegendTop down and the foot at FootY. The order matters, since the
 * steps leave the font and the print position for the ones after them. The legends are tables of
 * pictures and texts; PrintLegend paints a row's pictures, then prints its texts on the current
 * line.
 */
#include "core/reports/profile_plot_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/draw/colours.h"
#include "core/draw/twips_per_pixel.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro::reports {

namespace {

// A legend picture: a graph picture, or a short line in the graph's colour and width.
struct LegendPicture {
  // Empty selects the line sample, the one case where colour and width are read; with a picture
  // set both are ignored.
  std::optional<draw::PictureId> picture;
  draw::Colour colour = draw::Black;
  int width = 2;
  double x = 0;  // top-left corner, millimetres
  double y = 0;
};

// A legend picture's place of the layout: y under a head of one line a text.
LegendPicture Symbol(int kind, bool sewage, double x, double y) {
  return {draw::ControlPointSymbol(kind, sewage), draw::Black, 0, x, y};
}

LegendPicture Valve(draw::PictureId id, double x, double y) { return {id, draw::Black, 0, x, y}; }

LegendPicture Stroke(draw::Colour colour, int width, double x, double y) {
  return {std::nullopt, colour, width, x, y};
}

// A line sample's box, in pixels.
constexpr draw::PixelSize StrokeBox{27, 19};

// The legend picture's width on the page, in millimetres.
double LegendPictureWidth(const PageWriter& page, const LegendPicture& legend) {
  // The page's own metrics decide a picture's size, and the drawing code's size is used when they
  // give none. A line sample counts with its whole box, not just the stroke in it: 27 * 15 = 405
  // twips, about 7.1 mm.
  const draw::PixelSize size =
      legend.picture ? page.metrics().PictureSize(*legend.picture).value_or(
                           draw::PictureSize(*legend.picture))
                     : StrokeBox;
  return size.width * draw::TwipsPerPixel / TwipsPerMillimetre;
}

// Painted at its own size: a picture at 15 twips a pixel, a line in a 27 by 19 pixel box.
void PaintLegendPicture(PageWriter& page, const LegendPicture& legend) {
  // BodyY turns the layout's y, which assumes a head of one line a text, into the place on this
  // page, so the pictures move with the body under a taller head.
  const double y = page.BodyY(legend.y);
  if (legend.picture) {
    PaintGraphPicture(page, *legend.picture, legend.x, y);
    return;
  }
  draw::DisplayList list;
  list.width = StrokeBox.width * draw::TwipsPerPixel;
  list.height = StrokeBox.height * draw::TwipsPerPixel;
  draw::Primitive item;
  item.kind = draw::PrimitiveKind::Line;
  // The stroke runs from pixel 2 to pixel 24 at pixel 9, which leaves clear space around it inside
  // the 27 by 19 box.
  item.x1 = 2 * draw::TwipsPerPixel;
  item.x2 = 24 * draw::TwipsPerPixel;
  item.y1 = item.y2 = 9 * draw::TwipsPerPixel;
  item.pen.colour = legend.colour;
  item.pen.width = legend.width;
  list.items.push_back(item);
  // The target rectangle is the list's own size in millimetres, so the sample is not stretched.
  page.Drawing(list,
               {legend.x, y, list.width / TwipsPerMillimetre, list.height / TwipsPerMillimetre});
}

// Pictures and texts are counted apart because a row may have more texts than pictures. Slots
// beyond a count hold defaults and are skipped. The number beside a text is its column stop, while
// the pictures are placed in millimetres.
struct LegendRow {
  std::array<LegendPicture, 3> pictures;
  int pictureCount = 0;
  std::array<std::pair<int, const char*>, 3> texts;
  int textCount = 0;
};

// Clear space between a legend picture and its text, millimetres.
constexpr double LegendGap = 1;

// Each picture stands before the text of its own column; where the page's font puts that text
// closer than the picture's place allows, the picture moves left into the gap.
void PrintLegend(PageWriter& page, const std::array<LegendRow, 4>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const LegendRow& row = rows[r];
    for (int i = 0; i < row.pictureCount; ++i) {
      LegendPicture picture = row.pictures[static_cast<std::size_t>(i)];
      if (i < row.textCount) {
        const double textX = page.ColumnX(row.texts[static_cast<std::size_t>(i)].first);
        // The picture can move left but not right. A 7.1 mm sample placed at 65 with its text at
        // 75 stays there, as 75 - 7.1 - 1 = 66.9 is further right; with the text at 70 it moves to
        // 61.9.
        picture.x = std::min(picture.x, textX - LegendPictureWidth(page, picture) - LegendGap);
      }
      PaintLegendPicture(page, picture);
    }
    for (int i = 0; i < row.textCount; ++i) {
      const auto& [column, text] = row.texts[static_cast<std::size_t>(i)];
      page.Tab(column);
      page.Print(text);
    }
    page.EndLine();
    // The blank line comes between rows and not after the last one. This keeps the legend at the
    // nine lines of LegendLines: the heading, its blank line, four rows and three gaps. A new row
    // changes that count.
    if (r + 1 < rows.size()) page.EndLine();
  }
}

// The heading's emphasis is underline on the results page and bold on the view's.
enum class Emphasis { Bold, Underline };

void SetEmphasis(PageWriter& page, Emphasis emphasis, bool on) {
  if (emphasis == Emphasis::Bold) {
    page.SetBold(on);
  } else {
    page.SetUnderline(on);
  }
}

void PrintHeading(PageWriter& page, Emphasis emphasis, int column, std::string_view text) {
  SetEmphasis(page, emphasis, true);
  page.Tab(column);
  page.Print(text);
  page.EndLine();
  // Switches off the same emphasis that was switched on above; otherwise the text after the
  // heading would stay bold or underlined.
  SetEmphasis(page, emphasis, false);
}

void PrintDistances(PageWriter& page, const std::array<int, 4>& columns,
                    const std::string& beginText, const std::string& endText) {
  page.Tab(columns[0]);
  page.Print("Begin distance:");
  page.Tab(columns[1]);
  page.Print(beginText);
  page.Tab(columns[2]);
  page.Print("End distance:");
  page.Tab(columns[3]);
  page.Print(endText);
  page.EndLine();
}

// The head, then the heading in 13 pt after a blank line; the body goes on in 11 pt.
void StartPlotPage(PageWriter& page, PageHead& head, const PageFoot& foot, Emphasis emphasis) {
  PrintFramedHeader(page, head, foot);
  page.SetFontSize(13);
  page.EndLine();
  PrintHeading(page, emphasis, 7, "PROFILE PLOT:");
  page.SetFontSize(11);
}

// The legend under the graph: its heading, a blank line and four rows of pictures and texts, a
// blank line apart, in 9 pt; the last row's line sample reaches down from 228 mm.
constexpr double LegendTop = 200;
constexpr int LegendLines = 9;
constexpr double LastSampleBottom =
    228 + StrokeBox.height * draw::TwipsPerPixel / TwipsPerMillimetre;

double LegendHeight(const PageWriter& page) {
  // Whichever reaches lower counts, nine text lines at 9 pt or the last line sample. The sample's
  // box is 19 * 15 = 285 twips, about 5 mm, so it ends near 233 and the legend takes at least
  // about 33 mm.
  return std::max(LegendLines * page.LineHeight(9), LastSampleBottom - LegendTop);
}

// The graph in its rectangle, the legend kept under it on its page.
void PlaceGraph(PageWriter& page, const draw::DisplayList& graph, const PageRect& rect) {
  // The last argument is the room needed from the graph's bottom edge to the end of the legend.
  // Both pages' rectangles end at 110 + 90 = 200, which is LegendTop, so for them it equals the
  // legend's height.
  page.PlaceDrawing(graph, rect, LegendTop + LegendHeight(page) - (rect.y + rect.height));
}

void StartLegend(PageWriter& page, Emphasis emphasis) {
  page.SetFontSize(9);
  page.SetCurrentY(page.BodyY(LegendTop));
  // Comes after the move to the legend's top, so that the room is measured from there and not from
  // the last text line above the graph.
  page.KeepTogether(LegendHeight(page));
  PrintHeading(page, emphasis, 8, "LEGEND:");
  page.EndLine();
}

void EndWithFooter(PageWriter& page, const PageFoot& foot) {
  page.SetCurrentX(0);
  page.SetCurrentY(FootY);
  PrintPageFooter(page, foot);
}

}  // namespace

ResultsGraphPage StoredGraphPage(const draw::DisplayList& graph, const AnalysisTable& table,
                                 float distanceFactor, std::int16_t distanceUnit, bool newPipeline,
                                 std::string analysesText, bool sewage) {
  ResultsGraphPage stored{graph, {}, {}, distanceUnit, newPipeline, std::move(analysesText),
                          sewage};
  // Points count from 1, so the last point's index is the count itself, capped at
  // MaxAnalysisPoints. With a single point the begin and end texts are the same.
  const int last = std::min<int>(table.AnalysisPointCount, MaxAnalysisPoints);
  // A factor of 0 is kept out because the chainage is divided by it; both texts then stay empty. A
  // chainage of 1500 with a factor of 1000 is shown as 1.5.
  if (last >= 1 && distanceFactor != 0) {
    const auto shown = [&](int point) {
      return text::GeneralText(table.AnalysisChainage[static_cast<std::size_t>(point)][1] /
                               distanceFactor);
    };
    stored.beginText = shown(1);
    stored.endText = shown(last);
  }
  return stored;
}

std::string DistanceUnitText(std::int16_t code) {
  static constexpr std::array<const char*, 5> Units{"m", "km", "ft", "yards", "miles"};
  return code >= 0 && code < 5 ? Units[static_cast<std::size_t>(code)] : "";
}

void PrintProfileView(PageWriter& page, const PageHead& head, const PageFoot& foot,
                      const ProfileViewPage& view) {
  const std::string unit = DistanceUnitText(view.distanceUnit);
  // The local copy takes any raise of the page number when the body runs on to a next page, so the
  // caller's head keeps its number.
  PageHead numbered = head;
  StartPlotPage(page, numbered, foot, Emphasis::Bold);
  PrintDistances(page, {8, 25, 40, 57}, text::ShortestText(view.begin) + " " + unit,
                 text::ShortestText(view.end) + " " + unit);
  // With hideHGL set, the roughness and flow lines are left out and one blank line is printed
  // instead. The graph gets the same rectangle in both cases.
  if (view.hideHGL) {
    page.EndLine();
  } else {
    page.Tab(8);
    // Unit code 0 prints "mm" after a blank; any other code prints two single quotes directly
    // after the number.
    page.Print("Absolute roughness: " + text::ShortestText(view.roughness) +
               (view.roughnessUnit == 0 ? " mm" : "''"));
    page.EndLine();
    page.Tab(8);
    page.Print(text::Trim(view.flowCaption));
    page.EndLine();
  }
  PlaceGraph(page, view.graph, {16, 110, 170, 90});

  StartLegend(page, Emphasis::Bold);
  const bool s = view.sewage;
  const draw::Colour pipe = s ? draw::SewagePipe : draw::WaterPipe;
  // Symbols 1 to 4 run down the first column and 5 to 7 down the second, with the line samples in
  // the third. A sample is placed 1 mm lower than the symbols of its row, 207 against 206 in the
  // first.
  PrintLegend(
      page,
      {LegendRow{{Symbol(1, s, 15, 206), Symbol(5, s, 65, 206), Stroke(pipe, 2, 115, 207)},
                 3,
                 {{{20, "- Draining"}, {60, "- Supply/demand"}, {95, "- Pipeline profile"}}},
                 3},
       LegendRow{{Symbol(2, s, 15, 213), Symbol(6, s, 65, 213),
                  Stroke(draw::HydraulicGradeline, 2, 115, 214)},
                 3,
                 {{{20, "- Isolating"}, {60, "- Reservoir"}, {95, "- Hydraulic gradeline"}}},
                 3},
       LegendRow{
           {Symbol(3, s, 15, 220), Symbol(7, s, 65, 220),
            Stroke(draw::StaticGradeline, 2, 115, 221)},
           3,
           {{{20, "- Drainage & Isolating"}, {60, "- Pump station"}, {95, "-  Static gradeline"}}},
           3},
       LegendRow{{Symbol(4, s, 15, 227)}, 1, {{{20, "- Non return"}}}, 1}});
  EndWithFooter(page, foot);
}

void PrintResultsGraph(PageWriter& page, PageHead& head, const PageFoot& foot,
                       const ResultsGraphPage& results) {
  const std::string unit = DistanceUnitText(results.distanceUnit);
  StartPlotPage(page, head, foot, Emphasis::Underline);
  page.EndLine();
  PrintDistances(page, {8, 30, 45, 63}, text::Trim(results.beginText) + " " + unit,
                 text::Trim(results.endText) + " " + unit);
  page.Tab(8);
  page.Print(std::string(results.newPipeline ? "New pipeline analyses performed: "
                                             : "Pipeline optimization performed: ") +
             text::Trim(results.analysesText));
  page.EndLine();
  page.EndLine();
  PlaceGraph(page, results.graph, {15, 110, 175, 90});

  StartLegend(page, Emphasis::Underline);
  // This one flag picks the control point symbols, the pipe colour and both valve pictures, so the
  // legend stays in one set of pictures.
  const bool s = results.sewage;
  const draw::Colour pipe = s ? draw::SewagePipe : draw::WaterPipe;
  const draw::PictureId valve = s ? draw::PictureId::ValveSewage : draw::PictureId::ValveWater;
  const draw::PictureId release =
      s ? draw::PictureId::ValveSewageSmallOrifice : draw::PictureId::ValveWaterSmallOrifice;
  // The first row has two pictures but three texts: the third text is a caption over the two valve
  // pictures below it, set at stop 86 instead of their 95. The pipe's line sample takes the free
  // place under the second column's symbols.
  PrintLegend(
      page,
      {LegendRow{{Symbol(1, s, 15, 206), Symbol(5, s, 65, 206)},
                 2,
                 {{{20, "- Draining"}, {60, "- Off-take"}, {86, "Primary air valve function"}}},
                 3},
       LegendRow{{Symbol(2, s, 15, 213), Symbol(6, s, 65, 213), Valve(valve, 115, 213)},
                 3,
                 {{{20, "- Isolating"}, {60, "- Reservoir"}, {95, "- Combination air valve"}}},
                 3},
       LegendRow{{Symbol(3, s, 15, 220), Symbol(7, s, 65, 220), Valve(release, 115, 220)},
                 3,
                 {{{20, "- Drainage + Isolating"},
                   {60, "- Pumpstation"},
                   {95, "- Air release air valve"}}},
                 3},
       LegendRow{{Symbol(4, s, 15, 227), Stroke(pipe, 2, 65, 228)},
                 2,
                 {{{20, "- Non return"}, {60, "- Pipeline"}}},
                 2}});
  EndWithFooter(page, foot);
}

}  // namespace qkiro::reports
