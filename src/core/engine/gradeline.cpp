#include "core/engine/gradeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/fitting_loss.h"
#include "core/engine/single.h"
#include "core/model/message_titles.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::StoreSingle;

constexpr double kTwoG = 19.62;  // 2 × 9.81 m/s²
constexpr double kPi = 3.14159265359;
constexpr double kFeetPerMetre = 3.280839895;
// The pressure head, in metres of water, at or below which a line fails.
constexpr double kLowestHead = -1;
constexpr double kReductionDivisor = 100000;

constexpr const char* kFlowReducedText =
    "A local high point in the pipeline profile or the available energy resulted in the "
    "adjustment of the flow.  In other words the available energy between the begin and end "
    "point was not sufficient for the entered operating flow rate.  The reduced operating flow "
    "rate is: ";
constexpr const char* kHeadRaisedStart = "A local high point in the pipeline profile (node ";
constexpr const char* kHeadRaisedMiddle = "), resulted in the adjustment of the pumping head by ";
constexpr const char* kHeadRaisedEnd =
    ". In other words there will be additional head available after this point.  Reduced "
    "diameter sizes (after this point) or reduced operating flow rate might be an option to "
    "consider.";
constexpr const char* kSurplusText =
    "The hydraulic gradeline for the entered operating flow rate was calculated.  Additional "
    "energy is available at the end reservoir which will result in a higher flow rate if not "
    "dissipated.";

double PipeArea(double diameter) {
  const double radius = diameter / 2;
  return kPi * (radius * radius);
}

bool IsEndKind(std::int16_t kind) {
  return IsOneOf(kind,
                 {ControlKind::Reservoir, ControlKind::Isolating, ControlKind::IsolatingDrainage});
}

// The level the line must arrive above: a reservoir's top water level, else the invert level.
double EndLevel(const ProjectState& state, const AnalysisTable& table) {
  const int n = state.PointCount;
  return Is(state.ControlPointKind[n], ControlKind::Reservoir) ? table.AnalysisControlValue[n]
                                                               : table.AnalysisLevel[n][1];
}

// The gradeline level above the pipe invert, in metres.
double PressureHead(const SIValues& si, const AnalysisTable& table, int i) {
  return static_cast<double>(si.LevelFactor) * table.HGLDisplay[i] - table.AnalysisLevel[i][1];
}

// Friction losses of the segments and fitting losses of the points at the flows in PointFlow.
bool ComputeLosses(const ProjectState& state, const SIValues& si, const AnalysisTable& table,
                   GradelineValues& g) {
  const int n = state.PointCount;
  for (int i = 1; i <= n - 1; ++i) {
    const double d = si.PipeDiameterSI[i];
    const double a = PipeArea(d);
    const double q = g.PointFlow[i];
    const double denominator = kTwoG * d * (a * a);
    if (denominator == 0) return false;
    const double loss = static_cast<double>(table.FrictionFactor[i]) * table.SegmentLength[i] *
                        (q * q) / denominator;
    if (!StoreSingle(g.FrictionLoss[i], loss)) return false;
  }
  for (int i = 1; i <= n; ++i) {
    const double a = PipeArea(si.PipeDiameterSI[i]);
    const double q = g.PointFlow[i];
    const double denominator = kTwoG * (a * a);
    if (denominator == 0) return false;
    const double loss = FittingCoefficient(state.ControlPointKind[i]) * (q * q) / denominator;
    if (!StoreSingle(g.MinorLoss[i], loss)) return false;
  }
  return true;
}

// Carries the gradeline from point 1 down the line, each point's fitting loss taken on
// arrival, and fills HGLDisplay.
bool CarryGradeline(const ProjectState& state, const SIValues& si, AnalysisTable& table,
                    const GradelineValues& g) {
  const int n = state.PointCount;
  for (int i = 2; i <= n; ++i) {
    const double drop = static_cast<double>(g.FrictionLoss[i - 1]) + g.MinorLoss[i];
    if (!StoreSingle(table.HGL[i], table.HGL[i - 1] - drop)) return false;
  }
  for (int i = 1; i <= n; ++i) {
    if (!StoreSingle(table.HGLDisplay[i], static_cast<double>(table.HGL[i]) / si.LevelFactor)) {
      return false;
    }
  }
  return true;
}

