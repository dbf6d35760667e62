#pragma once
// Where a graph drew its axes and how it scaled them, kept with each drawing: the layers of the
// drawing and the pointer readouts map values to twips and back through it.

#include <cstdint>
#include <optional>

namespace qkiro {

struct GraphFrame {
  std::int16_t GraphLeft = 0;  // twips; the level axis
  std::int16_t GraphRight = 0;
  std::int16_t GraphBottom = 0;  // the distance axis
  std::int16_t GraphTop = 0;
  float GraphScaleX = 0;    // twips per display distance unit
  float GraphScaleY = 0;    // twips per display level unit
  float GraphScaleY2 = 0;   // twips per percent, the pump data graph's right-hand axis
  double GraphOriginX = 0;  // the distance at the left end of the distance axis
  double GraphOriginY = 0;  // the level at the bottom of the level axis
  friend bool operator==(const GraphFrame&, const GraphFrame&) = default;
};

// The data area starts this far inside the axes.
inline constexpr int FrameInset = 220;

// Value to twips, the exact position (not yet made whole).
[[nodiscard]] double FrameX(const GraphFrame& frame, double distance);
[[nodiscard]] double FrameY(const GraphFrame& frame, double level);

// Twips back to values, for a readout; nothing when the frame's scales are zero or not
// finite. The pointer may lie outside the data area.
struct FramePoint {
  double distance = 0;
  double level = 0;
};
[[nodiscard]] std::optional<FramePoint> FrameValues(const GraphFrame& frame, double x, double y);

}  // namespace qkiro
