/*
 * Turns the ranges of a profile table into grid steps, axis origins and division counts, fits them
 * into a picture, and draws the layers on it. Steps and frame sides must both be known before
 * ScaleFrame sets the twips per unit, and the drawing code then uses those scales for each
 * position. Positions pass through HeldTwip, which rounds them and keeps the last good value.
 * ProfilePlot shares one held pair among its layers, so a failing position in one layer can fall
 * back on a position left by another.
 */
#include "core/graphs/profile_layers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr int MaxDivisions = 1000;  // a guard: float noise far from zero must not draw forever

// A whole number of a value known to be finite and moderate.
double Whole(double value) { return std::nearbyint(value); }  // halves to even

// Values on the grid count as on it: a product of a count and a step that differs from a value
// only by the noise of single precision is that value.
bool Same(double a, double b) {
  // The tolerance is relative: 3 x 0.1F and 0.3F differ by about 7e-9, well within 3e-7, and count
  // as equal. A NaN equals nothing.
  return std::fabs(a - b) <= 1e-6 * std::max({std::fabs(a), std::fabs(b), 1e-30});
}
bool Above(double a, double b) { return a > b && !Same(a, b); }
bool AtLeast(double a, double b) { return a >= b || Same(a, b); }

// A division count, at least one (a zero span or a level axis at zero would have none) and not
// more than the guard.
int Divisions(double count) {
  // Tested before the cast, because converting NaN or infinity to int is undefined; both give one
  // division.
  if (!std::isfinite(count) || count < 1) return 1;
  return static_cast<int>(std::min<double>(count, MaxDivisions));
}

std::string LevelPattern(float step) {
  // The limits are float literals like the entries of ProfileSteps, so a step of exactly 0.01 or
  // 0.1 meets its own limit: 0.01 shows three decimals, 0.02 to 0.1 two, 0.2 and 0.5 one.
  if (step <= 0.01F) return "##0.000";
  if (step <= 0.1F) return "##0.00";
  if (step < 1.0F) return "##0.0";
  return "##0";
}

std::string_view UnitText(int unit) {
  static constexpr std::array<std::string_view, 5> texts = {"( m )", "( km )", "( ft )",
                                                            "( yards )", "( miles )"};
  return unit >= 0 && unit <= 4 ? texts[static_cast<std::size_t>(unit)] : std::string_view();
}

}  // namespace

// Entry 0 counts too, so drawing up to point p needs n = p + 1. The drawing loops index these
// arrays unchecked.
bool HoldsPoints(const ProfileGraphData& data, std::size_t n) {
  return data.distance.size() >= n && data.level.size() >= n && data.hydraulic.size() >= n &&
         data.staticLevel.size() >= n && data.kind.size() >= n && data.supplyValue.size() >= n &&
         data.valveCode.size() >= n;
}

void WidenLevels(const ProfileGraphData& data, int first, int last, bool hydraulic, bool staticLine,
                 float& low, float& high) {
  const auto widen = [&](float value) {
    // The bound comes first in both calls: a NaN value then compares false and leaves the bound
    // unchanged. The caller's starting values take part, so they must not lie outside the range
    // wanted.
    high = std::max(high, value);
    low = std::min(low, value);
  };
  for (int i = first; i <= last; ++i) {
    const auto k = static_cast<std::size_t>(i);
    widen(static_cast<float>(data.level[k]));
    if (hydraulic) widen(data.hydraulic[k]);
    if (staticLine) widen(data.staticLevel[k]);
  }
}

// Takes the first step of the series that reaches the raw one: 47 gives 50, and a raw step of zero
// gives `smallest`. A raw step above 1000000, or NaN, ends at the last entry.
float ProfileStep(float rawStep, float smallest) {
  for (const float step : ProfileSteps) {
    if (step < smallest) continue;
    if (AtLeast(step, rawStep)) return step;
  }
  return ProfileSteps.back();
}

