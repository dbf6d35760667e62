/*
 * Removes or moves a valve by editing the analysis table in place. A removal rewrites one side of
 * a row; a move appends a row at the new position, marks the old side as moved away and then has
 * the table sorted by SortAnalysisPoints. The table holds SI values, while shifts and the
 * positions given back are in the user's units, so the factors in SIValues are applied on the way
 * in and out. Requests that fail a check return before the table is changed.
 */
#include "core/editing/valve_edit.h"

#include <string>

#include "core/editing/valve_selection.h"
#include "core/engine/analysis_sort.h"
#include "core/engine/pipe_level.h"
#include "core/model/message_titles.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {

namespace {

using text::FixedWidth;

// Rows and sides count from 1, and the callers use both as array indices once this has passed.
bool ValidSide(const AnalysisTable& table, std::int16_t point, int side) {
  return point >= 1 && point <= table.AnalysisPointCount && (side == 1 || side == 2);
}

// Side 2 and the per-point columns of a fresh row, as a row no analysis ever wrote.
void ClearRow(AnalysisTable& t, int n) {
  t.AnalysisDescription[n] = FixedWidth("", AnalysisDescriptionWidth);
  t.AnalysisControlKind[n] = 0;
  t.AnalysisControlValue[n] = 0;
  t.PipeDiameterSICopy[n] = 0;
  // Marks the row as having no gradeline, which a plain 0 could not do if 0 is a possible level.
  t.HGL[n] = NoGradeline;
  t.HydraulicGradient[n] = 0;
  t.ValveDescription[n][2] = FixedWidth("", ValveDescriptionWidth);
  t.ValveSizeText[n][2] = FixedWidth("", ValveSizeTextWidth);
  t.ValveClassText[n][2] = FixedWidth("", ValveClassTextWidth);
  t.ValveModelText[n][2] = FixedWidth("", ValveModelTextWidth);
  t.StaticClassText[n][2] = FixedWidth("", ValveClassTextWidth);
  t.ValvePresent[n][2] = 0;
  t.AnalysisValveCode[n][2] = 0;
}

}  // namespace

ValveEditResult RemoveAirValve(AnalysisTable& table, std::int16_t point, int side,
                               std::int16_t fluidType) {
  // The order matters: the code is read from the table only after the point and side are known to
  // be in range.
  if (!ValidSide(table, point, side) || !IsEditableValve(table.AnalysisValveCode[point][side]))
    return {};
  table.ValveDescription[point][side] =
      FixedWidth("Calculated air valve removed", ValveDescriptionWidth);
  table.ValveSizeText[point][side] = FixedWidth("-", ValveSizeTextWidth);
  table.ValveClassText[point][side] = FixedWidth("-", ValveClassTextWidth);
  table.ValveModelText[point][side] = FixedWidth("-", ValveModelTextWidth);
  table.ValvePresent[point][side] = 0;
  // The fluid picks between two removed codes, with 0 as water and any other value as sewage.
  table.AnalysisValveCode[point][side] = static_cast<std::int16_t>(
      fluidType == 0 ? ValveCode::RemovedWater : ValveCode::RemovedSewage);
  table.ValvesEdited = true;
  return {.changed = true, .engine = {}};
}

// Works out where the valve would land without changing the table. A point outside the table gives
// a default position.
ShiftedPosition ShiftedValvePosition(const AnalysisTable& table, const SIValues& si,
                                     std::int16_t point, float shift) {
  const int n = table.AnalysisPointCount;
  if (point < 1 || point > n) return {};
  // The stored chainage is brought to the user's unit before the shift is added: 250 with a factor
  // of 0.5 and a shift of 10 gives 250 / 0.5 + 10 = 510.
  const float x = table.AnalysisChainage[point][MovingSide(point)] / si.DistanceFactor + shift;
  // The level is looked up on the pipe at the shifted chainage, using the side-1 columns of rows 1
  // to n. That lookup stays in SI; the result is converted on return.
  const double level =
      PipeLevelAt([&](int i) { return static_cast<double>(table.AnalysisChainage[i][1]); },
                  [&](int i) { return static_cast<double>(table.AnalysisLevel[i][1]); }, point, 1,
                  n, ShiftedChainage(table, point, shift, si.DistanceFactor));
  return {.distance = x, .level = static_cast<float>(level / si.LevelFactor)};
}

