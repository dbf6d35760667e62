#include "platform/user_place.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace qkiro {
namespace {

// A control the user had in a window, whether they are in it still, and a box's caret and
// selection as the keyboard left it.
struct Visit {
  QPointer<QWidget> control;
  bool in = false;
  std::optional<BoxPlace> held;
  QString heldText;
};

// The controls the user had in one window or project window, the latest last.
struct Trail {
  QPointer<QWidget> scope;
  std::vector<Visit> visits;
};

// How many ProgramMovesKeyboard are held.
int& ProgramMoves() {
  static int moves = 0;
  return moves;
}

// Enough to step back over a panel or two that took the keyboard for a while.
constexpr std::size_t kVisitsKept = 16;

std::vector<Trail>& Trails() {
  static std::vector<Trail> trails;
  return trails;
}

// What runs as the user leaves a control.
struct Leaving {
  QPointer<QWidget> control;
  std::function<void()> left;
};

std::vector<Leaving>& Leavings() {
  static std::vector<Leaving> leavings;
  return leavings;
}

Trail* TrailOf(const QWidget& scope) {
  for (Trail& trail : Trails()) {
    if (trail.scope == &scope) return &trail;
  }
  return nullptr;
}

Trail& MakeTrail(QWidget& scope) {
  std::vector<Trail>& trails = Trails();
  std::erase_if(trails, [](const Trail& trail) { return trail.scope == nullptr; });
  if (Trail* trail = TrailOf(scope)) return *trail;
  trails.push_back(Trail{&scope, {}});
  return trails.back();
}

Visit* VisitOf(const QWidget& control) {
  Trail* trail = TrailOf(PlaceScope(const_cast<QWidget&>(control)));
  if (trail == nullptr) return nullptr;
  for (Visit& visit : trail->visits) {
    if (visit.control == &control) return &visit;
  }
  return nullptr;
}

// The control is the latest of its window's trail; a visit it had before is kept with it.
Visit& Record(QWidget& control) {
  Trail& trail = MakeTrail(PlaceScope(control));
  std::vector<Visit>& visits = trail.visits;
  Visit visit{&control, false, std::nullopt, QString()};
  const auto was = std::find_if(visits.begin(), visits.end(),
                                [&](const Visit& v) { return v.control == &control; });
  if (was != visits.end()) {
    visit = *was;
    visits.erase(was);
  }
  std::erase_if(visits, [](const Visit& v) { return v.control == nullptr; });
  if (visits.size() >= kVisitsKept) visits.erase(visits.begin());
  visits.push_back(visit);
  return visits.back();
}

// On show within its window or project window, whether or not that shows now, and able to take
// keys.
bool Usable(const QWidget& control, const QWidget& scope) {
  return (&control == &scope || scope.isAncestorOf(&control)) && control.isVisibleTo(&scope) &&
         control.isEnabled();
}

// The latest control of the window's trail the user can be given back.
QWidget* PlaceIn(QWidget& scope) {
  const Trail* trail = TrailOf(scope);
  if (trail == nullptr) return nullptr;
  for (auto visit = trail->visits.rbegin(); visit != trail->visits.rend(); ++visit) {
    if (visit->control != nullptr && Usable(*visit->control, scope)) return visit->control;
  }
  return nullptr;
}

// The caret and selection the control's text held, put back while its text is the same.
void PutHeldPlace(QWidget& control) {
  const Visit* visit = VisitOf(control);
  QLineEdit* text = TypedText(control);
  if (visit != nullptr && visit->held && text != nullptr && text->text() == visit->heldText) {
    PutPlace(*text, *visit->held);
  }
}

// The user leaves the control: it holds no caret for them any more, and what waits for their
// leaving runs.
void Leave(QWidget& control) {
  if (Visit* visit = VisitOf(control)) {
    visit->in = false;
    visit->held.reset();
  }
  std::erase_if(Leavings(), [](const Leaving& l) { return l.control == nullptr; });
  std::vector<std::function<void()>> waiting;
  for (const Leaving& leaving : Leavings()) {
    if (leaving.control == &control) waiting.push_back(leaving.left);
  }
  for (const std::function<void()>& left : waiting) left();
}

// A control the user goes on to, which takes keys: not a window or a project window's frame,
// nor the work area, a page that only scrolls, a menu bar or a pop-up.
bool TakesKeys(const QWidget& control) {
  return !control.isWindow() && qobject_cast<const QMdiSubWindow*>(&control) == nullptr &&
         qobject_cast<const QMdiArea*>(&control) == nullptr &&
         qobject_cast<const QScrollArea*>(&control) == nullptr &&
         qobject_cast<const QMenuBar*>(&control) == nullptr &&
         !control.window()->windowFlags().testFlag(Qt::Popup);
}

// The project window in front of the area: the active one, else the top one on show (also
// while the main window itself is not, as it starts).
QMdiSubWindow* FrontWindow(const QMdiArea& area) {
  QMdiSubWindow* active = area.activeSubWindow();
  if (active != nullptr && !active->isHidden()) return active;
  QMdiSubWindow* front = nullptr;
  for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::StackingOrder)) {
    if (!frame->isHidden()) front = frame;
  }
  return front;
}

