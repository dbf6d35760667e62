/*
 * Draws small square pictures from shapes given on a 16 x 16 grid, which the painter scales to the
 * size asked for, so one set of coordinates serves each size. ToolbarPixmap prepares a transparent
 * pixmap and a scaled, antialiased painter and hands the painter to the function for the glyph;
 * ProductMark prepares the same and paints its own shape. The glyph functions rely on that
 * preparation and leave their last pen and brush set, which does no harm as each pixmap has a
 * painter of its own.
 */
#include "app/pictures/toolbar_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace qkiro {
namespace {

// Every glyph is drawn on a 16 x 16 grid; lines sit on half units so that they stay sharp at
// 16 pixels.
void DrawNewPage(QPainter& p) {
  const QPolygonF page({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}});
  p.setPen(QPen(QColor(0x55, 0x5f, 0x6d), 1));
  p.setBrush(Qt::white);
  p.drawPolygon(page);
  p.setBrush(QColor(0xbf, 0xc8, 0xd3));
  // The grey triangle is the folded corner; its long side runs along the cut in the page's
  // outline.
  p.drawPolygon(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
}

void DrawOpenFolder(QPainter& p) {
  const QColor edge(0x9a, 0x6a, 0x00);
  p.setPen(QPen(edge, 1));
  p.setBrush(QColor(0xe8, 0xb3, 0x2e));
  p.drawPolygon(
      QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {0.5, 13.5}}));
  p.setBrush(QColor(0xff, 0xd9, 0x66));
  // The front flap goes over the back of the folder and shares its bottom edge, leaning right to x
  // 15.5.
  p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {0.5, 13.5}}));
}

void DrawDisk(QPainter& p) {
  p.setPen(QPen(QColor(0x1d, 0x3a, 0x66), 1));
  p.setBrush(QColor(0x2f, 0x5d, 0x9e));
  p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc9, 0xd1, 0xdb));
  p.drawRect(QRectF(4, 2, 8, 4.5));
  p.setBrush(QColor(0x2f, 0x5d, 0x9e));
  // Painted in the disk's own blue, so that it looks like an opening in the grey shutter.
  p.drawRect(QRectF(9, 2.5, 1.5, 3.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 8.5, 9, 5.5));
  p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1));
  p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
  p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
}

void DrawPrinter(QPainter& p) {
  const QPen edge(QColor(0x4a, 0x4f, 0x57), 1);
  p.setPen(edge);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(0xa9, 0xb0, 0xb9));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
  p.setBrush(Qt::white);
  // Painted after the body, so that the sheet seems to come out of it: it starts at y 10.5 and the
  // body ends at 12.5.
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1));
  p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2e, 0xa0, 0x43));
  p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
}

void DrawQuestion(QPainter& p) {
  p.setPen(QPen(QColor(0x1c, 0x4f, 0x96), 1));
  p.setBrush(QColor(0x2f, 0x6f, 0xc4));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  QPainterPath mark;
  mark.moveTo(5.6, 6.2);
  mark.cubicTo(5.6, 3.6, 10.4, 3.6, 10.4, 6.0);
  mark.cubicTo(10.4, 7.6, 8.0, 7.8, 8.0, 9.8);
  p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The mark is an open path, which a brush would fill as if it were closed.
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8.0, 12.0), 1.1, 1.1);
}

}  // namespace

QPixmap ToolbarPixmap(ToolbarGlyph glyph, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Dividing by 16.0 keeps the fraction: 24 pixels give 1.5, where whole numbers would give 1.
  // Pens scale too, so a line of one unit is 2 pixels wide at 32.
  painter.scale(size / 16.0, size / 16.0);
  // A glyph without a case here would come out as an empty, transparent pixmap.
  switch (glyph) {
    case ToolbarGlyph::NewPage:
      DrawNewPage(painter);
      break;
    case ToolbarGlyph::OpenFolder:
      DrawOpenFolder(painter);
      break;
    case ToolbarGlyph::Disk:
      DrawDisk(painter);
      break;
    case ToolbarGlyph::Printer:
      DrawPrinter(painter);
      break;
    case ToolbarGlyph::Question:
      DrawQuestion(painter);
      break;
  }
  return pixmap;
}

QPixmap ProductMark(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  // The light centre lies up and left of the bubble's middle at (8, 8), and the small white
  // ellipse below is laid almost exactly over it.
  QRadialGradient water(QPointF(6, 5), 9);
  water.setColorAt(0, QColor(0xd8, 0xf0, 0xff));
  water.setColorAt(1, QColor(0x2b, 0x7c, 0xc9));
  painter.setPen(QPen(QColor(0x1b, 0x55, 0x94), 1));
  painter.setBrush(water);
  painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 220));
  painter.drawEllipse(QRectF(4.5, 4, 3, 2.2));
  return pixmap;
}

}  // namespace qkiro
