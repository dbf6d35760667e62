#pragma once
// The one table of the colours the graphs and printed pages draw with, and what each colour
// stands for on the profile drawings.

#include <cstdint>

namespace qkiro::draw {

// A colour number &H00BBGGRR.
using Colour = std::uint32_t;

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour MidGreen = 0x00C000;
inline constexpr Colour DarkGreen = 0x008000;
inline constexpr Colour DarkBlue = 0x800000;
inline constexpr Colour DarkCyan = 0xC0C000;
inline constexpr Colour DarkGrey = 0x404040;
inline constexpr Colour Grey = 0x808080;
inline constexpr Colour LightGrey = 0xC0C0C0;
inline constexpr Colour LightBlue = 0xFFC0C0;
inline constexpr Colour Yellow = 0x00FFFF;

// The pipeline by fluid: the theoretic graphs and the profile view, then the optimized graphs.
inline constexpr Colour WaterPipe = Blue;
inline constexpr Colour SewagePipe = DarkGreen;
inline constexpr Colour OptimizedWaterPipe = DarkCyan;
inline constexpr Colour OptimizedSewagePipe = MidGreen;
inline constexpr Colour HydraulicGradeline = Red;
inline constexpr Colour StaticGradeline = Green;
// The ring around the valve chosen on the results plot.
inline constexpr Colour SelectionRing = Red;

}  // namespace qkiro::draw
