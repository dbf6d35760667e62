#pragma once
// The optimized table: the copy of the analysis table that the optimisation of valve
// positions changes. It has the analysis table's rows and columns, so every procedure that
// works on a table serves both; its AnalysisPointCount is the optimized point count, and its
// per-segment columns hold the optimisation's per-section values.

#include "core/engine/analysis_table.h"
#include "core/engine/si_values.h"

namespace qkiro {

struct OptimizedTable : AnalysisTable {
  // Supply or demand in % of each row at the time of the copy; the analysis table has no such
  // column because the SI array stays in profile order.
  PointArray<float> SupplyDemandPercent{};
};

// The copy at the end of an analysis run: rows 1..AnalysisPointCount of the description,
// control kind and value, static and display gradelines, the supply or demand (read from the
// SI array by row), and on both sides the chainage, level and every valve and velocity-check
// column. Texts are copied whole. The metre gradeline, the air flows and the segment values
// are not copied, and rows beyond the count keep what they held.
void CopyToOptimizedTable(const AnalysisTable& table, const SIValues& si,
                          OptimizedTable& optimized);

}  // namespace qkiro
