/*
 * Keeps a display list with its pictures, paints them scaled from twips to pixels, and reports
 * mouse events back in twips. Setters only schedule a repaint, which reads what is stored by then.
 * The inner size stays zero until PlaceInTwips runs.
 */
#include "app/common/graph_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "app/common/twips.h"
#include "core/draw/twips_per_pixel.h"

namespace qkiro {

GraphWidget::GraphWidget(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Qt then skips erasing the background, so paintEvent must fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::PlaceInTwips(int left, int top, int width, int height) {
  // Qualified, since the member's name hides the free function.
  qkiro::PlaceInTwips(this, left, top, width, height);
  innerWidth_ = width;
  innerHeight_ = height;
}

void GraphWidget::setPictures(PictureSource pictures) {
  pictures_ = std::move(pictures);
  update();
}

void GraphWidget::setDisplayList(draw::DisplayList list) {
  list_ = std::move(list);
  update();
  emit displayListReplaced();
}

void GraphWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // The window is laid out at 15 twips a logical pixel, whatever the screen's resolution.
  painter.save();
  painter.scale(1.0 / draw::TwipsPerPixel, 1.0 / draw::TwipsPerPixel);
  PaintDisplayList(painter, list_, pictures_);
  painter.restore();
  // The picture box's border, over the drawing's edge.
  painter.setPen(Qt::black);
  // The outline reaches one pixel beyond the given size: a 100-pixel width is passed as 99 to keep
  // the right edge inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event) {
  // Pixel 10 gives 150 twips, matching the drawing's coordinates.
  const QPointF at = event->position() * draw::TwipsPerPixel;
  emit pointerMoved(at.x(), at.y(), event->buttons());
}

void GraphWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position() * draw::TwipsPerPixel;
  emit pointerPressed(at.x(), at.y(), event->button());
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position() * draw::TwipsPerPixel;
  emit pointerReleased(at.x(), at.y(), event->button());
}

}  // namespace qkiro