// Follows the keyboard through every window of the application.
class PlaceFollower final : public QObject {
 public:
  PlaceFollower() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &PlaceFollower::FocusMoved);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusOut:
        if (auto* control = qobject_cast<QWidget*>(watched)) {
          // Asked before the line edit drops its selection as the keyboard goes.
          QLineEdit* text = TypedText(*control);
          Visit* visit = VisitOf(*control);
          if (text != nullptr && visit != nullptr) {
            visit->held = PlaceOf(*text);
            visit->heldText = text->text();
          }
        }
        break;
      case QEvent::FocusIn:
        reason_ = static_cast<QFocusEvent*>(event)->reason();
        break;
      case QEvent::Hide:
        if (qobject_cast<QMenu*>(watched) != nullptr) MenuClosed();
        break;
      case QEvent::Show:
        if (auto* frame = qobject_cast<QMdiSubWindow*>(watched)) FrameShown(*frame);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void FocusMoved(QWidget* old, QWidget* now) {
    // The control the keyboard came from, also where it went by none on the way: a control
    // disabled under it drops the keyboard before a panel over it takes it.
    QWidget* const from = old != nullptr ? old : lastFocus_.data();
    if (now != nullptr) lastFocus_ = now;
    // However the keyboard came back, the box has its caret and selection back: after its own
    // focus handling, which selects a date box's first section or a whole text.
    if (now != nullptr) PutHeldPlace(*now);
    if (ProgramMoves() > 0) return;
    if (now == nullptr || !TakesKeys(*now)) return;
    // A window being hidden passes the keyboard on to its hidden controls: no place of the user's.
    if (!now->isVisible() || !now->isVisibleTo(now->window())) return;
    QWidget& scope = PlaceScope(*now);
    // A project window's frame, clicked, hands the keyboard on to a control of its own choosing:
    // no place of the user's, who gets the one they had there. Tab on the frame goes on to the
    // next control, as the user asked.
    if (old == &scope && reason_ != Qt::TabFocusReason && reason_ != Qt::BacktabFocusReason) {
      if (QWidget* place = PlaceIn(scope); place != nullptr) {
        if (place != now) {
          const ProgramMovesKeyboard back;
          place->setFocus(Qt::OtherFocusReason);
        }
        return;
      }
    }
    Record(*now).in = true;
    // The user went on to another control of the window: every other control they were in there
    // is left, one that hid meanwhile too. The one the keyboard came from, hidden or disabled
    // under the user as it went on, was not left by them.
    const bool fromStays =
        from != nullptr && (!from->isVisibleTo(from->window()) || !from->isEnabled());
    std::vector<QPointer<QWidget>> left;
    if (const Trail* trail = TrailOf(scope)) {
      for (const Visit& visit : trail->visits) {
        if (visit.in && visit.control != nullptr && visit.control != now &&
            !(visit.control == from && fromStays)) {
          left.push_back(visit.control);
        }
      }
    }
    for (const QPointer<QWidget>& control : left) {
      if (control != nullptr) Leave(*control);
    }
  }

  // A project window maximised, restored or minimised is hidden and shown again on the way (by
  // its buttons, its title bar, its menu or the menu bar's buttons alike), and the hiding passes
  // the keyboard on to its next control, or to the frame itself while minimised: the user went
  // nowhere, and has their control back as the window shows.
  static void FrameShown(QMdiSubWindow& frame) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (focus != &frame && !frame.isAncestorOf(focus))) return;
    QWidget* place = PlaceIn(frame);
    if (place == nullptr || place == focus) return;
    const ProgramMovesKeyboard back;
    place->setFocus(Qt::OtherFocusReason);
  }

  // A menu of the menu bar closed without a choice leaves the menu bar holding the keys, showing
  // nothing: once the menu's own closing is done, the keys go back where the user was.
  void MenuClosed() {
    QMetaObject::invokeMethod(
        this,
        [] {
          QWidget* focus = QApplication::focusWidget();
          if (QApplication::activePopupWidget() != nullptr || focus == nullptr) return;
          if (qobject_cast<QMenuBar*>(focus) != nullptr) ReturnToUserPlace(focus->window());
        },
        Qt::QueuedConnection);
  }

  // Why the keyboard came to the control that has it now.
  Qt::FocusReason reason_ = Qt::OtherFocusReason;
  // The last control that had the keyboard.
  QPointer<QWidget> lastFocus_;
};

}  // namespace

