#pragma once
// Checks shared by the windows' tests: what a text box bound to a field of the project file
// takes as typed and pasted, and whether a grid cell shows its text whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>

namespace qkiro::testing {

// Types the text key by key into the widget, characters beyond ASCII too (as a keyboard layout
// that has them sends them: a key press carrying the character).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

// A box of a field `width` characters wide: typing and pasting stop at the width, and a
// character the file's code page cannot hold ("Ł") is not taken; one it holds ("ü", "€") is.
inline void ExpectFileTextBox(QLineEdit& box, int width) {
  SCOPED_TRACE(box.objectName().toStdString());
  box.clear();
  TypeText(&box, QStringLiteral("Łukasz Müller €5"));
  EXPECT_EQ(box.text(), QStringLiteral("ukasz Müller €5"));
  box.clear();
  QTest::keyClicks(&box, QString(width + 5, QLatin1Char('a')));
  EXPECT_EQ(box.text(), QString(width, QLatin1Char('a')));
  box.clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("Ł") + QString(width, QLatin1Char('b')));
  box.paste();
  EXPECT_EQ(box.text(), QString(width - 1, QLatin1Char('b')));
}

// The same for a description box, which takes line breaks too.
inline void ExpectFileTextBox(QPlainTextEdit& box, int width) {
  SCOPED_TRACE(box.objectName().toStdString());
  box.clear();
  box.setFocus();
  TypeText(&box, QStringLiteral("Łódź 1"));
  QTest::keyClick(&box, Qt::Key_Return);
  TypeText(&box, QStringLiteral("Straße"));
  EXPECT_EQ(box.toPlainText(), QStringLiteral("ód 1\nStraße"));
  box.clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("Ł") +
                                        QString(width + 20, QLatin1Char('c')));
  box.paste();
  EXPECT_EQ(box.toPlainText(), QString(width, QLatin1Char('c')));
  QTest::keyClicks(&box, QStringLiteral("d"));
  EXPECT_EQ(box.toPlainText().size(), width);
}

// Whether the cell has the room to show its text, trailing blanks aside, without an ellipsis.
inline bool ShowsWhole(const QTableView& grid, int row, int column) {
  const QString text = grid.model()->index(row, column).data().toString().trimmed();
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  const int room = grid.columnWidth(column) - (grid.showGrid() ? 1 : 0) - 2 * margin;
  return QFontMetricsF(grid.font()).elidedText(text, Qt::ElideRight, room) == text;
}

}  // namespace qkiro::testing
