#include "app/common/correction_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qkiro {
namespace {

constexpr int kActivationWaitMs = 2000;

void Focus(QWidget& box) {
  if (!box.isVisibleTo(box.window()) || !box.isEnabled()) return;
  box.activateWindow();
  box.setFocus(Qt::OtherFocusReason);
  if (auto* text = qobject_cast<QLineEdit*>(&box)) text->selectAll();
}

// Focuses the box when its window is next activated, once, for a short while.
class OnActivation : public QObject {
 public:
  explicit OnActivation(QWidget& box) : QObject(&box), box_(box), window_(box.window()) {
    window_->installEventFilter(this);
    QTimer::singleShot(kActivationWaitMs, this, [this] { deleteLater(); });
  }
  ~OnActivation() override {
    if (window_) window_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
      Focus(box_);
      window_->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& box_;
  QPointer<QWidget> window_;
};

}  // namespace

void FocusForCorrection(QWidget* box) {
  if (box == nullptr) return;
  Focus(*box);
  if (!box->window()->isActiveWindow()) new OnActivation(*box);
  QTimer::singleShot(0, box, [box] { Focus(*box); });
}

}  // namespace qkiro
