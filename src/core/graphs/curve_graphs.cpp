/*
 * Draws the pump curve, the pump and system curves and the economic comparison into display lists,
 * and turns a pointer position on the pump curve back into values. Each drawing first finds the
 * ranges of its data, scales its axes, fills a frame with edges and scales, and only then places
 * grid, curves and labels through that frame. Positions go through a 16-bit conversion that marks
 * the canvas as failed, and the canvas is tested once more at the end. A failed pump curve returns
 * a notice; the other two swap their list for a message picture and drop the frame.
 */
#include "core/graphs/curve_graphs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/draw/canvas.h"
#include "core/draw/colours.h"
#include "core/model/message_titles.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using draw::Canvas;
using draw::Colour;
using draw::LineStyle;
using draw::PictureId;

using draw::Blue;
using draw::Green;
using draw::Red;
constexpr Colour Grid = draw::LightGrey;
constexpr const char* GraphFont = "Times New Roman";

// Positions through the checked conversion: a value beyond 16 bits fails the drawing.
class Twips {
 public:
  explicit Twips(Canvas& canvas) : canvas_(canvas) {}
  // Returns a whole number of twips. After a failure it returns 0, so the drawing code can run on
  // without a check at each position; the drawing function finds the failure through stopped() at
  // its end.
  double operator()(double value) {
    const text::Int16Result r = text::RoundToInt16(value);
    if (r.overflow) {
      canvas_.Fail();
      return 0;
    }
    return r.value;
  }
  // A 16-bit edge; false when it does not fit.
  bool Edge(double value, std::int16_t& edge) {
    const text::Int16Result r = text::RoundToInt16(value);
    if (r.overflow) return canvas_.Fail();
    edge = r.value;
    return true;
  }

 private:
  Canvas& canvas_;
};

// This moves the current point, so it must not be called in the middle of a run of LineTo joins.
void Text(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrent(x, y);
  canvas.Print(text);
}

// A label of the head, efficiency or present-value axis.
std::string AxisLabel(double value, float step) {
  return text::Trim(text::Format(value, CurveLabelPattern(step)));
}

std::string FlowCaption(int unit) {
  return "Flow rate ( " + std::string(PumpFlowUnits().Text(unit)) + " )";
}

// Any unit other than 1 gets the metres caption.
PictureId HeadCaption(int unit) {
  return unit == 1 ? PictureId::CaptionHeadFeet : PictureId::CaptionHeadMetres;
}

// The font family is set on the list's pen before a Canvas is made on it. The message picture
// starts here too, so it shares the graphs' typeface.
draw::DisplayList FreshList() {
  draw::DisplayList list;
  list.pen.font.family = GraphFont;
  return list;
}

// What a graph shows when its axes cannot be scaled.
draw::DisplayList OutOfRangePicture(double width, double height, const draw::TextMetrics& metrics) {
  draw::DisplayList list = FreshList();
  Canvas canvas(list, metrics);
  canvas.Clear(width, height);
  canvas.SetForeColor(draw::Black);
  canvas.SetFontSize(10);
  // The text is measured only after the font size is set, or the centring would use another size's
  // width.
  const double w = canvas.TextWidth(OutOfRange);
  const double h = metrics.LineHeight(canvas.pen().font);
  // These positions are rounded without Twips, so a graph size that failed its 16-bit check does
  // not fail here again.
  Text(canvas, std::nearbyint((width - w) / 2), std::nearbyint((height - h) / 2), OutOfRange);
  return list;
}

// The frame of the two pump graphs: 800 and 570, the inner size less 1050 and 470.
bool PumpFrame(Twips& twip, double width, double height, GraphFrame& f) {
  std::int16_t w = 0;
  std::int16_t h = 0;
  // The size itself must fit 16 bits before the margins come off: a width of 9000 gives a right
  // edge of 7950, a height of 6000 a bottom edge of 5530.
  if (!twip.Edge(width, w) || !twip.Edge(height, h)) return false;
  f.GraphLeft = 800;
  f.GraphTop = 570;
  return twip.Edge(static_cast<double>(w) - 1050, f.GraphRight) &&
         twip.Edge(static_cast<double>(h) - 470, f.GraphBottom);
}

