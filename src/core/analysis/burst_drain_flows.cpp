#include "core/analysis/burst_drain_flows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/single.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using engine_detail::StoreSingle;

constexpr double kPi = 3.14159265359;
constexpr double kG = 9.81;

// Working values compare on single precision.
float Single(double value) { return engine_detail::RoundToSingle(value); }

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

// Rows 1..n must be profile points: the analyses read the profile's control kinds by row.
bool RowsWithinProfile(const ProjectState& state, const AnalysisTable& table) {
  const int n = table.AnalysisPointCount;
  return n >= 0 && n <= state.PointCount && n <= MaxProfilePoints;
}

constexpr const char* kRowsBeyondProfile =
    "The air flows cannot be computed: the analysis table holds more rows than the profile.";

// An isolating valve, with or without drainage.
bool IsIsolating(std::int16_t kind) {
  return IsOneOf(kind, {ControlKind::Isolating, ControlKind::IsolatingDrainage});
}

// A valve that closes the line: isolating or non-return.
bool IsClosingValve(std::int16_t kind) {
  return IsOneOf(kind,
                 {ControlKind::Isolating, ControlKind::IsolatingDrainage, ControlKind::NonReturn});
}

void RaiseTo(float& value, float to) {
  if (to > value) value = to;
}

class Burst {
 public:
  Burst(const ProjectState& state, const SIValues& si, AnalysisTable& table)
      : state_(state),
        si_(si),
        t_(table),
        n_(table.AnalysisPointCount),
        mark_(static_cast<std::size_t>(n_ + 1), false) {}

  EngineResult Run() {
    for (int j = 1; j <= n_; ++j) t_.GradientChangeMark[j] = {0, 0, 0};
    if (!SegmentDischarges()) {
      return Failed("The burst analysis failed: a segment's discharge is out of range.");
    }
    for (int j = 2; j <= n_ - 1; ++j) Junction(j);
    Ends();
    ValveMarks();
    LastStretch();
    ValveStretches();
    return {};
  }

 private:
  float S(int i) const { return t_.SegmentSlope[i]; }
  float Q(int i) const { return t_.BurstSegmentFlow[i]; }
  std::int16_t Kind(int i) const { return state_.ControlPointKind[i]; }
  float& Flow(int point, int side) { return t_.BurstAirFlow[point][side]; }
  void Mark(int i) { mark_[static_cast<std::size_t>(i)] = true; }

  bool SegmentDischarges() {
    const float r = Single(state_.RupturePercent / 100.0);
    for (int i = 1; i <= n_ - 1; ++i) {
      const double d = si_.PipeDiameterSI[i];
      const double flow = r * std::sqrt(kPi * kPi * kG * std::fabs(S(i)) * std::pow(d, 5) /
                                        (8 * static_cast<double>(t_.FrictionFactor[i])));
      if (!StoreSingle(t_.BurstSegmentFlow[i], flow)) return false;
    }
    if (n_ >= 1) t_.BurstSegmentFlow[n_] = 0;
    return true;
  }

  // Full-bore velocity of segment i.
  float Velocity(int i) const {
    const double radius = si_.PipeDiameterSI[i] / 2.0;
    return Single(Q(i) / (kPi * radius * radius));
  }

