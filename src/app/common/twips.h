#pragma once
// Sizes and positions of the windows are laid out in twips, 15 to a logical pixel.

#include "core/draw/twips_per_pixel.h"

class QWidget;

namespace qkiro {

// Twips to logical pixels, to the nearest pixel (15 is odd, so there are no ties).
constexpr int TwipsToPixels(int twips) {
  static_assert(draw::TwipsPerPixel % 2 == 1);
  constexpr int half = draw::TwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / draw::TwipsPerPixel
                    : -((-twips + half) / draw::TwipsPerPixel);
}

// Logical pixels to twips: TwipsToPixels(PixelsToTwips(p)) == p.
constexpr int PixelsToTwips(int pixels) { return pixels * draw::TwipsPerPixel; }

// Places a control within its parent at a position and size given in twips.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace qkiro
