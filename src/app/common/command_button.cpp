#include "app/common/command_button.h"

namespace qkiro {

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

}  // namespace qkiro