// Moves the minimum down to a multiple of the step, so that the grid starts at or below the data.
// Zero and values that are not finite start at 0.
float AxisOrigin(float minimum, float step) {
  const double m = minimum;
  const double s = step;
  if (!std::isfinite(m) || m == 0) return 0;
  if (m > 0) {
    if (Same(m, s)) return minimum;
    if (m < s) return 0;
    double k = Whole(static_cast<float>(m / s));
    // Rounding may have gone up: 47 by 10 gives k = 5, and since 50 lies above 47 the origin
    // becomes 40. For 43, k is 4 at once.
    if (Above(k * s, m)) k -= 1;
    // A minimum on the grid is the origin itself, not its neighbour in single precision.
    return Same(k * s, m) ? minimum : static_cast<float>(k * s);
  }
  const double a = -m;
  if (Same(a, s)) return minimum;
  // A negative minimum smaller than one step still needs a whole division below zero: -3 by 10
  // starts at -10.
  if (a < s) return -step;
  // The smallest k with k x s above |m|.
  // A step or two settles it; far beyond the range of single precision a step changes nothing,
  // so the search is bounded.
  double k = std::floor(a / s) + 1;
  for (int n = 0; n < 4 && k > 1 && Above((k - 1) * s, a); ++n) k -= 1;
  // Noise can leave k on the minimum itself. For -0.7F by 0.1F the quotient falls just under 7, so
  // k starts at 7; 7 x 0.1F counts as equal to 0.7F, not above it, and k becomes 8, giving -0.8.
  for (int n = 0; n < 4 && !Above(k * s, a); ++n) k += 1;
  return -static_cast<float>(k * s);
}

int DistanceDivisions(float end, float origin, float step) {
  const double r = static_cast<float>((end - origin) / step);
  const double k = Whole(r);
  // From 0 to 93 by 10, r = 9.3 rounds to 9, and 90 falls short, so 10 are taken. From -10 to 95,
  // r = 10.5 rounds to 10 and 100 passes 95, but the axis would end at 90, so the test below makes
  // it 11.
  double count = AtLeast(k * step, end) ? k : k + 1;
  // An axis that would stop short of its last point (a stretch beginning below zero) gets one
  // more division.
  if (std::isfinite(count) && !AtLeast(origin + count * step, end)) count += 1;
  return Divisions(count);
}

int LevelDivisions(float maximum, float origin, float step, bool halfUp) {
  const double r = static_cast<float>((maximum - origin) / step);
  const double k = Whole(r);
  // Halves go to even here as well: from 0 by 10, a maximum of 90 gives Whole(9.5) = 10 divisions,
  // one beyond the maximum, while 100 gives Whole(10.5) = 10, exactly on it.
  if (halfUp) return Divisions(AtLeast(k * step, maximum) ? Whole(r + 0.5) : k + 1);
  double count = AtLeast(k * step, maximum) ? k : k + 1;
  if (std::isfinite(count) && !AtLeast(origin + count * step, maximum)) count += 1;
  return Divisions(count);
}

int TickLabelWidth(float distanceEnd) {
  // Rounded first, so 999.6 counts as 1000 and gets six characters.
  const double end = Whole(distanceEnd);
  if (end > 99999) return 8;
  if (end > 9999) return 7;
  if (end > 999) return 6;
  return 5;
}

// The order matters: origins need the steps, and division counts need both. Levels from 0 to 470
// give a raw step of 47, a step of 50, origin 0 and 10 divisions. TickLabelWidth is not set here,
// and at 0 the distance labels come out empty.
void SetSteps(GraphScales& s, float smallest, bool halfUp, float& originX, float& originY) {
  s.StepX = ProfileStep((s.DistanceEnd - s.DistanceBegin) / 10.0F, smallest);
  s.StepY = ProfileStep((s.LevelMax - s.LevelMin) / 10.0F, smallest);
  originX = AxisOrigin(s.DistanceBegin, s.StepX);
  originY = AxisOrigin(s.LevelMin, s.StepY);
  s.DivisionsX = DistanceDivisions(s.DistanceEnd, originX, s.StepX);
  s.DivisionsY = LevelDivisions(s.LevelMax, originY, s.StepY, halfUp);
}

double HeldTwip(draw::Canvas& canvas, double value, std::int16_t& held) {
  const text::Int16Result r = text::RoundToInt16(value);
  if (r.overflow) {
    canvas.Fail();
    return held;
  }
  // Written only on success: after 1200, a value of 40000 fails and 1200 is returned again.
  held = r.value;
  return held;
}