// The gravitation gradeline starts from the first reservoir's level or the first isolating
// valve's invert; any other first point keeps whatever HGL(1) holds.
bool GravitationGradeline(const ProjectState& state, const SIValues& si, AnalysisTable& table,
                          const GradelineValues& g) {
  switch (KindOf(state.ControlPointKind[1])) {
    case ControlKind::Reservoir:
      table.HGL[1] = table.AnalysisControlValue[1];
      break;
    case ControlKind::Isolating:
    case ControlKind::IsolatingDrainage:
      table.HGL[1] = table.AnalysisLevel[1][1];
      break;
    default:
      break;
  }
  return CarryGradeline(state, si, table, g);
}

bool IsZero(float value) { return value == 0; }

bool HasSurplus(double arrival, double end, double start) {
  return arrival > end && arrival > end + 0.01 * (start - end);
}

std::string PointNumber(int i) { return text::Format(i, "0"); }

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

constexpr const char* kOutOfRange =
    "The hydraulic gradeline cannot be calculated: the losses of the pipeline are out of range.";

}  // namespace

float ReducedFlow(float flow, int step) {
  const double q = flow;
  return static_cast<float>(q - q * step / kReductionDivisor);
}

GravitationCheck RecomputeGravitationLine(const ProjectState& state, const SIValues& si,
                                          AnalysisTable& table, GradelineValues& g, float flow) {
  const int n = state.PointCount;
  GravitationCheck check;
  for (int i = 1; i <= n; ++i) {
    if (!StoreSingle(g.PointFlow[i], static_cast<double>(flow) * si.FlowRatio[i])) {
      check.ok = false;
      return check;
    }
  }
  if (!ComputeLosses(state, si, table, g) || !GravitationGradeline(state, si, table, g)) {
    check.ok = false;
    return check;
  }
  const double end = EndLevel(state, table);
  const double arrival = static_cast<double>(si.LevelFactor) * table.HGLDisplay[n];
  check.passes = arrival > end;
  for (int i = 1; i <= n - 1 && check.passes; ++i) {
    if (!(PressureHead(si, table, i) > kLowestHead)) check.passes = false;
  }
  check.surplus = HasSurplus(arrival, end, table.HGL[1]);
  check.lossless = std::all_of(&g.FrictionLoss[1], &g.FrictionLoss[n], IsZero) &&
                   std::all_of(&g.MinorLoss[1], &g.MinorLoss[n] + 1, IsZero);
  return check;
}

ReductionOutcome ReduceGravitationFlow(const ProjectState& state, SIValues& si,
                                       AnalysisTable& table, GradelineValues& g) {
  // flows[k] is the flow after step k. Once it reaches 0 it stays 0, and so does every later
  // state of the line.
  std::vector<float> flows{si.OperatingFlowSI[1]};
  auto flowAfter = [&flows](int step) {
    while (static_cast<int>(flows.size()) <= step && flows.back() != 0) {
      flows.push_back(ReducedFlow(flows.back(), static_cast<int>(flows.size())));
    }
    return static_cast<int>(flows.size()) > step ? flows[static_cast<std::size_t>(step)] : 0.0f;
  };

  ReductionOutcome outcome;
  // A lower flow never makes the line fail where a higher one passed, and the flow only
  // falls from step to step, so passing is false up to some step and true from there on.
  // Double the step until the line passes, then halve the interval to its first passing step.
  int failing = 0;  // the last step known to fail (0: none tried)
  int passing = 0;
  for (int step = 1;; step = std::min(2 * step, MaxReductionSteps)) {
    const float flow = flowAfter(step);
    const GravitationCheck check = RecomputeGravitationLine(state, si, table, g, flow);
    if (!check.ok) return ReductionOutcome{false};
    if (check.passes) {
      passing = step;
      break;
    }
    failing = step;
    // A failing line without losses fails at every lower flow too: the flow runs down to 0
    // (by step 100000 at the latest) and the line stays as it is at 0.
    if (flow == 0 || check.lossless || step == MaxReductionSteps) break;
  }
  if (passing == 0) {
    outcome.steps = MaxReductionSteps;
    outcome.flow = 0;
  } else {
    while (passing - failing > 1) {
      const int middle = failing + (passing - failing) / 2;
      const GravitationCheck check =
          RecomputeGravitationLine(state, si, table, g, flowAfter(middle));
      if (!check.ok) return ReductionOutcome{false};
      (check.passes ? passing : failing) = middle;
    }
    outcome.steps = passing;
    outcome.flow = flowAfter(passing);
  }

  // The state the loop would have ended in. The surplus mark, like passing, only appears as
  // the flow falls, so the last step's mark is the mark of any step.
  const GravitationCheck last = RecomputeGravitationLine(state, si, table, g, outcome.flow);
  if (!last.ok) return ReductionOutcome{false};
  outcome.surplus = last.surplus;
  si.OperatingFlowSI[1] = outcome.flow;
  return outcome;
}

