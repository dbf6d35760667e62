#pragma once
// The per-segment columns of the analysis table that the air-pocket checks of the economic
// assessment read and rewrite. They are indexed by profile segment (segment i joins profile
// point i to point i + 1) and stay in that order when the table is sorted. The assessment
// works on the table's own columns through this view, so nothing is copied in or out.

#include <string>

#include "core/engine/analysis_table.h"

namespace qkiro {

struct SegmentAirColumns {
  const PointArray<float>& SegmentSlope;  // dz/dx, rising segments positive
  PointArray<float>& FlowVelocity;        // m/s
  PointArray<float>& SlopeAngle;          // degrees, falling and level segments
  PointArray<float>& CriticalVelocity;    // m/s, falling and level segments
  // Texts of 17 characters, side 1 used; the assessment leaves the extra loss coefficient of
  // each segment in it, "0" or "0.7".
  PointSideArray<std::string>& VelocityCheckText;
};

// Width of a VelocityCheckText entry, in characters.
inline constexpr int AirCheckTextWidth = 17;

}  // namespace qkiro
