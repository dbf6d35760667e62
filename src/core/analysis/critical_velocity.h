#pragma once
// Hydraulic removal of air and the valves that release air under operating pressure. On
// falling and level segments the flow must reach a critical velocity to carry air down the
// slope; and wherever two valve points lie further apart than the release spacing, release
// valves (small-orifice valves, codes 4 and 5) are added between them as new rows, after
// which the table is put back into chainage order.

#include <string>

#include "core/analysis/comment_list.h"
#include "core/analysis/valve_catalogue.h"
#include "core/engine/air_removal.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

// Told once when the release valves would take the table beyond its capacity.
[[nodiscard]] Notice MaximumAnalysisPointsNotice();

// A segment's velocity check as the tables hold it: "-" for a rising segment, else whether its
// flow is slower than the critical velocity, padded to the column's width.
[[nodiscard]] std::string SegmentVelocityCheck(bool rising, float flow, float critical);

// The size of the release valves before the cap by the chosen valves: the standardised size
// when there is one, otherwise by the smallest pipe diameter (m), 25, 50 or 100 mm for water
// (1, 2 or 4 in), 50, 80 or 100 mm for sewage (2, 3 or 4 in). Millimetres in metric units,
// inches in US customary units.
[[nodiscard]] int ReleaseValveSizeFor(const ProjectState& state, float minimumDiameter);

// The release valves never exceed the smallest valve already chosen: every side's size text
// other than "-" (and blank) is read as a number (metric: the text without " mm"; US: the
// inches before the inch mark) and lowers the size when smaller.
[[nodiscard]] int CapReleaseValveSize(const ProjectState& state, const AnalysisTable& table,
                                      int size);

// The critical-velocity step of the valve analysis, with every side's valve chosen and the
// table holding exactly the profile points:
// - FlowVelocity of every segment; on falling and level ones SlopeAngle, CriticalVelocity and
//   a VelocityCheckText of "V < Vc" (too slow to carry air down) or "V > Vc"; "-" on rising
//   ones, whose angle and critical velocity are left as they were;
// - the critical-velocity report in the comment lines;
// - release valves between consecutive valve points (row 1 opens the first gap, the last row
//   always closes one) more than the release spacing apart, the gap divided into its spacing
//   rounded half to even, never within a tenth of the spacing of a low point (such a valve
//   goes a tenth of the spacing up the rising segment after it);
// - the table sorted by chainage, the added rows taking their gradeline and diameter there.
// An added row starts clean; only its chainage, level, gradeline mark and valve columns are
// set. The insertion stops at the table's capacity and says so once. Segment values beyond
// the profile are cleared so that no row keeps values of an earlier run.
// A diameter or slope the velocities cannot be computed from is refused before anything
// changes.
[[nodiscard]] EngineResult AnalyseCriticalVelocity(const ProjectState& state, const SIValues& si,
                                                   const ValveCatalogue& catalogue,
                                                   AnalysisTable& table, CommentList& comments);

}  // namespace qkiro
