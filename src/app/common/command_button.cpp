/*
 * Makes push buttons that Enter clicks while they have the focus, through an event filter that
 * each button owns as its child.
 */
#include "app/common/command_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace qkiro {
namespace {

// Lives as a child of its button and watches only that button's keys.
class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QAbstractButton& button) : QObject(&button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &button_ || event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries its own modifier, which is masked out here; with Ctrl, Alt or
    // Shift the key passes on.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (!key.isAutoRepeat() && button_.isEnabled()) button_.click();
    // Repeats of a held key are consumed without a click, so one press acts once.
    return true;
  }

 private:
  QAbstractButton& button_;
};

}  // namespace

void PressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterPresses(button)); }

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  PressOnEnter(*button);
  return button;
}

}  // namespace qkiro
