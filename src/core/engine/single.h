#pragma once
// Working numbers are singles: results are computed in double and rounded once when stored.

#include <cmath>
#include <limits>

namespace qkiro::engine_detail {

// Stores value rounded to single precision; refuses (and leaves target alone) a value that a
// single cannot hold, NaN included.
[[nodiscard]] inline bool StoreSingle(float& target, double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
  target = static_cast<float>(value);
  return true;
}

}  // namespace qkiro::engine_detail
