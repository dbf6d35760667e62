#include "app/common/typed_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/entry/key_filters.h"

namespace qkiro {
namespace {

class KeyFilter : public QObject {
 public:
  KeyFilter(QLineEdit& box, BoxFilter filter) : QObject(&box), filter_(filter) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    const std::optional<int> character = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (!character) return false;
    const bool takes = filter_ == BoxFilter::Numeric ? NumericBoxTakes(*character)
                                                     : SupplyDemandBoxTakes(*character);
    return !takes;
  }

 private:
  BoxFilter filter_;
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

void FilterTypedKeys(QLineEdit& box, BoxFilter filter) { new KeyFilter(box, filter); }

}  // namespace qkiro
