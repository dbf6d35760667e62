/*
 * Builds the tab controls, headings and thin panels of the results windows on top of the common
 * form builders, and chooses the colours of the grids.
 */
#include "app/results/results_controls.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace qkiro {

QTabWidget* Tabs(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* tabs = Control(new QTabWidget(parent), name, QString(), left, top, width, height);
  tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
  return tabs;
}

QWidget* AddPage(QTabWidget* tabs, const char* caption) {
  // Made without a parent: addTab hands the page to the tab control, which then owns it.
  auto* page = new QWidget;
  tabs->addTab(page, QString::fromUtf8(caption));
  return page;
}

QTabWidget* InnerTabs(QWidget* page, const char* name) {
  return Tabs(page, name, 30, 30, 13035, 6675);
}

QLabel* Heading(QWidget* page, const char* text, int left, int top, int width) {
  QLabel* heading = Coloured(Bold(Label(page, text, left, top, width, 300)), draw::DarkBlue);
  // Starts from the heading's current font, so that only its size changes, by 2 points.
  QFont font = heading->font();
  font.setPointSizeF(font.pointSizeF() + 2);
  heading->setFont(font);
  return heading;
}

QFrame* ThinPanel(QWidget* parent, const char* name, int left, int top, int width, int height) {
  QFrame* panel = Panel(parent, name, left, top, width, height);
  panel->setLineWidth(1);
  return panel;
}

// Both grids share the text and header colours of unselected cells; the flag changes only the cell
// background and the two selection colours.
TextGridColours GridColours(bool optimized) {
  // A default palette carries the application's colours at this moment; a later change of theme
  // needs another call.
  const QPalette system;
  TextGridColours c;
  c.cellBackground = optimized ? QColor(Qt::white) : system.color(QPalette::Base);
  c.cellText = QColor(0, 0, 0x80);
  c.fixedBackground = system.color(QPalette::Button);
  c.fixedText = QColor(0, 0, 0xFF);
  c.selectedBackground = optimized ? QColor(0xFF, 0xC0, 0xC0) : QColor(Qt::white);
  c.selectedText = optimized ? system.color(QPalette::HighlightedText) : QColor(0, 0, 0x80);
  c.outsideBackground = system.color(QPalette::Button);
  c.gridLines = QColor(0xC0, 0xC0, 0xC0);
  c.fixedGridLines = QColor(Qt::black);
  return c;
}

}  // namespace qkiro
