#include "core/engine/gravity_flow_with_air.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/engine/air_removal.h"
#include "core/engine/fitting_loss.h"
#include "core/engine/single.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr double kTwoG = 2 * 9.81;
constexpr double kPi = 3.14159265359;
constexpr double kAirPocketCoefficient = 0.7;
// A pressure head at or below this (m) sends the flow down.
constexpr double kLowestHead = -1;
constexpr double kLowestFlow = 1.0 / 1'000'000;  // m³/s, the bracket's lower end
constexpr double kHighestFlow = 100;             // m³/s, its upper end
constexpr double kHeadTolerance = 0.001;         // m
constexpr double kResolution = 1e7;              // per m³/s: the bracket's finest step is 10⁻⁷
constexpr double kLoweringStep = 1'000'000;      // steps per m³/s
// Losses beyond this bound (m) at the bracket's highest flow are refused, so that no stored
// single can overflow.
constexpr double kLargestLoss = 1e37;

// Beyond the single range a result becomes an infinity, never an undefined conversion.
float Single(double value) { return engine_detail::RoundToSingle(value); }

// The line as its evaluations see it, by profile point (entry 0 unused).
struct GravityLine {
  int n = 0;
  std::vector<float> length;        // slant length of segment i, m
  std::vector<float> friction;      // Darcy friction factor of segment i
  std::vector<double> diameter;     // m
  std::vector<double> quarterArea;  // D π D / 4, m²
  std::vector<double> flowRatio;
  std::vector<double> fitting;    // K of point i
  std::vector<double> invert;     // invert level of point i, m
  std::vector<bool> canTrapAir;   // falling or level segment
  std::vector<float> slopeAngle;  // degrees, where air can stay
  std::vector<float> critical;    // critical velocity, m/s, where air can stay
  float start = 0;                // m
  float end = 0;                  // m
  float head = 0;                 // available head, m

  [[nodiscard]] float Velocity(int i, float q) const {
    const auto s = static_cast<std::size_t>(i);
    return Single(static_cast<double>(q) * flowRatio[s] / quarterArea[s]);
  }
  [[nodiscard]] bool AirPocket(int i, float q) const {
    const auto s = static_cast<std::size_t>(i);
    return i < n && canTrapAir[s] && critical[s] > Velocity(i, q);
  }
};

struct Evaluation {
  float loss = 0;          // m, friction, fitting and air-pocket losses of the whole line
  bool headsAbove = true;  // every pressure head of points 2..n lies above -1 m
};

// The line at flow q. Each running sum and pressure head is kept as a single; every term
// grows with the flow as long as no air pocket comes or goes, which the lowering's search
// relies on.
Evaluation Evaluate(const GravityLine& line, float q) {
  float friction = 0;
  float fitting = 0;
  Evaluation result;
  for (int i = 1; i <= line.n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const float v = line.Velocity(i, q);
    const bool airPocket = i < line.n && line.canTrapAir[s] && line.critical[s] > v;
    const double pocket = airPocket ? kAirPocketCoefficient : 0;
    const double v2 = static_cast<double>(v) * v;
    fitting =
        Single(static_cast<double>(fitting) + line.fitting[s] * v2 / kTwoG + pocket * v2 / kTwoG);
    if (i < line.n) {
      friction = Single(static_cast<double>(friction) + static_cast<double>(line.friction[s]) *
                                                            line.length[s] * v2 /
                                                            (kTwoG * line.diameter[s]));
      const float pressure =
          Single(static_cast<double>(line.start) - line.invert[s + 1] - friction - fitting);
      if (!(pressure > kLowestHead)) result.headsAbove = false;
    }
  }
  result.loss = Single(static_cast<double>(friction) + fitting);
  return result;
}

// Leaves the slope angles and the air-pocket texts of an evaluation at flow q.
void Record(const GravityLine& line, float q, AnalysisTable& table) {
  static const std::string kNoPocket = text::FixedWidth("0", VelocityCheckTextWidth);
  static const std::string kPocket = text::FixedWidth("0.7", VelocityCheckTextWidth);
  for (int i = 1; i <= line.n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (i < line.n && line.canTrapAir[s]) table.SlopeAngle[s] = line.slopeAngle[s];
    table.VelocityCheckText[s][1] = line.AirPocket(i, q) ? kPocket : kNoPocket;
  }
}

// Rounds half to even, as the bracket's resolution test does.
double NearestInteger(double value) { return std::nearbyint(value); }

bool SameResolution(float a, float b) {
  return NearestInteger(static_cast<double>(a) * kResolution) ==
         NearestInteger(static_cast<double>(b) * kResolution);
}

float Middle(float low, float high) { return Single((static_cast<double>(low) + high) / 2); }

// The flow after lowering step k.
float LoweredFlow(float start, int k) {
  return Single(static_cast<double>(start) - static_cast<double>(k) / kLoweringStep);
}

struct Lowered {
  float flow = 0;
  int steps = 0;
};

