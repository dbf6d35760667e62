#pragma once
// The optimisation of valve positions that the results window's Optimize button runs. It
// works on the optimized table as the previous press left it (the analysis run copies the
// theoretic table over it) and discards the valves the hydraulics make unnecessary:
// 1. on every falling or level section the flow velocity is compared with the critical
//    velocity for hydraulic removal of air;
// 2. where the flow carries the air along, the small-orifice release valves are discarded;
// 3. a valve at a change of gradient marked by the burst analysis is discarded when the next
//    valve downstream lies within 100 m and below the allowable differential pressure, that
//    next valve taking its size when it is smaller;
// 4. valves sized only for an insignificant burst air flow are discarded.
// Then the first filling time is told. Rows are never added, removed or moved.

#include <filesystem>
#include <optional>
#include <string>

#include "core/analysis/comment_file.h"
#include "core/analysis/comment_list.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

struct GeneralFormData;
struct ProfileFormData;

// The texts the comment lines quote from the windows, as the program reads them when the
// button is pressed; each is trimmed here.
struct OptimizationTexts {
  std::string distanceUnit;           // frmProfile.comCoordinatesUnitX
  std::string allowablePressure;      // frmGeneral.txtDPressure
  std::string allowablePressureUnit;  // frmGeneral.comDPressure
  std::string fillingVelocity;        // frmGeneral.txtFillrate
  std::string fillingVelocityUnit;    // frmGeneral.comFillrate
};

// The quoted texts as the data windows show them: the typed boxes as they stand, each unit as
// the text of the list item chosen (nothing where none is).
[[nodiscard]] OptimizationTexts QuotedFormTexts(const GeneralFormData& general,
                                                const ProfileFormData& profile);

struct [[nodiscard]] OptimizationResult {
  // The optimisation's comment lines, from the introduction on; earlier presses' lines are
  // not kept.
  CommentList comments;
  Notices notices;  // a comment file that could not be written
  // "TempO1.rtf" holds the comment lines.
  bool commentFileWritten = false;
  // Inputs the velocities or the filling time cannot be computed from: nothing changed.
  std::optional<EngineFailure> failure;

  [[nodiscard]] bool ok() const { return !failure.has_value(); }
};

// Empties the comment lines and writes the introduction.
void ListOptimizationText(CommentList& comments);

// One press of Optimize. Reads the theoretic table's per-segment and per-side columns in
// profile order (SegmentSlope, BurstAirFlow, DrainAirFlow, GradientChangeMark) and its valve
// presence by chainage; writes the per-section columns (SegmentSlope, FlowVelocity, SlopeAngle,
// CriticalVelocity, VelocityCheckText side 1) and the valve columns of the optimized table; writes
// "TempO1.rtf" into `commentFolder` (empty: the current working directory), through
// `commentWriter` when one is given; sets
// OptimizedResultsAvailable as its last action.
//
// Where the valve rules read profile point i against the table, point i is its own row: the
// first later row at the point's chainage (or 0.0001 m beyond it, where the slopes analysis
// moved a point off the one before), found walking rows and points in order. Rule 2 acts on
// falling and level sections only. Rule 3 finds the next valve among the rows after the
// point's row, with its presence read from the theoretic row of the same chainage (the
// user's moves add rows to the theoretic table only), takes distance and rise from the rows'
// own chainage and level, and keeps the valve when no row after it carries one. Rule 4 reads
// the side's own burst and drain flows only, not the flow its valve was sized for.
//
// A profile or table the velocities or the filling time cannot be computed from is refused
// before anything changes.
OptimizationResult OptimizeAirValvePositions(ProjectState& state, const SIValues& si,
                                             const AnalysisTable& table, OptimizedTable& optimized,
                                             const OptimizationTexts& texts,
                                             const std::filesystem::path& commentFolder = {},
                                             const CommentFileWriter& commentWriter = {});

}  // namespace qkiro