  void Junction(int j) {
    const float a = S(j - 1);
    const float b = S(j);
    if (a > 0 && b < 0) {  // summit
      s_ = j;
      Flow(j, 1) = A_ >= Q(j - 1) ? A_ : Q(j - 1);
      Flow(j, 2) = Q(j);
      A_ = 0;
      B_ = Q(j);
      C_ = 0;
      E_ = 0;
      Mark(j - 1);
    } else if (a < 0 && b > 0) {  // valley
      Flow(j, 1) = 0;
      RaiseTo(Flow(s_, 2), B_);
      A_ = B_ = C_ = E_ = 0;
      Mark(j - 1);
    } else if (a < 0 && b < 0 && std::fabs(b) <= std::fabs(a)) {  // falling, not steeper
      Flow(j, 1) = 0;
      Flow(j, 2) = 0;
    } else if (a > 0 && b > 0 && a <= b) {  // rising, not flatter
      Flow(j, 1) = 0;
      Flow(j, 2) = 0;
    } else if (a < 0 && b < 0) {  // falling, steeper
      const float v1 = Velocity(j - 1);
      const float v2 = Velocity(j);
      const float gain =
          Single((static_cast<double>(v2) * v2 - static_cast<double>(v1) * v1) / (2 * kG));
      if (gain > 0.5f) {
        Flow(j, 1) = 0;
        Flow(j, 2) = Single(static_cast<double>(Q(j)) - Q(j - 1));
        B_ = 0;
        E_ = 0;
        t_.GradientChangeMark[j][1] = 0;
        t_.GradientChangeMark[j][2] = 1;
        s_ = j;
        Mark(j - 1);
      } else {
        E_ = Single(static_cast<double>(E_) + gain);
        RaiseTo(B_, Q(j));
        if (E_ > 0.5f) {
          // The stretch's maximum goes to no side here.
          B_ = 0;
          E_ = 0;
          s_ = j;
          Mark(j - 1);
        }
      }
    } else if (a > 0 && b > 0) {  // rising, flatter
      const float v1 = Velocity(j - 1);
      const float v2 = Velocity(j);
      const float loss =
          Single((static_cast<double>(v1) * v1 - static_cast<double>(v2) * v2) / (2 * kG));
      if (loss > 0.5f) {
        Flow(j, 1) = Single(static_cast<double>(Q(j - 1)) - Q(j));
        Flow(j, 2) = 0;
        A_ = 0;
        C_ = 0;
        t_.GradientChangeMark[j][1] = 1;
        t_.GradientChangeMark[j][2] = 0;
        Mark(j - 1);
      } else {
        Flow(j, 1) = 0;
        C_ = Single(static_cast<double>(C_) + loss);
        RaiseTo(A_, Q(j - 1));
        if (C_ > 0.5f) {
          Flow(j, 2) = A_;
          A_ = 0;
          C_ = 0;
          Mark(j - 1);
        }
      }
    }
    // A level segment on either side leaves the point alone.
  }

  void Ends() {
    if (n_ >= 2) {
      if (S(1) < 0) {
        Flow(1, 1) = 0;
        Flow(1, 2) = Q(1);
      }
      if (S(n_ - 1) > 0) {
        Flow(n_, 1) = Q(n_ - 1);
        Flow(n_, 2) = 0;
      }
    }
    if (n_ >= 1) {
      Mark(1);
      Mark(n_);
    }
  }

  // Isolating valves close every stretch; a non-return valve closes a rising one.
  void ValveMarks() {
    for (int p = 2; p <= n_; ++p) {
      if (IsIsolating(Kind(p)) || (Is(Kind(p), ControlKind::NonReturn) && S(p - 1) > 0)) Mark(p);
    }
  }

  float LargestDischarge(int from, int to) const {
    float largest = 0;
    for (int k = from; k <= to; ++k) largest = std::max(largest, Q(k));
    return largest;
  }

  void LastStretch() {
    if (n_ < 2) return;
    int f = 1;
    for (int k = n_ - 1; k >= 1; --k) {
      if (mark_[static_cast<std::size_t>(k)]) {
        f = k;
        break;
      }
    }
    if (S(n_ - 1) > 0) RaiseTo(Flow(n_, 1), LargestDischarge(f, n_));
  }

  void ValveStretches() {
    int f = 0;
    for (int l = 1; l <= n_; ++l) {
      if (!mark_[static_cast<std::size_t>(l)]) continue;
      if (f != 0) {
        const float m = LargestDischarge(f, l - 1);
        if (IsClosingValve(Kind(l)) && S(l - 1) > 0) RaiseTo(Flow(l, 1), m);
        if (IsIsolating(Kind(f)) && S(f) < 0) RaiseTo(Flow(f, 2), m);
      }
      f = l;
    }
  }

  const ProjectState& state_;
  const SIValues& si_;
  AnalysisTable& t_;
  int n_;
  std::vector<bool> mark_;  // stretch breaks
  float A_ = 0;             // rise maximum
  float B_ = 0;             // fall maximum
  float C_ = 0;             // rise head sum
  float E_ = 0;             // fall head sum
  int s_ = 1;               // stretch start
};

