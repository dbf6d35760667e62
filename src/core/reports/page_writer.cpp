#include "core/reports/page_writer.h"

#include <string>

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

void PageWriter::Tab(int column) {
  const double x = (column < 1 ? 0 : column - 1) * AverageWidth();
  if (x_ > x) EndLine();
  x_ = x;
}

void PageWriter::Print(std::string_view text) {
  Output();
  surface_.Text(x_, y_, text, font_, colour_);
  x_ += surface_.metrics().TextWidth(text, MetricsFont(font_)) / TwipsPerMillimetre;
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

void PrintAtColumns(PageWriter& page,
                    std::initializer_list<std::pair<int, std::string_view>> cells) {
  for (const auto& [column, text] : cells) {
    page.Tab(column);
    page.Print(text);
  }
  page.EndLine();
}

}  // namespace qkiro::reports
