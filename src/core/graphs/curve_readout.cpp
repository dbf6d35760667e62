/*
 * Turns a pointer position back into flow and head texts by undoing the graph's scaling: the
 * distance from the inset axis, divided by the twips per unit, plus the value at the origin. Both
 * texts start as OutOfRange, which is also the answer when a scale cannot serve as a divisor.
 */
#include "core/graphs/curve_readout.h"

#include <cmath>

#include "core/graphs/graph_frame.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {

CurveReadout ReadCurveGraph(const std::optional<CurveFrame>& frame, double x, double y,
                            int pumpFlowUnit, int pumpHeadUnit) {
  CurveReadout out{OutOfRange, OutOfRange};
  const auto usable = [](float scale) { return std::isfinite(scale) && scale != 0; };
  if (!frame || !usable(frame->SystemCurveScaleX) || !usable(frame->SystemCurveScaleY) ||
      !std::isfinite(frame->CurveOriginFlow) || !std::isfinite(frame->CurveOriginHead)) {
    return out;
  }
  const CurveFrame& f = *frame;
  const std::string flowUnit = text::Trim(PumpFlowUnits().Text(pumpFlowUnit));
  const std::string headUnit = text::Trim(HeadUnits().Text(pumpHeadUnit));
  const double left = f.SystemCurveLeft + FrameInset;
  if (x < left || x > f.SystemCurveRight + FrameInset) {
    out = {OutOfRange, OutOfRange};
  } else {
    // With an axis at 800 the data area starts at 1020; at scale 50 and origin 10, a pointer at
    // 1520 reads 500 / 50 + 10 = "20.000".
    out.flow = text::Format((x - left) / f.SystemCurveScaleX + f.CurveOriginFlow, "#0.000") + " " +
               flowUnit;
  }
  // The head is tested on its own and may overwrite the flow.
  const double bottom = f.SystemCurveBottom - FrameInset;
  if (y < f.SystemCurveTop - FrameInset || y > bottom) {
    out = {OutOfRange, OutOfRange};
  } else {
    out.head = text::Format((bottom - y) / f.SystemCurveScaleY + f.CurveOriginHead, "#0.000") +
               " " + headUnit;
  }
  return out;
}

}  // namespace qkiro
