#pragma once
// The optimized table: the copy of the analysis table that the optimisation of valve
// positions changes. Same shapes as the analysis table.

#include <cstdint>
#include <string>

#include "core/engine/analysis_table.h"

namespace qkiro {

struct OptimizedTable {
  PointArray<std::string> OptimizedDescription;
  PointArray<std::int16_t> OptimizedControlKind{};

  OptimizedTable() { OptimizedDescription.fill(std::string(AnalysisDescriptionWidth, ' ')); }
};

}  // namespace qkiro
