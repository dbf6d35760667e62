#include "core/reports/page_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw/twips_per_pixel.h"

namespace qkiro::reports {

double PageWriter::LineHeight() const {
  return surface_.metrics().LineHeight(MetricsFont(font_)) / TwipsPerMillimetre;
}

double PageWriter::LineHeight(double points) const {
  PageFont font = font_;
  font.size = points;
  return surface_.metrics().LineHeight(MetricsFont(font)) / TwipsPerMillimetre;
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
  Fit(y_, y_ + LineHeight());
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

void PageWriter::EndLine() {
  x_ = 0;
  y_ += LineHeight();
}

void PageWriter::Rule(double dx1, double dy1, double dx2, double dy2,
                      std::optional<draw::Colour> colour) {
  Fit(y_ + std::min(dy1, dy1 + dy2), y_ + std::max(dy1, dy1 + dy2));
  Output();
  const double x1 = x_ + dx1;
  const double y1 = y_ + dy1;
  x_ = x1 + dx2;
  y_ = y1 + dy2;
  surface_.Line(x1, y1, x_, y_, colour.value_or(colour_));
}

void PageWriter::Picture(PagePicture picture, const PageRect& rect) {
  PageRect at = rect;
  at.y += Fit(at.y, at.y + at.height);
  Output();
  surface_.Picture(picture, at);
}

void PageWriter::Drawing(const draw::DisplayList& drawing, const PageRect& rect) {
  PageRect at = rect;
  at.y += Fit(at.y, at.y + at.height);
  Output();
  surface_.Drawing(drawing, at);
}

void PageWriter::EndPage() {
  pageOpen_ = false;
  headGrowth_ = 0;
  shift_ = 0;
  folds_.clear();
  bodyTop_ = 0;
  limit_ = 0;
  next_ = nullptr;
  x_ = 0;
  y_ = 0;
}

void PageWriter::EndDocument() {
  surface_.EndDocument();
  EndPage();
}

double PageWriter::BodyY(double y) const {
  double at = y + shift_;
  for (const Fold& fold : folds_) {
    if (y >= fold.below) at -= fold.by;
  }
  return std::max(at, bodyTop_);
}

PageRect PageWriter::Placed(const PageRect& rect) const {
  return {rect.x, BodyY(rect.y), rect.width, rect.height};
}

void PageWriter::KeepAbove(double top, double limit, NextPage next) {
  bodyTop_ = top;
  limit_ = limit;
  next_ = std::move(next);
}

namespace {

// Millimetres an output may reach past the room: the calls note them to one decimal.
constexpr double Slack = 0.05;
// The smallest share of its size a graph is shrunk to on its page before it goes on a next one.
constexpr double LeastScale = 2.0 / 3.0;
// Below this share of its size a graph is shrunk no further, whatever the room.
constexpr double SmallestScale = 0.25;

}  // namespace

double PageWriter::Fit(double top, double bottom) {
  if (!next_ || bottom <= limit_ + Slack || top <= bodyTop_ + Slack) return 0;
  return Break(top);
}

double PageWriter::Break(double top) {
  // The head and foot set their own font and colour; the body goes on in its own.
  const NextPage next = std::move(next_);
  next_ = nullptr;
  const PageFont font = font_;
  const draw::Colour colour = colour_;
  const double x = x_;
  const double y = y_;
  const double shift = shift_;
  std::vector<Fold> folds = std::move(folds_);
  next(*this);
  font_ = font;
  colour_ = colour;
  const double moved = bodyTop_ - top;
  shift_ = shift + moved;
  folds_ = std::move(folds);
  x_ = x;
  y_ = y + moved;
  return moved;
}

void PageWriter::KeepTogether(double height) { Fit(y_, y_ + height); }

std::pair<PageRect, double> PageWriter::Fitted(const PageRect& rect, double below) {
  PageRect at = Placed(rect);
  if (!next_ || rect.height <= 0) return {at, 1.0};
  const auto scale = [&] { return std::min(1.0, (limit_ - below - at.y) / at.height); };
  double factor = scale();
  if (factor < LeastScale && at.y > bodyTop_ + Slack) {
    at.y += Break(at.y);
    factor = scale();
  }
  factor = std::max(factor, SmallestScale);
  // A graph shrunk stands in the middle of its place.
  return {{at.x + at.width * (1 - factor) / 2, at.y, at.width * factor, at.height * factor},
          factor};
}

void PageWriter::PlaceDrawing(const draw::DisplayList& drawing, const PageRect& rect,
                              double below) {
  const auto [at, factor] = Fitted(rect, below);
  Drawing(factor < 1 ? WithTextsScaled(drawing, factor) : drawing, at);
  if (factor < 1) folds_.push_back({rect.y + rect.height, rect.height - at.height});
}

void PageWriter::PlacePicture(PagePicture picture, const PageRect& rect, double below) {
  const auto [at, factor] = Fitted(rect, below);
  Picture(picture, at);
  if (factor < 1) folds_.push_back({rect.y + rect.height, rect.height - at.height});
}

draw::DisplayList WithTextsScaled(draw::DisplayList drawing, double scale) {
  for (draw::Primitive& item : drawing.items) {
    if (item.kind == draw::PrimitiveKind::Text) item.pen.font.size *= scale;
  }
  return drawing;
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

void PrintAtColumns(PageWriter& page,
                    std::initializer_list<std::pair<int, std::string_view>> cells) {
  for (const auto& [column, text] : cells) {
    page.Tab(column);
    page.Print(text);
  }
  page.EndLine();
}

}  // namespace qkiro::reports
