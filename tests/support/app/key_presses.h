#pragma once
// Keys pressed as a user presses them, on a window that has the keyboard: the Tab chain through
// a window's controls as it reads.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace qkiro::testing {

// The window of the widget made the active one, so that focus and access keys work offscreen.
inline void Activate(QWidget& widget) {
  QWidget* window = widget.window();
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  (void)QTest::qWaitForWindowActive(window);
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

}  // namespace qkiro::testing
