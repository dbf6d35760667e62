/*
 * Maps the outcome of an analysis run to the results window's states and advances the
 * optimisation's progress bar. The new-pipeline part and the economic part are taken over
 * independently, so either can be present without the other.
 */
#include "core/results/results_window_state.h"

#include <algorithm>

#include "core/model/message_titles.h"

namespace qkiro {

ResultsWindowStates ResultsWindowStatesAfterRun(const AnalysisRunResult& run) {
  ResultsWindowStates states;
  states.sewageLegend = run.sewageLegend;
  // Whatever is not assigned here keeps its default, so the optimized tab and its option stay
  // disabled after a run.
  if (run.newPipelineAnalysed) {
    states.theoreticTabs = true;
    states.optNewEnabled = true;
    states.fillTheoretic = true;
    states.lblAnalysesNew = run.analysesCaption;
  }
  if (run.economic) {
    const EconomicStageResult& economic = *run.economic;
    states.economicsTab = economic.economicsTabEnabled;
    states.economicsPage = economic.economicsPage;
    states.pumpCurvePage = economic.pumpCurvePage;
    states.showEconomic = economic.resultsShown;
    states.showDutyPoints = economic.resultsShown && economic.drawSystemCurves;
  }
  return states;
}

Notice AnalysisFailedNotice() {
  return {ProgramTitle, "The analysis could not be completed !", NoticeIcon::Warning};
}

Notice OptimizationFailedNotice() {
  return {ProgramTitle, "The optimization could not be completed !", NoticeIcon::Warning};
}

OptimizeTick TickOptimizeProgress(std::int16_t& OptimizeElapsed) {
  // The timer stops at 100, so the count never comes near the end of its range.
  OptimizeElapsed =
      static_cast<std::int16_t>(std::min<int>(OptimizeElapsed + OptimizeTimerInterval, 30000));
  OptimizeTick tick;
  // From zero, each tick adds 100 / 20 = 5 to the bar; past 2000 it holds at 100 and ready stays
  // true.
  tick.barValue = std::clamp(OptimizeElapsed / 20, 0, 100);
  tick.ready = tick.barValue == 100;
  return tick;
}

}  // namespace qkiro
