/*
 * Paints a radio button in two passes so that its caption can wrap: the style draws the button
 * without text, then the caption is drawn with word wrap in the contents rectangle.
 */
#include "app/entry/option_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/common/text_room.h"

namespace qkiro {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  SetCaptionWraps(this);
}

void OptionButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Left in place, the text would also be drawn by the style, underneath the wrapped caption.
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);
  option.text = caption;
  const QRect text = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

}  // namespace qkiro