// Every how many divisions a value label goes, counted from the origin: the first of 1, 2, 5,
// 10, 20, ... that keeps neighbouring labels a label's height apart. The large steps of the
// present values can leave hundreds of divisions on a small graph.
int LabelStride(double divisionHeight, double labelHeight, int divisions) {
  static constexpr std::array<int, 3> mantissa = {1, 2, 5};
  std::size_t m = 0;
  int decade = 1;
  int every = 1;
  // With divisions 30 twips high and labels of 170, strides 1, 2 and 5 give 30, 60 and 150, all
  // too tight, and 10 gives 300. The first condition also ends the loop when the division height
  // is 0, since the stride then only grows until it reaches the division count.
  while (every < divisions && every * divisionHeight < labelHeight) {
    if (++m == mantissa.size()) {
      m = 0;
      decade *= 10;
    }
    every = mantissa[m] * decade;
  }
  return every;
}

// Twips per axis unit, such that the divisions fill the length exactly: 7150 twips over 10
// divisions of 10 units give 71.5. The axis must have a positive step and at least one division,
// which ScaleCurveAxis checks.
float Scale(int length, const CurveAxis& axis) {
  return static_cast<float>(length) / (axis.step * static_cast<float>(axis.divisions));
}

// Grid, axes, head labels, flow labels and flow caption shared by the two pump graphs.
struct PumpAxes {
  Canvas& canvas;
  Twips& twip;
  const GraphFrame& f;
  const CurveAxis& flow;
  const CurveAxis& head;
  int labelWidth;
  std::string flowPattern;

  // The plot is shifted by FrameInset, up here and to the right in GridX. The last head line
  // therefore falls at GraphTop - FrameInset and the last flow line at GraphRight + FrameInset,
  // which is why the grid lines are drawn to those ends.
  [[nodiscard]] double GridY(int j) const {
    return (f.GraphBottom - FrameInset) - j * static_cast<double>(head.step) * f.GraphScaleY;
  }
  [[nodiscard]] double GridX(int j) const {
    return j * static_cast<double>(flow.step) * f.GraphScaleX + (f.GraphLeft + FrameInset);
  }
  // The pen is left dashed and in the grid colour, so the caller has to set style and colour
  // before drawing a curve.
  void Grid() {
    canvas.SetDrawWidth(1);
    canvas.SetDrawStyle(LineStyle::Dashed);
    canvas.SetForeColor(qkiro::Grid);
    for (int j = 0; j <= head.divisions; ++j) {
      const double y = twip(GridY(j));
      canvas.Line(f.GraphLeft, y, f.GraphRight + FrameInset, y);
    }
    for (int j = 0; j <= flow.divisions; ++j) {
      const double x = twip(GridX(j));
      canvas.Line(x, f.GraphBottom, x, f.GraphTop - FrameInset);
    }
  }
  // The axes and the right border; returns the border's x.
  double Axes() {
    canvas.Line(f.GraphLeft, f.GraphTop - FrameInset, f.GraphLeft, f.GraphBottom);
    // Continues from the foot of the vertical axis, where the line before ended.
    canvas.LineTo(f.GraphRight + FrameInset, f.GraphBottom);
    const double xr = twip(GridX(flow.divisions));
    canvas.Line(xr, f.GraphTop - FrameInset, xr, f.GraphBottom);
    return xr;
  }
  void HeadLabels() {
    for (int j = 0; j <= head.divisions; ++j) {
      const double y = twip(GridY(j));
      const float value = head.origin + static_cast<float>(j) * head.step;
      // The text starts 85 twips above its grid line so that the line meets the label at about
      // mid-height rather than at its top.
      Text(canvas, 300, twip(y - 85), AxisLabel(value, head.step));
      canvas.Line(f.GraphLeft, y, f.GraphLeft + 40, y);
    }
  }
  void FlowLabels() {
    for (int j = 0; j <= flow.divisions; ++j) {
      const double x = twip(GridX(j));
      // The value is rebuilt from the origin for each j instead of being summed step by step, so
      // rounding errors do not pile up along the axis.
      const float value = flow.origin + static_cast<float>(j) * flow.step;
      Text(canvas, twip(x - 100), f.GraphBottom + 50, FlowLabel(value, labelWidth, flowPattern));
      canvas.Line(x, f.GraphBottom, x, f.GraphBottom - 40);
    }
  }
  void Caption(int unit) {
    canvas.SetFontBold(true);
    // Half the plotted width in twips, since divisions times step times scale is the distance from
    // the first grid line to the last.
    const double c = twip(flow.divisions * static_cast<double>(flow.step) * f.GraphScaleX / 2);
    Text(canvas, f.GraphLeft + c - 300, f.GraphBottom + 270, FlowCaption(unit));
    canvas.SetFontBold(false);
  }
};

