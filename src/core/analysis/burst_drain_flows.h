#pragma once
// The air each point side must admit when the pipe bursts and when the line is drained
// through its drainage valves, and the report of both. Segment i joins row i to row i + 1;
// both analyses read the slopes, friction factors, levels and drainage-valve diameters of
// rows 1..AnalysisPointCount, which at this stage are the profile points in their order.

#include <string>

#include "core/analysis/comment_list.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// Burst: the rupture fraction of each segment's full-bore discharge under a hydraulic
// gradient equal to its slope (BurstSegmentFlow), then BurstAirFlow and GradientChangeMark of
// every side from the junctions of rising and falling segments, the ends of the line and the
// stretches between isolating and non-return valves. Sides no rule reaches keep their value.
// A row count beyond the profile is refused before anything changes; a discharge beyond single
// range is returned as a failure.
[[nodiscard]] EngineResult CalculateBurstFlows(const ProjectState& state, const SIValues& si,
                                               AnalysisTable& table);

// Drain: for every section between a closing point (isolating valve, reservoir or pump station
// at its start; those or a non-return valve at its end) and every drainage valve in it, each
// summit or section end that stands higher above the valve than every one nearer to it needs
// the valve's discharge under that head, halved where both sides of the valve drain down to
// that level through it. DrainAirFlow keeps the largest over all sections and valves;
// DrainScratchFlow holds the working values. Refusals and failures as for the burst.
[[nodiscard]] EngineResult CalculateDrainFlows(const ProjectState& state, AnalysisTable& table);

// The report of both flows, written around the per-point lines of the required air flow:
// the title, heading and rule before the first point, one line per point, and the closing
// lines. Lines are trimmed of blanks at both ends. Flows show in m³/hour, or in ft³/s with
// US customary units; " *" marks a summit carrying an isolating or non-return valve.
void AddBurstDrainHeading(CommentList& comments);
[[nodiscard]] std::string BurstDrainPointLine(const ProjectState& state, const AnalysisTable& table,
                                              int point);
void AddBurstDrainClosing(CommentList& comments);

}  // namespace qkiro
