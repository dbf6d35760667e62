#pragma once
// Sizes and positions of the windows are laid out in twips, 15 to a logical pixel.

class QWidget;

namespace qkiro {

// Twips to logical pixels, to the nearest pixel (15 is odd, so there are no ties).
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

// Places a control within its parent at a position and size given in twips.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace qkiro
