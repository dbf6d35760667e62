#include "core/reports/page_writer.h"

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
  if (x_ > x) EndLine();
  x_ = x;
}

void PageWriter::Print(std::string_view text) {
  Output();
  surface_.Text(x_, y_, text, font_, colour_);
  x_ += surface_.metrics().TextWidth(text, MetricsFont(font_)) / TwipsPerMillimetre;
}

void PageWriter::PrintCell(std::string_view text, int nextColumn) {
  const double stop = (nextColumn - 1) * AverageWidth();
  const auto width = [this](std::string_view part) {
    return surface_.metrics().TextWidth(part, MetricsFont(font_)) / TwipsPerMillimetre;
  };
  while (!text.empty() && x_ + width(text) > stop) {
    // Whole characters only: a multi-byte character goes with all its bytes.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  Print(text);
}

void PageWriter::PrintNumber(float value) {
  const std::string digits = text::GeneralText(value);
  Print((value < 0 ? digits : " " + digits) + " ");
}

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
  x_ = 0;
  y_ = 0;
}

void PageWriter::EndDocument() {
  surface_.EndDocument();
  pageOpen_ = false;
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

void PrintAtColumns(PageWriter& page,
                    std::initializer_list<std::pair<int, std::string_view>> cells) {
  for (const auto& [column, text] : cells) {
    page.Tab(column);
    page.Print(text);
  }
  page.EndLine();
}

}  // namespace qkiro::reports
