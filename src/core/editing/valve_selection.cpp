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

// Whole slider steps of a reach, rounded toward the point: no step lies beyond it. A reach of
// a whole number of steps, 3.6 km say, keeps its last step though single precision holds it a
// hair short; the window's own check still has the last word on that step.
int StepsWithin(float reach) {
  const double exact = 100.0 * static_cast<double>(reach);
  const double steps = std::floor(exact + std::fabs(exact) * 1E-6);
  if (!(steps > 0)) return 0;
  return steps < 1E9 ? static_cast<int>(steps) : 1000000000;
}

// The shift of a slider value as the move reads it back from the caption.
float SliderShift(int value) { return static_cast<float>((value - NoShiftValue) / 100.0); }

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

namespace {

struct WalkEnd {
  std::int16_t point = 0;
  float reach = 0;
};

// Walks from `start` one point at a time by `step` (-1 upstream, +1 downstream) to the first
// barrier (when they count) or the first point the cap or further from p, or to the end of
// the table.
WalkEnd Walk(const AnalysisTable& table, int point, int start, int step, float distanceFactor,
             bool barriers) {
  const auto& c = table.AnalysisChainage;
  WalkEnd end;
  for (int i = start; i >= 1 && i <= table.AnalysisPointCount; i += step) {
    end.point = static_cast<std::int16_t>(i);
    const float d = step < 0 ? Gap(c[i][1], c[point][1], distanceFactor)
                             : Gap(c[point][1], c[i][1], distanceFactor);
    if (barriers && IsBarrier(table.AnalysisControlKind[i])) {
      end.reach = d;
      break;
    }
    if (d >= MoveReachCap) {
      end.reach = MoveReachCap;
      break;
    }
    end.reach = d;
  }
  return end;
}

MoveWindow WalkBothWays(const AnalysisTable& table, std::int16_t point, float distanceFactor,
                        bool barriers) {
  const int n = table.AnalysisPointCount;
  MoveWindow w;
  if (point == 1) w.first = 1;
  if (point == n) w.last = static_cast<std::int16_t>(n);
  if (point > 1) {
    const WalkEnd up = Walk(table, point, point - 1, -1, distanceFactor, barriers);
    w.first = up.point;
    w.upstreamReach = up.reach;
  }
  if (point < n) {
    const WalkEnd down = Walk(table, point, point, 1, distanceFactor, barriers);
    w.last = down.point;
    w.downstreamReach = down.reach;
  }
  return w;
}

}  // namespace

MoveWindow TheoreticMoveWindow(const AnalysisTable& table, std::int16_t point,
                               float distanceFactor) {
  return WalkBothWays(table, point, distanceFactor, true);
}

MoveWindow OptimizedMoveWindow(const AnalysisTable& table, std::int16_t point,
                               float distanceFactor) {
  MoveWindow w = WalkBothWays(table, point, distanceFactor, false);
  w.upstreamReach = 0;
  w.downstreamReach = 0;
  return w;
}

int MovingSide(std::int16_t point) { return point == 1 ? 2 : 1; }

float ShiftedChainage(const AnalysisTable& table, std::int16_t point, float shift,
                      float distanceFactor) {
  const float x = table.AnalysisChainage[point][MovingSide(point)] / distanceFactor + shift;
  return x * distanceFactor;
}

namespace {

bool WithinWindow(const AnalysisTable& table, const MoveWindow& w, std::int16_t point, float shift,
                  float distanceFactor) {
  if (!std::isfinite(shift)) return false;
  if (shift == 0) return true;
  const float to = ShiftedChainage(table, point, shift, distanceFactor);
  if (shift > 0) {
    if (shift > w.downstreamReach || w.last < 1) return false;
    const float end = table.AnalysisChainage[w.last][1];
    return IsBarrier(table.AnalysisControlKind[w.last]) ? to < end : to <= end;
  }
  if (-shift > w.upstreamReach || w.first < 1) return false;
  // Rows of equal chainage keep their order, so the new row stays behind the point it meets.
  return to >= table.AnalysisChainage[w.first][1];
}

}  // namespace

bool ShiftWithinReach(const AnalysisTable& table, std::int16_t point, float shift,
                      float distanceFactor) {
  if (point < 1 || point > table.AnalysisPointCount) return false;
  return WithinWindow(table, TheoreticMoveWindow(table, point, distanceFactor), point, shift,
                      distanceFactor);
}

std::string ShiftCaption(int value, std::string_view distanceUnitText) {
  std::string caption = text::Format((value - NoShiftValue) / 100.0, "#0.00");
  caption += ' ';
  caption += distanceUnitText;
  return caption;
}

bool SetSliderValue(MoveSlider& slider, int value, std::string_view distanceUnitText) {
  if (value == slider.value) return false;
  slider.value = value;
  slider.shiftCaption = ShiftCaption(value, distanceUnitText);
  return true;
}

void ResetSlider(MoveSlider& slider, const MoveWindow& window, std::string_view distanceUnitText) {
  (void)SetSliderValue(slider, NoShiftValue, distanceUnitText);
  slider.min = NoShiftValue - StepsWithin(window.upstreamReach);
  slider.max = NoShiftValue + StepsWithin(window.downstreamReach);
}

void ShowTheoreticDetails(DetailsPanel& panel, const AnalysisTable& table, std::int16_t point,
                          int side, float distanceFactor, std::string_view distanceUnitText) {
  panel.removeValvePoint = point;
  panel.selectedValvePoint = point;
  if (side == 1 || side == 2)
    panel.editable = IsEditableValve(table.AnalysisValveCode[point][side]);
  panel.window = TheoreticMoveWindow(table, point, distanceFactor);
  ResetSlider(panel.slider, panel.window, distanceUnitText);
  // Nor a step that would land on a barrier downstream, or that the chainage's precision
  // puts past the window's end.
  MoveSlider& s = panel.slider;
  while (s.max > NoShiftValue &&
         !WithinWindow(table, panel.window, point, SliderShift(s.max), distanceFactor))
    --s.max;
  while (s.min < NoShiftValue &&
         !WithinWindow(table, panel.window, point, SliderShift(s.min), distanceFactor))
    ++s.min;
}

void ShowOptimizedDetails(DetailsPanel& panel, const AnalysisTable& optimized, std::int16_t point,
                          float distanceFactor) {
  panel.selectedValvePoint = point;
  panel.editable = false;
  panel.window = OptimizedMoveWindow(optimized, point, distanceFactor);
}

}  // namespace qkiro
