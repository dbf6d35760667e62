#pragma once
// The economic stage of an analysis run: the economic assessment after the new-pipeline
// analyses and before the copy into the optimized table, and what of it the results window
// shows.

#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/economic_assessment.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// What the stage does to a tab of the results window.
enum class TabChange { Keep, Enable, Disable };

struct EconomicStageResult {
  EconomicResult assessment;

  // The economic results are shown: the assessment computed its present values. When not,
  // the "Economics" tab stays disabled and nothing is drawn.
  bool resultsShown = false;
  // Progress values the run sets, in order, after its 75: 80 and 85 when the results are
  // shown, none otherwise.
  std::vector<int> progress;

  // Tab 3 ("Economics") of sstResults: enabled when the results are shown, disabled once
  // more when not.
  bool economicsTabEnabled = false;
  // Tabs of sstEconomics: 0 "Economics" and 1 "Pump and system curves".
  TabChange economicsPage = TabChange::Keep;
  TabChange pumpCurvePage = TabChange::Keep;

  // The window half, when the results are shown, draws the economic comparison and shows the
  // economic parameters; for a pumping line it then draws the pump and system curves and shows
  // the duty points, before it sets the sstEconomics tabs.
  bool drawSystemCurves = false;

  // After the stage the run appends assessment.comments to the theoretic pipeline's comment
  // list and, when this is set, writes "TempV1.rtf" again with the whole list.
  [[nodiscard]] bool rewriteCommentFile() const { return assessment.rewriteCommentFile; }
};

// Runs the stage when the economic assessment was ticked, after the new-pipeline analyses of
// the same run filled the table, its gradeline and slopes. Notices and a failure come in
// assessment; a failure shows nothing.
[[nodiscard]] EconomicStageResult RunEconomicStage(const ProjectState& state, const SIValues& si,
                                                   AnalysisTable& table);

}  // namespace qkiro
