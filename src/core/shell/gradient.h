#pragma once
// The vertical colour gradient of the splash window: 256 horizontal bands from the top.

#include <array>

namespace qkiro {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int GradientBandCount = 256;

// The colour of every band from the top. Each component starts at its start value; after every
// band its offset moves by (end - start) / 255 and is taken to the nearest integer, halves to
// even, so a step between one half and one and a half adds exactly 1 per band and a step below
// one half never moves. Components are kept within 0 to 255.
[[nodiscard]] std::array<Rgb, GradientBandCount> GradientBands(const Rgb& start, const Rgb& end);

}  // namespace qkiro
