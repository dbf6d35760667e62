#include "core/engine/duty_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/air_removal.h"
#include "core/engine/fitting_loss.h"
#include "core/engine/single.h"
#include "core/model/message_titles.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr double kTwoG = 19.62;  // 2 × 9.81 m/s²
constexpr double kPi = 3.14159265359;
// Extra fitting-loss coefficient of a segment that keeps an air pocket.
constexpr double kAirPocketCoefficient = 0.7;
// The pressure head, in metres of water, below which the line's head is raised.
constexpr double kLowestHead = -1;
constexpr int kSamplesPerPumpSegment = 2000;
// Heads beyond this bound (m) are refused before sampling, so that no stored single can
// overflow while the curves are sampled.
constexpr double kLargestHead = 1e30;

// Beyond the single range a result becomes an infinity, never an undefined conversion.
float Single(double value) { return engine_detail::RoundToSingle(value); }

// The rounding of a loss or head while the curves are sampled: the line's bound (BuildLine)
// keeps each within single range, so a plain conversion does, and the loops over a block of
// flows become vector instructions.
inline float Narrow(double value) { return static_cast<float>(value); }

// What the system head needs of the line, per segment and point (1-based, entry 0 unused).
struct SystemLine {
  int n = 0;
  std::vector<double> friction;          // segment: λ L / (2g D A²), times Q² the friction loss
  std::vector<double> fitting;           // point 1..n-1: K / (2g A²)
  std::vector<double> airFitting;        // the same with the air pocket's 0.7 added to K
  std::vector<double> area;              // m²
  std::vector<bool> canTrapAir;          // falling or level segment
  std::vector<double> criticalVelocity;  // m/s, where air can stay
  std::vector<double> level;             // invert level, m
  float endLevel = 0;
  double firstLevel = 0;

  // Segment i keeps an air pocket at flow q: the flow is slower than the critical velocity
  // for hydraulic removal of air.
  [[nodiscard]] bool AirPocket(int i, float q) const {
    return canTrapAir[static_cast<std::size_t>(i)] &&
           static_cast<double>(q) / area[static_cast<std::size_t>(i)] <
               criticalVelocity[static_cast<std::size_t>(i)];
  }
};

// One point of the backward gradeline: the segment's friction and the point's fitting loss,
// each kept as a single, are added to the level of the next point, and the lowest pressure
// head so far follows. The batch and the single-flow paths share it so they agree exactly.
inline void GradelineStep(double frictionCoefficient, double fittingCoefficient, double level,
                          double q2, float& g, double& lowest) {
  const float friction = Narrow(frictionCoefficient * q2);
  const float fitting = Narrow(fittingCoefficient * q2);
  g = Narrow(static_cast<double>(g) + friction + fitting);
  const double head = static_cast<double>(g) - level;
  lowest = head < lowest ? head : lowest;
}

// The head at the first point, the whole gradeline raised when its lowest pressure head is
// below -1 m.
inline float PumpHeadFromGradeline(const SystemLine& line, float g, double lowest) {
  if (lowest < kLowestHead) {
    const float rise = Single(kLowestHead - lowest);
    g = Single(static_cast<double>(g) + rise);
  }
  return Single(static_cast<double>(g) - line.firstLevel);
}

float SystemHeadAt(const SystemLine& line, float q, bool air) {
  const double q2 = static_cast<double>(q) * q;
  float g = line.endLevel;
  double lowest = static_cast<double>(g) - line.level[static_cast<std::size_t>(line.n)];
  for (int i = line.n - 1; i >= 1; --i) {
    const auto s = static_cast<std::size_t>(i);
    const double fitting = air && line.AirPocket(i, q) ? line.airFitting[s] : line.fitting[s];
    GradelineStep(line.friction[s], fitting, line.level[s], q2, g, lowest);
  }
  return PumpHeadFromGradeline(line, g, lowest);
}

