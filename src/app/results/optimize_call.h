#pragma once
// The one place where the results window's Optimize reaches the optimisation of the optimized
// table: the window texts its comment lines quote, and the call.

#include "core/analysis/optimization.h"

namespace qkiro {

class MDIProject;

// The texts of the data windows as they stand: the profile's distance unit, the allowable
// differential pressure and its unit, the filling velocity and its unit.
[[nodiscard]] OptimizationTexts QuotedWindowTexts(MDIProject& main);

// One press of Optimize on the main window's analysis session: the optimized table as the
// previous press left it, the comment file in the run's comment folder.
[[nodiscard]] OptimizationResult RunOptimisation(MDIProject& main);

}  // namespace qkiro