namespace {

// Slant lengths and friction factors of the segments; a failure text when they cannot be had.
std::optional<std::string> SegmentGeometry(const ProjectState& state, const SIValues& si,
                                           AnalysisTable& table) {
  const int n = state.PointCount;
  for (int i = 1; i <= n - 1; ++i) {
    const double dx =
        static_cast<double>(table.AnalysisChainage[i + 1][1]) - table.AnalysisChainage[i][1];
    const double dz =
        static_cast<double>(table.AnalysisLevel[i + 1][1]) - table.AnalysisLevel[i][1];
    if (!StoreSingle(table.SegmentLength[i], std::sqrt(dx * dx + dz * dz))) return kOutOfRange;
  }
  for (int i = 1; i <= n - 1; ++i) {
    const double ratio = 3.7 * si.PipeDiameterSI[i] / si.RoughnessSI;
    const double logarithm = std::isfinite(ratio) && ratio > 0 ? std::log10(ratio) : 0;
    if (logarithm == 0) {
      return "The friction factor of segment " + PointNumber(i) +
             " cannot be calculated from its pipe diameter and the pipe roughness.";
    }
    const double root = 1 / (2 * logarithm);
    if (!StoreSingle(table.FrictionFactor[i], root * root)) return kOutOfRange;
  }
  return std::nullopt;
}

// A running sum kept in single precision, segments first.
bool SumLosses(int n, GradelineValues& g) {
  float total = 0;
  for (int i = 1; i <= n - 1; ++i) {
    if (!StoreSingle(total, static_cast<double>(total) + g.FrictionLoss[i])) return false;
  }
  for (int i = 1; i <= n; ++i) {
    if (!StoreSingle(total, static_cast<double>(total) + g.MinorLoss[i])) return false;
  }
  g.TotalHeadLoss = total;
  return true;
}

struct HeadRise {
  bool ok = true;
  int point = 0;  // the first point of the lowest pressure head; 0 when nothing was raised
  float rise = 0;
};

// Raises the whole pumping gradeline so that the lowest pressure head is -1 m, when a point
// before the end sees less.
HeadRise RaisePumpingHead(const ProjectState& state, const SIValues& si, AnalysisTable& table) {
  const int n = state.PointCount;
  bool belowLimit = false;
  for (int i = 1; i <= n - 1 && !belowLimit; ++i) {
    belowLimit = PressureHead(si, table, i) < kLowestHead;
  }
  HeadRise raised;
  if (!belowLimit) return raised;
  double lowest = PressureHead(si, table, 1);
  raised.point = 1;
  for (int i = 2; i <= n; ++i) {
    const double head = PressureHead(si, table, i);
    if (head < lowest) {
      lowest = head;
      raised.point = i;
    }
  }
  raised.ok = StoreSingle(raised.rise, kLowestHead - lowest);
  for (int i = 1; i <= n && raised.ok; ++i) {
    raised.ok =
        StoreSingle(table.HGL[i], static_cast<double>(table.HGL[i]) + raised.rise) &&
        StoreSingle(table.HGLDisplay[i], static_cast<double>(table.HGL[i]) / si.LevelFactor);
  }
  return raised;
}

std::optional<std::string> Gradients(int n, AnalysisTable& table) {
  for (int i = 1; i <= n - 1; ++i) {
    const double length = table.SegmentLength[i];
    if (length == 0) {
      return "The hydraulic gradient of segment " + PointNumber(i) +
             " cannot be calculated: its two points lie at the same place.";
    }
    const double fall = static_cast<double>(table.HGL[i]) - table.HGL[i + 1];
    if (!StoreSingle(table.HydraulicGradient[i], fall / length)) return kOutOfRange;
  }
  return std::nullopt;
}

Notice Comment(std::string text) {
  return Notice{GradelineNoticeTitle, std::move(text), NoticeIcon::Information};
}

Notice FlowReducedNotice(const ProjectState& state, const SIValues& si) {
  const double flow = static_cast<double>(si.OperatingFlowSI[1]) / si.FlowFactor;
  return Comment(kFlowReducedText + text::Format(flow, "##0.000") + " " +
                 text::Trim(FlowUnits().Text(state.FlowRateUnit)));
}

Notice HeadRaisedNotice(const ProjectState& state, const HeadRise& raised) {
  // Feet for levels in ft, yards or miles, metres otherwise.
  const bool feet = state.LevelUnit >= 2 && state.LevelUnit <= 4;
  const std::string amount = feet ? text::Format(raised.rise * kFeetPerMetre, "#0.000") + "ft"
                                  : text::Format(raised.rise, "#0.000") + "m";
  return Comment(kHeadRaisedStart + PointNumber(raised.point) + kHeadRaisedMiddle + amount +
                 kHeadRaisedEnd);
}

}  // namespace

