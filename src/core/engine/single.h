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

// A working value rounded to single precision; beyond the single range it becomes an
// infinity of its sign rather than an undefined conversion.
[[nodiscard]] inline float RoundToSingle(double value) {
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    return value > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

}  // namespace qkiro::engine_detail
