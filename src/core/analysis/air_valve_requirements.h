#pragma once
// Where the pipeline needs air valves and which catalogue valve each one is: the slopes of
// the segments, the burst and drain air flows, the larger of the two per point side as the
// required air flow, the first catalogue entry that admits it, then the critical-velocity
// step, and last the valve on the downstream side of a pump station at the start.

#include <functional>

#include "core/analysis/comment_list.h"
#include "core/analysis/valve_catalogue.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// The analyses of the new pipeline ticked in the analysis window.
struct NewPipelineAnalyses {
  bool burst = false;
  bool drain = false;
};

// The step after the valve choice: the critical-velocity analysis, which judges the falling
// segments, adds its comment lines and inserts the release valves; an empty step does nothing.
using CriticalVelocityAnalysis = std::function<EngineResult(
    const ProjectState&, const SIValues&, const ValveCatalogue&, AnalysisTable&, CommentList&)>;

// Slopes, slant lengths and friction factors of segments 1..AnalysisPointCount - 1. A point at
// the chainage of the point before moves 0.0001 m downstream on side 1 (as far as a single
// shows the sum: not at all from 2048 m on) and its segment gets the slope -10 when it is not
// higher, +10 when it is; a level segment after a rising one gets 1E-8 so that it counts as
// rising. Values that cannot be had (no friction factor from a diameter or roughness of zero,
// a slope beyond single range) are refused before anything changes.
[[nodiscard]] EngineResult CalculateSegmentSlopes(const SIValues& si, AnalysisTable& table);

// The slopes list: title, heading, rule and one line per segment with the distances and
// levels as entered and the table's slope; lines as built, blanks kept.
void ListSegmentSlopes(const ProjectState& state, const AnalysisTable& table,
                       CommentList& comments);

// The valve analysis of a run with a burst or drain analysis of the new pipeline, after the
// catalogue and the gradeline. Clears the air-flow and valve columns of rows 1 to 400, makes
// the profile points the table's rows, and fills slopes, flows and the valve of every side;
// appends the slopes list and, when an analysis is chosen, the burst and drain report.
// Sides that need no air read "No air valve required" with size "-"; a flow no entry admits
// reads "Requires special analysis", size "-", and counts as a valve (code 3). Above 250 m of
// pressure head with sizes not standardised, catalogue entries 7 and 8 are passed over.
// A profile outside 1..400 points or without friction factors is refused before anything
// changes; a later value beyond single range, or a failure of the critical-velocity step, is
// returned with the table as far as it got.
[[nodiscard]] EngineResult AnalyseAirValveRequirements(
    const ProjectState& state, const SIValues& si, const ValveCatalogue& catalogue,
    NewPipelineAnalyses chosen, AnalysisTable& table, CommentList& comments,
    const CriticalVelocityAnalysis& criticalVelocity = {});

}  // namespace qkiro
