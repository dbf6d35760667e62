/*
 * Gathers the session's tables and the data windows' current texts for one optimisation, and hands
 * the outcome back for the caller to report.
 */
#include "app/results/optimize_call.h"

#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"

namespace qkiro {

OptimizationResult RunOptimisation(ResultsHost& host) {
  AnalysisSession& session = host.analysis();
  OptimizationResult result =
      OptimizeAirValvePositions(host.state(), *session.si, *session.table, *session.optimized,
                                QuotedFormTexts(host.GeneralSnapshot(), host.ProfileSnapshot()),
                                session.runOptions.commentFolder);
  // A failed run leaves the earlier comment lines in place.
  if (result.ok()) session.optimizedComments = result.comments;
  return result;
}

}  // namespace qkiro
