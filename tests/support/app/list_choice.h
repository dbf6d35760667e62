#pragma once
// An item of a drop-down list chosen with the mouse, as a user does: a click on the closed list
// opens it, a click on the item chooses it, each through the event loop.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyleHints>
#include <QTest>

#include "support/app/key_presses.h"
#include "support/app/patience.h"

namespace qkiro::testing {

// The list's window must be the active one. False when the list did not open, or is still
// open after the click on its item.
[[nodiscard]] inline bool ChooseWithTheMouse(QComboBox& list, int item) {
  // Qt takes the release of the click that opened the list for a choice of the item under the
  // pointer when it is handled a double click's time after the press, as it may be on a busy
  // machine. The test's click is a quick one however slowly the machine handles it: that time is
  // out of its reach while the list opens, and the click comes that long after the test's last
  // one, so it makes no double click. The click on the item, away from the first, is taken at
  // once whatever the time.
  QStyleHints& hints = *QGuiApplication::styleHints();
  const int doubleClick = hints.mouseDoubleClickInterval();
  hints.setMouseDoubleClickInterval(kPatienceMs);
  QTest::lastMouseTimestamp += kPatienceMs;
  ClickAt(list, list.rect().center());
  hints.setMouseDoubleClickInterval(doubleClick);
  QAbstractItemView& view = *list.view();
  if (!WaitUntil([&view] { return view.window()->isVisible(); })) return false;
  if (!WaitUntilExposed(*view.window())) return false;
  const QPoint at = view.visualRect(list.model()->index(item, 0)).center();
  ClickAt(*view.viewport(), at);
  return WaitUntil([&view] { return !view.window()->isVisible(); });
}

}  // namespace qkiro::testing
