#include "support/core/drain_walk.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/single.h"

namespace qkiro::test {
namespace {

using engine_detail::StoreSingle;

constexpr double kPi = 3.14159265359;
constexpr double kG = 9.81;

float Single(double value) { return engine_detail::RoundToSingle(value); }

EngineResult Failed(std::string text) { return EngineResult{{}, EngineFailure{std::move(text)}}; }

void RaiseTo(float& value, float to) {
  if (to > value) value = to;
}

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

}  // namespace

EngineResult DrainFlowsByWalk(const ProjectState& state, AnalysisTable& table) {
  const int n = table.AnalysisPointCount;
  if (n < 0 || n > state.PointCount || n > MaxProfilePoints) {
    return Failed(
        "The air flows cannot be computed: the analysis table holds more rows than the profile.");
  }
  return Drain(state, table).Run();
}

}  // namespace qkiro::test
