#pragma once
// Combining the selected valve of a pumping line with the valve of the point before it, when
// the two stand close together.

#include <cstdint>
#include <optional>
#include <string>

#include "core/engine/analysis_table.h"

namespace qkiro {

inline constexpr float CombineDistanceLimit = 100;  // m
inline constexpr float CombineHeightLimit = 3.5f;   // m

struct CombineResult {
  // The new text of the combine label; none leaves it as it was.
  std::optional<std::string> label;
  // Whether the lists, the graph and the grid are to be rebuilt (not after a warning).
  bool rebuild = false;
};

// Point p (2 or more) combined with p - 1 on their side-1 valves: within 100 m and 3.5 m
// (measured on column 2, in metres) the selected valve is described as combined and takes
// over the left valve's size, model and rating when that size is strictly larger by number
// ("-" counts lowest). Beyond either limit the label warns, in the user's units, and nothing
// changes. A gravitation line changes nothing but is rebuilt; point 1 or a point outside the
// table changes nothing at all.
[[nodiscard]] CombineResult CombineAirValves(AnalysisTable& table, std::int16_t point,
                                             std::int16_t systemType, std::int16_t usUnits);

}  // namespace qkiro
