#pragma once
// The gradeline and valve tables of the comment lines: the hydraulic and static gradeline
// with the pressures and valve class at every analysis point, and the air valves required
// on each side of every point, inserted points included, in chainage order.

#include "core/analysis/comment_list.h"
#include "core/engine/analysis_table.h"
#include "core/engine/si_values.h"

namespace qkiro {

// Appends both tables for rows 1..AnalysisPointCount, distances and levels in the display
// units, lines as built.
void ListGradelineResults(const SIValues& si, const AnalysisTable& table, CommentList& comments);

}  // namespace qkiro
