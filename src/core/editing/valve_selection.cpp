#include "core/editing/valve_selection.h"

#include <algorithm>
#include <cmath>

#include "core/model/project_state.h"
#include "core/text/format.h"

namespace qkiro {

namespace {

bool IsBarrier(std::int16_t kind) {
  return kind == static_cast<std::int16_t>(ControlKind::Isolating) ||
         kind == static_cast<std::int16_t>(ControlKind::IsolatingDrainage) ||
         kind == static_cast<std::int16_t>(ControlKind::NonReturn);
}

// Display distance between two chainages, in single precision as it is compared.
float Gap(float from, float to, float distanceFactor) {
  return static_cast<float>((to - from) / distanceFactor);
}

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

double PointerDistance(double pointerX, std::int16_t graphLeft, float graphScaleX,
                       double graphOriginX) {
  const int x = RoundHalfEven(pointerX);
  return static_cast<double>(x - (graphLeft + 220)) / graphScaleX + graphOriginX;
}

std::int16_t NearestPoint(const AnalysisTable& table, float distanceFactor, double distance,
                          int first, int last, std::int16_t current) {
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(table.AnalysisPointCount));
  float best = 1E13f;
  std::int16_t selected = current;
  for (int i = first; i <= last; ++i) {
    const float shown = table.AnalysisChainage[i][1] / distanceFactor;
    const auto d = static_cast<float>(std::fabs(shown - distance));
    if (d <= best) {
      best = d;
      selected = static_cast<std::int16_t>(i);
    }
  }
  return selected;
}

SideOptions ChooseSide(const AnalysisTable& table, std::int16_t point, SideOptions current) {
  const bool up = table.AnalysisValveCode[point][1] > 0;
  const bool down = table.AnalysisValveCode[point][2] > 0;
  if (!up && !down) return current;
  return {.upEnabled = up, .downEnabled = down, .upOn = up, .downOn = !up};
}

bool IsEditableValve(std::int16_t code) { return code >= 1 && code <= 5; }

MoveWindow TheoreticMoveWindow(const AnalysisTable& table, std::int16_t point,
                               float distanceFactor) {
  const int n = table.AnalysisPointCount;
  const auto& c = table.AnalysisChainage;
  MoveWindow w;
  if (point == 1) w.first = 1;
  if (point == n) w.last = static_cast<std::int16_t>(n);
  for (int i = point - 1; i >= 1; --i) {
    w.first = static_cast<std::int16_t>(i);
    const float d = Gap(c[i][1], c[point][1], distanceFactor);
    if (IsBarrier(table.AnalysisControlKind[i])) {
      w.upstreamReach = d;
      break;
    }
    if (d >= MoveReachCap) {
      w.upstreamReach = MoveReachCap;
      break;
    }
    w.upstreamReach = d;
  }
  if (point < n) {
    for (int i = point; i <= n; ++i) {
      w.last = static_cast<std::int16_t>(i);
      const float d = Gap(c[point][1], c[i][1], distanceFactor);
      if (IsBarrier(table.AnalysisControlKind[i])) {
        w.downstreamReach = d;
        break;
      }
      if (d >= MoveReachCap) {
        w.downstreamReach = MoveReachCap;
        break;
      }
      w.downstreamReach = d;
    }
  }
  return w;
}

MoveWindow OptimizedMoveWindow(const AnalysisTable& table, std::int16_t point,
                               float distanceFactor) {
  const int n = table.AnalysisPointCount;
  const auto& c = table.AnalysisChainage;
  MoveWindow w;
  if (point == 1) w.first = 1;
  if (point == n) w.last = static_cast<std::int16_t>(n);
  for (int i = point - 1; i >= 1; --i) {
    w.first = static_cast<std::int16_t>(i);
    if (Gap(c[i][1], c[point][1], distanceFactor) >= MoveReachCap) break;
  }
  if (point < n) {
    for (int i = point; i <= n; ++i) {
      w.last = static_cast<std::int16_t>(i);
      if (Gap(c[point][1], c[i][1], distanceFactor) >= MoveReachCap) break;
    }
  }
  return w;
}

bool SetSliderValue(MoveSlider& slider, int value, std::string_view distanceUnitText) {
  if (value == slider.value) return false;
  slider.value = value;
  slider.shiftCaption = text::Format((value - NoShiftValue) / 100.0, "#0.00");
  slider.shiftCaption += ' ';
  slider.shiftCaption += distanceUnitText;
  return true;
}

void ResetSlider(MoveSlider& slider, const MoveWindow& window, std::string_view distanceUnitText) {
  (void)SetSliderValue(slider, NoShiftValue, distanceUnitText);
  slider.min = NoShiftValue - RoundHalfEven(100.0 * window.upstreamReach);
  slider.max = NoShiftValue + RoundHalfEven(100.0 * window.downstreamReach);
}

}  // namespace qkiro
