#pragma once
// A drop-down list whose Click runs whenever an item is chosen: by the user (also the item
// already chosen) or by code setting the position. Clear and fill it through SetItems, which
// leaves no item chosen and runs no Click.

#include <QComboBox>
#include <string>
#include <vector>

namespace qkiro {

class ListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  // The list cleared and given the items (UTF-8), nothing chosen; no Click.
  void SetItems(const std::vector<std::string>& items);
  // The position chosen by code (-1: none); runs Click when it changes.
  void SetListIndex(int index) { setCurrentIndex(index); }

 signals:
  void Click();

 private:
  // A change of position ran Click; the user's activation that follows it in the same event
  // runs none.
  bool clickRan_ = false;
};

}  // namespace qkiro
