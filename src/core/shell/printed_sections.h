#pragma once
// What the printed sections take from the project and its last analysis run: the results
// grids' texts as the results window fills them, and for the economic results the entered
// economic data, the economic comparison as last drawn and the texts the window shows for it.

#include <string>
#include <vector>

#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/reports/curve_pages.h"
#include "core/reports/print_job.h"

namespace qkiro {

// An empty grid when the run shows no economic results.
[[nodiscard]] reports::EconomicResultsPage EconomicResultsPageOf(const ProjectState& state,
                                                                 const AnalysisSession& analysis);

// The sources of the print window's sections: the project, its analyses and the comment lines
// of the two pipelines, which the sources refer to and must outlive them.
[[nodiscard]] reports::PrintSources PipelinePrintSources(
    const ProjectState& state, const AnalysisSession& analysis,
    std::vector<std::string> newComments, std::vector<std::string> optimizedComments);

}  // namespace qkiro
