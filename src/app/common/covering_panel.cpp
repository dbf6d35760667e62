#include "app/common/covering_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "platform/user_place.h"

namespace qkiro {
namespace {

// The mark of a panel that holds the keys while it shows.
constexpr const char* kHoldsKeys = "holdsKeysWhileShown";

bool Inside(const QWidget& panel, const QWidget* widget) {
  return widget != nullptr && (widget == &panel || panel.isAncestorOf(widget));
}

// The window or sub-window the panel lies in: where its keys come from.
QWidget& KeyScope(QWidget& panel) {
  QWidget* w = &panel;
  while (!w->isWindow() && w->windowType() != Qt::SubWindow && w->parentWidget() != nullptr) {
    w = w->parentWidget();
  }
  return *w;
}

// The panel's controls that Tab stops at, in the order of its window's focus chain.
std::vector<QWidget*> TabStops(QWidget& panel) {
  std::vector<QWidget*> stops;
  // The chain runs round the whole window; the guard only ends a broken one.
  int guard = 0;
  for (QWidget* w = panel.nextInFocusChain(); w != nullptr && w != &panel && guard < 100000;
       w = w->nextInFocusChain(), ++guard) {
    if (!panel.isAncestorOf(w) || !w->isVisible() || !w->isEnabled()) continue;
    if (w->focusProxy() != nullptr || (w->focusPolicy() & Qt::TabFocus) == 0) continue;
    stops.push_back(w);
  }
  return stops;
}

// A button that the arrows would step away from, to the next control of the window.
bool SteppedByArrows(const QWidget& widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  return button != nullptr && !button->autoExclusive();
}

// Lives as a child of its panel and watches the panel's showing and hiding; while a panel that
// holds the keys shows, also the key presses of the application.
class CoverWatch : public QObject {
 public:
  CoverWatch(QWidget& panel, QAbstractButton* escape)
      : QObject(&panel), panel_(panel), escape_(escape), holds_(escape != nullptr) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &panel_ && type == QEvent::Show) {
      // Asked before the cover disables a focused control and the focus moves on.
      QWidget* focus = QApplication::focusWidget();
      // A panel that holds the keys takes them too where nothing had the focus; the others,
      // shown by a fill as well, never take it from another window.
      const bool focusHere = focus != nullptr ? KeyScope(panel_).isAncestorOf(focus)
                                              : Holds() && panel_.isActiveWindow();
      Cover();
      if (focusHere) TakeFocus();
      if (Holds()) {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
      }
      return false;
    }
    if (watched == &panel_ && type == QEvent::Hide) {
      Uncover();
      if (Holds()) qApp->removeEventFilter(this);
      GiveFocusBack();
      return false;
    }
    if (type == QEvent::KeyPress && Holds()) {
      return KeyPress(watched, *static_cast<QKeyEvent*>(event));
    }
    return false;
  }

 private:
  [[nodiscard]] bool Holds() const { return holds_; }

  void Cover() {
    Uncover();
    QWidget* parent = panel_.parentWidget();
    if (parent == nullptr) return;
    // A pixel of slack for the rounding of twips.
    CoverUnder(*parent, panel_.geometry().adjusted(-1, -1, 1, 1));
  }

  // The controls of the parent wholly inside the area (in the parent's coordinates), and within
  // a control that lies partly inside, its own controls so.
  void CoverUnder(QWidget& parent, const QRect& area) {
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == &panel_ || control->isWindow() || control->isHidden()) continue;
      if (!control->isEnabledTo(&parent)) continue;
      const QRect place = control->geometry();
      if (area.contains(place)) {
        control->setEnabled(false);
        covered_.emplace_back(control);
      } else if (area.intersects(place)) {
        CoverUnder(*control, area.translated(-place.topLeft()));
      }
    }
  }

  void Uncover() {
    for (const QPointer<QWidget>& control : covered_) {
      if (control != nullptr) control->setEnabled(true);
    }
    covered_.clear();
  }

  // The focus, in the panel's window, to the panel's first control.
  void TakeFocus() {
    const std::vector<QWidget*> stops = TabStops(panel_);
    QWidget* first = stops.empty() ? &panel_ : stops.front();
    first->setFocus(Qt::OtherFocusReason);
  }

  // Called before the hidden panel's focus would move on down the chain. The window's own
  // focus counts, also while a question over it has the keyboard (the panel's button asked it):
  // the window gives it back as it is active again.
  void GiveFocusBack() {
    if (Inside(panel_, panel_.window()->focusWidget())) ReturnToUserPlace(panel_.window());
  }

  bool KeyPress(QObject* watched, const QKeyEvent& key) {
    QWidget* focus = QApplication::focusWidget();
    // Once, as the focused control gets the key; not while another panel covers this one.
    if (watched != focus || !Inside(panel_, focus)) return false;
    if (!panel_.isVisible() || !panel_.isEnabled()) return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (key.key()) {
      case Qt::Key_Tab:
        if (!plain && modifiers != Qt::ShiftModifier) return false;
        Step(*focus, plain ? 1 : -1);
        return true;
      case Qt::Key_Backtab:
        if (!plain && modifiers != Qt::ShiftModifier) return false;
        Step(*focus, -1);
        return true;
      case Qt::Key_Escape:
        if (!plain) return false;
        if (!key.isAutoRepeat() && escape_ != nullptr && escape_->isVisible() &&
            escape_->isEnabled())
          escape_->click();
        return true;
      case Qt::Key_Left:
      case Qt::Key_Up:
      case Qt::Key_Right:
      case Qt::Key_Down:
        if (!plain || !SteppedByArrows(*focus)) return false;
        Step(*focus, key.key() == Qt::Key_Left || key.key() == Qt::Key_Up ? -1 : 1);
        return true;
      default:
        return false;
    }
  }

  // The focus one stop on or back round the panel's own controls.
  void Step(QWidget& focus, int direction) {
    const std::vector<QWidget*> stops = TabStops(panel_);
    if (stops.empty()) {
      panel_.setFocus(Qt::OtherFocusReason);
      return;
    }
    const auto count = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
      if (stops[static_cast<std::size_t>(i)] == &focus) at = i;
    }
    const int next = at < 0 ? (direction > 0 ? 0 : count - 1) : (at + direction + count) % count;
    stops[static_cast<std::size_t>(next)]->setFocus(direction > 0 ? Qt::TabFocusReason
                                                                  : Qt::BacktabFocusReason);
  }

  QWidget& panel_;
  QPointer<QAbstractButton> escape_;
  const bool holds_;
  std::vector<QPointer<QWidget>> covered_;
};

}  // namespace

void KeepCoveredFromKeys(QWidget& panel) {
  panel.installEventFilter(new CoverWatch(panel, nullptr));
}

void HoldKeysWhileShown(QWidget& panel, QAbstractButton& escape) {
  panel.setProperty(kHoldsKeys, true);
  panel.installEventFilter(new CoverWatch(panel, &escape));
}

QWidget* PanelHoldingKeys(const QWidget& window) {
  for (QWidget* panel : window.findChildren<QWidget*>()) {
    if (panel->property(kHoldsKeys).toBool() && panel->isVisible() && panel->isEnabled()) {
      return panel;
    }
  }
  return nullptr;
}

}  // namespace qkiro
