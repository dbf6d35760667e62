#pragma once
// The text cursor every printed page is written with: print statements from the cursor on in
// millimetres, column stops by the font's average character width, rules relative to the
// cursor, pictures and drawings into rectangles, and an end of page that takes effect at the
// next output, so that ending the document right after it adds no blank page.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/reports/page_surface.h"

namespace qkiro::reports {

class PageWriter {
 public:
  explicit PageWriter(PageSurface& surface) : surface_(surface) {}

  // The font and fore colour stay set until changed, also across pages.
  [[nodiscard]] const PageFont& font() const { return font_; }
  void SetFont(const PageFont& font) { font_ = font; }
  void SetFontName(std::string_view name) { font_.name = name; }
  void SetFontSize(double points) { font_.size = points; }
  void SetBold(bool on) { font_.bold = on; }
  void SetUnderline(bool on) { font_.underline = on; }
  [[nodiscard]] draw::Colour colour() const { return colour_; }
  void SetColour(draw::Colour colour) { colour_ = colour; }

  [[nodiscard]] double CurrentX() const { return x_; }
  [[nodiscard]] double CurrentY() const { return y_; }
  void SetCurrentX(double mm) { x_ = mm; }
  void SetCurrentY(double mm) { y_ = mm; }

  // Column n of the line: x = (n - 1) average character widths; a cursor already beyond it
  // goes to column n of the next line.
  void Tab(int column);
  // Where Tab(column) puts the next text, millimetres from the left.
  [[nodiscard]] double ColumnX(int column) const;
  // Text from the cursor on; the cursor stands after it.
  void Print(std::string_view text);
  // The text in pieces that each fit `room` millimetres in the current font: broken after its
  // last blank that fits, or after the last whole character that fits when none does; the
  // blanks at a break are dropped. A text that fits is one piece, as it is.
  [[nodiscard]] std::vector<std::string_view> Broken(std::string_view text, double room) const;
  // Ends the line: x back to 0, y down by the font's line height. Alone, a blank line.
  void EndLine();
  // A line from the cursor moved by (dx1, dy1) to that point moved by (dx2, dy2), in the fore
  // colour unless one is given; the cursor stands at its end.
  void Rule(double dx1, double dy1, double dx2, double dy2,
            std::optional<draw::Colour> colour = std::nullopt);
  // Into a rectangle; the cursor stays.
  void Picture(PagePicture picture, const PageRect& rect);
  void Drawing(const draw::DisplayList& drawing, const PageRect& rect);
  // The next output goes to a new page, the cursor at (0, 0).
  void EndPage();
  // Releases the document; nothing more is written on its pages.
  void EndDocument();

  // How far the page's head reaches below where it ends with each text on one line: the body
  // moves down by it. Set by the head, cleared at the end of the page.
  [[nodiscard]] double HeadGrowth() const { return headGrowth_; }
  void SetHeadGrowth(double mm) {
    headGrowth_ = mm;
    shift_ = mm;
  }

  // A page's body laid out for a head of one line a text: a place of that layout is where it
  // stands on this page, moved down with the head (and with the body where it went on on a next
  // page), never into the head.
  [[nodiscard]] double BodyY(double y) const;
  [[nodiscard]] PageRect Placed(const PageRect& rect) const;

  // Where a grown head leaves a page's body less room than its layout: `next` ends the page
  // with its foot and begins the next with its head, under which the body goes on from `top`.
  // From then on an output that would reach below `limit` goes on on a next page at `top`, and
  // so does all that follows it on the page, at its distance from it. Set by the head of a
  // page whose body may run out of room; the foot ends it.
  using NextPage = std::function<void(PageWriter&)>;
  void KeepAbove(double top, double limit, NextPage next);
  // The foot follows: nothing more of the page goes on on a next page.
  void EndBody() { next_ = nullptr; }
  // The next `height` millimetres from the cursor on one page: a block that does not fit above
  // the foot goes on on a next page whole.
  void KeepTogether(double height);
  // A graph at its place of the layout with `below` millimetres of the layout under it kept on
  // its page (its legend): where the page has not the room, the graph is shrunk whole, its texts
  // with it, down to two thirds of its size, or else goes on on a next page; what stands below
  // it moves up by the height it gave up, what stands beside it keeps its place.
  void PlaceDrawing(const draw::DisplayList& drawing, const PageRect& rect, double below);
  // A picture the same way; it has no texts to shrink.
  void PlacePicture(PagePicture picture, const PageRect& rect, double below);

