/*
 * Project turns a short list of points into a ProjectState, and Engine owns that state together
 * with the tables the calculations fill. A test builds a project, hands it to an Engine, then
 * calls Convert and after it Gradeline, which works on the SI values and table that Convert
 * filled. Results are read straight from the public members.
 */
#pragma once
// Small pipeline projects for the engine tests, and the engine's working state on the heap
// (the tables are too large for a test's stack under the sanitizers).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_conversion.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"

namespace qkiro::test {

inline constexpr std::int16_t kPumping = Stored(SystemKind::Pumping);
inline constexpr std::int16_t kGravitation = Stored(SystemKind::Gravitation);

// One profile point in the project's units.
struct Point {
  Point(float chainage, float level, float diameter, std::int16_t kind = 0, float value = 0,
        std::string description = {})
      : chainage(chainage),
        level(level),
        diameter(diameter),
        kind(kind),
        value(value),
        description(std::move(description)) {}
  float chainage;
  float level;
  float diameter;
  std::int16_t kind;
  // For a reservoir, kind 6, the tests pass its water level here; a pump station, kind 7, leaves
  // it at 0.
  float value;
  std::string description;
};

// A project in m and m³/s with pipe diameters in m and a roughness of 0.5 mm.
inline ProjectState Project(std::int16_t systemType, const std::vector<Point>& points,
                            float flow = 0.1f, std::int16_t flowUnit = 2) {
  ProjectState state;
  state.SystemType = systemType;
  state.OperatingFlowRate = flow;
  state.FlowRateUnit = flowUnit;
  state.Roughness = 0.5f;
  state.RoughnessUnit = 0;
  state.DiameterUnit = 1;
  state.PointCount = static_cast<std::int16_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    // The project arrays count from 1, so three points fill entries 1 to 3 and entry 0 is not
    // written.
    const std::size_t i = k + 1;
    const Point& p = points[k];
    state.AccumulatedLength[i] = p.chainage;
    state.InvertLevel[i] = p.level;
    state.PipeDiameter[i] = p.diameter;
    state.ControlPointKind[i] = p.kind;
    state.ControlPointValue[i] = p.value;
    // Pads to 25 characters, so "abc" gets 22 spaces. A description must not exceed 25: the
    // unsigned subtraction would wrap and std::string would throw.
    state.PointDescription[i] = p.description + std::string(25 - p.description.size(), ' ');
  }
  return state;
}

struct Engine {
  ProjectState state;
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
  std::unique_ptr<OptimizedTable> optimized = std::make_unique<OptimizedTable>();
  std::unique_ptr<GradelineValues> gradeline = std::make_unique<GradelineValues>();

  Engine() = default;
  explicit Engine(ProjectState project) : state(std::move(project)) {}
  // The unique_ptr members rule out a default copy, so each table is cloned and copies share
  // nothing. Declaring this also suppresses the implicit move, so moving an Engine clones the
  // tables too.
  Engine(const Engine& other)
      : state(other.state),
        si(std::make_unique<SIValues>(*other.si)),
        table(std::make_unique<AnalysisTable>(*other.table)),
        optimized(std::make_unique<OptimizedTable>(*other.optimized)),
        gradeline(std::make_unique<GradelineValues>(*other.gradeline)) {}

  [[nodiscard]] EngineResult Convert() { return ConvertInputsToSI(state, *si, *table, *optimized); }
  [[nodiscard]] EngineResult Gradeline(GravitationReduction reduce = ReduceGravitationFlow) {
    return CalculateHydraulicGradeline(state, *si, *table, *gradeline, reduce);
  }
};

}  // namespace qkiro::test
