#pragma once
// Where a project window's title bar and its close box stand, as its style draws them.

#include <QMdiSubWindow>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionTitleBar>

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

}  // namespace qkiro::testing