// The last lowering step whose flow is still above 0, at most the step limit.
int LastPositiveStep(float start) {
  if (LoweredFlow(start, MaxGravityLoweringSteps) > 0) return MaxGravityLoweringSteps;
  if (!(LoweredFlow(start, 1) > 0)) return 0;
  int low = 1;
  int high = MaxGravityLoweringSteps;  // not positive
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (LoweredFlow(start, middle) > 0 ? low : high) = middle;
  }
  return low;
}

// Where the lowering ends when no step with a flow above 0 clears -1 m.
Lowered Exhausted(float start, int lastPositive) {
  if (lastPositive == MaxGravityLoweringSteps) {
    return {LoweredFlow(start, MaxGravityLoweringSteps), MaxGravityLoweringSteps};
  }
  return {0, lastPositive + 1};
}

Lowered LowerStepByStep(const GravityLine& line, float start) {
  const int last = LastPositiveStep(start);
  for (int k = 1; k <= last; ++k) {
    const float q = LoweredFlow(start, k);
    if (Evaluate(line, q).headsAbove) return {q, k};
  }
  return Exhausted(start, last);
}

// The same step as LowerStepByStep. The flow falls from step to step; while no segment gains
// or loses its air pocket every loss falls with it, so the pressure heads only rise and the
// steps that clear -1 m form the tail of such a run of steps. The runs are found per segment
// by search, and within the first run whose last step clears, its first clearing step.
Lowered LowerBySearch(const GravityLine& line, float start) {
  const int last = LastPositiveStep(start);
  if (last == 0) return Exhausted(start, last);

  // First steps of the runs: where a segment's pocket comes or goes.
  std::vector<int> runStarts{1};
  for (int i = 1; i < line.n; ++i) {
    if (!line.canTrapAir[static_cast<std::size_t>(i)]) continue;
    const bool first = line.AirPocket(i, LoweredFlow(start, 1));
    if (line.AirPocket(i, LoweredFlow(start, last)) == first) continue;
    int low = 1;
    int high = last;  // differs from step 1
    while (high - low > 1) {
      const int middle = low + (high - low) / 2;
      (line.AirPocket(i, LoweredFlow(start, middle)) == first ? low : high) = middle;
    }
    runStarts.push_back(high);
  }
  std::sort(runStarts.begin(), runStarts.end());
  runStarts.erase(std::unique(runStarts.begin(), runStarts.end()), runStarts.end());

  for (std::size_t r = 0; r < runStarts.size(); ++r) {
    const int from = runStarts[r];
    const int to = r + 1 < runStarts.size() ? runStarts[r + 1] - 1 : last;
    if (!Evaluate(line, LoweredFlow(start, to)).headsAbove) continue;
    int failing = from - 1;
    int clearing = to;
    while (clearing - failing > 1) {
      const int middle = failing + (clearing - failing) / 2;
      (Evaluate(line, LoweredFlow(start, middle)).headsAbove ? clearing : failing) = middle;
    }
    return {LoweredFlow(start, clearing), clearing};
  }
  return Exhausted(start, last);
}

GravityFlowResult Failed(std::string text) {
  GravityFlowResult result;
  result.failure = EngineFailure{std::move(text)};
  return result;
}

std::string PointNumber(int i) { return text::Format(i, "0"); }

