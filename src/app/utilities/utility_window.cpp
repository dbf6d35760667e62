/*
 * Overrides done(), which accept() and reject() both pass through, to run the restore callback
 * once, after QDialog has closed the window.
 */
#include "app/utilities/utility_window.h"

#include <utility>

namespace qkiro {

UtilityWindow::UtilityWindow(QWidget* parent, std::function<void()> restoreProjectForm)
    : QDialog(parent), restoreProjectForm_(std::move(restoreProjectForm)) {}

void UtilityWindow::done(int result) {
  QDialog::done(result);
  if (closed_) return;
  closed_ = true;
  if (restoreProjectForm_) restoreProjectForm_();
}

}  // namespace qkiro
