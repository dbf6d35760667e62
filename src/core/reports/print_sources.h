#pragma once
// What the print window's sections take from the project and its last analysis run: the
// entered data, the analyses with their comment lines and drawings, and the texts the results
// window shows, handed in as plain rows.

#include <array>
#include <string>
#include <vector>

#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"
#include "core/reports/curve_pages.h"
#include "core/reports/print_job.h"

namespace qkiro::reports {

// The economic results page: the entered economic data, the comparison as last drawn and the
// window's saving caption, with the grid and captions given; no grid while the run shows no
// economic results, so nothing prints.
[[nodiscard]] EconomicResultsPage EconomicResultsPageOf(const ProjectState& state,
                                                        const AnalysisSession& analysis,
                                                        std::vector<std::vector<std::string>> grid,
                                                        std::array<std::string, 4> escalationTexts);

// The sources of the print window's sections, which refer to the state and the analyses and
// must not outlive them. The rows are the results window's: the two results grids without
// their titles, the economic grid with its titles in row 0 (empty when the run shows no
// economic results) and the escalation captions.
[[nodiscard]] PrintSources PipelinePrintSources(const ProjectState& state,
                                                const AnalysisSession& analysis,
                                                ResultRows newResults, ResultRows optimizedResults,
                                                std::vector<std::vector<std::string>> economicGrid,
                                                std::array<std::string, 4> escalationTexts);

}  // namespace qkiro::reports
