#pragma once
// The slope angle of a segment and the critical velocity for the hydraulic removal of air: one
// formula for the analysis, the optimisation, the duty points and the economics.

#include <cmath>

namespace qkiro {

// Degrees of a segment at slope (m/m), rising or falling alike.
[[nodiscard]] inline double SlopeAngleDegrees(double slope) {
  return std::atan(std::fabs(slope)) * 180 / 3.14159265359;
}

// The critical velocity for hydraulic removal of air in a pipe of diameter d (m) falling at
// slopeAngle degrees: 0.2178 √(9.81 d) slopeAngle^0.4007, m/s. Below it an air pocket stays.
[[nodiscard]] inline double CriticalVelocityFor(double diameter, double slopeAngle) {
  return 0.2178 * std::sqrt(diameter * 9.81) * std::pow(slopeAngle, 0.4007);
}

}  // namespace qkiro
