#pragma once
// The pointer readout of the pump and system curves graph: the flow and head under the pointer
// in the units the pump curve was entered in, read through that graph's own frame.

#include <cstdint>
#include <optional>
#include <string>

namespace qkiro {

// Where the pump and system curves graph drew its axes and how it scaled them.
struct CurveFrame {
  std::int16_t SystemCurveLeft = 0;  // twips
  std::int16_t SystemCurveTop = 0;
  std::int16_t SystemCurveRight = 0;
  std::int16_t SystemCurveBottom = 0;
  float SystemCurveScaleX = 0;  // twips per pump-flow unit
  float SystemCurveScaleY = 0;  // twips per pump-head unit
  double CurveOriginFlow = 0;   // the values at the axes' origin
  double CurveOriginHead = 0;
  friend bool operator==(const CurveFrame&, const CurveFrame&) = default;
};

inline constexpr const char* OutOfRange = "Out of range";

struct CurveReadout {
  std::string flow;  // lblQ
  std::string head;  // lblH
  friend bool operator==(const CurveReadout&, const CurveReadout&) = default;
};

// The readout at a pointer (twips). Beside the data area the flow reads "Out of range" (and the
// head too); above or below it both do; so do both without a drawn graph or with a scale that
// is zero or not finite.
[[nodiscard]] CurveReadout ReadCurveGraph(const std::optional<CurveFrame>& frame, double x,
                                          double y, int pumpFlowUnit, int pumpHeadUnit);

}  // namespace qkiro
