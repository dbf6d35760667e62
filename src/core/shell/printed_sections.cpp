#include "core/shell/printed_sections.h"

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
  if (!analysis.economic || !analysis.economic->resultsShown) return page;
  const EconomicResult& economic = analysis.economic->assessment;
  page.costGraph = analysis.picCost;
  page.escalationTexts = EscalationRateLabels(state.EscalationRate);
  page.savingCaption = economic.savingCaption;
  const TextGrid grid = EconomicGridText(economic.grid);
  for (int r = 0; r < grid.rowCount(); ++r) {
    auto& row = page.grid.emplace_back();
    for (int c = 0; c < grid.columns; ++c) row.push_back(grid.cell(r, c));
  }
  return page;
}

}  // namespace qkiro
