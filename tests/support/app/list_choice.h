#pragma once
// An item of a drop-down list chosen with the mouse, as a user does: a click on the closed list
// opens it, a click on the item chooses it, each through the event loop.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "support/app/key_presses.h"

namespace qkiro::testing {

// The list's window must be the active one. False when the list did not open, or is still
// open after the click on its item.
[[nodiscard]] inline bool ChooseWithTheMouse(QComboBox& list, int item) {
  ClickAt(list, list.rect().center());
  QAbstractItemView& view = *list.view();
  if (!QTest::qWaitFor([&view] { return view.window()->isVisible(); })) return false;
  if (!QTest::qWaitForWindowExposed(view.window())) return false;
  const QPoint at = view.visualRect(list.model()->index(item, 0)).center();
  ClickAt(*view.viewport(), at);
  return QTest::qWaitFor([&view] { return !view.window()->isVisible(); });
}

}  // namespace qkiro::testing
