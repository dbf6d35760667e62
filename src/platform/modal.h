#pragma once
// Modal dialogs and pop-up menus: the two places where the program waits for the user.

#include "platform/keyboard_return.h"

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace qkiro {

class Modal {
 public:
  virtual ~Modal() = default;
  // Runs the dialog until it closes; its result (QDialog::Accepted or QDialog::Rejected).
  int Exec(QDialog& dialog) {
    const KeyboardReturn back;
    return RunDialog(dialog);
  }
  // Pops the menu up at a screen position; the entry chosen, already triggered, or nullptr
  // when the menu was dismissed.
  QAction* PopUp(QMenu& menu, const QPoint& screen_position) {
    const KeyboardReturn back;
    return RunPopUp(menu, screen_position);
  }

 protected:
  virtual int RunDialog(QDialog& dialog) = 0;
  virtual QAction* RunPopUp(QMenu& menu, const QPoint& screen_position) = 0;
};

}  // namespace qkiro
