#pragma once
// Where a project window's title bar and its close box stand, as its style draws them, and the
// mouse clicked there as a user clicks.

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace qkiro::testing {

// A part of the frame's title bar, in the frame's own coordinates: its centre.
inline QPoint TitleBarPart(const QMdiSubWindow& frame, QStyle::SubControl part) {
  QStyleOptionTitleBar bar;
  bar.initFrom(&frame);
  bar.titleBarFlags = frame.windowFlags();
  bar.titleBarState = static_cast<int>(frame.windowState());
  bar.subControls = QStyle::SC_All;
  bar.rect = QRect(0, 0, frame.width(),
                   frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame));
  return frame.style()->subControlRect(QStyle::CC_TitleBar, &bar, part, &frame).center();
}

// The title bar's caption, where a user grabs the window to move it or bring it forward.
inline QPoint TitleBarCaption(const QMdiSubWindow& frame) {
  return TitleBarPart(frame, QStyle::SC_TitleBarLabel);
}

// The title bar's close box.
inline QPoint CloseBox(const QMdiSubWindow& frame) {
  return TitleBarPart(frame, QStyle::SC_TitleBarCloseButton);
}

// A click of the left button at that point of the widget, as the window system brings it: to
// its window, which gives it to whatever lies there, the event loop running around it.
inline void ClickAt(QWidget& widget, QPoint at) {
  QWidget& window = *widget.window();
  const QPoint there = widget.mapTo(&window, at);
  // The pointer comes there in more than one step, as a hand moves it: a frame takes the part of
  // its title bar under the pointer from a move that starts over it.
  QTest::mouseMove(window.windowHandle(), there + QPoint(1, 0));
  QTest::mouseMove(window.windowHandle(), there);
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, there);
  QCoreApplication::processEvents();
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, there);
  QCoreApplication::processEvents();
}

}  // namespace qkiro::testing
