/*
 * Rebuilds the window's grids as plain text rows from the project state and the last run, for
 * printing. Both results grids go through one conversion; the economic part follows only when the
 * run shows it.
 */
#include "core/results/printed_rows.h"

#include "core/results/result_panels.h"
#include "core/results/results_grid.h"

namespace qkiro {

PrintedRows PrintedRowsOf(const ProjectState& state, const AnalysisSession& analysis) {
  // The session's si, table and optimized must all be set before the call.
  const auto rows = [&analysis](const AnalysisTable& table) {
    return GridDataRows(
        ResultsGridText(table, analysis.si->DistanceFactor, analysis.si->LevelFactor));
  };
  PrintedRows printed;
  printed.newResults = rows(*analysis.table);
  printed.optimizedResults = rows(*analysis.optimized);
  // Leaving here keeps the economic rows and the four captions empty.
  if (!analysis.economic || !analysis.economic->resultsShown) return printed;
  printed.escalationTexts = EscalationRateLabels(state.EscalationRate);
  const TextGrid grid = EconomicGridText(analysis.economic->assessment.grid);
  for (int r = 0; r < grid.rowCount(); ++r) {
    auto& row = printed.economicGrid.emplace_back();
    for (int c = 0; c < grid.columns; ++c) row.push_back(grid.cell(r, c));
  }
  return printed;
}

}  // namespace qkiro
