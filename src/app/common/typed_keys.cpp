#include "app/common/typed_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace qkiro {
namespace {

class KeyFilter : public QObject {
 public:
  KeyFilter(QLineEdit& box, BoxTakes takes) : QObject(&box), takes_(takes) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    const std::optional<int> character = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (!character) return false;
    return !takes_(*character);
  }

 private:
  BoxTakes takes_;
};

}  // namespace

std::optional<int> TypedCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  const bool control = (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    return event.key() - Qt::Key_A + 1;
  }
  if (text.isEmpty()) return std::nullopt;
  return static_cast<int>(text.at(0).unicode());
}

void FilterTypedKeys(QLineEdit& box, BoxTakes takes) { new KeyFilter(box, takes); }

}  // namespace qkiro
