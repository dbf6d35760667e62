/*
 * Fills a ProjectState field by field, then takes it through the engine's steps up to a valve
 * analysis. The builder's setters overwrite their fields and return the builder, so calls chain
 * and the last one wins, while Point appends. The workspace owns the finished state and runs SI
 * conversion, gradeline and valve catalogue in that order over tables it shares between the steps.
 * A step that refuses stops the chain and marks the test failed.
 */
#include "support/core/pipeline_builder.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/engine/si_conversion.h"
#include "core/text/fixed_text.h"

namespace qkiro::test {

PipelineBuilder::PipelineBuilder() {
  state_.PointCount = 0;
  state_.SystemType = Stored(SystemKind::Pumping);
  state_.FluidType = static_cast<std::int16_t>(Fluid::Water);
  state_.OperatingFlowRate = 0.1f;
  state_.FlowRateUnit = static_cast<std::int16_t>(FlowUnitCode::CubicMetresPerSecond);
  state_.Roughness = 0.5f;
  state_.RoughnessUnit = static_cast<std::int16_t>(SmallLengthUnitCode::Millimetres);
  state_.RupturePercent = 100;
  state_.DistanceUnit = static_cast<std::int16_t>(LengthUnitCode::Metres);
  state_.LevelUnit = static_cast<std::int16_t>(LengthUnitCode::Metres);
  state_.DiameterUnit = static_cast<std::int16_t>(DiameterUnitCode::Millimetres);
  state_.AllowableDifferentialPressure = 0.2f;
  state_.DifferentialPressureUnit = static_cast<std::int16_t>(PressureUnitCode::Bar);
  state_.FillingVelocity = 0.3f;
  state_.ReleaseDistance = 1000;
  state_.ReleaseDistanceUnit = static_cast<std::int16_t>(LengthUnitCode::Metres);
  state_.StandardisedSize = 0;
  state_.USUnits = 0;
}

PipelineBuilder& PipelineBuilder::Point(float chainage, float level, float diameter,
                                        ControlKind kind, float value,
                                        std::string_view description) {
  // A point beyond the limit is dropped and the test marked failed, but the chain carries on, so
  // later setters still apply.
  if (state_.PointCount >= MaxProfilePoints) {
    ADD_FAILURE() << "a profile holds at most " << MaxProfilePoints << " points";
    return *this;
  }
  // Counting up before use makes the arrays one-based: the first point goes to index 1, the
  // builder leaves index 0 alone, and PointCount is also the index of the last point.
  const int i = ++state_.PointCount;
  state_.AccumulatedLength[i] = chainage;
  state_.InvertLevel[i] = level;
  state_.PipeDiameter[i] = diameter;
  state_.ControlPointKind[i] = Stored(kind);
  state_.ControlPointValue[i] = value;
  // Both texts are kept at PointTextWidth characters, so a point without an existing valve holds
  // that many blanks and not an empty string.
  state_.PointDescription[i] = text::FixedWidth(description, PointTextWidth);
  state_.ExistingValveDescription[i] = std::string(PointTextWidth, ' ');
  return *this;
}

PipelineBuilder& PipelineBuilder::Flow(float flow, FlowUnitCode unit) {
  state_.OperatingFlowRate = flow;
  state_.FlowRateUnit = static_cast<std::int16_t>(unit);
  return *this;
}

// Only the unit codes change. A chainage of 500 stays 500 and is then read in the new unit,
// whether this is called before or after the points.
PipelineBuilder& PipelineBuilder::Units(LengthUnitCode distance, LengthUnitCode level,
                                        DiameterUnitCode diameter) {
  state_.DistanceUnit = static_cast<std::int16_t>(distance);
  state_.LevelUnit = static_cast<std::int16_t>(level);
  state_.DiameterUnit = static_cast<std::int16_t>(diameter);
  return *this;
}

PipelineBuilder& PipelineBuilder::Liquid(Fluid fluid) {
  state_.FluidType = static_cast<std::int16_t>(fluid);
  return *this;
}

PipelineBuilder& PipelineBuilder::System(SystemKind system) {
  state_.SystemType = Stored(system);
  return *this;
}

PipelineBuilder& PipelineBuilder::Roughness(float roughness, SmallLengthUnitCode unit) {
  state_.Roughness = roughness;
  state_.RoughnessUnit = static_cast<std::int16_t>(unit);
  return *this;
}

PipelineBuilder& PipelineBuilder::Rupture(int percent) {
  state_.RupturePercent = static_cast<std::int16_t>(percent);
  return *this;
}

PipelineBuilder& PipelineBuilder::Vacuum(float pressure, PressureUnitCode unit) {
  state_.AllowableDifferentialPressure = pressure;
  state_.DifferentialPressureUnit = static_cast<std::int16_t>(unit);
  return *this;
}

PipelineBuilder& PipelineBuilder::StandardisedSize(int size) {
  state_.StandardisedSize = static_cast<std::int16_t>(size);
  return *this;
}

PipelineBuilder& PipelineBuilder::USCustomary(bool on) {
  state_.USUnits = on ? 1 : 0;
  return *this;
}

PipelineBuilder& PipelineBuilder::ReleaseDistance(float distance, LengthUnitCode unit) {
  state_.ReleaseDistance = distance;
  state_.ReleaseDistanceUnit = static_cast<std::int16_t>(unit);
  return *this;
}

// The project is taken by value and moved in, so an analysis changes the workspace's own state and
// one builder can serve several workspaces.
AnalysisWorkspace::AnalysisWorkspace(ProjectState project) : state(std::move(project)) {}

bool AnalysisWorkspace::Prepare() {
  // The conversion has to come first, since the gradeline and the catalogue both work from the SI
  // values.
  const EngineResult converted = ConvertInputsToSI(state, *si, *table, *optimized);
  if (!converted.ok()) {
    ADD_FAILURE() << "conversion refused: " << converted.failure->text;
    return false;
  }
  const EngineResult computed = CalculateHydraulicGradeline(state, *si, *table, *gradeline);
  if (!computed.ok()) {
    ADD_FAILURE() << "gradeline refused: " << computed.failure->text;
    return false;
  }
  BuildValveCatalogue(state, *si, *catalogue);
  // Set only once both steps have succeeded; a profile of three points gives three table rows.
  table->AnalysisPointCount = state.PointCount;
  return true;
}

bool AnalysisWorkspace::PrepareSlopes() {
  // Prepare runs from here, so a test calls this in its place. It has already recorded its own
  // failure, so none is added.
  if (!Prepare()) return false;
  const EngineResult slopes = CalculateSegmentSlopes(*si, *table);
  if (!slopes.ok()) {
    ADD_FAILURE() << "slopes refused: " << slopes.failure->text;
    return false;
  }
  return true;
}

// Prepares nothing itself, so Prepare or PrepareSlopes has to have succeeded before. The engine's
// result is handed back without a test failure, which lets a test expect a refusal.
EngineResult AnalysisWorkspace::AnalyseValves(NewPipelineAnalyses chosen,
                                              const CriticalVelocityAnalysis& step) {
  return AnalyseAirValveRequirements(state, *si, *catalogue, chosen, *table, comments, step);
}

}  // namespace qkiro::test
