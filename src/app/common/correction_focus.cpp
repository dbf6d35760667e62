/*
 * Moves the user's place to a box that can take the keyboard, then returns the window to it.
 */
#include "app/common/correction_focus.h"

#include <QLineEdit>
#include <QWidget>

#include "platform/user_place.h"

namespace qkiro {

void FocusForCorrection(QWidget* box) {
  if (box == nullptr || !box->isVisibleTo(box->window()) || !box->isEnabled()) return;
  MoveUserPlace(*box, qobject_cast<QLineEdit*>(box) != nullptr);
  ReturnToUserPlace(box->window());
}

}  // namespace qkiro
