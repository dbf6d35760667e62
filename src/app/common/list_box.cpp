#include "app/common/list_box.h"

#include <QSignalBlocker>
#include <QTimer>

#include "app/common/text_room.h"

namespace qkiro {

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    emit Click();
    // Marked after the Click: a question that Click asks runs the event loop, and the mark
    // must still stand for the activation that follows once it is answered.
    clickRan_ = true;
    QTimer::singleShot(0, this, [this] { clickRan_ = false; });
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (!clickRan_) emit Click();
    clickRan_ = false;
  });
}

void ListBox::SetItems(const std::vector<std::string>& items) {
  const QSignalBlocker blocker(this);
  clear();
  for (const std::string& item : items) addItem(QString::fromStdString(item));
  setCurrentIndex(-1);
  WidenToTexts(this);
}

}  // namespace qkiro
