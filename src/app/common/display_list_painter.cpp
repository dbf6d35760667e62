/*
 * Plays a list of drawing primitives through a QPainter. Positions and pen widths are twips, so
 * the painter has to be scaled first: ScaleToTwips does this from the device's resolution, and
 * PaintDisplayList then draws the items in list order, later ones over earlier ones. Text alone
 * leaves that scale and is drawn in device units at its mapped position. DisplayListImage runs the
 * same steps on a picture of its own.
 */
#include "app/common/display_list_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "app/common/fonts.h"
#include "core/draw/twips_per_pixel.h"

namespace qkiro {
namespace {

constexpr int DotsPerMetre96 = 3780;  // 96 dpi
constexpr double TwipsPerInch = 1440;

Qt::PenStyle StyleOf(draw::LineStyle style) {
  switch (style) {
    case draw::LineStyle::Solid:
      return Qt::SolidLine;
    case draw::LineStyle::Dashed:
      return Qt::DashLine;
    case draw::LineStyle::Dotted:
      return Qt::DotLine;
  }
  return Qt::SolidLine;
}

QPen PenOf(const draw::Pen& pen) {
  QPen qpen(ColourOf(pen.colour));
  // The painter's unit is a twip, so the width in pixels is multiplied up; a width of 0 or less
  // still gives one pixel, 15 twips.
  qpen.setWidthF(std::max(pen.width, 1) * draw::TwipsPerPixel);
  qpen.setStyle(StyleOf(pen.style));
  qpen.setCapStyle(Qt::FlatCap);
  return qpen;
}

void PaintText(QPainter& painter, const draw::Primitive& p) {
  // The font is measured at the device's resolution, as the text metrics measure it.
  const QPointF at = painter.transform().map(QPointF(p.x1, p.y1));
  // The position was mapped while the twips transform still held. With the transform reset, the
  // point size is not scaled down a second time; restore brings the twips back for the next
  // primitive.
  painter.save();
  painter.resetTransform();
  painter.setPen(ColourOf(p.pen.colour));
  painter.setFont(DesignFont(QString::fromStdString(p.pen.font.family), p.pen.font.size,
                             p.pen.font.bold ? 700 : 400));
  painter.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(p.text));
  painter.restore();
}

}  // namespace

QColor ColourOf(draw::Colour colour) {
  return QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
                static_cast<int>((colour >> 16U) & 0xFFU));
}

void ScaleToTwips(QPainter& painter) {
  const QPaintDevice* device = painter.device();
  const double dpiX = device != nullptr ? device->logicalDpiX() : 96;
  const double dpiY = device != nullptr ? device->logicalDpiY() : 96;
  painter.scale(dpiX / TwipsPerInch, dpiY / TwipsPerInch);
}

void PaintDisplayList(QPainter& painter, const draw::DisplayList& list,
                      const PictureSource& pictures) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  for (const draw::Primitive& p : list.items) {
    switch (p.kind) {
      case draw::PrimitiveKind::Clear:
        painter.fillRect(QRectF(0, 0, p.x2, p.y2), ColourOf(p.pen.colour));
        break;
      case draw::PrimitiveKind::Line:
        painter.setPen(PenOf(p.pen));
        painter.drawLine(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2));
        break;
      case draw::PrimitiveKind::Circle:
        painter.setPen(PenOf(p.pen));
        // A circle keeps its centre in x1, y1 and its radius in x2.
        painter.drawEllipse(QPointF(p.x1, p.y1), p.x2, p.x2);
        break;
      case draw::PrimitiveKind::Text:
        PaintText(painter, p);
        break;
      case draw::PrimitiveKind::Picture: {
        const QImage image = pictures ? pictures(p.picture) : QImage();
        if (image.isNull()) break;
        painter.drawImage(QRectF(p.x1, p.y1, image.width() * draw::TwipsPerPixel,
                                 image.height() * draw::TwipsPerPixel),
                          image);
        break;
      }
    }
  }
  painter.restore();
}

QImage DisplayListImage(const draw::DisplayList& list, const PictureSource& pictures) {
  // 3000 twips give 200 pixels. A size that is not finite, not positive or from a million up gives
  // 0, which the caller raises to 1, as a painter cannot begin on an empty image.
  const auto pixels = [](double twips) {
    return std::isfinite(twips) && twips > 0 && twips < 1e6
               ? static_cast<int>(std::lround(twips / draw::TwipsPerPixel))
               : 0;
  };
  QImage image(std::max(pixels(list.width), 1), std::max(pixels(list.height), 1),
               QImage::Format_RGB32);
  // The resolution must be set before ScaleToTwips reads it from the image: 3780 dots a metre come
  // to 96 dpi, hence a scale of 1/15 pixel a twip.
  image.setDotsPerMeterX(DotsPerMetre96);
  image.setDotsPerMeterY(DotsPerMetre96);
  image.fill(Qt::white);
  QPainter painter(&image);
  ScaleToTwips(painter);
  PaintDisplayList(painter, list, pictures);
  return image;
}

}  // namespace qkiro