// The line's geometry, losses and levels, or a failure text.
std::string BuildLine(const ProjectState& state, const SIValues& si,
                      const PointArray<float>& segmentSlope, GravityLine& line) {
  const int n = state.PointCount;
  const auto size = static_cast<std::size_t>(n + 1);
  line.n = n;
  line.length.assign(size, 0);
  line.friction.assign(size, 0);
  line.diameter.assign(size, 0);
  line.quarterArea.assign(size, 0);
  line.flowRatio.assign(size, 0);
  line.fitting.assign(size, 0);
  line.invert.assign(size, 0);
  line.canTrapAir.assign(size, false);
  line.slopeAngle.assign(size, 0);
  line.critical.assign(size, 0);

  const double distance = si.DistanceFactor;
  const double level = si.LevelFactor;
  for (int i = 1; i <= n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const double d = si.PipeDiameterSI[s];
    if (!(d > 0) || !std::isfinite(d)) {
      return "The gravity flow cannot be calculated: point " + PointNumber(i) +
             " has no pipe diameter.";
    }
    line.diameter[s] = d;
    line.quarterArea[s] = d * kPi * d / 4;
    line.flowRatio[s] = si.FlowRatio[s];
    line.fitting[s] = FittingCoefficient(state.ControlPointKind[s]);
    line.invert[s] = level * state.InvertLevel[s];
  }
  for (int i = 1; i < n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const double dx =
        distance * state.AccumulatedLength[s + 1] - distance * state.AccumulatedLength[s];
    const double dz = level * state.InvertLevel[s + 1] - level * state.InvertLevel[s];
    line.length[s] = Single(std::sqrt(dx * dx + dz * dz));
    const double ratio = 3.7 * line.diameter[s] / si.RoughnessSI;
    const double logarithm = std::isfinite(ratio) && ratio > 0 ? std::log(ratio) : 0;
    if (logarithm == 0) {
      return "The friction factor of segment " + PointNumber(i) +
             " cannot be calculated from its pipe diameter and the pipe roughness.";
    }
    const double root = 1 / (2 * logarithm / std::log(10.0));
    line.friction[s] = Single(root * root);
    if (segmentSlope[s] <= 0) {
      line.canTrapAir[s] = true;
      line.slopeAngle[s] = Single(SlopeAngleDegrees(segmentSlope[s]));
      line.critical[s] = Single(CriticalVelocityFor(line.diameter[s], line.slopeAngle[s]));
    }
  }

  const auto kind = [&state](int i) { return state.ControlPointKind[static_cast<std::size_t>(i)]; };
  const auto value = [&state](int i) {
    return state.ControlPointValue[static_cast<std::size_t>(i)];
  };
  const auto invert = [&state](int i) { return state.InvertLevel[static_cast<std::size_t>(i)]; };
  // A line that starts at an isolating valve starts from its invert, as its gradeline does.
  const auto isolating = [&kind](int i) {
    return IsOneOf(kind(i), {ControlKind::Isolating, ControlKind::IsolatingDrainage});
  };
  if (Is(kind(1), ControlKind::Reservoir)) {
    line.start = Single(level * value(1));
  } else if (isolating(1)) {
    line.start = Single(level * invert(1));
  }
  if (Is(kind(n), ControlKind::Reservoir)) {
    line.end = Single(level * value(n));
  } else if (isolating(n)) {
    line.end = Single(level * invert(n));
  }
  line.head = Single(static_cast<double>(line.start) - line.end);

  // Nothing a single cannot hold, up to the bracket's highest flow.
  double bound = std::fabs(static_cast<double>(line.start));
  for (int i = 1; i <= n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const double v = kHighestFlow * std::fabs(line.flowRatio[s]) / line.quarterArea[s];
    const double v2 = v * v;
    bound +=
        std::fabs(line.invert[s]) + (line.fitting[s] + kAirPocketCoefficient) * v2 / kTwoG +
        static_cast<double>(line.friction[s]) * line.length[s] * v2 / (kTwoG * line.diameter[s]);
  }
  if (!(bound < kLargestLoss)) {
    return "The gravity flow cannot be calculated: the losses of the pipeline are out of range.";
  }
  return {};
}

}  // namespace

GravityFlowResult SolveGravityFlowWithAir(const ProjectState& state, const SIValues& si,
                                          AnalysisTable& table, GravityLowering lowering) {
  if (state.PointCount < 2 || state.PointCount > MaxProfilePoints) {
    return Failed("The profile must hold from 2 to 400 points.");
  }
  GravityLine line;
  if (std::string failure = BuildLine(state, si, table.SegmentSlope, line); !failure.empty()) {
    return Failed(std::move(failure));
  }
  for (int i = 1; i < line.n; ++i) {
    table.FrictionFactor[static_cast<std::size_t>(i)] = line.friction[static_cast<std::size_t>(i)];
  }

  GravityFlowResult result;
  // No head to drive the water: nothing flows.
  if (!(line.head > 0)) {
    Record(line, 0, table);
    return result;
  }

  // Halving of the bracket. The error is measured at the step's trial flow, before the new
  // midpoint is formed; the search also ends when the bracket can no longer be halved.
  const float tolerance = Single(kHeadTolerance);
  float low = Single(kLowestFlow);
  float high = Single(kHighestFlow);
  float trial = Middle(low, high);
  float error = 1;
  float evaluated = trial;  // the flow of the last evaluation
  bool headsAbove = true;
  while (error > tolerance) {
    const float lowLoss = Evaluate(line, low).loss;
    const Evaluation atTrial = Evaluate(line, trial);
    evaluated = trial;
    headsAbove = atTrial.headsAbove;
    bool ended = false;
    if (lowLoss > line.head || atTrial.loss < line.head) {
      low = trial;
      trial = Middle(low, high);
      ended = SameResolution(trial, high);
    } else {
      high = trial;
      trial = Middle(low, high);
      ended = SameResolution(trial, low);
    }
    error = Single(std::fabs(static_cast<double>(line.head) - atTrial.loss));
    if (ended || trial == low || trial == high) break;
  }
  result.bracketFlow = trial;
  result.flow = trial;

  if (!headsAbove) {
    const Lowered lowered = lowering == GravityLowering::StepByStep ? LowerStepByStep(line, trial)
                                                                    : LowerBySearch(line, trial);
    result.flow = lowered.flow;
    result.loweringSteps = lowered.steps;
    evaluated = lowered.flow;
  }
  Record(line, evaluated, table);
  return result;
}

}  // namespace qkiro
