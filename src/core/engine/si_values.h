#pragma once
// The SI working values every analysis computes on: the inputs converted to metres, m³/s and
// bar, the flow along the line, and the unit factors every result display converts back
// with. Per-point arrays are 1-based with room for 1000 points; the arrays below stay in
// profile order (1..PointCount) whatever happens to the analysis table.

#include "core/engine/analysis_table.h"

namespace qkiro {

struct SIValues {
  // Unit factors: SI per display unit. They start at 1 so that nothing divides by zero
  // before the first conversion.
  float DistanceFactor = 1;         // m per distance unit
  float LevelFactor = 1;            // m per level unit
  float ReleaseDistanceFactor = 1;  // m per release-spacing unit
  float FlowFactor = 1;             // m³/s per flow unit, set only for a flow above zero
  float FillVelocityFactor = 1;     // m/s per filling-velocity unit
  float PumpHeadFactor = 1;         // m per pump-head unit, pumping systems only
  float PumpFlowFactor = 1;         // m³/s per pump-flow unit, pumping systems only

  float AllowableVacuum = 0;  // bar
  float RoughnessSI = 0;      // m
  float SystemEndLevel = 0;   // m

  // The entered points in m; inserted, moved or sorted analysis points never change them.
  PointSideArray<float> ProfileChainageSI{};
  PointSideArray<float> ProfileLevelSI{};

  PointArray<float> SupplyDemandPercent{};  // % of the operating flow, + supply, − demand
  PointArray<float> PointFlowDisplay{};     // flow after each point, display flow unit
  PointArray<float> FlowRatio{};            // flow after each point / operating flow
  // Flow after each point in m³/s; entry 1 is the operating flow. A gravitation line that
  // cannot carry it lowers it, and every entry becomes the lowered flow × FlowRatio.
  PointArray<float> OperatingFlowSI{};
  PointArray<float> PipeDiameterSI{};  // m
};

}  // namespace qkiro
