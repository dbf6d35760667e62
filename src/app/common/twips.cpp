/*
 * Rounds each of four twip measures to pixels by itself and sets the widget's geometry.
 */
#include "app/common/twips.h"

#include <QWidget>

namespace qkiro {

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                      TwipsToPixels(height));
}

}  // namespace qkiro