// Both bounds must start from a value of the data, not from 0, or 0 would be pulled into the
// range. A NaN compares false both times and moves neither bound.
void Range(float value, float& lowest, float& highest) {
  if (value > highest) highest = value;
  if (value < lowest) lowest = value;
}

}  // namespace

PumpCurveInput PumpCurveInputOf(const ProjectState& state, double width, double height) {
  return {
      state.PumpFlow, state.PumpHead, state.PumpEfficiency, state.PumpFlowUnit, state.PumpHeadUnit,
      width,          height};
}

// One notice serves every failure in DrawPumpCurve, whether an axis, the frame or a single
// position went wrong.
Notice PumpCurveFailure() {
  return {ProgramTitle, "Could not show the pump curve.  Please check the pump data !",
          NoticeIcon::Warning};
}

PumpCurveResult DrawPumpCurve(const PumpCurveInput& in, const draw::TextMetrics& metrics) {
  PumpCurveResult out;
  out.list = FreshList();
  // The list may already hold part of the drawing at this point and is returned with it; a set
  // `failure` is what tells the caller that the result is not a finished graph.
  const auto fail = [&out] {
    out.failure = PumpCurveFailure();
    return out;
  };
  // Points count from 1. Heads and efficiencies are scanned for their extremes, while the flow
  // axis below takes points 1 and 6 as its lowest and highest, so it relies on the flows being in
  // ascending order.
  float headLow = in.PumpHead[1];
  float headHigh = in.PumpHead[1];
  float effLow = in.PumpEfficiency[1];
  float effHigh = in.PumpEfficiency[1];
  for (int k = 1; k <= PumpPointCount; ++k) {
    Range(in.PumpHead[k], headLow, headHigh);
    Range(in.PumpEfficiency[k], effLow, effHigh);
  }
  const std::optional<int> labelWidth = FlowLabelWidth(in.PumpFlow[6]);
  if (!labelWidth) return fail();

  Canvas canvas(out.list, metrics, draw::FailureMode::Stop);
  Twips twip(canvas);
  canvas.Clear(in.width, in.height);
  // A reference into the result, so the edges and scales set below are the ones handed back for
  // ReadPumpView.
  GraphFrame& f = out.frame.frame;
  if (!PumpFrame(twip, in.width, in.height, f)) return fail();

  const std::optional<CurveAxis> flow =
      ScaleCurveAxis(in.PumpFlow[1], in.PumpFlow[6], FlowHeadTable);
  const std::optional<CurveAxis> head = ScaleCurveAxis(headLow, headHigh, FlowHeadTable);
  if (!flow || !head) return fail();
  // The efficiency labels stay on the head's grid lines, with a step that keeps the curve inside.
  const std::optional<CurveAxis> efficiency =
      ScaleSharedAxis(effLow, effHigh, head->divisions, EfficiencyTable, OriginRule::TwoSteps);
  if (!efficiency) return fail();
  out.flow = *flow;
  out.head = *head;
  out.efficiency = *efficiency;
  const CurveAxis& eff = out.efficiency;

  f.GraphScaleX = Scale(f.GraphRight - f.GraphLeft, *flow);
  f.GraphScaleY = Scale(f.GraphBottom - f.GraphTop, *head);
  // The efficiency axis has the head's division count, so one of its steps is as high in twips as
  // one head step. That keeps both sets of labels on the same lines although the units differ.
  f.GraphScaleY2 = Scale(f.GraphBottom - f.GraphTop, eff);
  out.frame.CurveOriginFlow = flow->origin;
  out.frame.CurveOriginHead = head->origin;
  out.frame.CurveOriginEfficiency = eff.origin;

  const PumpViewFrame& pf = out.frame;
  // With origin 0 and a scale of 71.5, a flow of 30 lies 2145 twips to the right of the first grid
  // line. ReadPumpView undoes this formula and the one for y, so a change here has to be made
  // there as well.
  const auto x = [&](float q) {
    return twip((q - pf.CurveOriginFlow) * f.GraphScaleX + f.GraphLeft + FrameInset);
  };
  // Twips grow downwards, so the value's height is taken off the bottom line. Origin and scale are
  // parameters because head and efficiency share this formula.
  const auto y = [&](float value, double origin, float scale) {
    return twip((f.GraphBottom - FrameInset) - (value - origin) * scale);
  };

  PumpAxes axes{canvas, twip, f, *flow, *head, *labelWidth, CurveLabelPattern(flow->step, true)};
  axes.Grid();  // D1 to D3

  // D4: the pump curve, each join drawn over its end point's marker.
  canvas.SetDrawStyle(LineStyle::Solid);
  canvas.SetForeColor(Blue);
  const std::optional<draw::PixelSize> marker = canvas.PictureTwips(PictureId::PumpMarker);
  // Half the picture's size centres the marker on its point; when no size is known, its top-left
  // corner goes there instead.
  const double halfW = marker ? marker->width / 2.0 : 0;
  const double halfH = marker ? marker->height / 2.0 : 0;
  for (int k = 1; k <= PumpPointCount; ++k) {
    const double px = x(in.PumpFlow[k]);
    const double py = y(in.PumpHead[k], pf.CurveOriginHead, f.GraphScaleY);
    // The marker is painted between two joins, so the next LineTo depends on the current point
    // still being the previous curve point.
    canvas.PaintPicture(PictureId::PumpMarker, twip(px - halfW), twip(py - halfH));
    if (k == 1) {
      canvas.SetCurrent(px, py);
    } else {
      canvas.LineTo(px, py);
    }
  }
  // D5: the efficiency curve.
  canvas.SetForeColor(Green);
  for (int k = 1; k <= PumpPointCount; ++k) {
    const double px = x(in.PumpFlow[k]);
    const double py = y(in.PumpEfficiency[k], pf.CurveOriginEfficiency, f.GraphScaleY2);
    if (k == 1) {
      canvas.SetCurrent(px, py);
    } else {
      canvas.LineTo(px, py);
    }
  }
  // D6, D7.
  canvas.SetForeColor(draw::Black);
  canvas.SetFontBold(false);
  canvas.SetFontSize(8);
  // The border's x is kept because the efficiency ticks start there and point inwards.
  const double xr = axes.Axes();
  // D8: the efficiency axis on the head's grid lines.
  for (int j = 0; j <= eff.divisions; ++j) {
    const double yj =
        twip((f.GraphBottom - FrameInset) - j * static_cast<double>(eff.step) * f.GraphScaleY2);
    const float value = eff.origin + static_cast<float>(j) * eff.step;
    Text(canvas, f.GraphRight + 350, twip(yj - 85), AxisLabel(value, eff.step) + " %");
    canvas.Line(xr, yj, xr - 40, yj);
  }
  axes.HeadLabels();                                                            // D9
  axes.FlowLabels();                                                            // D10
  axes.Caption(in.PumpFlowUnit);                                                // D11
  canvas.PaintPicture(HeadCaption(in.PumpHeadUnit), 11, 2200);                  // D12
  canvas.PaintPicture(PictureId::CaptionEfficiency, f.GraphRight + 800, 2300);  // D13
  // The single test for all positions converted since the frame was made; without it a failed
  // position would show up as a point at 0.
  if (canvas.stopped()) return fail();
  return out;
}