// The trial flows [first, last) at which segment i keeps an air pocket. The flows run
// monotonically, so the pocket stays over one run of them.
std::pair<int, int> AirPocketRange(const SystemLine& line, int i, const std::vector<float>& flows,
                                   int count) {
  if (!line.canTrapAir[static_cast<std::size_t>(i)]) return {0, 0};
  const bool atFirst = line.AirPocket(i, flows[1]);
  const bool atLast = line.AirPocket(i, flows[static_cast<std::size_t>(count)]);
  if (atFirst == atLast) return atFirst ? std::pair{1, count + 1} : std::pair{0, 0};
  // The first flow at which the state differs from the first one.
  int low = 1;  // same state as flow 1
  int high = count;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (line.AirPocket(i, flows[static_cast<std::size_t>(middle)]) == atFirst ? low : high) = middle;
  }
  return atFirst ? std::pair{1, high} : std::pair{high, count + 1};
}

// A block of trial flows sampled together, point by point, so that the work on one point's
// coefficients runs as a tight loop of fixed length over the flows, which compilers turn into
// vector instructions.
constexpr int kBlock = 256;
// Where the processor has AVX-512 or AVX2 the steps over a block run as a copy that works on
// four or two times the flows per instruction: the same operations one by one (no fused
// multiply-add), so the same heads to the last bit.
// Sanitizer builds keep the one plain copy.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QKIRO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QKIRO_SANITIZED 1
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(QKIRO_SANITIZED)
#define QKIRO_WIDE_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define QKIRO_WIDE_VECTORS
#endif
struct SampleBlock {
  std::array<double, kBlock> q2{};
  std::array<float, kBlock> g{};
  std::array<double, kBlock> lowest{};
};

// GradelineStep over the block. Most points have no fitting: their loss of 0 adds nothing,
// and leaving it out saves a third of the work.
QKIRO_WIDE_VECTORS void BlockStep(SampleBlock& b, double friction, double fitting, double level) {
  if (fitting == 0) {
    for (int t = 0; t < kBlock; ++t) {
      const auto s = static_cast<std::size_t>(t);
      const float loss = Narrow(friction * b.q2[s]);
      // The sum of two singles rounds to the same single in either precision.
      b.g[s] += loss;
      const double head = static_cast<double>(b.g[s]) - level;
      b.lowest[s] = head < b.lowest[s] ? head : b.lowest[s];
    }
    return;
  }
  for (int t = 0; t < kBlock; ++t) {
    const auto s = static_cast<std::size_t>(t);
    GradelineStep(friction, fitting, level, b.q2[s], b.g[s], b.lowest[s]);
  }
}

// The same where the flows [from, to) of the block take the air pocket's coefficient.
QKIRO_WIDE_VECTORS void BlockStep(SampleBlock& b, double friction, double fitting,
                                  double pocketFitting, double level, int from, int to) {
  for (int t = 0; t < kBlock; ++t) {
    const auto s = static_cast<std::size_t>(t);
    const double coefficient = t >= from && t < to ? pocketFitting : fitting;
    GradelineStep(friction, coefficient, level, b.q2[s], b.g[s], b.lowest[s]);
  }
}

