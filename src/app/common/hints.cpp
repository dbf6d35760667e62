#include "app/common/hints.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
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

constexpr const char* kTipSource = "hintTipSource";

// The widget whose tool tip is the hint of the control it is a child of.
class TipSource final : public QObject {
 public:
  TipSource(QWidget& control, const QWidget& source) : QObject(&control), source_(&source) {
    setObjectName(kTipSource);
  }
  [[nodiscard]] QString Tip() const { return source_ != nullptr ? source_->toolTip() : QString(); }

 private:
  QPointer<const QWidget> source_;
};

// The hint of the control with the keyboard: its tip source's, or the first tool tip from the
// control up through the widgets it is a part of (the box of an editable list, a view's area).
QString FocusHint(const QWidget& control) {
  if (const auto* source = control.findChild<TipSource*>(kTipSource, Qt::FindDirectChildrenOnly)) {
    return source->Tip();
  }
  for (const QWidget* part = &control; part != nullptr; part = part->parentWidget()) {
    if (!part->toolTip().isEmpty()) return part->toolTip();
    const QWidget* whole = part->parentWidget();
    const bool within = whole != nullptr &&
                        (whole->focusProxy() == part || qobject_cast<const QComboBox*>(whole) ||
                         qobject_cast<const QAbstractSpinBox*>(whole) ||
                         qobject_cast<const QAbstractScrollArea*>(whole));
    if (!within) break;
  }
  return {};
}

// Watches every focus the application gives: one in the window writes the hint.
class FocusHints final : public QObject {
 public:
  FocusHints(QWidget& window, HintSink& hints, const QWidget* background)
      : QObject(&window), window_(window), hints_(hints), background_(background) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    const auto* control = static_cast<QWidget*>(watched);
    if (control == background_) return false;
    if (control->window() != &window_) {
      // A window of its own (a question, the analyses, a tool) writes no hints: the status bar
      // names no control left behind it. A menu or a list that drops down is no such window.
      if (!control->window()->windowFlags().testFlag(Qt::Popup)) hints_.SetHint(QString());
      return false;
    }
    // A window being hidden passes the focus on to its hidden controls: no control in use.
    if (!control->isVisible() && QApplication::focusWidget() == control) return false;
    hints_.SetHint(FocusHint(*control));
    return false;
  }

 private:
  QWidget& window_;
  HintSink& hints_;
  QPointer<const QWidget> background_;
};

}  // namespace

void HintsFollowFocus(QWidget& window, HintSink& hints, const QWidget* background) {
  new FocusHints(window, hints, background);
}

void HintFrom(QWidget& control, const QWidget& tipSource) { new TipSource(control, tipSource); }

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
