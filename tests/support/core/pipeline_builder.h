#pragma once
// Small pipeline projects for the core tests, built point by point, and the working state of
// an analysis on the heap (the tables are too large for a test's stack under the sanitizers).

#include <memory>
#include <string>
#include <string_view>

#include "core/analysis/air_valve_requirements.h"
#include "core/analysis/comment_list.h"
#include "core/analysis/valve_catalogue.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"
#include "core/model/project_state.h"
#include "core/model/units.h"

namespace qkiro::test {

// A pumping water project in metres, m³/s and millimetre diameters, roughness 0.5 mm, a
// rupture of 100 %, an allowable differential pressure of 0.2 bar and a release spacing of
// 1000 m, sizes not standardised, metric display; the points are added in order.
class PipelineBuilder {
 public:
  PipelineBuilder();

  // A profile point in the project's units. `value` is the drainage-valve diameter (kinds 1
  // and 3), the supply or demand in % (5) or the reservoir's water level (6).
  PipelineBuilder& Point(float chainage, float level, float diameter,
                         ControlKind kind = ControlKind::Nothing, float value = 0,
                         std::string_view description = {});

  PipelineBuilder& Flow(float flow, FlowUnitCode unit = FlowUnitCode::CubicMetresPerSecond);
  PipelineBuilder& Units(LengthUnitCode distance, LengthUnitCode level, DiameterUnitCode diameter);
  PipelineBuilder& Liquid(Fluid fluid);
  PipelineBuilder& System(SystemKind system);
  PipelineBuilder& Roughness(float roughness,
                             SmallLengthUnitCode unit = SmallLengthUnitCode::Millimetres);
  PipelineBuilder& Rupture(int percent);
  PipelineBuilder& Vacuum(float pressure, PressureUnitCode unit = PressureUnitCode::Bar);
  PipelineBuilder& StandardisedSize(int size);
  PipelineBuilder& USCustomary(bool on = true);
  PipelineBuilder& ReleaseDistance(float distance, LengthUnitCode unit = LengthUnitCode::Metres);

  [[nodiscard]] ProjectState Build() const { return state_; }

 private:
  ProjectState state_;
};

// Everything an analysis works on.
struct AnalysisWorkspace {
  explicit AnalysisWorkspace(ProjectState project);

  // Converts to SI, computes the gradeline and builds the valve catalogue, so that a test can
  // go straight to the slopes and air flows; the table's row count is the point count.
  // Records a test failure and returns false when the conversion or the gradeline refuses.
  [[nodiscard]] bool Prepare();
  // Prepare, then the slopes, lengths and friction factors of the segments.
  [[nodiscard]] bool PrepareSlopes();
  // The valve analysis on the prepared state.
  [[nodiscard]] EngineResult AnalyseValves(NewPipelineAnalyses chosen,
                                           const CriticalVelocityAnalysis& step = {});

  ProjectState state;
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
  std::unique_ptr<OptimizedTable> optimized = std::make_unique<OptimizedTable>();
  std::unique_ptr<GradelineValues> gradeline = std::make_unique<GradelineValues>();
  std::unique_ptr<ValveCatalogue> catalogue = std::make_unique<ValveCatalogue>();
  CommentList comments;
};

}  // namespace qkiro::test