// The system heads at every trial flow, with and without the air pockets. The two curves
// share their gradeline from the end of the line back to the last segment that keeps a
// pocket at some flow of a block. The last block is padded with the last flow.
void SampleSystemCurves(const SystemLine& line, const std::vector<float>& flows,
                        std::vector<float>& heads, std::vector<float>& headsNoAir) {
  const int count = static_cast<int>(flows.size()) - 1;
  heads.assign(flows.size(), 0.0f);
  headsNoAir.assign(flows.size(), 0.0f);
  std::vector<std::pair<int, int>> pockets(static_cast<std::size_t>(line.n), {0, 0});
  for (int i = 1; i <= line.n - 1; ++i) {
    pockets[static_cast<std::size_t>(i)] = AirPocketRange(line, i, flows, count);
  }

  const double endHead =
      static_cast<double>(line.endLevel) - line.level[static_cast<std::size_t>(line.n)];
  SampleBlock block;
  SampleBlock pocketBlock;
  for (int first = 1; first <= count; first += kBlock) {
    const int size = std::min(kBlock, count + 1 - first);
    for (int t = 0; t < kBlock; ++t) {
      const double q = flows[static_cast<std::size_t>(first + std::min(t, size - 1))];
      block.q2[static_cast<std::size_t>(t)] = q * q;
    }
    block.g.fill(line.endLevel);
    block.lowest.fill(endHead);
    // The block's flows [from, to) at which segment i keeps its pocket.
    const auto pocketOf = [&](int i) {
      const auto& [from, to] = pockets[static_cast<std::size_t>(i)];
      const int blockFrom = std::clamp(from - first, 0, kBlock);
      return std::pair{blockFrom, std::clamp(to - first, blockFrom, kBlock)};
    };
    int lastPocket = 0;
    for (int i = line.n - 1; i >= 1 && lastPocket == 0; --i) {
      const auto [from, to] = pocketOf(i);
      if (from < to) lastPocket = i;
    }

    for (int i = line.n - 1; i >= 1; --i) {
      const auto s = static_cast<std::size_t>(i);
      if (i == lastPocket) pocketBlock = block;
      BlockStep(block, line.friction[s], line.fitting[s], line.level[s]);
    }
    if (lastPocket == 0) pocketBlock = block;
    for (int i = lastPocket; i >= 1; --i) {
      const auto s = static_cast<std::size_t>(i);
      const auto [from, to] = pocketOf(i);
      if (from == to) {
        BlockStep(pocketBlock, line.friction[s], line.fitting[s], line.level[s]);
      } else if (from == 0 && to == kBlock) {
        BlockStep(pocketBlock, line.friction[s], line.airFitting[s], line.level[s]);
      } else {
        BlockStep(pocketBlock, line.friction[s], line.fitting[s], line.airFitting[s], line.level[s],
                  from, to);
      }
    }

    for (int t = 0; t < size; ++t) {
      const auto s = static_cast<std::size_t>(t);
      const auto k = static_cast<std::size_t>(first + t);
      heads[k] = PumpHeadFromGradeline(line, block.g[s], block.lowest[s]);
      headsNoAir[k] = PumpHeadFromGradeline(line, pocketBlock.g[s], pocketBlock.lowest[s]);
    }
  }
}

struct PumpCurve {
  std::array<float, PumpArraySize> head{};        // m
  std::array<float, PumpArraySize> flow{};        // m³/s
  std::array<float, PumpArraySize> efficiency{};  // %
  // The entered flows rise or fall by equal steps, so that each pump segment spans exactly
  // 2000 trial flows.
  bool equalSteps = false;
};

bool EqualFlowSteps(const ProjectState& state) {
  const double first = state.PumpFlow[1];
  const double last = state.PumpFlow[PumpPointCount];
  const double span = last - first;
  // Single-precision entries of an equal step (0.1, 0.2, ...) miss it by a rounding.
  const double tolerance = 1e-6 * std::max(std::fabs(first), std::fabs(last));
  for (int j = 2; j < PumpPointCount; ++j) {
    const double expected = first + span * (j - 1) / (PumpPointCount - 1);
    if (!(std::fabs(state.PumpFlow[static_cast<std::size_t>(j)] - expected) <= tolerance)) {
      return false;
    }
  }
  return true;
}

PumpCurve ConvertPumpCurve(const ProjectState& state, const SIValues& si) {
  PumpCurve pump;
  for (std::size_t j = 1; j <= PumpPointCount; ++j) {
    pump.head[j] = Single(static_cast<double>(si.PumpHeadFactor) * state.PumpHead[j]);
    pump.flow[j] = Single(static_cast<double>(si.PumpFlowFactor) * state.PumpFlow[j]);
    pump.efficiency[j] = state.PumpEfficiency[j];
  }
  pump.equalSteps = EqualFlowSteps(state);
  return pump;
}

