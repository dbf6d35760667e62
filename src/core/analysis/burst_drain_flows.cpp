#include "core/analysis/burst_drain_flows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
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

// A point that, walking away from a drainage valve, stands higher above it than every one
// recorded nearer to it.
struct HeadRecord {
  int point = 0;
  float head = 0;  // m above the valve
  float flow = 0;  // the valve's discharge under that head, m³/s
};

class Drain {
 public:
  Drain(const ProjectState& state, AnalysisTable& table)
      : state_(state), t_(table), n_(table.AnalysisPointCount) {}

  EngineResult Run() {
    // The summits on each side of every valve do not depend on the section, so they are
    // walked once per valve; a section takes those that lie inside it.
    std::vector<std::vector<HeadRecord>> up(static_cast<std::size_t>(n_ + 1));
    std::vector<std::vector<HeadRecord>> down(static_cast<std::size_t>(n_ + 1));
    for (int d = 1; d <= n_; ++d) {
      if (!IsDrainage(d)) continue;
      if (!Records(d, -1, up[static_cast<std::size_t>(d)]) ||
          !Records(d, +1, down[static_cast<std::size_t>(d)])) {
        return Failed(kOutOfRange);
      }
    }
    for (int p = 1; p <= n_; ++p) {
      if (!IsOneOf(Kind(p), {ControlKind::Isolating, ControlKind::IsolatingDrainage,
                             ControlKind::Reservoir, ControlKind::Pumpstation})) {
        continue;
      }
      for (int q = p + 1; q <= n_; ++q) {
        if (!IsOneOf(Kind(q),
                     {ControlKind::Isolating, ControlKind::IsolatingDrainage,
                      ControlKind::NonReturn, ControlKind::Reservoir, ControlKind::Pumpstation})) {
          continue;
        }
        for (int d = p; d <= q; ++d) {
          if (!IsDrainage(d)) continue;
          if (!Section(p, q, d, up[static_cast<std::size_t>(d)],
                       down[static_cast<std::size_t>(d)])) {
            return Failed(kOutOfRange);
          }
        }
      }
    }
    return {};
  }

 private:
  static constexpr const char* kOutOfRange =
      "The drain analysis failed: a drainage valve's discharge is out of range.";

  std::int16_t Kind(int i) const { return state_.ControlPointKind[i]; }
  bool IsDrainage(int i) const {
    return IsOneOf(Kind(i), {ControlKind::Drainage, ControlKind::IsolatingDrainage});
  }
  float Z(int i) const { return t_.AnalysisLevel[i][1]; }
  float Head(int x, int d) const { return Single(static_cast<double>(Z(x)) - Z(d)); }
  bool IsSummit(int k) const {
    return k >= 2 && k <= n_ - 1 && t_.SegmentSlope[k - 1] > 0 && t_.SegmentSlope[k] < 0;
  }

  // Discharge of the drainage valve at d under head h.
  bool Discharge(int d, float h, float& flow) const {
    const double radius = t_.AnalysisControlValue[d] / 2.0;
    return StoreSingle(flow, 0.6 * kPi * radius * radius * std::sqrt(2 * kG * h));
  }

  // The record summits walking from d upstream (step -1, down to row 2) or downstream (step
  // +1, up to row n - 1).
  bool Records(int d, int step, std::vector<HeadRecord>& records) const {
    float last = 0;
    // A valve at the last point still walks upstream: the bounds end the walk, the summit
    // test alone passes over the last point.
    for (int k = step < 0 ? d : d + 1; step < 0 ? k >= 2 : k <= n_ - 1; k += step) {
      if (!IsSummit(k)) continue;
      const float h = Head(k, d);
      if (h > 0 && h > last) {
        HeadRecord record{k, h, 0};
        if (!Discharge(d, h, record.flow)) return false;
        records.push_back(record);
        last = h;
      }
    }
    return true;
  }

  // One side of valve d within a section: the records inside it, then the section's end
  // point when it stands higher still.
  struct Side {
    std::size_t count = 0;  // records inside the section
    bool end = false;       // the section's end point qualifies
    float endHead = 0;
    float endFlow = 0;
    float highest = 0;  // head of the last qualifying point, 0 when none
  };

  // Fills `result` for the side ending at endPoint and writes the working flows there.
  bool Walk(const std::vector<HeadRecord>& records, int endPoint, int d, int side, bool upstream,
            Side& result) {
    float last = 0;
    for (const HeadRecord& r : records) {
      if (upstream ? r.point <= endPoint : r.point >= endPoint) break;
      t_.DrainScratchFlow[r.point][side] = r.flow;
      last = r.head;
      ++result.count;
    }
    result.highest = last;
    const float h = Head(endPoint, d);
    if (h > 0 && h > last) {
      if (!Discharge(d, h, result.endFlow)) return false;
      t_.DrainScratchFlow[endPoint][side] = result.endFlow;
      result.end = true;
      result.endHead = h;
      result.highest = h;
    }
    return true;
  }

  // Up to the shared head both sides drain through the one valve: half the discharge each.
  void Share(int point, int side, float head, float shared) {
    float& scratch = t_.DrainScratchFlow[point][side];
    if (head <= shared) scratch = Single(scratch / 2.0);
    RaiseTo(t_.DrainAirFlow[point][side], scratch);
  }

  bool Section(int p, int q, int d, const std::vector<HeadRecord>& up,
               const std::vector<HeadRecord>& down) {
    Side upstream;
    Side downstream;
    if (!Walk(up, p, d, 2, true, upstream) || !Walk(down, q, d, 1, false, downstream)) {
      return false;
    }
    const float shared =
        upstream.highest < downstream.highest ? upstream.highest : downstream.highest;
    for (std::size_t k = 0; k < upstream.count; ++k) Share(up[k].point, 2, up[k].head, shared);
    if (upstream.end) Share(p, 2, upstream.endHead, shared);
    for (std::size_t k = 0; k < downstream.count; ++k) {
      Share(down[k].point, 1, down[k].head, shared);
    }
    if (downstream.end) Share(q, 1, downstream.endHead, shared);
    return true;
  }

  const ProjectState& state_;
  AnalysisTable& t_;
  int n_;
};

std::string FlowText(float flow, bool usUnits) {
  if (usUnits) {
    return text::Format(flow / (0.3048 * 0.3048 * 0.3048), "##0.00") + " ft³/s";
  }
  return text::Format(flow * 3600.0, "##0.00") + " m³/hour";
}

std::string ReportLine(std::string number, std::string burstUp, std::string burstDown,
                       std::string drainUp, std::string drainDown) {
  return text::Trim(JoinFields({{std::move(number), 6},
                                {std::move(burstUp), 20},
                                {std::move(burstDown), 20},
                                {std::move(drainUp), 20},
                                {std::move(drainDown), 20}}));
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
  comments.push_back(ReportLine("Number", "Burst up-stream", "Burst downstream", "Drain up-stream",
                                "Drain downstream"));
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
  return ReportLine(std::move(number), FlowText(burst[1], us), FlowText(burst[2], us),
                    FlowText(drain[1], us), FlowText(drain[2], us));
}

void AddBurstDrainClosing(CommentList& comments) {
  comments.push_back("* - Air valve required on upstream and downstream side");
  comments.emplace_back();
}

}  // namespace qkiro
