#pragma once
// The small builders the windows lay their controls out with: positions and sizes in twips,
// every control named as the window's code knows it.

#include <QString>

#include "app/common/graph_widget.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace qkiro {

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  return Named(widget, QString::fromLatin1(name));
}

QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, int height);

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip,
                    int left, int top, int width, int height);

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height);

// A white picture box the graphs will draw on.
GraphWidget* PictureBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height);

// The "View section" frame of a profile plot: the begin and end lists with their tips, View and
// Print View.
struct ViewSection {
  QGroupBox* frame = nullptr;
  QComboBox* begin = nullptr;
  QComboBox* end = nullptr;
  QPushButton* view = nullptr;
  QPushButton* printView = nullptr;
};
[[nodiscard]] ViewSection ViewSectionFrame(QWidget* parent, const char* name, int left, int top,
                                           const char* beginTip, const char* endTip);

}  // namespace qkiro
