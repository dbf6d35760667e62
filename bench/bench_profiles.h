#pragma once
// The tables the benchmarks work on and the 400-point lines they fill them with. Header-only,
// so that every benchmark stays one program of one source.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/analysis/valve_catalogue.h"
#include "core/engine/analysis_table.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro::bench {

// One project and the tables its analysis fills; the tables are large, so on the heap.
struct Workspace {
  ProjectState state;
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
  std::unique_ptr<OptimizedTable> optimized = std::make_unique<OptimizedTable>();
  std::unique_ptr<GradelineValues> gradeline = std::make_unique<GradelineValues>();
  std::unique_ptr<ValveCatalogue> catalogue = std::make_unique<ValveCatalogue>();
};

// A set-up step that fails would time something else: stop at once.
inline void Require(bool ok) {
  if (!ok) std::abort();
}

// 350 l/s through 400 points 25 m apart undulating along a slope; every 37th point raised by
// `bump`; no control points.
inline void FillUndulatingLine(ProjectState& state, float start, float slope, float bump) {
  state.PointCount = MaxProfilePoints;
  state.OperatingFlowRate = 350;
  state.FlowRateUnit = 3;  // l/s
  state.Roughness = 0.5f;
  state.DiameterUnit = 0;  // mm
  for (int i = 1; i <= MaxProfilePoints; ++i) {
    const float x = 25.0f * static_cast<float>(i - 1);
    float z = start + slope * x + 4 * std::sin(0.3f * static_cast<float>(i));
    if (i % 37 == 19) z += bump;
    state.AccumulatedLength[i] = x;
    state.InvertLevel[i] = z;
    state.PipeDiameter[i] = 400;
    state.ControlPointKind[i] = Stored(ControlKind::Nothing);
  }
}

// A 400-point (or `points`-point), 400 mm rising main for the valve analysis: 350 l/s, full
// burst, 0.2 bar, a pump station at point 1 and an isolating valve at the end; points
// `spacing` m apart, `level(i)` the invert of point i.
template <typename Level>
void FillRisingMain(ProjectState& s, float spacing, Level level, int points = MaxProfilePoints) {
  s.SystemType = Stored(SystemKind::Pumping);
  s.PointCount = static_cast<std::int16_t>(points);
  s.OperatingFlowRate = 350;
  s.FlowRateUnit = 3;  // l/s
  s.Roughness = 0.5f;
  s.DiameterUnit = 0;  // mm
  s.RupturePercent = 100;
  s.AllowableDifferentialPressure = 0.2f;
  s.DifferentialPressureUnit = 1;  // bar
  for (int i = 1; i <= points; ++i) {
    s.AccumulatedLength[i] = spacing * static_cast<float>(i - 1);
    s.InvertLevel[i] = level(i);
    s.PipeDiameter[i] = 400;
  }
  s.ControlPointKind[1] = Stored(ControlKind::Pumpstation);
  s.ControlPointKind[points] = Stored(ControlKind::Isolating);
}

// The drain analysis at its worst: a zigzag whose summits rise steadily, so that walking
// downstream from any valve every summit is higher than the last, and every point from the
// second on an isolating valve with a 100 mm drainage; a release spacing of 1000 m.
inline void FillWorstDrainLine(ProjectState& s, int points) {
  FillRisingMain(
      s, 25.0f, [](int i) { return static_cast<float>(i) + (i % 2 == 0 ? 3.0f : 0.0f); }, points);
  s.ReleaseDistance = 1000;  // m
  for (int i = 2; i <= points; ++i) {
    s.ControlPointKind[i] = Stored(ControlKind::IsolatingDrainage);
    s.ControlPointValue[i] = 100;
  }
}

// The rising main of a whole analysis run: points 150 m apart with a release spacing of 100 m,
// so the release valves take the table to nearly 1000 rows; an isolating valve with drainage at
// point 150.
inline void FillLongRisingMain(ProjectState& s) {
  FillRisingMain(s, 150.0f, [](int i) {
    const float x = static_cast<float>(i);
    return 100 + 0.15f * x + 4 * std::sin(0.2f * x);
  });
  s.ReleaseDistance = 100;  // m
  s.ControlPointKind[150] = Stored(ControlKind::IsolatingDrainage);
  s.ControlPointValue[150] = 100;
}

}  // namespace qkiro::bench
