#pragma once
// The analysis-point table: one row per analysis point, first the entered profile points in
// their order, then the points an analysis or the user adds. Every column is 1-based with
// room for 1000 rows (element 0 unused); per-side columns are indexed [point][PointSide],
// side 1 upstream and 2 downstream (side 0 unused). Per-segment columns hold at index i the
// segment from row i to row i + 1, unless said otherwise. Text columns hold fixed-width
// texts, blank-padded.

#include <array>
#include <cstdint>
#include <string>

namespace qkiro {

inline constexpr int MaxAnalysisPoints = 1000;
inline constexpr int AnalysisArraySize = MaxAnalysisPoints + 1;

// HGL value of a row whose gradeline has not been computed.
inline constexpr float NoGradeline = 1.0E8f;

// Widths of the text columns, in characters.
inline constexpr int AnalysisDescriptionWidth = 25;
inline constexpr int ValveDescriptionWidth = 45;
inline constexpr int ValveSizeTextWidth = 10;
inline constexpr int ValveModelTextWidth = 15;
inline constexpr int ValveClassTextWidth = 30;
inline constexpr int VelocityCheckTextWidth = 17;

template <typename T>
using PointArray = std::array<T, AnalysisArraySize>;
template <typename T>
using PointSideArray = std::array<std::array<T, 3>, AnalysisArraySize>;

// Valve state and symbol of a point side (AnalysisValveCode).
enum class ValveCode : std::int16_t {
  NoValve = 0,
  FamilyTDA = 1,  // catalogue valve of the water family
  FamilyTDS = 2,  // catalogue valve of the sewage family
  SpecialAnalysis = 3,
  ReleaseWater = 4,
  ReleaseSewage = 5,
  RemovedWater = 6,
  RemovedSewage = 7,
  MovedFromWater = 8,
  MovedFromSewage = 9,
  Discarded = 50,  // optimized table only
};
// The new position of a moved valve carries its previous code plus this.
inline constexpr std::int16_t MovedValveOffset = 20;

struct AnalysisTable {
  std::int16_t AnalysisPointCount = 0;

  // Per point.
  PointArray<std::string> AnalysisDescription;
  PointSideArray<float> AnalysisChainage{};  // m
  PointSideArray<float> AnalysisLevel{};     // m, pipe invert
  PointArray<std::int16_t> AnalysisControlKind{};
  // Drainage-valve diameter in m (Drainage, IsolatingDrainage), supply or demand in %
  // (SupplyDemand), reservoir top water level in m (Reservoir), else 0.
  PointArray<float> AnalysisControlValue{};
  PointArray<float> PipeDiameterSICopy{};  // m, moves with the row when the table is sorted
  PointArray<float> EnteredPointFlow{};    // m³/s
  PointArray<float> HGL{};                 // m; NoGradeline where not computed
  PointArray<float> HGLDisplay{};          // display level unit
  PointArray<float> StaticGradeline{};     // display level unit

  // Per segment. SegmentSlope, VelocityCheckText, CriticalVelocity, FlowVelocity and
  // SlopeAngle are indexed by profile segment (segment i joins profile point i to point i + 1)
  // and stay in that order when the table is sorted.
  PointArray<float> HydraulicGradient{};  // m/m
  // Level rise per metre of chainage; ±10 for a vertical segment, 1E-8 for a level segment
  // after a rising one, so that it counts as rising.
  PointArray<float> SegmentSlope{};
  PointArray<float> SegmentLength{};  // m, slant length
  PointArray<float> FrictionFactor{};
  PointArray<float> BurstSegmentFlow{};  // m³/s, full-bore discharge times the rupture fraction
  // "V < Vc", "V > Vc" or "-"; only side 1 is used. The economic assessment leaves the extra
  // loss coefficient of each segment in it instead, "0" or "0.7".
  PointSideArray<std::string> VelocityCheckText;
  PointArray<float> CriticalVelocity{};  // m/s, for hydraulic removal of air
  PointArray<float> FlowVelocity{};      // m/s
  PointArray<float> SlopeAngle{};        // degrees, of a falling or level segment

  // Per side: the air each side of a point must admit.
  PointSideArray<float> BurstAirFlow{};      // m³/s, when the pipe bursts
  PointSideArray<float> DrainScratchFlow{};  // m³/s, working value of the drain analysis
  PointSideArray<float> DrainAirFlow{};      // m³/s, when the line is drained
  // 1 where the burst analysis gave the side the flow difference at a change of gradient.
  PointSideArray<std::int16_t> GradientChangeMark{};
  PointSideArray<float> RequiredAirFlow{};  // m³/s, what the chosen valve must admit

  // Per side: the valve at each side of a point (valve code values in ValveCode).
  PointSideArray<std::string> ValveDescription;
  PointSideArray<std::string> ValveSizeText;
  PointSideArray<std::int16_t> ValvePresent{};
  PointSideArray<std::int16_t> AnalysisValveCode{};
  PointSideArray<std::string> ValveClassText;
  PointSideArray<std::string> ValveModelText;
  PointSideArray<std::string> StaticClassText;

  // Whether the user has removed, moved or combined a valve since the analysis filled the
  // table: discarding the table then throws that work away too.
  bool ValvesEdited = false;

  AnalysisTable();
};

}  // namespace qkiro