EngineResult CalculateHydraulicGradeline(const ProjectState& state, SIValues& si,
                                         AnalysisTable& table, GradelineValues& g,
                                         GravitationReduction reduce) {
  const int n = state.PointCount;
  if (n < 1 || n > MaxProfilePoints) return Failed("The profile must hold from 1 to 400 points.");
  if (!std::isfinite(si.LevelFactor) || si.LevelFactor == 0) {
    return Failed("The hydraulic gradeline cannot be calculated without a level unit.");
  }
  if (!std::isfinite(si.FlowFactor) || si.FlowFactor == 0) {
    return Failed("The hydraulic gradeline cannot be calculated without a flow unit.");
  }

  table.HGL.fill(NoGradeline);
  table.HGLDisplay.fill(0);
  // Beyond the last segment nothing carries a gradient of this run; a row added after the
  // last point continues its level.
  std::fill(table.HydraulicGradient.begin() + n, table.HydraulicGradient.end(), 0.0f);

  if (auto failure = SegmentGeometry(state, si, table)) return Failed(std::move(*failure));
  for (int i = 1; i <= n; ++i) g.PointFlow[i] = table.EnteredPointFlow[i];
  if (!ComputeLosses(state, si, table, g)) {
    return Failed(
        "The hydraulic gradeline cannot be calculated: a pipe diameter is zero or the losses "
        "are out of range.");
  }
  if (!SumLosses(n, g)) return Failed(kOutOfRange);

  const bool gravitation = Is(state.SystemType, SystemKind::Gravitation);
  const bool pumping = Is(state.SystemType, SystemKind::Pumping);
  if (gravitation) {
    if (!GravitationGradeline(state, si, table, g)) return Failed(kOutOfRange);
  } else {
    if (pumping &&
        !StoreSingle(table.HGL[1], static_cast<double>(g.TotalHeadLoss) + EndLevel(state, table))) {
      return Failed(kOutOfRange);
    }
    if (!CarryGradeline(state, si, table, g)) return Failed(kOutOfRange);
  }

  bool reduced = false;
  bool surplus = false;
  if (gravitation) {
    const double end = EndLevel(state, table);
    const double arrival = static_cast<double>(si.LevelFactor) * table.HGLDisplay[n];
    bool fails = !(arrival > end);
    for (int i = 1; i <= n; ++i) {
      if (PressureHead(si, table, i) <= kLowestHead) fails = true;
    }
    // Without a reduction the last point keeps the end level; HGLDisplay keeps the computed.
    if (IsEndKind(state.ControlPointKind[n])) table.HGL[n] = static_cast<float>(end);
    surplus = HasSurplus(arrival, end, table.HGL[1]);
    if (fails) {
      const ReductionOutcome outcome = reduce(state, si, table, g);
      if (!outcome.ok) return Failed(kOutOfRange);
      // Every later stage works with the flow the line carries: the lowered flow times each
      // point's flow ratio, as the gradeline used it.
      for (int i = 1; i <= n; ++i) si.OperatingFlowSI[i] = g.PointFlow[i];
      reduced = true;
      surplus = surplus || outcome.surplus;
    }
  }

  HeadRise raised;
  if (pumping) {
    raised = RaisePumpingHead(state, si, table);
    if (!raised.ok) return Failed(kOutOfRange);
  }

  if (auto failure = Gradients(n, table)) return Failed(std::move(*failure));

  EngineResult result;
  if (reduced) result.notices.push_back(FlowReducedNotice(state, si));
  if (raised.point != 0) result.notices.push_back(HeadRaisedNotice(state, raised));
  if (surplus) result.notices.push_back(Comment(kSurplusText));

  SetStaticGradeline(state, table);
  return result;
}

void SetStaticGradeline(const ProjectState& state, AnalysisTable& table) {
  table.StaticGradeline.fill(0);
  const int n = std::clamp<int>(state.PointCount, 0, MaxAnalysisPoints);
  for (int i = 1; i <= n; ++i) table.StaticGradeline[i] = table.HGLDisplay[1];
}

}  // namespace qkiro