// The drain analysis takes every section (p, q) and every drainage valve d in it; walking
// away from d, each summit or section end higher than every one recorded nearer to d gets the
// valve's discharge, halved up to the head both sides share. Taken section by section that is
// the fourth power of the points; here each valve is walked once to each side instead.
//
// For a valve d the records of a section are the prefix of d's whole record list that lies
// inside it, and a record's head never exceeds its own side's highest head. So a record is
// halved in every section exactly when its head is at most the other side's highest head in
// every section, which is when it is at most the smallest of those over the section ends that
// side can reach. The other side's range of ends does not depend on this side's end, so the
// largest flow over all sections takes only the smallest highest head per side. The working
// flows keep what the last section in the order (p, then q, then d) left, which for each
// point side is found from the nearest start before it and the last end of the line.
class Drain {
 public:
  Drain(const ProjectState& state, AnalysisTable& table)
      : t_(table),
        n_(table.AnalysisPointCount),
        flags_(Index(n_ + 1), 0),
        startBefore_(Index(n_ + 2), 0),
        lastWrite_(Index(n_ + 1), {0, 0}) {
    for (int k = 1; k <= n_; ++k) {
      const std::int16_t kind = state.ControlPointKind[k];
      if (IsOneOf(kind, {ControlKind::Isolating, ControlKind::IsolatingDrainage,
                         ControlKind::Reservoir, ControlKind::Pumpstation})) {
        flags_[Index(k)] |= kStart | kEnd;
      }
      if (Is(kind, ControlKind::NonReturn)) flags_[Index(k)] |= kEnd;
      if (IsOneOf(kind, {ControlKind::Drainage, ControlKind::IsolatingDrainage})) {
        flags_[Index(k)] |= kDrainage;
      }
      if (k >= 2 && k <= n_ - 1 && t_.SegmentSlope[k - 1] > 0 && t_.SegmentSlope[k] < 0) {
        flags_[Index(k)] |= kSummit;
      }
      startBefore_[Index(k + 1)] = Has(k, kStart) ? k : startBefore_[Index(k)];
      if (Has(k, kEnd)) lastEnd_ = k;
    }
  }

  EngineResult Run() {
    for (int d = 1; d <= n_; ++d) {
      if (Has(d, kDrainage) && !Valve(d)) return Failed(kOutOfRange);
    }
    return {};
  }

 private:
  static constexpr const char* kOutOfRange =
      "The drain analysis failed: a drainage valve's discharge is out of range.";
  // Point flags: starts a section, ends one, carries a drainage valve, is a summit.
  static constexpr std::uint8_t kStart = 1;
  static constexpr std::uint8_t kEnd = 2;
  static constexpr std::uint8_t kDrainage = 4;
  static constexpr std::uint8_t kSummit = 8;

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  bool Has(int k, std::uint8_t flag) const { return (flags_[Index(k)] & flag) != 0; }
  // The last section start at or before row k, 0 when none.
  int StartUpTo(int k) const { return startBefore_[Index(k + 1)]; }
  float Z(int i) const { return t_.AnalysisLevel[i][1]; }

  // A point side that gets valve d's discharge in some section: a record summit, or the
  // section end beyond the records; with the last section, in the order of the walk over
  // sections, that reaches it.
  struct Reach {
    int point = 0;
    float head = 0;
    float flow = 0;
    int order = 0;  // that section's start, end and valve in one number
  };

  // The walk away from d to one side: upstream to row 1 over section starts, or downstream
  // to row n over section ends. Keeps the reached points, the smallest highest head over the
  // section bounds and the highest head at `lastBound`.
  struct Walked {
    std::vector<Reach> reached;
    float smallest = 0;
    float atLast = 0;
  };

  static int Order(int start, int end, int d) { return (start * 1024 + end) * 1024 + d; }

  bool Walk(int d, bool upstream, int lastBound, Walked& w) {
    w.reached.clear();
    w.smallest = std::numeric_limits<float>::infinity();
    w.atLast = 0;
    const float zd = Z(d);
    const auto head = [zd](float z) { return Single(static_cast<double>(z) - zd); };
    // The discharge 0.6 π (v/2)² √(2 g h), its factor before the root taken once.
    const double radius = t_.AnalysisControlValue[d] / 2.0;
    const double factor = 0.6 * kPi * radius * radius;
    const auto discharge = [factor](float h, float& flow) {
      return StoreSingle(flow, factor * std::sqrt(2 * kG * h));
    };
    // Sections reach a bound of this side when one holds d; a summit inside one.
    const bool boundsTaken = upstream ? lastEnd_ >= d : StartUpTo(d) != 0;
    const std::uint8_t bound = upstream ? kStart : kEnd;
    const int step = upstream ? -1 : 1;
    const int stop = upstream ? 0 : n_ + 1;
    float last = 0;  // highest record so far
    for (int k = d; k != stop; k += step) {
      const std::uint8_t flags = flags_[Index(k)];
      const float h = head(Z(k));
      // A summit that is also a bound has the bound's discharge.
      bool flowKnown = false;
      float flow = 0;
      if ((flags & bound) != 0) {
        // A bound at the valve itself has no head; records stop short of every bound.
        const bool qualifies = h > 0 && h > last;
        const float highest = qualifies ? h : last;
        w.smallest = std::min(w.smallest, highest);
        if (k == lastBound) w.atLast = highest;
        if (qualifies && boundsTaken && k != d) {
          if (!discharge(h, flow)) return false;
          flowKnown = true;
          w.reached.push_back(
              {k, h, flow, upstream ? Order(k, lastEnd_, d) : Order(StartUpTo(d), k, d)});
        }
      }
      if ((flags & kSummit) != 0 && (upstream || k != d)) {
        if (h > 0 && h > last) {
          Reach r{k, h, flow, 0};
          if (!flowKnown && !discharge(h, r.flow)) return false;
          last = h;
          const int start = upstream ? startBefore_[Index(k)] : StartUpTo(d);
          if (start != 0 && (upstream ? lastEnd_ >= d : lastEnd_ > k)) {
            r.order = Order(start, lastEnd_, d);
            w.reached.push_back(r);
          }
        }
      }
    }
    return true;
  }

