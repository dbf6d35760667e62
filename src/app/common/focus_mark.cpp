#include "app/common/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace qkiro {
namespace {

// The mark of the application that shows every focus.
constexpr const char* kEveryFocusMarked = "everyFocusMarked";

// Watches the application's focus changes: the window of a control that takes the focus reads as
// one whose focus the keys moved, which is what the styles draw their mark on. Set before the
// control repaints itself for its focus.
class KeyboardFocusEverywhere final : public QObject {
 public:
  explicit KeyboardFocusEverywhere(QObject& parent) : QObject(&parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
      }
    }
    return false;
  }
};

// Lies over the whole control, above its own parts, and lets the mouse through.
class FocusRing final : public QWidget {
 public:
  explicit FocusRing(QWidget& control) : QWidget(&control), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &control_) {
      switch (event->type()) {
        case QEvent::FocusIn:
          setGeometry(control_.rect());
          raise();
          show();
          break;
        case QEvent::FocusOut:
          hide();
          break;
        case QEvent::Resize:
          setGeometry(control_.rect());
          break;
        default:
          break;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight).darker(125));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QWidget& control_;
};

}  // namespace

void MarkFocusHoweverItCame(QApplication& application) {
  if (application.property(kEveryFocusMarked).toBool()) return;
  application.setProperty(kEveryFocusMarked, true);
  application.installEventFilter(new KeyboardFocusEverywhere(application));
}

void MarkFocus(QWidget& control) { new FocusRing(control); }

}  // namespace qkiro
