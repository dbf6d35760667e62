#pragma once
// What the printed economic results take from the project and its last analysis run: the
// entered economic data, the economic comparison as last drawn, and the texts the results
// window shows for it.

#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/reports/curve_pages.h"

namespace qkiro {

// An empty grid when the run shows no economic results.
[[nodiscard]] reports::EconomicResultsPage EconomicResultsPageOf(const ProjectState& state,
                                                                 const AnalysisSession& analysis);

}  // namespace qkiro
