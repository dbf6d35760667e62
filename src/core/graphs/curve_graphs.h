#pragma once
// The curve graphs: the entered pump points (pump view), the pump and system curves of an
// economic assessment and its economic comparison of present values. Each draws from plain
// inputs into the picture's inner size in twips and returns its display list with its frame;
// the readouts turn a pointer back into values through that frame.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "core/engine/duty_points.h"
#include "core/engine/economic_assessment.h"
#include "core/graphs/curve_axis.h"
#include "core/graphs/curve_readout.h"
#include "core/graphs/graph_frame.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

// The pump data graph -----------------------------------------------------------------------

struct PumpCurveInput {
  PumpArray<float> PumpFlow{};  // points 1 to 6
  PumpArray<float> PumpHead{};
  PumpArray<float> PumpEfficiency{};
  std::int16_t PumpFlowUnit = 0;
  std::int16_t PumpHeadUnit = 0;
  double width = 0;  // the picture's inner size, twips
  double height = 0;
};

[[nodiscard]] PumpCurveInput PumpCurveInputOf(const ProjectState& state, double width,
                                              double height);

// The frame of the pump data graph with the values at its grid's origin.
struct PumpViewFrame {
  GraphFrame frame;  // edges, GraphScaleX, GraphScaleY, GraphScaleY2
  double CurveOriginFlow = 0;
  double CurveOriginHead = 0;
  double CurveOriginEfficiency = 0;
  friend bool operator==(const PumpViewFrame&, const PumpViewFrame&) = default;
};

struct PumpCurveResult {
  std::optional<Notice> failure;  // the drawing could not be made
  draw::DisplayList list;
  PumpViewFrame frame;
  CurveAxis flow;
  CurveAxis head;
  CurveAxis efficiency;
  [[nodiscard]] bool drawn() const { return !failure.has_value(); }
};

[[nodiscard]] Notice PumpCurveFailure();
[[nodiscard]] PumpCurveResult DrawPumpCurve(const PumpCurveInput& input,
                                            const draw::TextMetrics& metrics);

struct PumpViewReadout {
  std::string flow;        // lblQ
  std::string head;        // lblH
  std::string efficiency;  // lblDEff
  friend bool operator==(const PumpViewReadout&, const PumpViewReadout&) = default;
};

// Beside the data area the flow reads "Out of range" (head and efficiency still read); above
// or below it all three do; so do all three without a drawing or with a zero scale.
[[nodiscard]] PumpViewReadout ReadPumpView(const std::optional<PumpViewFrame>& frame, double x,
                                           double y, int pumpFlowUnit, int pumpHeadUnit);

// The pump and system curves ----------------------------------------------------------------

struct SystemCurveInput {
  PumpArray<float> PumpFlow{};
  PumpArray<float> PumpHead{};
  float PumpFlowFactor = 1;  // m³/s per pump-flow unit
  float PumpHeadFactor = 1;  // m per pump-head unit
  std::int16_t PumpFlowUnit = 0;
  std::int16_t PumpHeadUnit = 0;
  double width = 0;
  double height = 0;
};

struct CurveGraphResult {
  draw::DisplayList list;
  // The frame for the readout; nothing when an axis could not be scaled and the picture
  // shows "Out of range".
  std::optional<CurveFrame> frame;
  CurveAxis flow;
  CurveAxis head;
};

[[nodiscard]] CurveGraphResult DrawSystemCurves(const SystemCurveInput& input,
                                                const DutyPoints& duty,
                                                const draw::TextMetrics& metrics);

// The economic comparison -------------------------------------------------------------------

struct EconomicGraphInput {
  PresentValueTable PresentValue{};
  float DiscountRate = 0;
  float EscalationRate = 0;
  std::int16_t SystemType = 0;
  std::int16_t CurrencyDollar = 0;
  double width = 0;
  double height = 0;
};

struct CostGraphFrame {
  std::int16_t CostGraphLeft = 0;
  std::int16_t CostGraphTop = 0;
  std::int16_t CostGraphRight = 0;
  std::int16_t CostGraphBottom = 0;
  float CostGraphScaleX = 0;  // twips per percentage point
  float CostGraphScaleY = 0;  // twips per currency unit
  friend bool operator==(const CostGraphFrame&, const CostGraphFrame&) = default;
};

struct EconomicGraphResult {
  draw::DisplayList list;
  std::optional<CostGraphFrame> frame;  // nothing: the picture shows "Out of range"
  CurveAxis value;
};

[[nodiscard]] EconomicGraphResult DrawEconomicComparison(const EconomicGraphInput& input,
                                                         const draw::TextMetrics& metrics);

// The y-axis caption by system type (0 pumping, else gravitation) and currency (0 rand,
// 1 dollar); nothing for another currency.
[[nodiscard]] std::optional<draw::PictureId> EconomicCaption(int systemType, int currencyDollar);

}  // namespace qkiro
