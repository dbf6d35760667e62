#include "core/reports/page_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw/twips_per_pixel.h"
#include "core/text/format.h"

namespace qkiro::reports {

double PageWriter::LineHeight() const {
  return surface_.metrics().LineHeight(MetricsFont(font_)) / TwipsPerMillimetre;
}

double PageWriter::AverageWidth() const {
  return surface_.metrics().AverageWidth(MetricsFont(font_)) / TwipsPerMillimetre;
}

void PageWriter::Output() {
  if (pageOpen_) return;
  surface_.BeginPage();
  pageOpen_ = true;
}

double PageWriter::ColumnX(int column) const {
  return (column < 1 ? 0 : column - 1) * AverageWidth();
}

void PageWriter::Tab(int column) {
  const double x = ColumnX(column);
  // A text that ends right at the stop leaves the cursor there, whatever the rounding.
  if (x_ > x + 1e-9) EndLine();
  x_ = x;
}

void PageWriter::Print(std::string_view text) {
  Output();
  surface_.Text(x_, y_, text, font_, colour_);
  x_ += surface_.metrics().TextWidth(text, MetricsFont(font_)) / TwipsPerMillimetre;
}

std::vector<std::string_view> PageWriter::Broken(std::string_view text, double room) const {
  const auto fits = [&](std::string_view part) {
    return surface_.metrics().TextWidth(part, MetricsFont(font_)) / TwipsPerMillimetre <= room;
  };
  std::vector<std::string_view> pieces;
  while (!fits(text)) {
    // The longest start that fits, in whole characters: a multi-byte character goes with all
    // its bytes; at least one character, so that a room too narrow for any still ends.
    std::size_t end = text.size();
    while (end > 0 && !fits(text.substr(0, end))) {
      --end;
      while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    if (end == 0) {
      end = 1;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    // The last blank that ends a word: a break there keeps the words whole.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t blank =
        end < text.size() ? text.substr(0, end + 1).find_last_of(' ') : std::string_view::npos;
    const std::size_t cut =
        blank != std::string_view::npos && first != std::string_view::npos && blank > first ? blank
                                                                                            : end;
    std::string_view piece = text.substr(0, cut);
    piece = piece.substr(0, piece.find_last_not_of(' ') + 1);
    pieces.push_back(piece);
    text.remove_prefix(cut);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty()) return pieces;
  }
  pieces.push_back(text);
  return pieces;
}

std::string NumberText(float value) {
  const std::string digits = text::GeneralText(value);
  return (value < 0 ? digits : " " + digits) + " ";
}

void PageWriter::PrintNumber(float value) { Print(NumberText(value)); }

void PageWriter::EndLine() {
  x_ = 0;
  y_ += LineHeight();
}

void PageWriter::Rule(double dx1, double dy1, double dx2, double dy2,
                      std::optional<draw::Colour> colour) {
  Output();
  const double x1 = x_ + dx1;
  const double y1 = y_ + dy1;
  x_ = x1 + dx2;
  y_ = y1 + dy2;
  surface_.Line(x1, y1, x_, y_, colour.value_or(colour_));
}

void PageWriter::Picture(PagePicture picture, const PageRect& rect) {
  Output();
  surface_.Picture(picture, rect);
}

void PageWriter::Drawing(const draw::DisplayList& drawing, const PageRect& rect) {
  Output();
  surface_.Drawing(drawing, rect);
}

void PageWriter::EndPage() {
  pageOpen_ = false;
  headGrowth_ = 0;
  x_ = 0;
  y_ = 0;
}

void PageWriter::EndDocument() {
  surface_.EndDocument();
  pageOpen_ = false;
  headGrowth_ = 0;
  x_ = 0;
  y_ = 0;
}

void PaintGraphPicture(PageWriter& page, draw::PictureId picture, double x, double y) {
  const draw::PixelSize size =
      page.metrics().PictureSize(picture).value_or(draw::PictureSize(picture));
  draw::DisplayList list;
  list.width = size.width * draw::TwipsPerPixel;
  list.height = size.height * draw::TwipsPerPixel;
  draw::Primitive item;
  item.kind = draw::PrimitiveKind::Picture;
  item.picture = picture;
  list.items.push_back(item);
  page.Drawing(list, {x, y, list.width / TwipsPerMillimetre, list.height / TwipsPerMillimetre});
}

void PaintStroke(PageWriter& page, const draw::Pen& pen, double x1, double x2, double y) {
  constexpr double Height = 2;
  draw::DisplayList list;
  list.width = (x2 - x1) * TwipsPerMillimetre;
  list.height = Height * TwipsPerMillimetre;
  draw::Primitive item;
  item.kind = draw::PrimitiveKind::Line;
  item.x2 = list.width;
  item.y1 = item.y2 = list.height / 2;
  item.pen = pen;
  list.items.push_back(item);
  page.Drawing(list, {x1, y - Height / 2, x2 - x1, Height});
}

namespace {

// Each cell's pieces in its room.
std::vector<std::vector<std::string_view>> RowPieces(const PageWriter& page,
                                                     const std::vector<RowCell>& cells,
                                                     double right) {
  std::vector<std::vector<std::string_view>> pieces;
  pieces.reserve(cells.size());
  // A blank between a cell and the next: a text that ended right at the next stop would read
  // as one with the next cell's.
  const double blank = page.metrics().TextWidth(" ", MetricsFont(page.font())) / TwipsPerMillimetre;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const double stop = c + 1 < cells.size() ? page.ColumnX(cells[c + 1].column) - blank : right;
    pieces.push_back(page.Broken(cells[c].text, stop - page.ColumnX(cells[c].column)));
  }
  return pieces;
}

std::size_t LineCount(const std::vector<std::vector<std::string_view>>& pieces) {
  std::size_t lines = 1;
  for (const auto& cell : pieces) lines = std::max(lines, cell.size());
  return lines;
}

}  // namespace

int PrintRow(PageWriter& page, const std::vector<RowCell>& cells, double right) {
  const std::vector<std::vector<std::string_view>> pieces = RowPieces(page, cells, right);
  const std::size_t lines = LineCount(pieces);
  for (std::size_t line = 0; line < lines; ++line) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // Every cell prints on the row's first line, empty or not; only its own pieces go on.
      if (line > 0 && line >= pieces[c].size()) continue;
      page.Tab(cells[c].column);
      page.Print(line < pieces[c].size() ? pieces[c][line] : std::string_view());
    }
    page.EndLine();
  }
  return static_cast<int>(lines);
}

int RowLines(const PageWriter& page, const std::vector<RowCell>& cells, double right) {
  return static_cast<int>(LineCount(RowPieces(page, cells, right)));
}

int HeadLines(const PageWriter& page) {
  const double growth = page.HeadGrowth();
  const double line = page.LineHeight();
  if (growth <= 0 || line <= 0) return 0;
  return static_cast<int>(std::ceil(growth / line - 1e-9));
}

PageRect BelowHead(const PageWriter& page, const PageRect& rect) {
  const double growth = page.HeadGrowth();
  if (growth <= 0) return rect;
  return {rect.x, rect.y + growth, rect.width, std::max(rect.height - growth, rect.height / 4)};
}

void PrintAtColumns(PageWriter& page,
                    std::initializer_list<std::pair<int, std::string_view>> cells) {
  for (const auto& [column, text] : cells) {
    page.Tab(column);
    page.Print(text);
  }
  page.EndLine();
}

}  // namespace qkiro::reports
