#pragma once
// A graph on a window: shows a display list and reports the pointer in twips. Its inner size
// comes from the twips it was laid out with, so a graph drawn while its window is hidden is
// drawn at the size it will be shown.

#include <QWidget>

#include "app/common/display_list_painter.h"
#include "core/draw/display_list.h"

namespace qkiro {

class GraphWidget : public QWidget {
  Q_OBJECT

 public:
  explicit GraphWidget(QWidget* parent = nullptr);

  // Places the widget in its parent and records its inner size (twips).
  void PlaceInTwips(int left, int top, int width, int height);
  [[nodiscard]] int innerWidthTwips() const { return innerWidth_; }
  [[nodiscard]] int innerHeightTwips() const { return innerHeight_; }

  void setPictures(PictureSource pictures);
  [[nodiscard]] const PictureSource& pictures() const { return pictures_; }
  void setDisplayList(draw::DisplayList list);
  [[nodiscard]] const draw::DisplayList& displayList() const { return list_; }
  // For drawing on after a drawing; call update() when done.
  [[nodiscard]] draw::DisplayList& displayList() { return list_; }

 signals:
  // A drawing was set on the graph, whether or not it differs from the one before.
  void displayListReplaced();
  void pointerMoved(double x, double y, Qt::MouseButtons buttons);
  void pointerPressed(double x, double y, Qt::MouseButton button);
  void pointerReleased(double x, double y, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  draw::DisplayList list_;
  PictureSource pictures_;
  int innerWidth_ = 0;
  int innerHeight_ = 0;
};

}  // namespace qkiro
