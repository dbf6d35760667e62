#include "app/common/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <vector>

#include "app/common/covering_panel.h"
#include "app/common/project_form.h"

namespace qkiro {
namespace {

ProjectForm* ProjectWindowOf(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* form = qobject_cast<ProjectForm*>(widget)) return form;
  }
  return nullptr;
}

// The visible, enabled buttons within the scope whose access key is the pressed one, in the
// order Tab visits them.
std::vector<QAbstractButton*> ButtonsFor(QWidget& scope, const QKeySequence& pressed) {
  std::vector<QAbstractButton*> found;
  int guard = 0;
  for (QWidget* w = scope.nextInFocusChain(); w != nullptr && w != &scope && guard < 100000;
       w = w->nextInFocusChain(), ++guard) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (button == nullptr || !scope.isAncestorOf(button)) continue;
    if (!button->isVisible() || !button->isEnabled()) continue;
    if (QKeySequence::mnemonic(button->text()) == pressed) found.push_back(button);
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
    taken_ = false;
    pending_ = nullptr;
    press_ = false;
    if (key.modifiers() != Qt::AltModifier) return false;
    ProjectForm* form = ProjectWindowOf(focus);
    if (form == nullptr) return false;
    const QKeySequence pressed(key.keyCombination());
    QWidget* panel = PanelHoldingKeys(*form);
    const std::vector<QAbstractButton*> buttons = ButtonsFor(panel ? *panel : *form, pressed);
    // A key of the window's own, even one the panel keeps from it, never reaches the menus.
    if (buttons.empty() && (panel == nullptr || ButtonsFor(*form, pressed).empty())) return false;
    taken_ = true;
    if (buttons.size() == 1) {
      pending_ = buttons.front();
      press_ = !key.isAutoRepeat();
    } else if (!buttons.empty()) {
      // The next of the buttons that share the key after the focused one.
      auto at = std::find(buttons.begin(), buttons.end(), focus);
      pending_ = at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1);
    }
    // Taken by the focus widget: the shortcut map leaves it alone and the key press follows.
    key.accept();
    return true;
  }
  if (!taken_) return false;
  taken_ = false;
  QPointer<QAbstractButton> button = pending_;
  pending_ = nullptr;
  if (button == nullptr || !button->isVisible() || !button->isEnabled()) return true;
  button->setFocus(Qt::ShortcutFocusReason);
  if (press_) button->click();
  return true;
}

}  // namespace qkiro
