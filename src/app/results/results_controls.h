#pragma once
// The builders only the results windows lay their controls out with; the common ones come
// with them.

#include <QColor>
#include <QString>

#include "app/common/form_controls.h"
#include "app/results/text_grid_view.h"

class QFrame;
class QLabel;
class QTabWidget;
class QWidget;

namespace qkiro {

// A tab control placed in twips. Its row of tabs takes the keyboard on a click, as it does on
// Tab: the user goes on to the tab they chose, and the page they leave hands the keyboard to
// no control of its own choosing.
QTabWidget* Tabs(QWidget* parent, const char* name, int left, int top, int width, int height);

// A page of a tab control whose controls are placed in twips.
QWidget* AddPage(QTabWidget* tabs, const char* caption);

// The tab control within a page of the outer one; it ends above the navigation buttons.
QTabWidget* InnerTabs(QWidget* page, const char* name);

QLabel* Heading(QWidget* page, const char* text, int left, int top, int width);

// A raised panel shown over other controls, with a thin bevel.
QFrame* ThinPanel(QWidget* parent, const char* name, int left, int top, int width, int height);

// The colours of the results grids; the optimized pipeline's grid has its own.
[[nodiscard]] TextGridColours GridColours(bool optimized);

}  // namespace qkiro
