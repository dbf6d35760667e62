#pragma once
// The texts of the results window's grids as the printed sections take them: plain rows, as the
// window fills them from the last analysis run.

#include <array>
#include <string>
#include <vector>

#include "core/analysis/analysis_session.h"
#include "core/model/project_state.h"

namespace qkiro {

using TextRows = std::vector<std::vector<std::string>>;

struct PrintedRows {
  TextRows newResults;        // the theoretic results grid, without its titles
  TextRows optimizedResults;  // the optimized results grid, without its titles
  // The economic results while the run shows them, else empty: the grid with its titles in
  // row 0, and the escalation captions.
  TextRows economicGrid;
  std::array<std::string, 4> escalationTexts;
};

[[nodiscard]] PrintedRows PrintedRowsOf(const ProjectState& state, const AnalysisSession& analysis);

}  // namespace qkiro
