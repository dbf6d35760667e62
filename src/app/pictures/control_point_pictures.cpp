/*
 * Paints the legend symbols on transparent pixmaps, the pipe first and then the shapes of the kind
 * over or beside it. Each shape helper sets the pen and brush it needs and leaves them changed, so
 * nothing may rely on the painter's state after a call. The fluid alters only the pipe and water
 * colours; the valve and pump shapes look the same for both.
 */
#include "app/pictures/control_point_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace qkiro {
namespace {

QColor PipeColour(bool sewage) { return sewage ? QColor(128, 72, 16) : QColor(0, 64, 200); }
QColor WaterColour(bool sewage) { return sewage ? QColor(150, 120, 60) : QColor(80, 160, 255); }
const QColor kValve(40, 40, 40);

// A new pixmap holds undefined pixels, so it has to be filled before anything is painted on it.
QPixmap Blank(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Two triangles tip to tip: the isolating valve.
void BowTie(QPainter& p, QPointF centre, double half, bool vertical) {
  QPolygonF left, right;
  if (vertical) {
    // Each triangle reaches half along the axis and 0.7 of half to either side: a half of 6 gives
    // a triangle 6 long and 8.4 across.
    left << centre << centre + QPointF(-half * 0.7, -half) << centre + QPointF(half * 0.7, -half);
    right << centre << centre + QPointF(-half * 0.7, half) << centre + QPointF(half * 0.7, half);
  } else {
    left << centre << centre + QPointF(-half, -half * 0.7) << centre + QPointF(-half, half * 0.7);
    right << centre << centre + QPointF(half, -half * 0.7) << centre + QPointF(half, half * 0.7);
  }
  p.setBrush(kValve);
  p.setPen(Qt::NoPen);
  p.drawPolygon(left);
  p.drawPolygon(right);
}

// A branch down from the pipe ending in a small valve: the drainage.
void Drain(QPainter& p, QPointF from, double length, const QColor& pipe) {
  p.setPen(QPen(pipe, 2));
  p.drawLine(from, from + QPointF(0, length));
  // The valve goes on after the branch so that it covers the line, about two thirds of the way
  // down.
  BowTie(p, from + QPointF(0, length * 0.65), 3, true);
}

void NonReturn(QPainter& p, QPointF centre, double half) {
  QPolygonF arrow;
  arrow << centre + QPointF(-half, -half * 0.8) << centre + QPointF(half * 0.6, 0)
        << centre + QPointF(-half, half * 0.8);
  p.setBrush(kValve);
  p.setPen(Qt::NoPen);
  p.drawPolygon(arrow);
  p.setPen(QPen(kValve, 2));
  // The bar stands just clear of the arrow's tip: with a half of 5.5 the tip is at 3.3 and the
  // bar, 2 wide, is centred on 4.4.
  p.drawLine(centre + QPointF(half * 0.8, -half), centre + QPointF(half * 0.8, half));
}

void OffTake(QPainter& p, QPointF from, double length, const QColor& pipe) {
  p.setPen(QPen(pipe, 2));
  p.drawLine(from, from + QPointF(0, -length));
  QPolygonF head;
  head << from + QPointF(0, -length - 3) << from + QPointF(-3, -length + 2)
       << from + QPointF(3, -length + 2);
  p.setBrush(pipe);
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
}

void Reservoir(QPainter& p, QRectF box, bool sewage) {
  p.setPen(QPen(kValve, 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath walls;
  // The path runs down, across and up without closing, which leaves the reservoir open at the top.
  walls.moveTo(box.topLeft());
  walls.lineTo(box.bottomLeft());
  walls.lineTo(box.bottomRight());
  walls.lineTo(box.topRight());
  p.drawPath(walls);
  // The water starts 35% down and stays 1 inside the walls and the floor. In a box 16 high with
  // its top at 2 it runs from 7.6 to 17, the floor being at 18.
  const QRectF water(box.left() + 1, box.top() + box.height() * 0.35, box.width() - 2,
                     box.height() * 0.65 - 1);
  p.fillRect(water, WaterColour(sewage));
}

void Pump(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(kValve, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, radius, radius);
  QPolygonF triangle;
  triangle << centre + QPointF(-radius * 0.45, -radius * 0.6) << centre + QPointF(radius * 0.65, 0)
           << centre + QPointF(-radius * 0.45, radius * 0.6);
  p.setBrush(kValve);
  p.setPen(Qt::NoPen);
  p.drawPolygon(triangle);
}

}  // namespace

QPixmap ControlPointLegendPicture(int kind, bool sewage) {
  QPixmap pixmap = Blank(LegendPictureSize);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = LegendPictureSize.width();
  const double h = LegendPictureSize.height();
  // The pipe lies above the middle, at 8 of 20, to leave room for the drain. For kind 1 the branch
  // starts at 9.5, the pipe's lower edge, and with a length of 20 - 8 - 2.5 = 9.5 ends at 19,
  // inside the picture.
  const double y = h * 0.4;
  const QColor pipe = PipeColour(sewage);
  double pipeStart = 1;
  // These kinds stand at the pipe's left end: the reservoir box ends at x = 13, where the pipe
  // begins, and the pump circle at 15, one short of it.
  if (kind == 6) pipeStart = 13;
  if (kind == 7) pipeStart = 16;
  // A flat cap ends the line exactly at its end points; Qt's default square cap would add half the
  // pen width, 1.5, at both ends.
  p.setPen(QPen(pipe, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(pipeStart, y), QPointF(w - 1, y));
  const QPointF middle(w / 2 + (kind >= 6 ? 6 : 0), y);
  switch (kind) {
    case 1:
      Drain(p, middle + QPointF(0, 1.5), h - y - 2.5, pipe);
      break;
    case 2:
      BowTie(p, middle, 6, false);
      break;
    case 3:
      BowTie(p, middle + QPointF(-5, 0), 5, false);
      Drain(p, middle + QPointF(5, 1.5), h - y - 2.5, pipe);
      break;
    case 4:
      NonReturn(p, middle, 5.5);
      break;
    case 5:
      OffTake(p, middle + QPointF(0, -1.5), y - 4, pipe);
      break;
    case 6:
      Reservoir(p, QRectF(1, 2, 12, h - 4), sewage);
      break;
    case 7:
      Pump(p, QPointF(8, y), 7);
      break;
    // Kind 0 and values outside 1 to 7 show the bare pipe.
    default:
      break;
  }
  return pixmap;
}

QPixmap PipelineLegendPicture(bool sewage) {
  QPixmap pixmap = Blank(PipelinePictureSize);
  QPainter p(&pixmap);
  p.setPen(QPen(PipeColour(sewage), 3, Qt::SolidLine, Qt::FlatCap));
  const double y = PipelinePictureSize.height() / 2.0;
  p.drawLine(QPointF(1, y), QPointF(PipelinePictureSize.width() - 1, y));
  return pixmap;
}

}  // namespace qkiro