  [[nodiscard]] double LineHeight() const;
  // The line height of the current font at another size.
  [[nodiscard]] double LineHeight(double points) const;
  [[nodiscard]] const draw::TextMetrics& metrics() const { return surface_.metrics(); }
  [[nodiscard]] double AverageWidth() const;

 private:
  // The page every output goes to, begun when the first output asks for it.
  void Output();
  // An output from `top` to `bottom` that runs past the body's room goes on on a next page:
  // returns how far it moved down (negative: up).
  double Fit(double top, double bottom);
  // Ends the page at `top`: the next page's body goes on there; returns the move.
  double Break(double top);
  // The rectangle's place and the factor its size takes to leave `below` under it above the foot.
  [[nodiscard]] std::pair<PageRect, double> Fitted(const PageRect& rect, double below);

  PageSurface& surface_;
  PageFont font_;
  draw::Colour colour_ = draw::Black;
  double x_ = 0;
  double y_ = 0;
  bool pageOpen_ = false;
  double headGrowth_ = 0;
  double shift_ = 0;  // of the layout's places on this page
  // A graph shrunk on the page: the layout's places from `below` on move up `by`.
  struct Fold {
    double below;
    double by;
  };
  std::vector<Fold> folds_;
  double bodyTop_ = 0;
  double limit_ = 0;
  NextPage next_;
};

// Texts at their column stops, then the end of the line: one print statement of a table.
void PrintAtColumns(PageWriter& page,
                    std::initializer_list<std::pair<int, std::string_view>> cells);

// A cell of a table row: its text from its column stop on.
struct RowCell {
  int column;
  std::string_view text;
};

// No limit for a row's last cell.
inline constexpr double NoRightEdge = std::numeric_limits<double>::infinity();

// One row of a table: each cell has the room up to a blank before the next cell's stop, the last
// up to `right` (millimetres); a text wider than its room goes on in further lines of the row under
// itself, so that no cell runs into its neighbour and none loses a character. Ends the row's last
// line and returns how many lines it took.
int PrintRow(PageWriter& page, const std::vector<RowCell>& cells, double right = NoRightEdge);
// How many lines PrintRow would take for the row in the current font.
[[nodiscard]] int RowLines(const PageWriter& page, const std::vector<RowCell>& cells,
                           double right = NoRightEdge);
// The lines of the current font a grown head takes from a page's body.
[[nodiscard]] int HeadLines(const PageWriter& page);

// Page after page of `count` items: each page begins with `begin`, takes the items that fit its
// `perPage` lines of the font `begin` leaves set, less those a grown head takes (one item at
// least), `lines(i)` lines for item i printed by `item(i)`, and ends with `end(used, room)`.
template <typename Begin, typename Lines, typename Item, typename End>
void PrintPaged(PageWriter& page, int count, int perPage, Begin begin, Lines lines, Item item,
                End end) {
  for (int i = 0; i < count;) {
    begin();
    const int room = std::max(1, perPage - HeadLines(page));
    int used = 0;
    for (; i < count; ++i) {
      const int need = lines(i);
      if (used > 0 && used + need > room) break;
      item(i);
      used += need;
    }
    end(used, room);
  }
}

// The drawing with its texts at `scale` times their size: painted into a rectangle that much
// smaller, it is the same graph, smaller.
[[nodiscard]] draw::DisplayList WithTextsScaled(draw::DisplayList drawing, double scale);

// A graph picture at its own size, 15 twips a pixel, its top-left corner at (x, y).
void PaintGraphPicture(PageWriter& page, draw::PictureId picture, double x, double y);
// A line in a graph's pen from (x1, y) to (x2, y), as a drawing 2 mm high around it.
void PaintStroke(PageWriter& page, const draw::Pen& pen, double x1, double x2, double y);

}  // namespace qkiro::reports
