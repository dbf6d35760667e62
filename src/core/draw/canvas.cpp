/*
 * Turns drawing calls into primitives appended to a display list, which also holds the pen and the
 * current position. A drawing call tests the stop flag first, then its coordinates, and goes
 * through Fail when they cannot be used. Otherwise it copies the pen into the primitive, so later
 * pen changes leave recorded items as they are. The list and the metrics are held by reference and
 * must outlive the canvas.
 */
#include "core/draw/canvas.h"

#include <utility>

#include "core/draw/twips_per_pixel.h"
#include "core/text/format.h"

namespace qkiro::draw {

Canvas::Canvas(DisplayList& list, const TextMetrics& metrics, FailureMode mode)
    : list_(list), metrics_(metrics), mode_(mode) {}

// Returns false so that a drawing call can count its failure and report it in one return
// statement.
bool Canvas::Fail() {
  ++failures_;
  if (mode_ == FailureMode::Stop) stopped_ = true;
  return false;
}

// This is a test and nothing more: the primitives keep the unrounded values, so half twips
// survive.
bool Canvas::Fits(double x, double y) const {
  return !text::RoundToInt16(x).overflow && !text::RoundToInt16(y).overflow;
}

void Canvas::Clear(double width, double height) {
  if (stopped_) return;
  list_.items.clear();
  list_.width = width;
  list_.height = height;
  Primitive p;
  p.kind = PrimitiveKind::Clear;
  p.x2 = width;
  p.y2 = height;
  // White goes into this primitive's pen alone; the list's pen keeps its colour, width, style and
  // font across a clear.
  p.pen.colour = White;
  list_.items.push_back(std::move(p));
  list_.currentX = 0;
  list_.currentY = 0;
}

void Canvas::SetForeColor(Colour colour) {
  if (!stopped_) list_.pen.colour = colour;
}
void Canvas::SetDrawWidth(int pixels) {
  if (!stopped_) list_.pen.width = pixels;
}
void Canvas::SetDrawStyle(LineStyle style) {
  if (!stopped_) list_.pen.style = style;
}
void Canvas::SetFontSize(double points) {
  if (!stopped_) list_.pen.font.size = points;
}
void Canvas::SetFontBold(bool bold) {
  if (!stopped_) list_.pen.font.bold = bold;
}
void Canvas::SetCurrent(double x, double y) {
  SetCurrentX(x);
  SetCurrentY(y);
}
void Canvas::SetCurrentX(double x) {
  if (!stopped_) list_.currentX = x;
}
void Canvas::SetCurrentY(double y) {
  if (!stopped_) list_.currentY = y;
}

bool Canvas::Line(double x1, double y1, double x2, double y2) {
  // Tested before the coordinates, so a call passed over after a stop does not add to the failure
  // count.
  if (stopped_) return false;
  if (!Fits(x1, y1) || !Fits(x2, y2)) return Fail();
  Primitive p;
  p.kind = PrimitiveKind::Line;
  p.x1 = x1;
  p.y1 = y1;
  p.x2 = x2;
  p.y2 = y2;
  p.pen = list_.pen;
  list_.items.push_back(std::move(p));
  list_.currentX = x2;
  list_.currentY = y2;
  return true;
}

bool Canvas::LineTo(double x, double y) { return Line(list_.currentX, list_.currentY, x, y); }

bool Canvas::Circle(double x, double y, double radius, Colour colour) {
  if (stopped_) return false;
  // The radius takes the x place of the test, with 0 as a y that fits; a small negative radius
  // would pass that test, so it is refused separately.
  if (!Fits(x, y) || !Fits(radius, 0) || radius < 0) return Fail();
  Primitive p;
  p.kind = PrimitiveKind::Circle;
  p.x1 = x;
  p.y1 = y;
  p.x2 = radius;
  p.pen = list_.pen;
  p.pen.colour = colour;
  list_.items.push_back(std::move(p));
  list_.currentX = x;
  list_.currentY = y;
  return true;
}

bool Canvas::Print(std::string_view text) {
  if (stopped_) return false;
  if (!Fits(list_.currentX, list_.currentY)) return Fail();
  Primitive p;
  p.kind = PrimitiveKind::Text;
  p.x1 = list_.currentX;
  p.y1 = list_.currentY;
  p.pen = list_.pen;
  p.text = std::string(text);
  list_.items.push_back(std::move(p));
  list_.currentX = 0;
  // The step follows the font in force: with the fixed metrics an 8 point font moves y down by 8 x
  // 24 = 192 twips.
  list_.currentY += metrics_.LineHeight(list_.pen.font);
  return true;
}

// Unlike the other drawing calls, this one leaves the current position where it was.
bool Canvas::PaintPicture(PictureId id, double x, double y) {
  if (stopped_) return false;
  if (!metrics_.PictureSize(id) || !Fits(x, y)) return Fail();
  Primitive p;
  p.kind = PrimitiveKind::Picture;
  p.x1 = x;
  p.y1 = y;
  p.pen = list_.pen;
  p.picture = id;
  list_.items.push_back(std::move(p));
  return true;
}

double Canvas::TextWidth(std::string_view text) const {
  return metrics_.TextWidth(text, list_.pen.font);
}

std::optional<PixelSize> Canvas::PictureTwips(PictureId id) const {
  std::optional<PixelSize> size = metrics_.PictureSize(id);
  // The same struct now holds twips: a caption of 12 by 57 pixels becomes 180 by 855.
  if (size) *size = {size->width * TwipsPerPixel, size->height * TwipsPerPixel};
  return size;
}

}  // namespace qkiro::draw
