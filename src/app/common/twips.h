#pragma once
// Sizes and positions of the windows are laid out in twips, 15 to a logical pixel.

namespace qkiro {

// Twips to logical pixels, to the nearest pixel (15 is odd, so there are no ties).
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

}  // namespace qkiro