  bool Valve(int d) {
    if (!Walk(d, true, StartUpTo(d), up_) || !Walk(d, false, lastEnd_, down_)) return false;
    Give(up_.reached, 2, down_);
    Give(down_.reached, 1, up_);
    return true;
  }

  // Raises the drain flows of the reached sides: the full discharge where some section's
  // other side reaches lower than the head, else half of it. The working flow follows the
  // last section, whose other side reaches the line's last end or the nearest start.
  void Give(const std::vector<Reach>& reached, int side, const Walked& other) {
    for (const Reach& r : reached) {
      const float half = Single(r.flow / 2.0);
      RaiseTo(t_.DrainAirFlow[r.point][side], other.smallest < r.head ? r.flow : half);
      int& written = lastWrite_[Index(r.point)][Index(side - 1)];
      if (r.order > written) {
        written = r.order;
        t_.DrainScratchFlow[r.point][side] = r.head <= other.atLast ? half : r.flow;
      }
    }
  }

  AnalysisTable& t_;
  int n_;
  std::vector<std::uint8_t> flags_;
  std::vector<int> startBefore_;  // [k]: the last section start before row k, 0 when none
  int lastEnd_ = 0;               // the last section end of the line
  // Per point and side, the section that last wrote the working flow, as Order gives it.
  std::vector<std::array<int, 2>> lastWrite_;
  Walked up_;
  Walked down_;
};

// A flow field: m³/hour, or ft³/s with US customary units.
CommentLine& Flow(CommentLine& line, float flow, bool usUnits) {
  if (usUnits) return line.Number(flow / (0.3048 * 0.3048 * 0.3048), "##0.00", 20, " ft³/s");
  return line.Number(flow * 3600.0, "##0.00", 20, " m³/hour");
}

}  // namespace

EngineResult CalculateBurstFlows(const ProjectState& state, const SIValues& si,
                                 AnalysisTable& table) {
  if (!RowsWithinProfile(state, table)) return Failed(kRowsBeyondProfile);
  return Burst(state, si, table).Run();
}

EngineResult CalculateDrainFlows(const ProjectState& state, AnalysisTable& table) {
  if (!RowsWithinProfile(state, table)) return Failed(kRowsBeyondProfile);
  return Drain(state, table).Run();
}

void AddBurstDrainHeading(CommentList& comments) {
  AddSectionTitle(comments, "BURST AND DRAIN ANALYSIS");
  comments.push_back(CommentLine()
                         .Field("Number", 6)
                         .Field("Burst up-stream", 20)
                         .Field("Burst downstream", 20)
                         .Field("Drain up-stream", 20)
                         .Field("Drain downstream", 20)
                         .Trimmed());
  comments.push_back(std::string(97, '-'));
}

std::string BurstDrainPointLine(const ProjectState& state, const AnalysisTable& table, int point) {
  if (point < 1 || point > MaxAnalysisPoints) return {};
  const int n = table.AnalysisPointCount;
  std::string number = text::Format(point, "0");
  if (point >= 2 && point <= n - 1 && point <= MaxProfilePoints &&
      IsClosingValve(state.ControlPointKind[point]) && table.SegmentSlope[point - 1] > 0 &&
      table.SegmentSlope[point] < 0) {
    number += " *";
  }
  const bool us = state.USUnits == 1;
  const auto& burst = table.BurstAirFlow[point];
  const auto& drain = table.DrainAirFlow[point];
  CommentLine line;
  line.Field(number, 6);
  Flow(line, burst[1], us);
  Flow(line, burst[2], us);
  Flow(line, drain[1], us);
  Flow(line, drain[2], us);
  return line.Trimmed();
}

void AddBurstDrainClosing(CommentList& comments) {
  comments.push_back("* - Air valve required on upstream and downstream side");
  comments.emplace_back();
}

}  // namespace qkiro
