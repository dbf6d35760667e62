#pragma once
// The small builders the results windows lay their controls out with: positions and sizes in
// twips, every control named as the window's code knows it.

#include <QColor>
#include <QString>

#include "app/common/graph_widget.h"
#include "app/results/text_grid_view.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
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

// A page of a tab control whose controls are placed in twips.
QWidget* AddPage(QTabWidget* tabs, const char* caption);

// The tab control within a page of the outer one; it ends above the navigation buttons.
QTabWidget* InnerTabs(QWidget* page, const char* name);

QLabel* Heading(QWidget* page, const char* text, int left, int top, int width);

// The colours of the results grids; the optimized pipeline's grid has its own.
[[nodiscard]] TextGridColours GridColours(bool optimized);

}  // namespace qkiro
