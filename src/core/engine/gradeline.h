#pragma once
// Hydraulic gradeline of the converted pipeline (Darcy-Weisbach with the fully rough friction
// factor plus fitting losses at the control points), the flow a gravitation line can carry,
// the pumping head a high point needs, and the static gradeline.

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

// Working arrays of the gradeline, by profile point (segment i joins point i to i + 1).
struct GradelineValues {
  PointArray<float> PointFlow{};     // m³/s, flow used for the losses at and after each point
  PointArray<float> FrictionLoss{};  // m, per segment
  PointArray<float> MinorLoss{};     // m, fitting loss of each control point
  float TotalHeadLoss = 0;           // m, all friction and fitting losses
};

// The static gradeline: the first point's gradeline level at every profile point, 0 beyond.
void SetStaticGradeline(const ProjectState& state, AnalysisTable& table);

// --- The gravitation flow reduction, step by step ---
//
// Step k of the reduction removes the fraction k / 100000 of the flow the step before left,
// up to MaxReductionSteps steps, until the line passes. Whether the line passes only gets
// easier as the flow falls, so the reduction finds its first passing step by search;
// these pieces let a caller replay it one step at a time.

inline constexpr int MaxReductionSteps = 10'000'000;

// The flow after reduction step `step`, from the flow the step before left.
[[nodiscard]] float ReducedFlow(float flow, int step);

struct GravitationCheck {
  bool ok = true;         // false: a value went beyond single range
  bool passes = false;    // no pressure head at or below -1 m before the last point, and the
                          // line arrives above its end level
  bool surplus = false;   // arrives more than 1 % of the available head above the end level
  bool lossless = false;  // every loss came out 0: any lower flow gives the same line
};

// Recomputes the flows, the losses and the gravitation gradeline at operating flow `flow`
// (one step of the reduction) and checks the line. Expects the segment lengths and friction
// factors of the table computed.
[[nodiscard]] GravitationCheck RecomputeGravitationLine(const ProjectState& state,
                                                        const SIValues& si, AnalysisTable& table,
                                                        GradelineValues& gradeline, float flow);

struct ReductionOutcome {
  bool ok = true;
  int steps = 0;         // the step at which the line passed, MaxReductionSteps when it never did
  float flow = 0;        // the flow after that step
  bool surplus = false;  // the surplus mark of any step taken
};

// Lowers OperatingFlowSI(1) of a gravitation line that cannot carry it and leaves the flows,
// losses and gradeline of the last step in place; the same outcome as taking the steps one
// by one, in a few recomputations of the line.
[[nodiscard]] ReductionOutcome ReduceGravitationFlow(const ProjectState& state, SIValues& si,
                                                     AnalysisTable& table,
                                                     GradelineValues& gradeline);

using GravitationReduction = ReductionOutcome (*)(const ProjectState&, SIValues&, AnalysisTable&,
                                                  GradelineValues&);

// Computes the gradeline of the profile points in the table (which must still hold exactly
// the profile points): HGL, HGLDisplay, SegmentLength, FrictionFactor and HydraulicGradient
// of the table and the working arrays. A gravitation line that cannot carry its flow gets
// the lowered flow at every point, OperatingFlowSI(i) = lowered flow × FlowRatio(i), the
// flows its gradeline used; EnteredPointFlow keeps the flow as entered.
// Returns, in order, the messages of a lowered flow, a raised pumping head and of energy
// left over at the end reservoir, then sets the static gradeline.
// Rows beyond the profile get HGL NoGradeline, and HydraulicGradient 0 from the last point on.
// A zero diameter, roughness or segment length, or a value beyond single range, is returned
// as a failure.
// `reduce` lowers the flow of a gravitation line that fails; the default searches, a test may
// pass a step-by-step replay.
[[nodiscard]] EngineResult CalculateHydraulicGradeline(
    const ProjectState& state, SIValues& si, AnalysisTable& table, GradelineValues& gradeline,
    GravitationReduction reduce = ReduceGravitationFlow);

}  // namespace qkiro