void PlaceFrame(draw::Canvas& canvas, double width, double height, const FrameMargins& m,
                GraphFrame& f) {
  std::int16_t w = 0;
  std::int16_t h = 0;
  HeldTwip(canvas, width, w);
  HeldTwip(canvas, height, h);
  canvas.Clear(w, h);
  HeldTwip(canvas, m.left, f.GraphLeft);
  // Measured from the rounded size, the one the canvas was cleared to. With a height of 6000 and
  // `bottom` 600, the data area runs from 700 down to 5400.
  HeldTwip(canvas, static_cast<double>(w) - m.right, f.GraphRight);
  HeldTwip(canvas, m.bottom + 100, f.GraphTop);
  HeldTwip(canvas, static_cast<double>(h) - m.bottom, f.GraphBottom);
}

void ScaleFrame(GraphFrame& f, const GraphScales& s, float originX, float originY) {
  // Needs the sides from PlaceFrame and the steps and counts from SetSteps, whose counts of at
  // least one keep the divisor from being zero. A height of 4700 twips over 10 divisions of 50
  // gives 9.4 twips per unit.
  f.GraphScaleX =
      static_cast<float>(f.GraphRight - f.GraphLeft) / (s.StepX * static_cast<float>(s.DivisionsX));
  f.GraphScaleY =
      static_cast<float>(f.GraphBottom - f.GraphTop) / (s.StepY * static_cast<float>(s.DivisionsY));
  f.GraphOriginX = originX;
  f.GraphOriginY = originY;
}

namespace {

// The i-th line of the grid, counted from 1 at the axis.
double GridY(draw::Canvas& canvas, const GraphFrame& f, const GraphScales& s, int i,
             std::int16_t& held) {
  // Twips grow downwards, so higher levels are subtracted. Each line is computed from the axis,
  // not from the line before, so rounding errors do not add up.
  return HeldTwip(
      canvas, (f.GraphBottom - FrameInset) - static_cast<double>(s.StepY) * f.GraphScaleY * (i - 1),
      held);
}
double GridX(draw::Canvas& canvas, const GraphFrame& f, const GraphScales& s, int i,
             std::int16_t& held) {
  return HeldTwip(
      canvas, (f.GraphLeft + FrameInset) + static_cast<double>(s.StepX) * f.GraphScaleX * (i - 1),
      held);
}

}  // namespace

void DrawGraphGrid(draw::Canvas& canvas, const GraphAxes& axes, draw::Colour colour,
                   std::int16_t& heldX, std::int16_t& heldY) {
  const GraphFrame& f = axes.frame;
  const GraphScales& s = axes.scales;
  canvas.SetDrawWidth(1);
  canvas.SetDrawStyle(draw::LineStyle::Dashed);
  canvas.SetForeColor(colour);
  // One line more than there are divisions, since both ends of the axis get one.
  for (int i = 1; i <= s.DivisionsY + 1; ++i) {
    const double y = GridY(canvas, f, s, i, heldY);
    canvas.Line(f.GraphLeft, y, f.GraphRight + FrameInset, y);
  }
  for (int i = 1; i <= s.DivisionsX + 1; ++i) {
    const double x = GridX(canvas, f, s, i, heldX);
    canvas.Line(x, f.GraphBottom, x, f.GraphTop - FrameInset);
  }
}

