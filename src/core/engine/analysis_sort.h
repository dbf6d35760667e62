#pragma once
// Puts the analysis table back into chainage order after points were added at its end, and
// gives the added points the pipe diameter, flow and gradeline they lack.

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// Orders rows 1..AnalysisPointCount by chainage (side 1), rows of equal chainage keeping
// their order. Chainage, level, description, control kind and value, diameter copy, HGL,
// hydraulic gradient and every valve column move with their row; a description that moves
// behind a row of smaller chainage is stored trimmed. Then, row by row:
// - a zero diameter copy takes the row before's;
// - the flow is OperatingFlowSI of the first profile point at exactly the row's chainage,
//   else (or when that is 0) the row before's;
// - a row with HGL NoGradeline takes the gradeline of the latest computed row above it,
//   carried on along the slant distance by that row's hydraulic gradient, and that gradient;
// - HGLDisplay is recomputed and the static gradeline of row 1 copied down.
// A chainage that is not a number is refused before anything changes.
[[nodiscard]] EngineResult SortAnalysisPoints(const ProjectState& state, const SIValues& si,
                                              AnalysisTable& table);

}  // namespace qkiro