// The checks come first, then the new row, then the old one, then the sort. The new row copies its
// texts and code from the old side, so it must be filled before that side is overwritten.
ValveEditResult MoveAirValve(const ProjectState& state, const SIValues& si, AnalysisTable& table,
                             std::int16_t point, std::string_view shiftCaption) {
  const int s = MovingSide(point);
  if (!ValidSide(table, point, s) || !IsEditableValve(table.AnalysisValveCode[point][s])) return {};
  if (state.SystemType != static_cast<std::int16_t>(SystemKind::Pumping) &&
      state.SystemType != static_cast<std::int16_t>(SystemKind::Gravitation))
    return {};
  const int count = table.AnalysisPointCount;
  // The number drives the move, while the caption's own text goes into both descriptions.
  const auto shift = static_cast<float>(text::LeadingNumber(shiftCaption));
  if (!ShiftWithinReach(table, point, shift, si.DistanceFactor)) return {};
  const bool inner = point > 1 && point < count;
  ValveEditResult result;
  // An inner point with a shift of 0 gets no new row, yet the table is still sorted and reported
  // as changed. At the first or last point a shift of 0 does add a row.
  if (!(inner && shift == 0)) {
    // Tested before the count grows, so a full table stays as it was; the caller gets the notice
    // with changed still false.
    if (count >= MaxAnalysisPoints) {
      result.engine.notices.push_back(
          {ProgramTitle, std::string(MoveTableFullText), NoticeIcon::Information});
      return result;
    }
    // Must come before the count is raised: the level lookup runs up to AnalysisPointCount and
    // would otherwise take in the new row while it is unfilled.
    const ShiftedPosition to = ShiftedValvePosition(table, si, point, shift);
    const int n = count + 1;
    table.AnalysisPointCount = static_cast<std::int16_t>(n);
    // Clears what the statements below do not fill, so nothing left from an earlier use of this
    // row remains.
    ClearRow(table, n);
    table.AnalysisChainage[n][1] = ShiftedChainage(table, point, shift, si.DistanceFactor);
    // The position came back in the user's unit, so the level is multiplied into SI again.
    table.AnalysisLevel[n][1] = to.level * si.LevelFactor;
    // Both sides of the new row get the same chainage and level; the valve itself stands on side
    // 1.
    table.AnalysisChainage[n][2] = table.AnalysisChainage[n][1];
    table.AnalysisLevel[n][2] = table.AnalysisLevel[n][1];
    const std::string caption(shiftCaption);
    table.ValveDescription[n][1] =
        FixedWidth("Air valve moved " + caption + " to this position", ValveDescriptionWidth);
    table.ValveSizeText[n][1] = table.ValveSizeText[point][s];
    table.ValveClassText[n][1] = table.ValveClassText[point][s];
    table.ValveModelText[n][1] = table.ValveModelText[point][s];
    table.StaticClassText[n][1] = table.StaticClassText[point][s];
    table.ValvePresent[n][1] = 1;
    // The offset keeps the kind of valve readable from the code, and it needs the old code, which
    // is replaced further down.
    table.AnalysisValveCode[n][1] =
        static_cast<std::int16_t>(table.AnalysisValveCode[point][s] + MovedValveOffset);

    table.ValveDescription[point][s] =
        FixedWidth("Air valve moved " + caption, ValveDescriptionWidth);
    table.ValveSizeText[point][s] = FixedWidth("-", ValveSizeTextWidth);
    table.ValveClassText[point][s] = FixedWidth("-", ValveClassTextWidth);
    table.ValveModelText[point][s] = FixedWidth("-", ValveModelTextWidth);
    table.StaticClassText[point][s] = FixedWidth("-", ValveClassTextWidth);
    table.ValvePresent[point][s] = 0;
    table.AnalysisValveCode[point][s] = static_cast<std::int16_t>(
        state.FluidType == 0 ? ValveCode::MovedFromWater : ValveCode::MovedFromSewage);
    table.ValvesEdited = true;
  }
  result.changed = true;
  // The new row stands at the end of the table whatever its chainage, and the sort brings it into
  // place. Row numbers held from before the move may therefore point to other rows afterwards.
  result.engine = SortAnalysisPoints(state, si, table);
  return result;
}

}  // namespace qkiro