// Sets colour, width and font size but no line style, so the lines take whatever style the canvas
// has at the time.
void DrawGraphAxes(draw::Canvas& canvas, const GraphAxes& axes, std::int16_t& heldX,
                   std::int16_t& heldY) {
  const GraphFrame& f = axes.frame;
  const GraphScales& s = axes.scales;
  const AxesStyle& style = axes.style;
  const auto originX = static_cast<float>(f.GraphOriginX);
  const auto originY = static_cast<float>(f.GraphOriginY);
  canvas.SetForeColor(draw::Black);
  canvas.SetDrawWidth(1);
  canvas.SetFontSize(style.fontSize);
  canvas.Line(f.GraphLeft, f.GraphTop - FrameInset, f.GraphLeft, f.GraphBottom);
  // Continues from the foot of the level axis, where the line above ended.
  canvas.LineTo(f.GraphRight + FrameInset, f.GraphBottom);

  const std::string pattern = LevelPattern(s.StepY);
  for (int i = 1; i <= s.DivisionsY + 1; ++i) {
    const double y = GridY(canvas, f, s, i, heldY);
    const float value = s.StepY * static_cast<float>(i - 1) + originY;
    // A fixed place in the picture, not relative to GraphLeft: the left margin has to leave room
    // for the labels.
    canvas.SetCurrentX(300);
    canvas.SetCurrentY(y - 85);
    // The number formatted is the one its short text reads as, not the float itself; text that
    // does not parse shows as 0.
    const double shown = text::ParseNumber(text::ShortNumber(value)).value_or(0);
    canvas.Print(text::Trim(text::Format(shown, pattern)));
    canvas.Line(f.GraphLeft, y, f.GraphLeft + 40, y);
  }
  for (int i = 1; i <= s.DivisionsX + 1; ++i) {
    const double x = GridX(canvas, f, s, i, heldX);
    const float value = s.StepX * static_cast<float>(i - 1) + originX;
    const std::string full = text::ShortNumber(value);
    // Centred on the whole text, even where the label is cut.
    canvas.SetCurrentX(x - canvas.TextWidth(text::Trim(full)) / 2);
    canvas.SetCurrentY(f.GraphBottom + 50);
    // The cut counts characters of the untrimmed text, so a leading blank would use up one of
    // them.
    canvas.Print(text::Trim(full.substr(0, static_cast<std::size_t>(s.TickLabelWidth))));
    canvas.Line(x, f.GraphBottom, x, f.GraphBottom - 40);
  }

  canvas.SetFontBold(true);
  // A variable of its own, so that placing the title leaves heldX at the last tick.
  std::int16_t half = 0;
  HeldTwip(canvas, static_cast<double>(s.StepX) * s.DivisionsX * f.GraphScaleX / 2, half);
  canvas.SetCurrentX(f.GraphLeft + half - style.titleShift);
  canvas.SetCurrentY(f.GraphBottom + 270);
  canvas.Print(text::Trim("Accumulated length " + std::string(UnitText(axes.distanceUnit))));
  canvas.SetFontBold(false);

  const int unit = axes.levelUnit;
  // Guards both array lookups; for another unit neither caption is painted.
  if (unit >= 0 && unit <= 4) {
    static constexpr std::array<draw::PictureId, 5> captions = {
        draw::PictureId::CaptionMetres, draw::PictureId::CaptionKilometres,
        draw::PictureId::CaptionFeet, draw::PictureId::CaptionYards, draw::PictureId::CaptionMiles};
    canvas.PaintPicture(captions[static_cast<std::size_t>(unit)], 10,
                        style.unitCaptionTop[static_cast<std::size_t>(unit)]);
    canvas.PaintPicture(draw::PictureId::CaptionElevation, 11, style.elevationTop);
  }
}

// Frame and data are kept by reference, so both must outlive the plot.
ProfilePlot::ProfilePlot(draw::Canvas& canvas, const GraphFrame& frame,
                         const ProfileGraphData& data, int first, int last, bool singlePrecision)
    : canvas_(canvas),
      frame_(frame),
      data_(data),
      first_(first),
      last_(last),
      singlePrecision_(singlePrecision) {}

double ProfilePlot::X(double distance) {
  return HeldTwip(canvas_, FrameX(frame_, distance), heldX_);
}
double ProfilePlot::Y(double level) { return HeldTwip(canvas_, FrameY(frame_, level), heldY_); }

double ProfilePlot::PointX(int i) {
  const double d = data_.distance[static_cast<std::size_t>(i)];
  // Narrowed before scaling, as this can decide which whole twip the point falls on.
  return X(singlePrecision_ ? static_cast<float>(d) : d);
}
double ProfilePlot::PointY(int i) {
  const double l = data_.level[static_cast<std::size_t>(i)];
  return Y(singlePrecision_ ? static_cast<float>(l) : l);
}

