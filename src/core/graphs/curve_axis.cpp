/*
 * Turns a range of values into an axis in three dependent stages: a step from a tenth of the
 * range, an origin on that step's grid, then a count of divisions. A stage that fails returns an
 * empty optional, which ends the whole scaling. The shared axis works the other way round: its
 * count is given and the step grows until the range fits. The label helpers hold no state and only
 * turn a step or a flow into text.
 */
#include "core/graphs/curve_axis.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/graphs/profile_graph.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {

// The series is tried first, then the extra bands, and the first bound that holds the raw step
// wins: 3.7 takes 5, and exactly 5 still takes 5.
std::optional<float> CurveStep(float rawStep, const AxisTable& table) {
  if (std::isnan(rawStep)) return std::nullopt;
  if (rawStep <= ProfileSteps.front()) return ProfileSteps.front();
  for (const float step : ProfileSteps) {
    if (step > table.end) break;
    if (rawStep <= step) return step;
  }
  for (int i = 0; i < table.extraCount; ++i) {
    const ExtraBand& band = table.extra[static_cast<std::size_t>(i)];
    if (rawStep <= band.upTo) return band.step;
  }
  return std::nullopt;
}

std::optional<float> CurveOrigin(float minimum, float step, OriginRule rule) {
  if (!std::isfinite(minimum) || !(step > 0)) return std::nullopt;
  if (minimum == 0) return 0.0F;
  if (minimum > 0) {
    if (minimum == step) return minimum;
    if (minimum < step) return 0.0F;
    const text::Int16Result m = text::RoundToInt16(static_cast<float>(minimum / step));
    if (m.overflow) return std::nullopt;
    const auto k = static_cast<float>(m.value);
    // Rounding can land above the minimum, and only then does the rule step down. With step 5, 13
    // gives k = 3 and 15 is too high, so the origin is 10, or 5 under TwoSteps; 12 gives 10 under
    // both.
    if (static_cast<float>(k * step) > minimum) {
      return static_cast<float>((k - (rule == OriginRule::TwoSteps ? 2.0F : 1.0F)) * step);
    }
    return static_cast<float>(k * step);
  }
  const float size = -minimum;
  if (size == step) return minimum;
  if (size < step) return -step;
  for (int k = 1; k <= 10; ++k) {
    if (static_cast<float>(static_cast<float>(k) * step) > size) {
      return -static_cast<float>(static_cast<float>(k) * step);
    }
  }
  return 0.0F;
}

std::optional<int> CurveDivisions(float maximum, float origin, float step) {
  if (!(step > 0)) return std::nullopt;
  const text::Int16Result m = text::RoundToInt16(static_cast<float>((maximum - origin) / step));
  if (m.overflow) return std::nullopt;
  const int n = m.value;
  // The product leaves the origin out: maximum 50, origin 10 and step 5 give n = 8, and 40 is
  // below 50, so the count is 9 and the top line is at 55.
  if (static_cast<float>(static_cast<float>(n) * step) >= maximum) return n;
  if (n == std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return n + 1;
}

std::optional<CurveAxis> ScaleCurveAxis(float lowest, float highest, const AxisTable& table,
                                        OriginRule rule) {
  // A flat range has a raw step of 0 and takes 0.001. At a value of 50 the origin would then need
  // the multiple 50000, beyond 16 bits, so there is no axis.
  const std::optional<float> step = CurveStep((highest - lowest) / 10.0F, table);
  if (!step) return std::nullopt;
  const std::optional<float> origin = CurveOrigin(lowest, *step, rule);
  if (!origin) return std::nullopt;
  const std::optional<int> divisions = CurveDivisions(highest, *origin, *step);
  if (!divisions || *divisions < 1) return std::nullopt;
  return CurveAxis{*step, *origin, *divisions};
}

std::optional<CurveAxis> ScaleSharedAxis(float lowest, float highest, int divisions,
                                         const AxisTable& table, OriginRule rule) {
  const std::optional<float> first = CurveStep((highest - lowest) / 10.0F, table);
  if (!first) return std::nullopt;
  std::vector<float> steps;
  for (const float step : ProfileSteps) {
    if (step > table.end) break;
    if (step >= *first) steps.push_back(step);
  }
  for (int i = 0; i < table.extraCount; ++i) {
    const float step = table.extra[static_cast<std::size_t>(i)].step;
    if (step >= *first) steps.push_back(step);
  }
  if (steps.empty()) steps.push_back(*first);
  std::optional<CurveAxis> axis;
  // Each wider step needs an origin of its own. For 40 to 85 on 5 divisions, step 5 starts at 40
  // and tops out at 65; step 10 also starts at 40, reaches 90 and ends the search.
  for (const float step : steps) {
    const std::optional<float> origin = CurveOrigin(lowest, step, rule);
    if (!origin) return std::nullopt;
    axis = CurveAxis{step, *origin, divisions};
    const auto top = static_cast<float>(*origin + static_cast<float>(divisions) * step);
    if (top >= highest) break;
  }
  return axis;
}

std::string CurveLabelPattern(float step, bool twoDigits) {
  if (step <= 0.01F) return "##0.000";
  if (step <= 0.1F) return "##0.00";
  if (step < 1.0F) return "##0.0";
  return twoDigits ? "##00" : "##0";
}

std::optional<int> FlowLabelWidth(float highestFlow) {
  const double whole = std::nearbyint(static_cast<double>(highestFlow));
  if (!std::isfinite(whole) || whole > std::numeric_limits<std::int32_t>::max() ||
      whole < std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  if (whole >= 100000) return 8;
  if (whole >= 10000) return 7;
  if (whole >= 1000) return 6;
  return 5;
}

// The cut comes before the pattern, so digits past the width never take part in its rounding.
std::string FlowLabel(float value, int width, const std::string& pattern) {
  const std::string full = text::ShortNumber(value);
  return text::FormatText(text::Trim(full.substr(0, static_cast<std::size_t>(width))), pattern);
}

}  // namespace qkiro
