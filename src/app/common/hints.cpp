#include "app/common/hints.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/pointer.h"

namespace qkiro {
namespace {

// Runs an action on one kind of event of the control it is a child of.
class EventHook : public QObject {
 public:
  EventHook(QWidget& control, QEvent::Type type, std::function<void()> action)
      : QObject(&control), type_(type), action_(std::move(action)) {
    control.installEventFilter(this);
    if (type == QEvent::MouseMove) control.setMouseTracking(true);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != type_) return false;
    if (type_ == QEvent::MouseButtonRelease) {
      const auto* release = static_cast<QMouseEvent*>(event);
      const auto* control = static_cast<QWidget*>(parent());
      if (release->button() != Qt::LeftButton ||
          !control->rect().contains(release->position().toPoint())) {
        return false;
      }
      action_();
      return true;
    }
    action_();
    // A move without a button ends here, so that the window behind the control does not take it
    // as a move over its background; a move with a button pressed still reaches the control.
    if (type_ == QEvent::MouseMove) {
      return static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    }
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> action_;
};

}  // namespace

void HintOnFocus(QWidget& control, HintSink& hints, const QWidget* tipSource) {
  QPointer<const QWidget> source(tipSource != nullptr ? tipSource : &control);
  new EventHook(control, QEvent::FocusIn, [&hints, source] {
    hints.SetHint(source != nullptr ? source->toolTip() : QString());
  });
}

void HintOnPointer(QWidget& control, HintSink& hints) {
  new EventHook(control, QEvent::MouseMove,
                [&hints, &control] { hints.SetHint(control.toolTip()); });
}

void HintOnBackground(QWidget& window, HintSink& hints, const QString& text) {
  new EventHook(window, QEvent::MouseMove, [&hints, text] { hints.SetHint(text); });
}

void DefaultPointerOnMove(QWidget& control, Pointer& pointer) {
  new EventHook(control, QEvent::MouseMove, [&pointer] { pointer.Set(PointerShape::Default); });
}

void OnPointerMove(QWidget& control, std::function<void()> action) {
  new EventHook(control, QEvent::MouseMove, std::move(action));
}

void OnClick(QWidget& control, std::function<void()> action) {
  new EventHook(control, QEvent::MouseButtonRelease, std::move(action));
}

}  // namespace qkiro