std::vector<float> TrialFlows(const ProjectState& state, const SIValues& si) {
  const double first = state.PumpFlow[1];
  const double span = static_cast<double>(state.PumpFlow[PumpPointCount]) - first;
  std::vector<float> flows(SystemCurveSampleCount + 1, 0.0f);
  for (int k = 1; k <= SystemCurveSampleCount; ++k) {
    flows[static_cast<std::size_t>(k)] =
        Single((first + span * k / SystemCurveSampleCount) * si.PumpFlowFactor);
  }
  return flows;
}

struct DutyPoint {
  bool found = false;
  float flow = 0;
  float head = 0;
  float efficiency = 0;
};

// Sample n of 0..2000 along pump segment j, straight between its two points.
float Along(const std::array<float, PumpArraySize>& values, int j, int n) {
  const double from = values[static_cast<std::size_t>(j)];
  const double to = values[static_cast<std::size_t>(j + 1)];
  return Single(from + (to - from) * n / kSamplesPerPumpSegment);
}

DutyPoint FindDutyPoint(const SystemLine& line, const PumpCurve& pump,
                        const std::vector<float>& flows, const std::vector<float>& heads,
                        bool air) {
  // The pump segment the system curve first falls into, the later of two at the same flow.
  int segment = 0;
  for (int k = 1; k <= SystemCurveSampleCount && segment == 0; ++k) {
    const float q = flows[static_cast<std::size_t>(k)];
    const float h = heads[static_cast<std::size_t>(k)];
    for (int j = 1; j < PumpPointCount; ++j) {
      const auto s = static_cast<std::size_t>(j);
      if (pump.head[s] >= h && h > pump.head[s + 1] && pump.flow[s] <= q && q < pump.flow[s + 1]) {
        segment = j;
      }
    }
  }
  if (segment == 0) return {};

  // Pump sample n against the system head at the flow of sample n + 1.
  std::array<float, kSamplesPerPumpSegment + 1> difference{};
  for (int n = 0; n < kSamplesPerPumpSegment; ++n) {
    const float system =
        pump.equalSteps
            ? heads[static_cast<std::size_t>((segment - 1) * kSamplesPerPumpSegment + n + 1)]
            : SystemHeadAt(line, Along(pump.flow, segment, n + 1), air);
    difference[static_cast<std::size_t>(n)] =
        Single(static_cast<double>(Along(pump.head, segment, n)) - system);
  }
  difference[kSamplesPerPumpSegment] = 0;

  for (int n = 0; n < kSamplesPerPumpSegment; ++n) {
    const float before = difference[static_cast<std::size_t>(n)];
    const float after = difference[static_cast<std::size_t>(n + 1)];
    if (before > 0 && after < 0) {
      const int sample = std::fabs(after) > before ? n : n + 1;
      return DutyPoint{true, Along(pump.flow, segment, sample), Along(pump.head, segment, sample),
                       Along(pump.efficiency, segment, sample)};
    }
  }
  return {};
}

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

constexpr const char* kOutOfRange =
    "The system curve cannot be calculated: the losses of the pipeline are out of range.";

