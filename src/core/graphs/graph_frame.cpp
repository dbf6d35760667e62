/*
 * Maps values to twips and back through one frame, the data area starting FrameInset inside the
 * left and bottom axes. Twips grow downward while levels grow upward, so levels are subtracted
 * from the bottom edge.
 */
#include "core/graphs/graph_frame.h"

#include <cmath>

namespace qkiro {

double FrameX(const GraphFrame& frame, double distance) {
  return (distance - frame.GraphOriginX) * static_cast<double>(frame.GraphScaleX) +
         (frame.GraphLeft + FrameInset);
}

double FrameY(const GraphFrame& frame, double level) {
  return (frame.GraphBottom - FrameInset) -
         (level - frame.GraphOriginY) * static_cast<double>(frame.GraphScaleY);
}

// Inverts FrameX and FrameY, so a change to either formula must be mirrored here.
std::optional<FramePoint> FrameValues(const GraphFrame& frame, double x, double y) {
  const auto usable = [](float scale) { return std::isfinite(scale) && scale != 0; };
  if (!usable(frame.GraphScaleX) || !usable(frame.GraphScaleY)) return std::nullopt;
  if (!std::isfinite(frame.GraphOriginX) || !std::isfinite(frame.GraphOriginY)) return std::nullopt;
  return FramePoint{
      (x - (frame.GraphLeft + FrameInset)) / frame.GraphScaleX + frame.GraphOriginX,
      ((frame.GraphBottom - FrameInset) - y) / frame.GraphScaleY + frame.GraphOriginY};
}

}  // namespace qkiro
