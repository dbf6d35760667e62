#pragma once
// Where a project window's title bar, its buttons and its close box stand, as its style draws
// them; and, while it is maximised, its buttons and its menu at the ends of the main window's
// menu bar.

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>

namespace qkiro::testing {

// A part of the frame's title bar (its caption, its buttons, its menu icon), in the frame's own
// coordinates: its centre.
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

// The menu bar of the main window the frame lies in.
inline QMenuBar* MenuBarOf(const QMdiSubWindow& frame) {
  auto* main = qobject_cast<QMainWindow*>(frame.window());
  return main != nullptr ? main->menuBar() : nullptr;
}

// A maximised frame's buttons at the right of the menu bar (minimise, restore, close), as one
// control; none while no frame is maximised.
inline QWidget* MenuBarButtons(const QMdiSubWindow& frame) {
  QMenuBar* bar = MenuBarOf(frame);
  return bar != nullptr ? bar->cornerWidget(Qt::TopRightCorner) : nullptr;
}

// One of those buttons (SC_MdiMinButton, SC_MdiNormalButton, SC_MdiCloseButton), in the
// buttons' own coordinates: its centre. The frame's flags say which of them are there.
inline QPoint MenuBarButton(const QMdiSubWindow& frame, const QWidget& buttons,
                            QStyle::SubControl part) {
  QStyleOptionComplex option;
  option.initFrom(&buttons);
  option.subControls = QStyle::SC_None;
  if (frame.windowFlags().testFlag(Qt::WindowSystemMenuHint)) {
    option.subControls |= QStyle::SC_MdiCloseButton;
  }
  if (frame.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) {
    option.subControls |= QStyle::SC_MdiMinButton;
  }
  if (frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
    option.subControls |= QStyle::SC_MdiNormalButton;
  }
  return buttons.style()->subControlRect(QStyle::CC_MdiControls, &option, part, &buttons).center();
}

// A maximised frame's menu icon at the left of the menu bar; none while no frame is maximised.
inline QWidget* MenuBarSystemMenu(const QMdiSubWindow& frame) {
  QMenuBar* bar = MenuBarOf(frame);
  return bar != nullptr ? bar->cornerWidget(Qt::TopLeftCorner) : nullptr;
}

}  // namespace qkiro::testing
