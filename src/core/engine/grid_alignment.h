#pragma once
// How the results grids align the texts of their cells.

#include <cstdint>

namespace qkiro {

// Cell alignment codes of the results grids.
enum class GridAlignment : std::int16_t { LeftCentre = 1, Centre = 4, RightCentre = 7 };

}  // namespace qkiro
