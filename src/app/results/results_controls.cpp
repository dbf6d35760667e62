#include "app/results/results_controls.h"

#include <QLabel>
#include <QTabWidget>

#include "app/common/twips.h"

namespace qkiro {

QWidget* AddPage(QTabWidget* tabs, const char* caption) {
  auto* page = new QWidget;
  tabs->addTab(page, QString::fromUtf8(caption));
  return page;
}

QTabWidget* InnerTabs(QWidget* page, const char* name) {
  auto* tabs = Named(new QTabWidget(page), name);
  PlaceInTwips(tabs, 30, 30, 13035, 6675);
  return tabs;
}

QLabel* Heading(QWidget* page, const char* text, int left, int top, int width) {
  QLabel* heading = Label(page, text, left, top, width, 300);
  QFont font = heading->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() + 2);
  heading->setFont(font);
  heading->setStyleSheet(QStringLiteral("color: #000080;"));
  return heading;
}

TextGridColours GridColours(bool optimized) {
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
