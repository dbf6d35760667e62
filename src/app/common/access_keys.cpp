#include "app/common/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/common/project_form.h"

namespace qkiro {
namespace {

ProjectForm* ProjectWindowOf(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* form = qobject_cast<ProjectForm*>(widget)) return form;
  }
  return nullptr;
}

// The one visible, enabled button of the window whose access key is the pressed key.
QAbstractButton* ButtonFor(const ProjectForm& form, const QKeyEvent& key) {
  if (key.modifiers() != Qt::AltModifier || key.isAutoRepeat()) return nullptr;
  const QKeySequence pressed(key.keyCombination());
  QAbstractButton* found = nullptr;
  for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    if (QKeySequence::mnemonic(button->text()) != pressed) continue;
    if (found != nullptr) return nullptr;
    found = button;
  }
  return found;
}

}  // namespace

bool ProjectWindowAccessKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  QWidget* focus = QApplication::focusWidget();
  if (watched != focus) return false;
  auto& key = *static_cast<QKeyEvent*>(event);
  if (type == QEvent::ShortcutOverride) {
    pending_ = nullptr;
    const ProjectForm* form = ProjectWindowOf(focus);
    if (form == nullptr) return false;
    pending_ = ButtonFor(*form, key);
    if (pending_ == nullptr) return false;
    // Taken by the focus widget: the shortcut map leaves it alone and the key press follows.
    key.accept();
    return true;
  }
  if (pending_ == nullptr) return false;
  QPointer<QAbstractButton> button = pending_;
  pending_ = nullptr;
  const ProjectForm* form = ProjectWindowOf(focus);
  if (form == nullptr || ButtonFor(*form, key) != button) return false;
  button->setFocus(Qt::ShortcutFocusReason);
  button->click();
  return true;
}

}  // namespace qkiro
