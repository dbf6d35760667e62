#include "app/results/results_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/common/command_button.h"
#include "app/common/twips.h"

namespace qkiro {

QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  PlaceInTwips(label, left, top, width, height);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip,
                    int left, int top, int width, int height) {
  auto* button = CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                               tip != nullptr ? QString::fromUtf8(tip) : QString());
  PlaceInTwips(button, left, top, width, height);
  return button;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height) {
  auto* frame = Named(new QGroupBox(QString::fromUtf8(caption), parent), name);
  PlaceInTwips(frame, left, top, width, height);
  return frame;
}

GraphWidget* PictureBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
  auto* box = Named(new GraphWidget(parent), name);
  box->PlaceInTwips(left, top, width, height);
  return box;
}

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
