#include "app/common/covering_panel.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace qkiro {
namespace {

// Lives as a child of its panel and watches only the panel's showing and hiding.
class CoverWatch : public QObject {
 public:
  explicit CoverWatch(QWidget& panel) : QObject(&panel), panel_(panel) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &panel_) {
      if (event->type() == QEvent::Show) Cover();
      if (event->type() == QEvent::Hide) Uncover();
    }
    return false;
  }

 private:
  void Cover() {
    Uncover();
    QWidget* parent = panel_.parentWidget();
    if (parent == nullptr) return;
    // A pixel of slack for the rounding of twips.
    const QRect area = panel_.geometry().adjusted(-1, -1, 1, 1);
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == &panel_ || control->isWindow() || control->isHidden()) continue;
      if (!control->isEnabledTo(parent) || !area.contains(control->geometry())) continue;
      control->setEnabled(false);
      covered_.emplace_back(control);
    }
  }

  void Uncover() {
    for (const QPointer<QWidget>& control : covered_) {
      if (control != nullptr) control->setEnabled(true);
    }
    covered_.clear();
  }

  QWidget& panel_;
  std::vector<QPointer<QWidget>> covered_;
};

}  // namespace

void KeepCoveredFromKeys(QWidget& panel) { panel.installEventFilter(new CoverWatch(panel)); }

}  // namespace qkiro
