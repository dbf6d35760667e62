#pragma once
// Removing and moving a calculated valve of the analysis table. Both act on one side of one
// point and leave the point itself in place; a move adds a point at the valve's new place and
// sorts the table again. Valves that were removed, moved or discarded before (any code but
// 1 to 5) are refused and nothing changes.

#include <cstdint>
#include <string_view>

#include "core/editing/valve_selection.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

struct ValveEditResult {
  bool changed = false;
  EngineResult engine;  // the refusal to show, or a failure of the sort
};

// Marks the valve of (point, side) as removed by the user: its texts become
// "Calculated air valve removed" and "-" for size, class and model, its code 6 (water) or
// 7 (sewage). The maximum pressure rating and the other side keep their values.
ValveEditResult RemoveAirValve(AnalysisTable& table, std::int16_t point, int side,
                               std::int16_t fluidType);

// Where the valve of point p shifted by `shift` display units stands, in display units: on
// the pipe, at the level of the segment between the two rows around its new place, upstream
// or downstream of the point; beyond the table's ends at the level of the end row.
struct ShiftedPosition {
  float distance = 0;
  float level = 0;
};
[[nodiscard]] ShiftedPosition ShiftedValvePosition(const AnalysisTable& table, const SIValues& si,
                                                   std::int16_t point, float shift);

inline constexpr std::string_view MoveTableFullText =
    "The valve cannot be moved: the results table already holds 1000 points.";

// Moves the valve of point p by the shift in `shiftCaption` (its leading number, display
// units; the whole caption goes into the descriptions). A new point takes the valve on its
// upstream side with its code plus 20; the old side reads "Air valve moved <caption>", "-"
// and code 8 or 9. An inner point with no shift changes nothing. A shift beyond the valve's
// reach (ShiftWithinReach) is refused. The table is sorted again in every case that is not
// refused.
ValveEditResult MoveAirValve(const ProjectState& state, const SIValues& si, AnalysisTable& table,
                             std::int16_t point, std::string_view shiftCaption);

}  // namespace qkiro
