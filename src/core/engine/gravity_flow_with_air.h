#pragma once
// The flow a gravitation line carries when its air pockets stay: every falling or level
// segment whose flow is too slow to sweep air away adds an air-pocket loss, and the flow is
// the one at which friction, fitting and air-pocket losses use up the head between the start
// and the end of the line, lowered until no pressure head along the line is at or below -1 m.

#include <optional>

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// The pressure-head lowering takes steps of 10⁻⁶ m³/s, at most this many.
inline constexpr int MaxGravityLoweringSteps = 10'000'000;

// How the lowering finds its first step whose pressure heads all lie above -1 m: by search
// (the same step, in a few hundred evaluations of the line) or one step after another.
enum class GravityLowering { Search, StepByStep };

struct GravityFlowResult {
  float flow = 0;         // m³/s, with the air pockets, before any allowance for air
  float bracketFlow = 0;  // m³/s, the flow the halving of the bracket found
  int loweringSteps = 0;  // steps the lowering took; 0 when it was not needed
  std::optional<EngineFailure> failure;
  [[nodiscard]] bool ok() const { return !failure.has_value(); }
};

// Finds the gravity flow with air pockets of the profile: the flow bracket from 10⁻⁶ to
// 100 m³/s is halved until the losses come within 0.001 m of the available head (or the
// bracket reaches a resolution of 10⁻⁷ m³/s or cannot be halved further); when a pressure
// head of that evaluation is at or below -1 m the flow is lowered by 10⁻⁶ m³/s steps until
// every pressure head lies above -1 m, never below 0 and by at most 10 m³/s.
//
// The line starts at the first reservoir's water level, or at the invert level of an
// isolating valve at its start, and ends at the last reservoir's water level, the invert level
// of an isolating valve at its end, or 0 m. A line whose start is not above its end carries
// no flow.
//
// Reads the table's SegmentSlope. Writes its FrictionFactor (fully rough) of the segments, the
// SlopeAngle of the falling and level segments and the air-pocket coefficient "0" or "0.7" of
// each point as VelocityCheckText side 1, as the last evaluation of the line left them (of
// the returned flow after a lowering, else of the bracket's last trial flow). A zero pipe
// diameter or roughness is returned as a failure, with nothing written.
[[nodiscard]] GravityFlowResult SolveGravityFlowWithAir(
    const ProjectState& state, const SIValues& si, AnalysisTable& table,
    GravityLowering lowering = GravityLowering::Search);

}  // namespace qkiro
