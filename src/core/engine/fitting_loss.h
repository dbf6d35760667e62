#pragma once
// Fitting-loss coefficients of the control points, shared by every computation of the line's
// losses (gradeline, system curves, gravity flow).

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/model/project_state.h"

namespace qkiro {

// K of a stored ControlPointKind. An unknown kind has no fitting loss.
[[nodiscard]] inline double FittingCoefficient(std::int16_t kind) {
  // Indexed by ControlKind.
  constexpr std::array<double, ControlKindCount> kCoefficient{
      0,    // Nothing
      0.1,  // Drainage
      0.5,  // Isolating
      0.6,  // IsolatingDrainage
      0.7,  // NonReturn
      0.1,  // SupplyDemand
      1.0,  // Reservoir
      1.2,  // Pumpstation
  };
  return kind >= 0 && kind < ControlKindCount ? kCoefficient[static_cast<std::size_t>(kind)] : 0;
}

}  // namespace qkiro
