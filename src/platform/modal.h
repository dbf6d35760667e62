#pragma once
// Modal dialogs and pop-up menus: the two places where the program waits for the user.

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace qkiro {

class Modal {
 public:
  virtual ~Modal() = default;
  // Runs the dialog until it closes; its result (QDialog::Accepted or QDialog::Rejected).
  virtual int Exec(QDialog& dialog) = 0;
  // Pops the menu up at a screen position; the entry chosen, already triggered, or nullptr
  // when the menu was dismissed.
  virtual QAction* PopUp(QMenu& menu, const QPoint& screen_position) = 0;
};

}  // namespace qkiro
