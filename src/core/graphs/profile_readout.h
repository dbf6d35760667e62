#pragma once
// The pointer readout of the profile view: the distance and level under the pointer, read
// through the frame of the view's own drawing in the entered units.

#include <optional>
#include <string>

#include "core/graphs/graph_frame.h"

namespace qkiro {

struct ProfileReadout {
  std::string distance;  // lblX
  std::string level;     // lblY
  friend bool operator==(const ProfileReadout&, const ProfileReadout&) = default;
};

// The readout at a pointer (twips). The data area's edges are read; beside, above or below it
// both labels read "Out of range", and so they do without a drawing or with a scale that is
// zero or not finite.
[[nodiscard]] ProfileReadout ReadProfileGraph(const std::optional<GraphFrame>& frame, double x,
                                              double y, int distanceUnit, int levelUnit);

}  // namespace qkiro