PumpViewReadout ReadPumpView(const std::optional<PumpViewFrame>& frame, double x, double y,
                             int pumpFlowUnit, int pumpHeadUnit) {
  PumpViewReadout out{OutOfRange, OutOfRange, OutOfRange};
  const auto usable = [](float scale) { return std::isfinite(scale) && scale != 0; };
  // The scales are divisors below, so one that is zero or not finite leaves all three readings out
  // of range, not just its own.
  if (!frame || !usable(frame->frame.GraphScaleX) || !usable(frame->frame.GraphScaleY) ||
      !usable(frame->frame.GraphScaleY2)) {
    return out;
  }
  const GraphFrame& f = frame->frame;
  const int left = f.GraphLeft + FrameInset;
  const int bottom = f.GraphBottom - FrameInset;
  // A pointer above or below the plot gives no reading at all. To the left or right of it only the
  // flow stays out of range, as head and efficiency depend on y alone.
  if (y < f.GraphTop - FrameInset || y > bottom) return out;
  if (x >= left && x <= f.GraphRight + FrameInset) {
    const float q = static_cast<float>(x - left) / f.GraphScaleX;
    out.flow = text::Format(q + frame->CurveOriginFlow, "#0.00") + " " +
               text::Trim(PumpFlowUnits().Text(pumpFlowUnit));
  }
  // The distance above the lowest grid line: 500 twips at a scale of 25 per unit read as the
  // origin plus 20.
  const auto up = static_cast<float>(bottom - y);
  out.head = text::Format(up / f.GraphScaleY + frame->CurveOriginHead, "#0.00") + " " +
             text::Trim(HeadUnits().Text(pumpHeadUnit));
  out.efficiency = text::Format(up / f.GraphScaleY2 + frame->CurveOriginEfficiency, "#0.00") + " %";
  return out;
}