BoxPlace PlaceOf(const QLineEdit& box) {
  const int caret = box.cursorPosition();
  if (!box.hasSelectedText()) return {caret, caret};
  const int start = box.selectionStart();
  return {caret == start ? box.selectionEnd() : start, caret};
}

void PutPlace(QLineEdit& box, const BoxPlace& place) {
  if (place.anchor == place.caret) {
    box.setCursorPosition(place.caret);
  } else {
    box.setSelection(place.anchor, place.caret - place.anchor);
  }
}

QLineEdit* TypedText(QWidget& control) {
  if (auto* box = qobject_cast<QLineEdit*>(&control)) return box;
  if (qobject_cast<QAbstractSpinBox*>(&control) != nullptr) {
    return control.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  }
  return nullptr;
}

void FollowUserPlace() {
  static QPointer<PlaceFollower> follower;
  if (follower == nullptr) follower = new PlaceFollower();
}

QWidget& PlaceScope(QWidget& control) {
  for (QWidget* w = &control; w != nullptr; w = w->parentWidget()) {
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w) != nullptr) return *w;
  }
  return control;
}

std::optional<BoxPlace> HeldPlace(const QLineEdit& box) {
  if (box.hasFocus()) return std::nullopt;
  const Visit* visit = VisitOf(box);
  if (visit == nullptr || !visit->held || box.text() != visit->heldText) return std::nullopt;
  return visit->held;
}

void MoveUserPlace(QWidget& control, bool selectAll) {
  Visit& visit = Record(control);
  visit.in = true;
  QLineEdit* box = TypedText(control);
  if (box == nullptr) return;
  if (selectAll) {
    visit.held = BoxPlace{0, static_cast<int>(box->text().size())};
    visit.heldText = box->text();
  } else {
    visit.held.reset();
  }
}

bool UserIsIn(const QWidget& control) {
  if (control.hasFocus()) return true;
  const Visit* visit = VisitOf(control);
  return visit != nullptr && visit->in;
}

void WhenUserLeaves(QWidget& control, std::function<void()> left) {
  Leavings().push_back(Leaving{&control, std::move(left)});
}

void ForgetUserPlace(const QWidget& scope) {
  if (Trail* trail = TrailOf(scope)) trail->visits.clear();
}

bool HoldsKeyboard(const QWidget& scope) {
  const QWidget* focus = scope.window()->focusWidget();
  return focus == nullptr || focus == &scope || scope.isAncestorOf(focus) ||
         !focus->isVisibleTo(focus->window());
}

bool HasUserPlace(QWidget& scope) { return PlaceIn(scope) != nullptr; }

ProgramMovesKeyboard::ProgramMovesKeyboard() { ++ProgramMoves(); }

ProgramMovesKeyboard::~ProgramMovesKeyboard() { --ProgramMoves(); }

void ReturnToUserPlace(QWidget* window) {
  if (window == nullptr) window = QApplication::activeWindow();
  if (window == nullptr) return;
  window = window->window();
  // In the main window, the project window in front; with none on show, the window itself.
  auto* area = qobject_cast<QMdiArea*>(window);
  if (area == nullptr) area = window->findChild<QMdiArea*>();
  QMdiSubWindow* front = area != nullptr ? FrontWindow(*area) : nullptr;
  QWidget* scope = area == nullptr ? window : front;
  // Asked before the area's activation puts the keyboard where it likes.
  QPointer<QWidget> control = scope != nullptr ? PlaceIn(*scope) : nullptr;
  if (front != nullptr && area->activeSubWindow() != front) {
    const ProgramMovesKeyboard activating;
    area->setActiveSubWindow(front);
  }
  if (scope == nullptr) {
    control = window;
  } else if (control == nullptr) {
    // Nothing of the user's there: a control on show keeps the keys, else the window holds them.
    QWidget* focus = window->focusWidget();
    const bool onScreen = focus != nullptr && focus->isVisibleTo(window) && focus->isEnabled() &&
                          (focus == scope || scope->isAncestorOf(focus));
    control = onScreen ? focus : scope;
  }
  control->setFocus(Qt::OtherFocusReason);
  if (control != nullptr && control->hasFocus()) PutHeldPlace(*control);
  // Also where the window system has not yet told the window it lost the keyboard; never from
  // under a dialog that waits for the user.
  const QWidget* modal = QApplication::activeModalWidget();
  if (window->isVisible() && (modal == nullptr || modal == window)) window->activateWindow();
}

}  // namespace qkiro
