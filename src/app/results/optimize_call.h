#pragma once
// The one place where the results window's Optimize reaches the optimisation of the optimized
// table: the texts its comment lines quote, and the call.

#include "core/analysis/optimization.h"

namespace qkiro {

class ResultsHost;

// One press of Optimize on the host's analysis session: the optimized table as the previous
// press left it, the texts quoted from the data windows as they stand, the comment file in the
// run's comment folder. A press that optimized keeps its comment lines in the session.
[[nodiscard]] OptimizationResult RunOptimisation(ResultsHost& host);

}  // namespace qkiro
