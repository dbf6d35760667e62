/*
 * Merges a valve into its left neighbour's record by rewriting the selected row of the analysis
 * table. The checks run in a fixed order (point, system type, distance, height) and return before
 * the first write, so a refused call leaves the table untouched. The result tells the caller which
 * label to show and whether to rebuild its views.
 */
#include "core/editing/valve_combine.h"

#include <cmath>

#include "core/model/project_state.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {

namespace {

// A size text ranked by its number, as the optimisation ranks sizes.
double SizeRank(const std::string& size) { return text::LeadingNumber(text::Trim(size)); }

}  // namespace

CombineResult CombineAirValves(AnalysisTable& t, std::int16_t point, std::int16_t systemType,
                               std::int16_t usUnits) {
  // Point 1 has no left neighbour, and the reads of p - 1 below need one.
  if (point < 2 || point > t.AnalysisPointCount) return {};
  if (systemType != static_cast<std::int16_t>(SystemKind::Pumping)) {
    return {.label = std::nullopt, .rebuild = true};
  }
  const bool us = usUnits == static_cast<std::int16_t>(MeasurementSystem::USCustomary);
  const int p = point;
  // The distance keeps its sign, so it relies on chainages that rise with the point number; the
  // height is made absolute because the pipe may climb or fall.
  const float distance = t.AnalysisChainage[p][2] - t.AnalysisChainage[p - 1][2];
  const float height = std::fabs(t.AnalysisLevel[p][2] - t.AnalysisLevel[p - 1][2]);
  // A distance of exactly 100 still combines, as does a height of exactly 3.5 below. The unit
  // system changes the wording, not the limits.
  if (distance > CombineDistanceLimit) {
    return {.label = us ? "The distance is greater than 330 ft it is not recommended to combine "
                          "these two air valves."
                        : "The distance is greater than 100 m it is not recommended to combine "
                          "these two air valves.",
            .rebuild = false};
  }
  if (height > CombineHeightLimit) {
    return {.label = us ? "The vertical height difference is greater than 11.5 ft it is not "
                          "recommended to combine these two air valves."
                        : "The vertical height difference is greater than 3.5 m it is not "
                          "recommended to combine these two air valves.",
            .rebuild = false};
  }
  CombineResult result{.label = "The valve at chainage " +
                                text::GeneralText(t.AnalysisChainage[p - 1][2]) +
                                " m was combined with the valve at chainage " +
                                text::GeneralText(t.AnalysisChainage[p][2]) + " m",
                       .rebuild = true};
  t.ValveDescription[p][1] =
      text::FixedWidth("Air valve combined with air valve on left", ValveDescriptionWidth);
  // Set even when the size stays as it is, since the description has changed by now.
  t.ValvesEdited = true;
  // Ranked as numbers because text order would put "80" above "100". With 100 on the left and 80
  // here, the three texts are copied; with equal sizes the selected valve keeps its own. The left
  // row is not written.
  if (SizeRank(t.ValveSizeText[p - 1][1]) > SizeRank(t.ValveSizeText[p][1])) {
    t.ValveSizeText[p][1] = t.ValveSizeText[p - 1][1];
    t.ValveModelText[p][1] = t.ValveModelText[p - 1][1];
    t.StaticClassText[p][1] = t.StaticClassText[p - 1][1];
  }
  return result;
}

}  // namespace qkiro
