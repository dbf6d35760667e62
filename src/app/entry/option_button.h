#pragma once
// An option button whose caption wraps onto further lines within the button's width, as the
// control-point options with their long captions do. The caption is kept as given.

#include <QRadioButton>

namespace qkiro {

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  OptionButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qkiro