void ProfilePlot::ControlPoints(bool sewage, int holderExtra, bool hanging) {
  for (int i = first_; i <= last_ && !canvas_.stopped(); ++i) {
    const double x = PointX(i);
    const double y = PointY(i);
    const auto k = static_cast<std::size_t>(i);
    const int kind = data_.kind[k];
    // Tested after the position is taken, so points without a picture still update the held
    // values. The range also protects the unchecked dereference below, which gets 1 to 8: kind 5
    // becomes 8 for 0 or 3.5 and stays 5 for -3.5.
    if (kind < 1 || kind > 7) continue;
    // The sign of a supply or demand value picks its arrow.
    const int element = kind == 5 && !(data_.supplyValue[k] < 0) ? 8 : kind;
    const draw::PictureId picture = *draw::ControlPointSymbol(element, sewage);
    const std::optional<draw::PixelSize> size = canvas_.PictureTwips(picture);
    if (!size) {
      canvas_.Fail();
      continue;
    }
    const double width = size->width + holderExtra;
    const double height = size->height + holderExtra;
    // By default the picture is centred across the point with its top edge on it; the cases below
    // shift it by kind.
    double left = x - width / 2;
    double top = y;
    switch (kind) {
      case 2:
      case 4:
        if (!hanging) top = y - height / 2;
        break;
      case 3:
        if (!hanging) top = y - 40;
        break;
      case 6:
        // Only the pipeline's first point has its reservoir on the left.
        left = i == 1 ? x - width : x;
        top = y - height;
        break;
      case 7:
        left = x - width;
        break;
      default:
        break;
    }
    canvas_.PaintPicture(picture, left, top);
  }
}

void ProfilePlot::Grid(const GraphAxes& axes, draw::Colour colour) {
  DrawGraphGrid(canvas_, axes, colour, heldX_, heldY_);
}

void ProfilePlot::Axes(const GraphAxes& axes) { DrawGraphAxes(canvas_, axes, heldX_, heldY_); }

void ProfilePlot::Pipeline(draw::Colour colour, bool risers, bool footFromPen) {
  canvas_.SetDrawStyle(draw::LineStyle::Solid);
  canvas_.SetForeColor(colour);
  canvas_.SetDrawWidth(1);
  for (int i = first_; i <= last_ && !canvas_.stopped(); ++i) {
    const double x = PointX(i);
    const double y = PointY(i);
    // The first point moves the pen without drawing; otherwise a line would run in from where the
    // previous layer ended.
    if (i == first_) {
      canvas_.SetCurrent(x, y);
    } else {
      canvas_.LineTo(x, y);
    }
    if (!risers) continue;
    const std::array<std::int16_t, 2>& code = data_.valveCode[static_cast<std::size_t>(i)];
    if (code[0] == 0 && code[1] == 0) continue;
    const auto riser = [&](double at) {
      canvas_.LineTo(at, y - 70);
      canvas_.LineTo(at, footFromPen ? canvas_.CurrentY() + 70 : y);
    };
    // Two risers need both codes above zero; any other pair that is not all zero gets a single
    // riser on the point.
    if (code[0] > 0 && code[1] > 0) {
      // The pen stays at the right-hand riser's foot: the next segment starts there.
      riser(x - 40);
      riser(x + 40);
    } else {
      riser(x);
    }
  }
}

// Draws with the colour, style and width the canvas holds, so callers set them first. Distances
// come from PointX, which keeps a gradeline's corners straight above or below the pipeline's
// points.
void ProfilePlot::Polyline(const std::vector<float>& values) {
  for (int i = first_; i <= last_ && !canvas_.stopped(); ++i) {
    const double x = PointX(i);
    const double y = Y(values[static_cast<std::size_t>(i)]);
    if (i == first_) {
      canvas_.SetCurrent(x, y);
    } else {
      canvas_.LineTo(x, y);
    }
  }
}

void ProfilePlot::HydraulicGradeline() {
  canvas_.SetForeColor(draw::HydraulicGradeline);
  canvas_.SetDrawStyle(draw::LineStyle::Dashed);
  canvas_.SetDrawWidth(1);
  Polyline(data_.hydraulic);
}

void ProfilePlot::StaticGradeline(int width) {
  canvas_.SetForeColor(draw::StaticGradeline);
  canvas_.SetDrawStyle(draw::LineStyle::Solid);
  canvas_.SetDrawWidth(width);
  Polyline(data_.staticLevel);
}

draw::PictureId ValvePlacement(bool sewage) {
  return sewage ? draw::PictureId::ValveSewage : draw::PictureId::ValveWater;
}

SymbolCorner ValveCorner(double x, double y, double offset, double width, double height) {
  // The picture's foot meets the riser's top, 70 twips above y, and its middle lies 30 twips right
  // of the riser. For x 1000, y 2000, offset 40 and a size of 240 by 200, the corner is (950,
  // 1730).
  return {x + offset - (width / 2 - 30), y - (height + 70)};
}

}  // namespace qkiro
