/*
 * Builds the economic results page and bundles it with the result rows and comment lines into the
 * one object the print sections read. The project state and the analyses are passed on by
 * reference and must outlive that object.
 */
#include "core/reports/print_sources.h"

#include <utility>

namespace qkiro::reports {

EconomicResultsPage EconomicResultsPageOf(const ProjectState& state,
                                          const AnalysisSession& analysis,
                                          std::vector<std::vector<std::string>> grid,
                                          std::array<std::string, 4> escalationTexts) {
  EconomicResultsPage page;
  page.systemType = state.SystemType;
  page.economicPeriod = state.EconomicPeriod;
  page.escalationRate = state.EscalationRate;
  page.discountRate = state.DiscountRate;
  // The entered data above are set before this exit, so they are present either way; a grid passed
  // in is dropped here.
  if (!analysis.economic || !analysis.economic->resultsShown) return page;
  page.costGraph = analysis.picCost;
  page.escalationTexts = std::move(escalationTexts);
  page.savingCaption = analysis.economic->assessment.savingCaption;
  page.grid = std::move(grid);
  return page;
}

PrintSources PipelinePrintSources(const ProjectState& state, const AnalysisSession& analysis,
                                  ResultRows newResults, ResultRows optimizedResults,
                                  std::vector<std::vector<std::string>> economicGrid,
                                  std::array<std::string, 4> escalationTexts) {
  EconomicResultsPage economic =
      EconomicResultsPageOf(state, analysis, std::move(economicGrid), std::move(escalationTexts));
  // The braces follow PrintSources' member order; swapping the two result grids would still
  // compile.
  return {state,
          analysis,
          std::move(newResults),
          std::move(optimizedResults),
          analysis.NewCommentsShown(),
          analysis.optimizedComments,
          std::move(economic)};
}

}  // namespace qkiro::reports
