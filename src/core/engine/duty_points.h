#pragma once
// The operating points of the pump on the pipeline: the system curve sampled across the flow
// range of the pump curve, with effective de-aeration (friction and fitting losses only) and
// without (air pockets in slow falling segments add a loss), each intersected with the pump
// curve of the six entered pump points joined by straight lines.

#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro {

inline constexpr int SystemCurveSampleCount = 10000;

// The text of the message shown for each system curve the pump curve does not meet.
inline constexpr const char* NoIntersectionText =
    "The pump curve does not intersect the system curve!";

struct DutyPoints {
  // The sampled system curves the curve graph plots, entries 1..SystemCurveSampleCount (entry
  // 0 unused): the trial flows in m³/s and the head the pump must deliver at each, in m.
  std::vector<float> SystemCurveFlow;
  std::vector<float> SystemCurveHead;
  std::vector<float> SystemCurveFlowNoAir;
  std::vector<float> SystemCurveHeadNoAir;

  // Flow in m³/s, head in m, pump efficiency in %; 0 where the curves do not meet.
  float DutyFlow = 0;
  float DutyHead = 0;
  float DutyEfficiency = 0;
  float DutyFlowNoAir = 0;
  float DutyHeadNoAir = 0;
  float DutyEfficiencyNoAir = 0;

  // Either system curve has no duty point.
  bool NoIntersection = false;
};

// Computes both system curves and duty points of a pumping line whose gradeline and slopes
// are in place: the table's SegmentLength, FrictionFactor, SegmentSlope and AnalysisLevel of
// row 1. The pump curve is the project's, converted with the pump
// factors of `si`.
//
// Trial flow k of 1..10000 lies k / 10000 of the pump curve's flow span above its first
// point. The line's head at a flow is the end level plus every friction and fitting loss up
// to the first point (the last point's fitting loss not counted), raised where a point would
// see a pressure head below -1 m. The duty point is the pump-curve sample, one of 2001 along
// the pump segment the system curve first falls into, nearest to where the two curves cross.
// Each sample is compared with the line's head at the flow of the next sample; with pump
// flows at equal steps that flow is a trial flow and its sampled head is taken.
//
// Returns a "no intersection" message for each curve without a duty point, with
// effective de-aeration first. A zero pipe diameter, a profile outside 2..400 points or a
// value beyond single range is returned as a failure.
[[nodiscard]] EngineResult CalculateDutyPoints(const ProjectState& state, const SIValues& si,
                                               const AnalysisTable& table, DutyPoints& duty);

}  // namespace qkiro
