#pragma once
// How long an app test waits for what the program brings about: the one limit of every such
// wait. A wait ends as soon as its condition holds, so the limit judges nothing; it only has to
// outlast the slowest build (the sanitizers', Debug) on the busiest machine.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <utility>

namespace qkiro::testing {

inline constexpr int kPatienceMs = 60'000;

// Runs the event loop until the condition holds: false if it still does not after the patience.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition&& condition) {
  return QTest::qWaitFor(std::forward<Condition>(condition), kPatienceMs);
}

// Until the window is the active one, as the window system says, and the one the program's keys
// and shortcuts go to. A window shown over the active one counts as active to the window system at
// once (its owner is), before the keyboard has come to it.
[[nodiscard]] inline bool WaitUntilActive(QWidget& window) {
  return QTest::qWaitForWindowActive(&window, kPatienceMs) &&
         WaitUntil([&window] { return QApplication::activeWindow() == window.window(); });
}

// Until the window is on the screen, as the window system says.
[[nodiscard]] inline bool WaitUntilExposed(QWidget& window) {
  return QTest::qWaitForWindowExposed(&window, kPatienceMs);
}

}  // namespace qkiro::testing
