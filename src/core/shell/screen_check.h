#pragma once
// Whether the screen reaches a given size, measured in twips (1/1440 inch).

#include <cstdint>

namespace qkiro {

struct ScreenTwips {
  std::int64_t width = 0;
  std::int64_t height = 0;
  friend bool operator==(const ScreenTwips&, const ScreenTwips&) = default;
};

// The screen's own size in twips: each logical pixel is 1440 / logical dpi twips. A dpi that is
// not positive counts as 96.
[[nodiscard]] ScreenTwips ScreenSizeInTwips(int widthPixels, int heightPixels, double logicalDpi);

// True when the screen is at least width x 15 twips wide and height x 15 twips high; the width
// is tested first, and a screen too narrow fails whatever its height.
[[nodiscard]] bool CheckScreenSize(std::int32_t widthPixels, std::int32_t heightPixels,
                                   const ScreenTwips& screen);

}  // namespace qkiro
