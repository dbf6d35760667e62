#pragma once

#include <cstdint>

namespace qkiro {

// Cell alignment codes of the results grids.
enum class GridAlignment : std::int16_t { LeftCentre = 1, Centre = 4, RightCentre = 7 };

}  // namespace qkiro
