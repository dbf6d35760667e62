/*
 * Converts the screen's pixels to twips by its dpi and compares that size with a requested one
 * counted at a fixed ratio.
 */
#include "core/shell/screen_check.h"

#include <cmath>

#include "core/draw/twips_per_pixel.h"

namespace qkiro {
namespace {

std::int64_t PixelsToTwips(int pixels, double dpi) {
  // At 96 dpi 1920 pixels are 28800 twips, at 120 dpi only 23040, so a higher dpi makes the same
  // screen count as smaller.
  return std::llround(static_cast<double>(pixels) * 1440.0 / dpi);
}

}  // namespace

ScreenTwips ScreenSizeInTwips(int widthPixels, int heightPixels, double logicalDpi) {
  const double dpi = std::isfinite(logicalDpi) && logicalDpi > 0 ? logicalDpi : 96.0;
  return {PixelsToTwips(widthPixels, dpi), PixelsToTwips(heightPixels, dpi)};
}

bool CheckScreenSize(std::int32_t widthPixels, std::int32_t heightPixels,
                     const ScreenTwips& screen) {
  // A fixed 15 twips for every requested pixel, whatever the screen's own ratio.
  const auto twips = [](std::int32_t pixels) { return std::int64_t{pixels} * draw::TwipsPerPixel; };
  if (screen.width < twips(widthPixels)) return false;
  return screen.height >= twips(heightPixels);
}

}  // namespace qkiro
