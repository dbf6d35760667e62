/*
 * Builds the bands from the top by adding up a rounded offset for each colour component, not by
 * interpolating between the two colours.
 */
#include "core/shell/gradient.h"

#include <algorithm>

#include "core/text/format.h"

namespace qkiro {
namespace {

// The offset after one more band: offset + step to the nearest integer, halves to even.
int NextOffset(int offset, int start, int end) {
  const double step = static_cast<double>(end - start) / 255.0;
  // Rounding each time loses the fraction: from 0 to 100 the step 0.39 always falls back to 0,
  // while from 0 to 200 the step 0.78 adds 1 per band.
  const text::Int16Result next = text::RoundToInt16(offset + step);
  return next.overflow ? offset : next.value;
}

int Component(int start, int offset) { return std::clamp(start + offset, 0, 255); }

}  // namespace

std::array<Rgb, GradientBandCount> GradientBands(const Rgb& start, const Rgb& end) {
  std::array<Rgb, GradientBandCount> bands{};
  int red = 0;
  int green = 0;
  int blue = 0;
  for (Rgb& band : bands) {
    band = {Component(start.red, red), Component(start.green, green), Component(start.blue, blue)};
    red = NextOffset(red, start.red, end.red);
    green = NextOffset(green, start.green, end.green);
    blue = NextOffset(blue, start.blue, end.blue);
  }
  return bands;
}

}  // namespace qkiro