CurveGraphResult DrawSystemCurves(const SystemCurveInput& in, const DutyPoints& duty,
                                  const draw::TextMetrics& metrics) {
  CurveGraphResult out;
  out.list = FreshList();
  // Replaces whatever was drawn so far with the message and clears the frame, so no pointer
  // readout can work from a graph that is not shown.
  const auto outOfRange = [&] {
    out.list = OutOfRangePicture(in.width, in.height, metrics);
    out.frame.reset();
    return out;
  };
  float headLow = in.PumpHead[1];
  float headHigh = in.PumpHead[1];
  for (int k = 1; k <= PumpPointCount; ++k) Range(in.PumpHead[k], headLow, headHigh);
  // Counts the samples that can be read from index 1 in both vectors, since entry 0 is not used:
  // 41 flows and 38 heads give 37, unless the sample limit is lower. Empty vectors give -1, and
  // the loops from 1 then do not run.
  const auto samples = [](const std::vector<float>& flow, const std::vector<float>& head) {
    return static_cast<int>(std::min(
               {flow.size(), head.size(), static_cast<std::size_t>(SystemCurveSampleCount) + 1})) -
           1;
  };
  const int withAir = samples(duty.SystemCurveFlow, duty.SystemCurveHead);
  const int noAir = samples(duty.SystemCurveFlowNoAir, duty.SystemCurveHeadNoAir);
  for (int i = 1; i <= std::max(withAir, noAir); ++i) {
    // The pump heads are in their display unit, so the system heads are divided by the factor
    // before they are compared, just as they are when drawn.
    if (i <= withAir) Range(duty.SystemCurveHead[i] / in.PumpHeadFactor, headLow, headHigh);
    if (i <= noAir) Range(duty.SystemCurveHeadNoAir[i] / in.PumpHeadFactor, headLow, headHigh);
  }
  const std::optional<int> labelWidth = FlowLabelWidth(in.PumpFlow[6]);
  // Only the pump's flows set this axis; the flows of the system curves do not widen it.
  const std::optional<CurveAxis> flow =
      ScaleCurveAxis(in.PumpFlow[1], in.PumpFlow[6], FlowHeadTable);
  const std::optional<CurveAxis> head = ScaleCurveAxis(headLow, headHigh, SystemHeadTable);
  if (!labelWidth || !flow || !head) return outOfRange();
  out.flow = *flow;
  out.head = *head;

  // Both curves, the grid, the axes and their labels, without growing on the way.
  out.list.items.reserve(static_cast<std::size_t>(withAir + noAir) + 256);
  Canvas canvas(out.list, metrics, draw::FailureMode::Stop);
  Twips twip(canvas);
  canvas.Clear(in.width, in.height);
  GraphFrame f;
  if (!PumpFrame(twip, in.width, in.height, f)) return outOfRange();
  f.GraphScaleX = Scale(f.GraphRight - f.GraphLeft, *flow);
  f.GraphScaleY = Scale(f.GraphBottom - f.GraphTop, *head);
  // Must be set before x and y are called, because they read the origins through out.frame.
  out.frame = CurveFrame{f.GraphLeft,   f.GraphTop,    f.GraphRight, f.GraphBottom,
                         f.GraphScaleX, f.GraphScaleY, flow->origin, head->origin};

  PumpAxes axes{canvas, twip, f, *flow, *head, *labelWidth, "##0.000"};
  axes.Grid();

  canvas.SetDrawStyle(LineStyle::Solid);
  const auto x = [&](double q) {
    return twip((f.GraphLeft + FrameInset) + (q - out.frame->CurveOriginFlow) * f.GraphScaleX);
  };
  const auto y = [&](double h) {
    return twip((f.GraphBottom - FrameInset) - (h - out.frame->CurveOriginHead) * f.GraphScaleY);
  };
  canvas.SetForeColor(Blue);
  canvas.SetCurrent(x(in.PumpFlow[1]), y(in.PumpHead[1]));
  for (int k = 2; k <= PumpPointCount; ++k) canvas.LineTo(x(in.PumpFlow[k]), y(in.PumpHead[k]));
  const auto curve = [&](const std::vector<float>& flows, const std::vector<float>& heads,
                         int count) {
    // Stops at the first failed position rather than converting the rest of the samples for a list
    // that will be replaced.
    for (int i = 1; i <= count && !canvas.stopped(); ++i) {
      const double px = x(static_cast<float>(flows[i] / in.PumpFlowFactor));
      const double py = y(static_cast<float>(heads[i] / in.PumpHeadFactor));
      if (i == 1) {
        canvas.SetCurrent(px, py);
      } else {
        canvas.LineTo(px, py);
      }
    }
  };
  canvas.SetForeColor(Green);
  curve(duty.SystemCurveFlow, duty.SystemCurveHead, withAir);
  canvas.SetForeColor(Red);
  curve(duty.SystemCurveFlowNoAir, duty.SystemCurveHeadNoAir, noAir);

  canvas.SetForeColor(draw::Black);
  canvas.SetFontSize(8);
  canvas.SetFontBold(false);
  axes.Axes();
  axes.HeadLabels();
  axes.FlowLabels();
  axes.Caption(in.PumpFlowUnit);
  canvas.PaintPicture(HeadCaption(in.PumpHeadUnit), 11, 1500);
  canvas.SetFontBold(true);
  canvas.SetFontSize(10);
  Text(canvas, f.GraphLeft + 2000, 70, "Pump and system curves");
  canvas.SetFontBold(false);
  // Covers positions as well as labels. The message picture takes the place of the part-drawn
  // list.
  if (canvas.stopped()) return outOfRange();
  return out;
}