// The line's coefficients, or a failure text when a loss cannot be had.
std::string BuildLine(const ProjectState& state, const SIValues& si, const AnalysisTable& table,
                      const PumpCurve& pump, const std::vector<float>& flows, SystemLine& line) {
  const int n = state.PointCount;
  const auto size = static_cast<std::size_t>(n + 1);
  line.n = n;
  line.friction.assign(size, 0);
  line.fitting.assign(size, 0);
  line.airFitting.assign(size, 0);
  line.area.assign(size, 0);
  line.canTrapAir.assign(size, false);
  line.criticalVelocity.assign(size, 0);
  line.level.assign(size, 0);
  line.endLevel = si.SystemEndLevel;
  line.firstLevel = table.AnalysisLevel[1][1];

  for (int i = 1; i <= n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    line.level[s] = si.ProfileLevelSI[s][1];
    if (i == n) break;
    const double d = si.PipeDiameterSI[s];
    if (!(d > 0) || !std::isfinite(d)) {
      return "The system curve cannot be calculated: point " + text::Format(i, "0") +
             " has no pipe diameter.";
    }
    const double radius = d / 2;
    const double area = kPi * (radius * radius);
    line.area[s] = area;
    line.friction[s] = static_cast<double>(table.FrictionFactor[s]) * table.SegmentLength[s] /
                       (kTwoG * d * (area * area));
    const double k = FittingCoefficient(state.ControlPointKind[s]);
    line.fitting[s] = k / (kTwoG * (area * area));
    line.airFitting[s] = (k + kAirPocketCoefficient) / (kTwoG * (area * area));
    if (table.SegmentSlope[s] <= 0) {
      line.canTrapAir[s] = true;
      line.criticalVelocity[s] = CriticalVelocityFor(d, SlopeAngleDegrees(table.SegmentSlope[s]));
    }
  }

  // A bound on every head the sampling stores: no single can overflow below it.
  double largestFlow = 0;
  for (std::size_t j = 1; j <= PumpPointCount; ++j) {
    largestFlow = std::max(largestFlow, std::fabs(static_cast<double>(pump.flow[j])));
  }
  largestFlow = std::max({largestFlow, std::fabs(static_cast<double>(flows[1])),
                          std::fabs(static_cast<double>(flows.back()))});
  double bound = std::fabs(static_cast<double>(line.endLevel)) + std::fabs(line.firstLevel);
  for (int i = 1; i <= n; ++i) {
    const auto s = static_cast<std::size_t>(i);
    bound += std::fabs(line.level[s]) +
             (line.friction[s] + line.airFitting[s]) * largestFlow * largestFlow;
  }
  if (!(bound < kLargestHead)) return kOutOfRange;
  return {};
}

}  // namespace

EngineResult CalculateDutyPoints(const ProjectState& state, const SIValues& si,
                                 const AnalysisTable& table, DutyPoints& duty) {
  duty.DutyFlow = duty.DutyHead = duty.DutyEfficiency = 0;
  duty.DutyFlowNoAir = duty.DutyHeadNoAir = duty.DutyEfficiencyNoAir = 0;
  duty.NoIntersection = false;

  if (state.PointCount < 2 || state.PointCount > MaxProfilePoints) {
    return Failed("The profile must hold from 2 to 400 points.");
  }
  const PumpCurve pump = ConvertPumpCurve(state, si);
  std::vector<float> flows = TrialFlows(state, si);
  SystemLine line;
  if (std::string failure = BuildLine(state, si, table, pump, flows, line); !failure.empty()) {
    return Failed(std::move(failure));
  }

  EngineResult result;
  const Notice noIntersection{NoIntersectionTitle, NoIntersectionText, NoticeIcon::Warning};

  SampleSystemCurves(line, flows, duty.SystemCurveHead, duty.SystemCurveHeadNoAir);
  const DutyPoint withAirRemoved = FindDutyPoint(line, pump, flows, duty.SystemCurveHead, false);
  if (withAirRemoved.found) {
    duty.DutyFlow = withAirRemoved.flow;
    duty.DutyHead = withAirRemoved.head;
    duty.DutyEfficiency = withAirRemoved.efficiency;
  } else {
    duty.NoIntersection = true;
    result.notices.push_back(noIntersection);
  }

  const DutyPoint withPockets = FindDutyPoint(line, pump, flows, duty.SystemCurveHeadNoAir, true);
  if (withPockets.found) {
    duty.DutyFlowNoAir = withPockets.flow;
    duty.DutyHeadNoAir = withPockets.head;
    duty.DutyEfficiencyNoAir = withPockets.efficiency;
  } else {
    duty.NoIntersection = true;
    result.notices.push_back(noIntersection);
  }

  duty.SystemCurveFlowNoAir = flows;
  duty.SystemCurveFlow = std::move(flows);
  return result;
}

}  // namespace qkiro
