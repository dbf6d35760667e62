/*
 * Copies the rows in use of an analysis table into the optimized table field by field, with the
 * supply or demand taken from the SI values, so the two tables can then change separately.
 */
#include "core/engine/optimized_table.h"

#include <algorithm>

namespace qkiro {

void CopyToOptimizedTable(const AnalysisTable& table, const SIValues& si,
                          OptimizedTable& optimized) {
  // A negative count copies nothing and one above MaxAnalysisPoints is cut to it, which keeps the
  // row index inside the arrays. The clamped count is also the one stored, so it agrees with the
  // rows written below.
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  optimized.AnalysisPointCount = static_cast<std::int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    optimized.AnalysisDescription[i] = table.AnalysisDescription[i];
    optimized.AnalysisControlKind[i] = table.AnalysisControlKind[i];
    optimized.AnalysisControlValue[i] = table.AnalysisControlValue[i];
    optimized.StaticGradeline[i] = table.StaticGradeline[i];
    optimized.HGLDisplay[i] = table.HGLDisplay[i];
    optimized.SupplyDemandPercent[i] = si.SupplyDemandPercent[i];
    for (int s = 1; s <= 2; ++s) {
      optimized.AnalysisChainage[i][s] = table.AnalysisChainage[i][s];
      optimized.AnalysisLevel[i][s] = table.AnalysisLevel[i][s];
      optimized.ValveSizeText[i][s] = table.ValveSizeText[i][s];
      optimized.AnalysisValveCode[i][s] = table.AnalysisValveCode[i][s];
      optimized.ValveModelText[i][s] = table.ValveModelText[i][s];
      optimized.ValveDescription[i][s] = table.ValveDescription[i][s];
      optimized.VelocityCheckText[i][s] = table.VelocityCheckText[i][s];
      optimized.ValvePresent[i][s] = table.ValvePresent[i][s];
      optimized.ValveClassText[i][s] = table.ValveClassText[i][s];
      optimized.StaticClassText[i][s] = table.StaticClassText[i][s];
    }
  }
}

}  // namespace qkiro
