#pragma once
// The analysis-point table: one row per analysis point, first the entered profile points in
// their order, then the points an analysis or the user adds. Every column is 1-based with
// room for 1000 rows (element 0 unused); per-side columns are indexed [point][PointSide],
// side 1 upstream and 2 downstream (side 0 unused). Per-segment columns hold at index i the
// segment from row i to row i + 1. Text columns hold fixed-width texts, blank-padded.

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

template <typename T>
using PointArray = std::array<T, AnalysisArraySize>;
template <typename T>
using PointSideArray = std::array<std::array<T, 3>, AnalysisArraySize>;

struct AnalysisTable {
  std::int16_t AnalysisPointCount = 0;

  // Per point.
  PointArray<std::string> AnalysisDescription;
  PointSideArray<float> AnalysisChainage{};  // m
  PointSideArray<float> AnalysisLevel{};     // m, pipe invert
  PointArray<std::int16_t> AnalysisControlKind{};
  // Drainage-valve diameter in m (kinds 1, 3), supply or demand in % (5), reservoir top water
  // level in m (6), else 0.
  PointArray<float> AnalysisControlValue{};
  PointArray<float> PipeDiameterSICopy{};  // m, moves with the row when the table is sorted
  PointArray<float> EnteredPointFlow{};    // m³/s
  PointArray<float> HGL{};                 // m; NoGradeline where not computed
  PointArray<float> HGLDisplay{};          // display level unit
  PointArray<float> StaticGradeline{};     // display level unit

  // Per segment.
  PointArray<float> HydraulicGradient{};  // m/m
  PointArray<float> SegmentLength{};      // m, slant length
  PointArray<float> FrictionFactor{};

  // Per side: the valve at each side of a point.
  PointSideArray<std::string> ValveDescription;
  PointSideArray<std::string> ValveSizeText;
  PointSideArray<std::int16_t> ValvePresent{};
  PointSideArray<std::int16_t> AnalysisValveCode{};
  PointSideArray<std::string> ValveClassText;
  PointSideArray<std::string> ValveModelText;
  PointSideArray<std::string> StaticClassText;

  AnalysisTable();
};

}  // namespace qkiro
