#pragma once
// The axes of the curve graphs (pump data, pump and system curves, economic comparison): a
// 1-2-5 step aiming at ten divisions, an origin on a multiple of the step and a division count
// that reaches the highest value. Every whole number of the rule is held in 16 bits; a value
// beyond them, or a span with no step, is a failure the graph reports, never a throw.

#include <array>
#include <optional>
#include <string>

namespace qkiro {

// A step beyond the 1-2-5 series: a raw step up to `upTo` takes `step`.
struct ExtraBand {
  float upTo = 0;
  float step = 0;
};

// The series up to `end` (one of the profile steps), then up to two extra bands.
struct AxisTable {
  float end = 1000000.0F;
  std::array<ExtraBand, 2> extra{};
  int extraCount = 0;
};

// Flow and head of the pump data graph, flow of the pump and system curves.
inline constexpr AxisTable FlowHeadTable{};
inline constexpr AxisTable EfficiencyTable{100.0F, {}, 0};
// The head of the pump and system curves: one band more.
inline constexpr AxisTable SystemHeadTable{1000000.0F, {{{10000000.0F, 2000000.0F}, {}}}, 1};
// The present values: that band, and any raw step above it takes 100,000,000.
inline constexpr AxisTable CostTable{
    1000000.0F, {{{10000000.0F, 2000000.0F}, {3.4e38F, 100000000.0F}}}, 2};

enum class OriginRule {
  OneStep,   // a positive minimum off the grid goes one step down
  TwoSteps,  // the efficiency axis: two steps down
};

// The step for a raw step (each band closed above, 0.001 or less gives 0.001); nothing beyond
// the table.
[[nodiscard]] std::optional<float> CurveStep(float rawStep, const AxisTable& table);
// The value at the first grid line; nothing when the multiple does not fit 16 bits.
[[nodiscard]] std::optional<float> CurveOrigin(float minimum, float step,
                                               OriginRule rule = OriginRule::OneStep);
// The number of divisions up to the maximum, compared with the maximum itself; nothing when
// the count does not fit 16 bits.
[[nodiscard]] std::optional<int> CurveDivisions(float maximum, float origin, float step);

struct CurveAxis {
  float step = 0;
  float origin = 0;
  int divisions = 0;
  friend bool operator==(const CurveAxis&, const CurveAxis&) = default;
};

// The whole rule for a range; nothing without a step, with a quotient beyond 16 bits or with
// no division.
[[nodiscard]] std::optional<CurveAxis> ScaleCurveAxis(float lowest, float highest,
                                                      const AxisTable& table,
                                                      OriginRule rule = OriginRule::OneStep);

// An axis drawn on another axis's divisions (the efficiency on the head's grid lines): from the
// step for its range, the smallest step of the table whose top line reaches the highest value,
// or the table's last step when none does; nothing without a step or an origin.
[[nodiscard]] std::optional<CurveAxis> ScaleSharedAxis(float lowest, float highest, int divisions,
                                                       const AxisTable& table, OriginRule rule);

// The label pattern by step; the pump graph's flow axis shows at least two digits.
[[nodiscard]] std::string CurveLabelPattern(float step, bool twoDigits = false);

// How many characters of a flow label's number text stay, by the highest flow; nothing when
// that flow is not a 32-bit whole number.
[[nodiscard]] std::optional<int> FlowLabelWidth(float highestFlow);
// A flow label: the graph-label text of the value cut to `width` characters, trimmed and
// formatted by the pattern.
[[nodiscard]] std::string FlowLabel(float value, int width, const std::string& pattern);

}  // namespace qkiro
