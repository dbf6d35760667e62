#include "core/analysis/economic_stage.h"

namespace qkiro {

EconomicStageResult RunEconomicStage(const ProjectState& state, const SIValues& si,
                                     AnalysisTable& table) {
  EconomicStageResult stage;
  stage.assessment = CalculateEconomicAnalysis(state, si, table);
  // A gravitation line always has its present values; a pumping line only with a usable duty
  // point, whatever an earlier project left.
  stage.resultsShown = stage.assessment.ok() && stage.assessment.computed;
  if (!stage.resultsShown) return stage;

  const bool pumping = Is(state.SystemType, SystemKind::Pumping);
  stage.progress = {80, 85};
  stage.economicsTabEnabled = true;
  stage.economicsPage = TabChange::Enable;
  stage.pumpCurvePage = pumping ? TabChange::Enable : TabChange::Disable;
  stage.drawSystemCurves = pumping;
  return stage;
}

}  // namespace qkiro