// A currency flag other than 0 or 1 gives no caption, and the graph is then drawn without one.
// System type 0 is captioned as a cost, any other type as an income.
std::optional<PictureId> EconomicCaption(int systemType, int currencyDollar) {
  if (currencyDollar != 0 && currencyDollar != 1) return std::nullopt;
  const bool dollar = currencyDollar == 1;
  if (systemType == 0) return dollar ? PictureId::CaptionCostDollar : PictureId::CaptionCostRand;
  return dollar ? PictureId::CaptionIncomeDollar : PictureId::CaptionIncomeRand;
}

EconomicGraphResult DrawEconomicComparison(const EconomicGraphInput& in,
                                           const draw::TextMetrics& metrics) {
  EconomicGraphResult out;
  out.list = FreshList();
  const auto outOfRange = [&] {
    out.list = OutOfRangePicture(in.width, in.height, metrics);
    out.frame.reset();
    return out;
  };
  const PresentValueTable& pv = in.PresentValue;
  float low = pv[1][1];
  float high = pv[1][1];
  // All columns share one value axis, so the range runs over the whole table, whose rows and
  // columns count from 1.
  for (int row = 1; row <= PresentValueRows; ++row) {
    for (int c = 1; c <= PresentValueColumns; ++c) Range(pv[row][c], low, high);
  }
  // The large bands can give many divisions: 12,000,000 to 62,000,000 has a raw step of 5,000,000,
  // takes step 2,000,000 and ends up with 26. LabelStride thins the labels for such cases.
  const std::optional<CurveAxis> axis = ScaleCurveAxis(low, high, CostTable);
  if (!axis) return outOfRange();
  out.value = *axis;

  Canvas canvas(out.list, metrics, draw::FailureMode::Stop);
  Twips twip(canvas);
  canvas.Clear(in.width, in.height);
  std::int16_t w = 0;
  std::int16_t h = 0;
  CostGraphFrame f;
  f.CostGraphTop = 570;
  if (!twip.Edge(in.width, w) || !twip.Edge(in.height, h) ||
      !twip.Edge(static_cast<double>(w) - 600, f.CostGraphRight) ||
      !twip.Edge(static_cast<double>(h) - 470, f.CostGraphBottom)) {
    return outOfRange();
  }
  const int right = f.CostGraphRight;
  const int top = f.CostGraphTop;
  const int bottom = f.CostGraphBottom;
  f.CostGraphScaleY = Scale(bottom - top, *axis);
  // Set before the stride and the label widths are worked out, since both measure text in the
  // current font.
  canvas.SetFontSize(8);
  // The value labels, every `every` division from the origin.
  const int every = LabelStride(static_cast<double>(axis->step) * f.CostGraphScaleY,
                                metrics.LineHeight(canvas.pen().font), axis->divisions);
  const auto valueLabel = [&](int i) {
    return AxisLabel(axis->origin + (i - 1) * static_cast<double>(axis->step), axis->step);
  };
  // The axis stands at 1200 twips, or further right where the widest label would reach it.
  constexpr double LabelX = 300;
  constexpr double LabelGap = 60;
  double widest = 0;
  // Measures just the labels that will be drawn, with the same stride as the drawing loop below.
  for (int i = 1; i <= axis->divisions + 1; i += every) {
    widest = std::max(widest, canvas.TextWidth(valueLabel(i)));
  }
  // A widest label of 700 would need 1060, so the axis stays at 1200; one of 1100 moves it to
  // 1460. The move stops 400 twips short of the right edge, but 1200 wins over that limit.
  f.CostGraphLeft = static_cast<std::int16_t>(
      std::max(1200.0, std::min(std::ceil(LabelX + widest + LabelGap), right - 400.0)));
  const int left = f.CostGraphLeft;
  // The width covers four percentage points, from two below the discount rate to two above it,
  // which makes five grid lines.
  f.CostGraphScaleX = static_cast<float>(right - left) / 4.0F;
  out.frame = f;
  const float xmin = in.DiscountRate - 2;
  const auto x = [&](double rate) { return twip(left + (rate - xmin) * f.CostGraphScaleX); };
  const auto y = [&](double value) {
    return twip(bottom - (value - axis->origin) * f.CostGraphScaleY);
  };
  const auto gridX = [&](int i) { return twip(left + (i - 1) * 1.0 * f.CostGraphScaleX); };
  const auto gridY = [&](int i) {
    return twip(bottom - (i - 1) * static_cast<double>(axis->step) * f.CostGraphScaleY);
  };

  canvas.SetDrawWidth(1);
  canvas.SetDrawStyle(LineStyle::Dashed);
  canvas.SetForeColor(Grid);
  // Stops one line short of the top; the line after it draws that one straight from the frame's
  // edge.
  for (int i = 1; i <= axis->divisions; ++i) canvas.Line(left, gridY(i), right, gridY(i));
  canvas.Line(left, top, right, top);
  for (int i = 1; i <= 5; ++i) canvas.Line(gridX(i), bottom, gridX(i), top);

  struct Case {
    Colour colour;
    LineStyle style;
  };
  // Indexed by column less one, so the table must not have more columns than there are entries
  // here. Columns 1 and 2 share red, 3 and 4 blue, told apart by solid and dotted lines.
  static constexpr std::array<Case, 4> cases = {
      Case{Red, LineStyle::Solid}, Case{Red, LineStyle::Dotted}, Case{Blue, LineStyle::Solid},
      Case{Blue, LineStyle::Dotted}};
  for (int c = 1; c <= PresentValueColumns; ++c) {
    canvas.SetForeColor(cases[static_cast<std::size_t>(c - 1)].colour);
    canvas.SetDrawStyle(cases[static_cast<std::size_t>(c - 1)].style);
    canvas.SetCurrent(x(xmin), y(pv[1][c]));
    for (int row = 2; row <= PresentValueRows; ++row) {
      // Rows are one percentage point apart: at a discount rate of 8, row 1 starts the curve at 6
      // and row 2 follows at 7.
      canvas.LineTo(x(in.DiscountRate - 3.0F + static_cast<float>(row)), y(pv[row][c]));
    }
  }

  canvas.SetForeColor(draw::Black);
  canvas.SetDrawStyle(LineStyle::Solid);
  canvas.Line(left, top, left, bottom);
  canvas.LineTo(right, bottom);
  for (int i = 1; i <= axis->divisions + 1; ++i) {
    const double yi = gridY(i);
    // The tick below is drawn on every division, the label only on each `every`th line counted
    // from the origin.
    if ((i - 1) % every == 0) Text(canvas, LabelX, twip(yi - 85), valueLabel(i));
    canvas.Line(left, yi, left + 40, yi);
  }
  for (int i = 1; i <= 5; ++i) canvas.Line(gridX(i), bottom, gridX(i), bottom - 40);
  canvas.SetFontBold(true);
  Text(canvas, left + 2000, bottom + 270, "Discount rate (%)");
  canvas.SetFontBold(false);
  // Half the width of a typical label, measured after bold is switched off so that it matches the
  // font the rate labels are printed in.
  const double half = canvas.TextWidth("10.0") / 2;
  for (int k = 0; k <= 4; ++k) {
    Text(canvas, twip(left + k * static_cast<double>(f.CostGraphScaleX) - half), bottom + 50,
         text::ShortestText(static_cast<double>(in.DiscountRate) - 2 + k, "#0.0"));
  }
  if (const std::optional<PictureId> caption = EconomicCaption(in.SystemType, in.CurrencyDollar)) {
    canvas.PaintPicture(*caption, 10, 1200);
  }
  canvas.SetFontBold(true);
  canvas.SetFontSize(10);
  Text(canvas, left + 1500, top - 350, "Economic comparison");
  canvas.SetFontBold(false);
  if (canvas.stopped()) return outOfRange();
  return out;
}

}  // namespace qkiro
