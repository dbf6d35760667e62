#pragma once
// Conversion of the entered project into the SI working values, run before every analysis.

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// Clears rows 1..400 of the table, converts the profile and the general inputs to SI, derives
// the flow along the line from the supply and demand points and sets every unit factor. An
// empty reservoir level in the profile is written back as one level unit above the invert.
// Entries beyond the profile keep what earlier runs left, except the diameter copy, which is
// 0 there so that a row added later takes the diameter of the row before it.
//
// A value that does not fit a single abandons the step it occurs in: the first such failure
// from the supply and demand step on resumes the conversion at the filling-velocity factor,
// a second one is returned. A point count outside 1..400 is refused before anything changes.
// No notices.
[[nodiscard]] EngineResult ConvertInputsToSI(ProjectState& state, SIValues& si,
                                             AnalysisTable& table, OptimizedTable& optimized);

}  // namespace qkiro
