#pragma once
// Fitting-loss coefficients of the control points, shared by every computation of the line's
// losses (gradeline, system curves, gravity flow).

#include <array>
#include <cstddef>

namespace qkiro {

// K by control kind: nothing, drainage, isolating, isolating with drainage, non-return,
// supply/demand, reservoir, pump station. An unknown kind has no fitting loss.
[[nodiscard]] inline double FittingCoefficient(int kind) {
  constexpr std::array<double, 8> kCoefficient{0, 0.1, 0.5, 0.6, 0.7, 0.1, 1.0, 1.2};
  return kind >= 0 && kind < 8 ? kCoefficient[static_cast<std::size_t>(kind)] : 0;
}

}  // namespace qkiro
