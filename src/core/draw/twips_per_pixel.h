#pragma once
// The twip, 1/1440 inch: windows, graphs and printed pictures are laid out in twips, 15 to a
// logical pixel (96 dpi), whatever the screen's own resolution.

namespace qkiro::draw {

inline constexpr int TwipsPerPixel = 15;

}  // namespace qkiro::draw
