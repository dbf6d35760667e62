#include "platform/user_place.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace qkiro {
namespace {

// A control the user had in a window, and a box's caret and selection as the keyboard left it.
struct Visit {
  QPointer<QWidget> control;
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

Visit* VisitOf(QWidget& control) {
  Trail* trail = TrailOf(PlaceScope(control));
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
  Visit visit{&control, std::nullopt, QString()};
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

// The caret and selection the box held, put back while its text is the same.
void PutHeldPlace(QLineEdit& box) {
  const Visit* visit = VisitOf(box);
  if (visit != nullptr && visit->held && box.text() == visit->heldText) PutPlace(box, *visit->held);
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
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
          // Asked before the line edit drops its selection as the keyboard goes.
          if (Visit* visit = VisitOf(*box)) {
            visit->held = PlaceOf(*box);
            visit->heldText = box->text();
          }
        }
        break;
      case QEvent::FocusIn:
        if (auto* box = qobject_cast<QLineEdit*>(watched)) PutHeldPlace(*box);
        break;
      case QEvent::Hide:
        if (qobject_cast<QMenu*>(watched) != nullptr) MenuClosed();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void FocusMoved(QWidget* old, QWidget* now) {
    if (ProgramMoves() > 0) return;
    if (now == nullptr || now->isWindow() || qobject_cast<QMenuBar*>(now) != nullptr) return;
    if (now->window()->windowFlags().testFlag(Qt::Popup)) return;
    // A window being hidden passes the keyboard on to its hidden controls: no place of the user's.
    if (!now->isVisible() || !now->isVisibleTo(now->window())) return;
    Record(*now);
    // The user went on from the box to another control of its window: it is left, and shows its
    // caret no more. A control hidden or disabled under the user was not left by them.
    if (old != nullptr && old != now && &PlaceScope(*old) == &PlaceScope(*now) &&
        old->isVisibleTo(old->window()) && old->isEnabled()) {
      if (Visit* visit = VisitOf(*old)) visit->held.reset();
    }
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
};

}  // namespace

BoxPlace PlaceOf(const QLineEdit& box) {
  return {box.cursorPosition(), box.selectionStart(), static_cast<int>(box.selectedText().size())};
}

void PutPlace(QLineEdit& box, const BoxPlace& place) {
  if (place.selectionStart >= 0 && place.selectionLength > 0) {
    // The caret stands at the end of the selection the user made it from.
    if (place.caret == place.selectionStart) {
      box.setSelection(place.selectionStart + place.selectionLength, -place.selectionLength);
    } else {
      box.setSelection(place.selectionStart, place.selectionLength);
    }
  } else {
    box.setCursorPosition(place.caret);
  }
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
  const Visit* visit = VisitOf(const_cast<QLineEdit&>(box));
  if (visit == nullptr || !visit->held || box.text() != visit->heldText) return std::nullopt;
  return visit->held;
}

void MoveUserPlace(QWidget& control, bool selectAll) {
  Visit& visit = Record(control);
  auto* box = qobject_cast<QLineEdit*>(&control);
  if (box == nullptr) return;
  if (selectAll) {
    const auto length = static_cast<int>(box->text().size());
    visit.held = BoxPlace{length, 0, length};
    visit.heldText = box->text();
  } else {
    visit.held.reset();
  }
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
  if (auto* box = qobject_cast<QLineEdit*>(control.data()); box != nullptr && box->hasFocus()) {
    PutHeldPlace(*box);
  }
  // Also where the window system has not yet told the window it lost the keyboard; never from
  // under a dialog that waits for the user.
  const QWidget* modal = QApplication::activeModalWidget();
  if (window->isVisible() && (modal == nullptr || modal == window)) window->activateWindow();
}

}  // namespace qkiro
