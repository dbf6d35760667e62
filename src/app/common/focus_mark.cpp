#include "app/common/focus_mark.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace qkiro {
namespace {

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

void MarkFocus(QWidget& control) { new FocusRing(control); }

}  // namespace qkiro
