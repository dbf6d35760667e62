#pragma once
// The text cursor every printed page is written with: print statements from the cursor on in
// millimetres, column stops by the font's average character width, rules relative to the
// cursor, pictures and drawings into rectangles, and an end of page that takes effect at the
// next output, so that ending the document right after it adds no blank page.

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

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
  // A table cell: the text cut at the right where it would run past the stop of the next
  // column, so that a long cell never sends the rest of its row onto a line of its own.
  void PrintCell(std::string_view text, int nextColumn);
  // A number printed as a number: its general text between a blank (or its minus sign) and a
  // blank.
  void PrintNumber(float value);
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

  [[nodiscard]] double LineHeight() const;
  [[nodiscard]] const draw::TextMetrics& metrics() const { return surface_.metrics(); }
  [[nodiscard]] double AverageWidth() const;

 private:
  // The page every output goes to, begun when the first output asks for it.
  void Output();

  PageSurface& surface_;
  PageFont font_;
  draw::Colour colour_ = draw::Black;
  double x_ = 0;
  double y_ = 0;
  bool pageOpen_ = false;
};

// Texts at their column stops, then the end of the line: one print statement of a table.
void PrintAtColumns(PageWriter& page,
                    std::initializer_list<std::pair<int, std::string_view>> cells);

// A graph picture at its own size, 15 twips a pixel, its top-left corner at (x, y).
void PaintGraphPicture(PageWriter& page, draw::PictureId picture, double x, double y);
// A line in a graph's pen from (x1, y) to (x2, y), as a drawing 2 mm high around it.
void PaintStroke(PageWriter& page, const draw::Pen& pen, double x1, double x2, double y);

}  // namespace qkiro::reports
