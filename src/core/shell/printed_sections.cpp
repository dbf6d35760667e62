/*
 * Collects what the print window's sections need from the project state and the last analysis. The
 * pipeline tables are produced by the same ResultsGridText that defines the results grids, then
 * stripped of their titles, and the economic page is built alongside them.
 */
#include "core/shell/printed_sections.h"

#include <utility>

#include "core/results/result_panels.h"
#include "core/results/results_grid.h"

namespace qkiro {

reports::EconomicResultsPage EconomicResultsPageOf(const ProjectState& state,
                                                   const AnalysisSession& analysis) {
  reports::EconomicResultsPage page;
  page.systemType = state.SystemType;
  page.economicPeriod = state.EconomicPeriod;
  page.escalationRate = state.EscalationRate;
  page.discountRate = state.DiscountRate;
  // The entered economic data is already on the page, so without shown results it still prints,
  // with grid, graph and captions left at their defaults.
  if (!analysis.economic || !analysis.economic->resultsShown) return page;
  const EconomicResult& economic = analysis.economic->assessment;
  page.costGraph = analysis.picCost;
  page.escalationTexts = EscalationRateLabels(state.EscalationRate);
  page.savingCaption = economic.savingCaption;
  const TextGrid grid = EconomicGridText(economic.grid);
  // Starts at row 0, so unlike GridDataRows this copy keeps the grid's first row.
  for (int r = 0; r < grid.rowCount(); ++r) {
    auto& row = page.grid.emplace_back();
    for (int c = 0; c < grid.columns; ++c) row.push_back(grid.cell(r, c));
  }
  return page;
}

reports::PrintSources PipelinePrintSources(const ProjectState& state,
                                           const AnalysisSession& analysis,
                                           std::vector<std::string> newComments,
                                           std::vector<std::string> optimizedComments) {
  const auto rows = [&analysis](const AnalysisTable& table) {
    // The unit factors, the table and the optimized table are dereferenced unchecked, so the
    // session must hold all of them before this call.
    return GridDataRows(
        ResultsGridText(table, analysis.si->DistanceFactor, analysis.si->LevelFactor));
  };
  return {state,
          analysis,
          rows(*analysis.table),
          rows(*analysis.optimized),
          std::move(newComments),
          std::move(optimizedComments),
          EconomicResultsPageOf(state, analysis)};
}

}  // namespace qkiro
