#pragma once
// Keys pressed and the mouse clicked as a user does, on a window that has the keyboard: the Tab
// chain through a window's controls as it reads, and the mark each control shows while it has
// the focus.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/app/patience.h"

namespace qkiro::testing {

// The window of the widget made the active one, so that focus and access keys work offscreen.
inline void Activate(QWidget& widget) {
  QWidget* window = widget.window();
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  (void)WaitUntilActive(*window);
}

// An access key typed on the widget, as Alt and the letter: the button it presses shows pressed
// and clicks a moment later. Returns once no button of the window is held down any more, that
// is once the click has happened; false if one still is after the tests' patience.
inline bool PressAccessKey(QWidget& widget, Qt::Key key) {
  const QPointer<QWidget> window = widget.window();
  QTest::keyClick(&widget, key, Qt::AltModifier);
  return WaitUntil([&window] {
    if (window == nullptr) return true;
    const auto buttons = window->findChildren<QAbstractButton*>();
    return std::none_of(buttons.begin(), buttons.end(),
                        [](const QAbstractButton* button) { return button->isDown(); });
  });
}

// The pointer brought to that point of the widget, as the window system brings it: over its
// window, which gives what comes there to whatever lies there. Returns the point in the window.
inline QPoint PointerTo(QWidget& widget, QPoint at) {
  QWidget& window = *widget.window();
  const QPoint there = widget.mapTo(&window, at);
  // The pointer comes there in more than one step, as a hand moves it: a frame takes the part of
  // its title bar under the pointer from a move that starts over it.
  QTest::mouseMove(window.windowHandle(), there + QPoint(1, 0));
  QTest::mouseMove(window.windowHandle(), there);
  return there;
}

// A click of the left button at that point of the widget, the event loop running around it.
inline void ClickAt(QWidget& widget, QPoint at) {
  const QPoint there = PointerTo(widget, at);
  QWindow* window = widget.window()->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, there);
  QCoreApplication::processEvents();
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, there);
  QCoreApplication::processEvents();
}

// A double click of the left button there.
inline void DoubleClickAt(QWidget& widget, QPoint at) {
  const QPoint there = PointerTo(widget, at);
  QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, there);
  QCoreApplication::processEvents();
}

// The name of the focused control: the nearest named widget from the focus up.
inline std::string FocusName() {
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (!widget->objectName().isEmpty()) return widget->objectName().toStdString();
  }
  return {};
}

// The window's first control that Tab reaches.
inline QWidget* FirstTabStop(QWidget& window) {
  for (QWidget* widget = window.nextInFocusChain(); widget != &window;
       widget = widget->nextInFocusChain()) {
    if (window.isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr) {
      return widget;
    }
  }
  return nullptr;
}

// Tab pressed from the first control on until the focus comes back to it or leaves the window:
// the names of the controls it reached on the way, the first one included.
inline std::vector<std::string> TabChain(QWidget& first, const QWidget& window) {
  Activate(first);
  first.setFocus(Qt::TabFocusReason);
  std::vector<std::string> names{FocusName()};
  for (int press = 0; press < 100; ++press) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) break;
    QTest::keyClick(focus, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    if (next == nullptr || next == &first || !window.isAncestorOf(next)) break;
    // A control that takes Tab within itself (the date box's fields) is named once.
    if (FocusName() != names.back()) names.push_back(FocusName());
  }
  return names;
}

// The same from the window's first control that Tab reaches.
inline std::vector<std::string> TabChain(QWidget& window) {
  Activate(window);
  QWidget* first = FirstTabStop(window);
  if (first == nullptr) return {};
  return TabChain(*first, window);
}

// The pixels that differ clearly (by more than a fifth of the range in a colour) between two
// pictures of one control.
inline int ClearlyChangedPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int changed = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
      if (d > 51) ++changed;
    }
  }
  return changed;
}

// A focus mark is at least 40 pixels that change clearly (a text box's caret alone is not one).
constexpr int kFocusMarkPixels = 40;

// Whether the control, which has the focus, looks otherwise than once it has lost it. The focus
// stays lost.
inline bool ShowsFocusMark(QWidget& control) {
  if (!control.hasFocus()) return false;
  const QImage focused = control.grab().toImage();
  control.clearFocus();
  return ClearlyChangedPixels(focused, control.grab().toImage()) >= kFocusMarkPixels;
}

// The controls that Tab reaches in the window but that look the same with the focus as without
// it. Each control is reached by the Tab key, as the user reaches it.
inline std::vector<std::string> ControlsWithoutFocusMark(QWidget& window) {
  constexpr int kMark = kFocusMarkPixels;
  std::vector<std::string> unmarked;
  Activate(window);
  QWidget* first = FirstTabStop(window);
  if (first == nullptr) return {"no control takes the focus"};
  first->setFocus(Qt::TabFocusReason);
  QTest::keyClick(first, Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget* control = QApplication::focusWidget();
  for (int press = 0; press < 200 && control != nullptr; ++press) {
    const std::string name = FocusName();
    const QImage focused = control->grab().toImage();
    // A control that takes Tab within itself (the date box's fields) is left as a whole.
    QWidget* next = control;
    for (int within = 0; within < 10 && next == control; ++within) {
      QTest::keyClick(next, Qt::Key_Tab);
      next = QApplication::focusWidget();
    }
    if (ClearlyChangedPixels(focused, control->grab().toImage()) < kMark) unmarked.push_back(name);
    if (next == nullptr || next == first || !window.isAncestorOf(next)) break;
    control = next;
  }
  return unmarked;
}

}  // namespace qkiro::testing
