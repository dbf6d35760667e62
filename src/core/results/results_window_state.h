#pragma once
// What an analysis run leaves on the results window: which tabs and option buttons it
// enables, the caption of the analyses performed, the legend's fluid and which panels it
// fills; and the optimisation panel's progress bar, which measures time only.

#include <cstdint>
#include <string>

#include "core/analysis/analysis_run.h"
#include "core/analysis/economic_stage.h"
#include "core/model/notice.h"

namespace qkiro {

struct ResultsWindowStates {
  // Tab 0 ("Theoretic pipeline") of sstCalculatedResults and of sstComments: enabled and
  // selected, and optNew enabled, once a new-pipeline analysis ran.
  bool theoreticTabs = false;
  bool optNewEnabled = false;
  // Tab 1 ("Optimized pipeline") of both and optOptimized stay disabled until the first
  // optimisation's Continue.
  bool optimizedTabs = false;
  bool optOptimizedEnabled = false;
  // Tab 3 ("Economics") of sstResults and the two pages of sstEconomics.
  bool economicsTab = false;
  TabChange economicsPage = TabChange::Keep;
  TabChange pumpCurvePage = TabChange::Keep;
  // lblAnalysesNew: "Analyses performed : " and the chosen analyses.
  std::string lblAnalysesNew;
  // The legend shows the sewage valve pictures rather than the water ones.
  bool sewageLegend = false;

  // The fills the run calls for: the theoretic grid, section lists and graph; the economic
  // comparison and criteria; the pump and system curves and the duty points.
  bool fillTheoretic = false;
  bool showEconomic = false;
  bool showDutyPoints = false;
};

[[nodiscard]] ResultsWindowStates ResultsWindowStatesAfterRun(const AnalysisRunResult& run);

// A run that could not be completed: no results are shown.
[[nodiscard]] Notice AnalysisFailedNotice();
// An optimisation the inputs could not be computed from: the optimized table is unchanged.
[[nodiscard]] Notice OptimizationFailedNotice();

// The optimisation panel's timer: every tick adds its interval to OptimizeElapsed and the bar
// shows OptimizeElapsed / 20; at 100 (the twentieth tick) the timer stops and Continue is
// enabled.
inline constexpr int OptimizeTimerInterval = 100;  // ms

struct OptimizeTick {
  int barValue = 0;
  bool ready = false;
};

[[nodiscard]] OptimizeTick TickOptimizeProgress(std::int16_t& OptimizeElapsed);

}  // namespace qkiro
