#include "core/graphs/profile_graph.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "core/draw/canvas.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using draw::Canvas;
using draw::Colour;
using draw::LineStyle;
using draw::PictureId;

constexpr const char* ErrorTitle = "QUELLAIR ERROR !";
constexpr int MaxDivisions = 1000;  // a guard: float noise far from zero must not draw forever

// What the three members do differently.
struct MemberConstants {
  int bottomMargin;
  Colour grid;
  std::array<int, 5> unitCaptionTop;  // m, km, ft, yards, miles
  int elevationTop;
  Colour pipeWater;
  Colour pipeSewage;
  bool results;         // risers, plotted points, valve symbols, print image, failures passed over
  bool hangingSymbols;  // isolating and non-return valves hang below the point
  int holderExtra;      // twips the symbol holders exceed their pictures
  bool extraValveCode;  // the optimisation's discarded valves (50) get a symbol
  int staticWidth;
  bool alwaysFromLists;
};

constexpr MemberConstants NewGraph{
    480, 0x404040, {1950, 1820, 1880, 1670, 1670}, 2400, 0xFF0000, 0x8000, true, false, 0, false,
    2,   false};
constexpr MemberConstants OptimizedGraph{
    470, 0x404040, {1950, 1820, 1870, 1670, 1670}, 2400, 0xC0C000, 0xC000, true, false, 0, true,
    2,   false};
constexpr MemberConstants ProfileView{
    470, 0x808080, {2050, 1920, 1970, 1770, 1770}, 2500, 0xFF0000, 0x8000, false, true, 30, false,
    1,   true};

const MemberConstants& ConstantsOf(ProfileMember member) {
  switch (member) {
    case ProfileMember::New:
      return NewGraph;
    case ProfileMember::Optimized:
      return OptimizedGraph;
    case ProfileMember::View:
      return ProfileView;
  }
  return NewGraph;
}

constexpr Colour Red = 255;
constexpr Colour Green = 0xFF00;
constexpr Colour CircleWater = 0xFF0000;
constexpr Colour CircleSewage = 0x8000;

// A whole number of a value known to be finite and moderate.
double Whole(double value) { return std::nearbyint(value); }  // halves to even

ProfileRefusal Refusal(std::string text) {
  return {Notice{ErrorTitle, std::move(text), NoticeIcon::Warning}, std::nullopt};
}

// One drawing: the canvas, the frame and the mapping of every layer.
class Drawing {
 public:
  Drawing(const ProfileGraphRequest& request, const ProfileGraphData& data,
          const MemberConstants& member, ProfileDrawing& out, Canvas& canvas)
      : request_(request), data_(data), member_(member), out_(out), canvas_(canvas) {}

  void Run() {
    Frame();
    if (canvas_.stopped()) return Stop();
    Symbols();
    if (canvas_.stopped()) return Stop();
    Grid();
    if (canvas_.stopped()) return Stop();
    Pipeline();
    if (canvas_.stopped()) return Stop();
    Axes();
    if (canvas_.stopped()) return Stop();
    if (member_.results) ValveSymbols();
    Gradelines();
    if (canvas_.stopped()) return Stop();
    out_.printImage = member_.results && !request_.fromLists;
  }

 private:
  void Stop() { out_.completed = false; }

  // A position as a whole twip; a value beyond 16 bits fails and keeps what `held` held.
  double Twip(double value, std::int16_t& held) {
    const text::Int16Result r = text::RoundToInt16(value);
    if (r.overflow) {
      canvas_.Fail();
      return held;
    }
    held = r.value;
    return held;
  }

  double X(int i) { return Twip(FrameX(out_.frame, data_.distance[i]), heldX_); }
  double Y(double level) { return Twip(FrameY(out_.frame, level), heldY_); }

  [[nodiscard]] bool Sewage() const { return request_.sewage; }
  [[nodiscard]] Colour PipeColour() const {
    return Sewage() ? member_.pipeSewage : member_.pipeWater;
  }

  void Frame();
  void Symbols();
  [[nodiscard]] GraphAxes Layout() const;
  void Grid();
  void Pipeline();
  void Axes();
  void ValveSymbols();
  void ValveSymbol(int code, double x, double y, double offset, int side, bool both);
  void Polyline(const std::vector<float>& values);
  void Gradelines();

  const ProfileGraphRequest& request_;
  const ProfileGraphData& data_;
  const MemberConstants& member_;
  ProfileDrawing& out_;
  Canvas& canvas_;
  std::int16_t heldX_ = 0;
  std::int16_t heldY_ = 0;
  std::int16_t heldW_ = 0;  // the valve symbols' size, twips
  std::int16_t heldH_ = 0;
};

void Drawing::Frame() {
  ProfileScales& s = out_.scales;
  GraphFrame& f = out_.frame;
  std::int16_t w = 0;
  std::int16_t h = 0;
  Twip(request_.width, w);
  Twip(request_.height, h);
  canvas_.Clear(w, h);
  const int b = member_.bottomMargin;
  f.GraphLeft = 800;
  Twip(static_cast<double>(w) - 600, f.GraphRight);
  Twip(b + 100, f.GraphTop);
  Twip(static_cast<double>(h) - b, f.GraphBottom);

  s.StepX = ProfileStep((s.DistanceEnd - s.DistanceBegin) / 10.0F);
  s.StepY = ProfileStep((s.LevelMax - s.LevelMin) / 10.0F);
  const float originX = AxisOrigin(s.DistanceBegin, s.StepX);
  const float originY = AxisOrigin(s.LevelMin, s.StepY);
  s.DivisionsX = DistanceDivisions(s.DistanceEnd, originX, s.StepX);
  s.DivisionsY = LevelDivisions(s.LevelMax, originY, s.StepY);
  f.GraphScaleX = static_cast<float>(f.GraphRight - f.GraphLeft) /
                  static_cast<float>(s.StepX * static_cast<float>(s.DivisionsX));
  f.GraphScaleY = static_cast<float>(f.GraphBottom - f.GraphTop) /
                  static_cast<float>(s.StepY * static_cast<float>(s.DivisionsY));
  f.GraphOriginX = originX;
  f.GraphOriginY = originY;
}

void Drawing::Symbols() {
  const ProfileScales& s = out_.scales;
  for (int i = s.FirstPoint; i <= s.LastPoint && !canvas_.stopped(); ++i) {
    const double x = X(i);
    const double y = Y(data_.level[i]);
    const int kind = data_.kind[i];
    int index = kind;
    if (kind == 5) index = data_.supplyValue[i] < 0 ? 5 : 8;
    if (kind < 1 || kind > 7) continue;
    const PictureId picture = *draw::ControlPointSymbol(index, Sewage());
    const std::optional<draw::PixelSize> size = canvas_.PictureTwips(picture);
    if (!size) {
      canvas_.Fail();
      continue;
    }
    const double width = size->width + member_.holderExtra;
    const double height = size->height + member_.holderExtra;
    double left = x - width / 2;
    double top = y;
    switch (kind) {
      case 2:
      case 4:
        if (!member_.hangingSymbols) top = y - height / 2;
        break;
      case 3:
        if (!member_.hangingSymbols) top = y - 40;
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

void Drawing::Grid() {
  canvas_.SetFontSize(8);
  DrawGraphGrid(canvas_, Layout(), member_.grid, heldX_, heldY_);
}

void Drawing::Pipeline() {
  const ProfileScales& s = out_.scales;
  canvas_.SetDrawStyle(LineStyle::Solid);
  canvas_.SetForeColor(PipeColour());
  canvas_.SetDrawWidth(1);
  for (int i = s.FirstPoint; i <= s.LastPoint && !canvas_.stopped(); ++i) {
    const double x = X(i);
    const double y = Y(data_.level[i]);
    if (i == s.FirstPoint) {
      canvas_.SetCurrent(x, y);
    } else {
      canvas_.LineTo(x, y);
    }
    if (!member_.results) continue;
    const int side1 = data_.valveCode[i][0];
    const int side2 = data_.valveCode[i][1];
    if (side1 == 0 && side2 == 0) continue;
    if (side1 <= 0 || side2 <= 0) {
      canvas_.LineTo(x, y - 70);
      canvas_.LineTo(x, y);
    } else {
      // The pen stays at the right-hand riser's foot: the next segment starts there.
      canvas_.LineTo(x - 40, y - 70);
      canvas_.LineTo(x - 40, y);
      canvas_.LineTo(x + 40, y - 70);
      canvas_.LineTo(x + 40, y);
    }
  }
}

GraphAxes Drawing::Layout() const {
  const ProfileScales& s = out_.scales;
  const GraphFrame& f = out_.frame;
  return GraphAxes{f.GraphLeft,
                   f.GraphRight,
                   f.GraphBottom,
                   f.GraphTop,
                   f.GraphScaleX,
                   f.GraphScaleY,
                   static_cast<float>(f.GraphOriginX),
                   static_cast<float>(f.GraphOriginY),
                   s.StepX,
                   s.StepY,
                   s.DivisionsX,
                   s.DivisionsY,
                   s.TickLabelWidth,
                   8,
                   300,
                   member_.unitCaptionTop,
                   member_.elevationTop,
                   request_.distanceUnit,
                   request_.levelUnit};
}

void Drawing::Axes() { DrawGraphAxes(canvas_, Layout(), heldX_, heldY_); }

constexpr std::array<int, 8> WaterCodes = {1, 3, 4, 6, 8, 21, 23, 24};
constexpr std::array<int, 8> SewageCodes = {2, 3, 5, 7, 9, 22, 23, 25};
constexpr int DiscardedCode = 50;

void Drawing::ValveSymbol(int code, double x, double y, double offset, int side, bool both) {
  if (const std::optional<PictureId> picture = ValvePicture(code, Sewage())) {
    canvas_.PaintPicture(*picture, x + offset - (heldW_ / 2.0 - 30), y - (heldH_ + 70));
    return;
  }
  canvas_.SetDrawStyle(LineStyle::Solid);
  canvas_.SetDrawWidth(2);
  if (code == DiscardedCode) {
    canvas_.Circle(x - 20, y - 45, 40, PipeColour());
    return;
  }
  int radius = 50;
  if (!member_.extraValveCode) {
    if (code == 8 && both && side == 1) radius = 30;
    if (code == 9 && !both) radius = 40;
  }
  canvas_.Circle(x, y, radius, code == 8 ? CircleWater : CircleSewage);
}

void Drawing::ValveSymbols() {
  const ProfileScales& s = out_.scales;
  const std::span<const int> fluid = FluidValveCodes(Sewage());
  std::vector<int> codes(fluid.begin(), fluid.end());
  if (member_.extraValveCode) codes.push_back(DiscardedCode);
  for (int i = s.FirstPoint; i <= s.LastPoint; ++i) {
    const double x = X(i);
    const double y = Y(data_.level[i]);
    out_.plotted.push_back({i, static_cast<float>(x), static_cast<float>(y)});
    const int side1 = data_.valveCode[i][0];
    const int side2 = data_.valveCode[i][1];
    if (side1 == 0 && side2 == 0) continue;
    const PictureId sizeOf = Sewage() ? PictureId::ValveSewage : PictureId::ValveWater;
    if (const std::optional<draw::PixelSize> size = canvas_.PictureTwips(sizeOf)) {
      heldW_ = static_cast<std::int16_t>(size->width);
      heldH_ = static_cast<std::int16_t>(size->height);
    } else {
      canvas_.Fail();
    }
    if (side1 <= 0 || side2 <= 0) {
      for (const int code : codes) {
        if (code == side1 || code == side2) ValveSymbol(code, x, y, 0, 0, false);
      }
    } else {
      for (const int code : codes) {
        if (code == side1) ValveSymbol(code, x, y, -40, 1, true);
      }
      for (const int code : codes) {
        if (code == side2) ValveSymbol(code, x, y, 40, 2, true);
      }
    }
  }
}

void Drawing::Polyline(const std::vector<float>& values) {
  const ProfileScales& s = out_.scales;
  for (int i = s.FirstPoint; i <= s.LastPoint && !canvas_.stopped(); ++i) {
    const double x = X(i);
    const double y = Y(values[static_cast<std::size_t>(i)]);
    if (i == s.FirstPoint) {
      canvas_.SetCurrent(x, y);
    } else {
      canvas_.LineTo(x, y);
    }
  }
}

void Drawing::Gradelines() {
  if (!member_.results) out_.kValueCaption = "";
  if (request_.hydraulic) {
    canvas_.SetForeColor(Red);
    canvas_.SetDrawStyle(LineStyle::Dashed);
    canvas_.SetDrawWidth(1);
    Polyline(data_.hydraulic);
    if (canvas_.stopped()) return;
    GradelineCaptions captions =
        HydraulicCaptions(request_.roughness, request_.roughnessUnit, request_.flow,
                          request_.flowFactor, request_.flowUnitText);
    out_.kValueCaption = std::move(captions.kValue);
    out_.flowCaption = std::move(captions.flow);
  } else if (member_.results) {
    out_.kValueCaption = "";
    out_.flowCaption = "";
  }
  if (request_.staticLine) {
    canvas_.SetForeColor(Green);
    canvas_.SetDrawStyle(LineStyle::Solid);
    canvas_.SetDrawWidth(member_.staticWidth);
    Polyline(data_.staticLevel);
  }
}

// Sizes the data to at least the point count, so that every index of the stretch reads.
bool Complete(const ProfileGraphData& data) {
  const auto n = static_cast<std::size_t>(std::max(data.pointCount, 0)) + 1;
  return data.distance.size() >= n && data.level.size() >= n && data.hydraulic.size() >= n &&
         data.staticLevel.size() >= n && data.kind.size() >= n && data.supplyValue.size() >= n &&
         data.valveCode.size() >= n;
}

}  // namespace

namespace {

// Values on the grid count as on it: a product of a count and a step that differs from a value
// only by the noise of single precision is that value.
bool Same(double a, double b) {
  return std::fabs(a - b) <= 1e-6 * std::max({std::fabs(a), std::fabs(b), 1e-30});
}
bool Above(double a, double b) { return a > b && !Same(a, b); }
bool AtLeast(double a, double b) { return a >= b || Same(a, b); }

// A division count, at least one (a zero span or a level axis at zero would have none) and not
// more than the guard.
int Divisions(double count) {
  if (!std::isfinite(count) || count < 1) return 1;
  return static_cast<int>(std::min<double>(count, MaxDivisions));
}

}  // namespace

GradelineCaptions HydraulicCaptions(float roughness, std::int16_t roughnessUnit, float flow,
                                    float flowFactor, const std::string& flowUnitText) {
  return {
      "Absolute roughness: " + text::GeneralText(roughness) + (roughnessUnit == 0 ? " mm" : "''"),
      "Flow rate: " + text::Format(flow / flowFactor, "#0.000") + " " + text::Trim(flowUnitText)};
}

float ProfileStep(float rawStep, float smallest) {
  for (const float step : ProfileSteps) {
    if (step < smallest) continue;
    if (AtLeast(step, rawStep)) return step;
  }
  return ProfileSteps.back();
}

float AxisOrigin(float minimum, float step) {
  const double m = minimum;
  const double s = step;
  if (!std::isfinite(m) || m == 0) return 0;
  if (m > 0) {
    if (Same(m, s)) return minimum;
    if (m < s) return 0;
    double k = Whole(static_cast<float>(m / s));
    if (Above(k * s, m)) k -= 1;
    // A minimum on the grid is the origin itself, not its neighbour in single precision.
    return Same(k * s, m) ? minimum : static_cast<float>(k * s);
  }
  const double a = -m;
  if (Same(a, s)) return minimum;
  if (a < s) return -step;
  // The smallest k with k x s above |m|.
  // A step or two settles it; far beyond the range of single precision a step changes nothing,
  // so the search is bounded.
  double k = std::floor(a / s) + 1;
  for (int n = 0; n < 4 && k > 1 && Above((k - 1) * s, a); ++n) k -= 1;
  for (int n = 0; n < 4 && !Above(k * s, a); ++n) k += 1;
  return -static_cast<float>(k * s);
}

int DistanceDivisions(float end, float origin, float step) {
  const double r = static_cast<float>((end - origin) / step);
  const double k = Whole(r);
  double count = AtLeast(k * step, end) ? k : k + 1;
  // An axis that would stop short of its last point (a stretch beginning below zero) gets one
  // more division.
  if (std::isfinite(count) && !AtLeast(origin + count * step, end)) count += 1;
  return Divisions(count);
}

int LevelDivisions(float maximum, float origin, float step, bool halfUp) {
  const double r = static_cast<float>((maximum - origin) / step);
  const double k = Whole(r);
  if (halfUp) return Divisions(AtLeast(k * step, maximum) ? Whole(r + 0.5) : k + 1);
  double count = AtLeast(k * step, maximum) ? k : k + 1;
  if (std::isfinite(count) && !AtLeast(origin + count * step, maximum)) count += 1;
  return Divisions(count);
}

int TickLabelWidth(float distanceEnd) {
  const double end = Whole(distanceEnd);
  if (end > 99999) return 8;
  if (end > 9999) return 7;
  if (end > 999) return 6;
  return 5;
}

namespace {

std::string LevelPattern(float step) {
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

double HeldTwip(Canvas& canvas, double value, std::int16_t& held) {
  const text::Int16Result r = text::RoundToInt16(value);
  if (r.overflow) {
    canvas.Fail();
    return held;
  }
  held = r.value;
  return held;
}

}  // namespace

void DrawGraphGrid(Canvas& canvas, const GraphAxes& a, Colour colour, std::int16_t& heldX,
                   std::int16_t& heldY) {
  canvas.SetDrawWidth(1);
  canvas.SetDrawStyle(LineStyle::Dashed);
  canvas.SetForeColor(colour);
  for (int i = 1; i <= a.divisionsY + 1; ++i) {
    const double y = HeldTwip(
        canvas, (a.bottom - FrameInset) - static_cast<double>(a.stepY) * a.scaleY * (i - 1), heldY);
    canvas.Line(a.left, y, a.right + FrameInset, y);
  }
  for (int i = 1; i <= a.divisionsX + 1; ++i) {
    const double x = HeldTwip(
        canvas, (a.left + FrameInset) + static_cast<double>(a.stepX) * a.scaleX * (i - 1), heldX);
    canvas.Line(x, a.bottom, x, a.top - FrameInset);
  }
}

void DrawGraphAxes(Canvas& canvas, const GraphAxes& a, std::int16_t& heldX, std::int16_t& heldY) {
  canvas.SetForeColor(draw::Black);
  canvas.SetDrawWidth(1);
  canvas.SetFontSize(a.fontSize);
  canvas.Line(a.left, a.top - FrameInset, a.left, a.bottom);
  canvas.LineTo(a.right + FrameInset, a.bottom);

  const std::string pattern = LevelPattern(a.stepY);
  for (int i = 1; i <= a.divisionsY + 1; ++i) {
    const double y = HeldTwip(
        canvas, (a.bottom - FrameInset) - static_cast<double>(a.stepY) * a.scaleY * (i - 1), heldY);
    const float value = a.stepY * static_cast<float>(i - 1) + a.originY;
    canvas.SetCurrentX(300);
    canvas.SetCurrentY(y - 85);
    const double shown = text::ParseNumber(text::ShortNumber(value)).value_or(0);
    canvas.Print(text::Trim(text::Format(shown, pattern)));
    canvas.Line(a.left, y, a.left + 40, y);
  }
  for (int i = 1; i <= a.divisionsX + 1; ++i) {
    const double x = HeldTwip(
        canvas, (a.left + FrameInset) + static_cast<double>(a.stepX) * a.scaleX * (i - 1), heldX);
    const float value = a.stepX * static_cast<float>(i - 1) + a.originX;
    const std::string full = text::ShortNumber(value);
    // Centred on the whole text, even where the label is cut.
    canvas.SetCurrentX(x - canvas.TextWidth(text::Trim(full)) / 2);
    canvas.SetCurrentY(a.bottom + 50);
    canvas.Print(text::Trim(full.substr(0, static_cast<std::size_t>(a.labelLength))));
    canvas.Line(x, a.bottom, x, a.bottom - 40);
  }

  canvas.SetFontBold(true);
  std::int16_t half = 0;
  HeldTwip(canvas, static_cast<double>(a.stepX) * a.divisionsX * a.scaleX / 2, half);
  canvas.SetCurrentX(a.left + half - a.titleShift);
  canvas.SetCurrentY(a.bottom + 270);
  canvas.Print(text::Trim("Accumulated length " + std::string(UnitText(a.distanceUnit))));
  canvas.SetFontBold(false);

  const int unit = a.levelUnit;
  if (unit >= 0 && unit <= 4) {
    static constexpr std::array<PictureId, 5> captions = {
        PictureId::CaptionMetres, PictureId::CaptionKilometres, PictureId::CaptionFeet,
        PictureId::CaptionYards, PictureId::CaptionMiles};
    canvas.PaintPicture(captions[static_cast<std::size_t>(unit)], 10,
                        a.unitCaptionTop[static_cast<std::size_t>(unit)]);
    canvas.PaintPicture(PictureId::CaptionElevation, 11, a.elevationTop);
  }
}

namespace {

// Data of n points, every value 0.
ProfileGraphData Sized(int n) {
  ProfileGraphData d;
  d.pointCount = n;
  const auto size = static_cast<std::size_t>(n) + 1;
  d.distance.assign(size, 0);
  d.level.assign(size, 0);
  d.hydraulic.assign(size, 0);
  d.staticLevel.assign(size, 0);
  d.kind.assign(size, 0);
  d.supplyValue.assign(size, 0);
  d.valveCode.assign(size, {0, 0});
  return d;
}

}  // namespace

std::span<const int> FluidValveCodes(bool sewage) {
  if (sewage) return SewageCodes;
  return WaterCodes;
}

std::optional<PictureId> ValvePicture(int code, bool sewage) {
  switch (code) {
    case 1:
    case 21:
      return PictureId::ValveWater;
    case 2:
    case 22:
      return PictureId::ValveSewage;
    case 3:
    case 23:
      return sewage ? PictureId::ValveSewageSpecial : PictureId::ValveWaterSpecial;
    case 4:
    case 24:
      return PictureId::ValveWaterSmallOrifice;
    case 5:
    case 25:
      return PictureId::ValveSewageSmallOrifice;
    case 6:
      return PictureId::ValveWaterRemoved;
    case 7:
      return PictureId::ValveSewageRemoved;
    default:
      return std::nullopt;
  }
}

ProfileGraphRequest ProjectGraphRequest(ProfileMember member, const ProjectState& state) {
  ProfileGraphRequest r;
  r.member = member;
  r.sewage = state.FluidType != 0;
  r.distanceUnit = state.DistanceUnit;
  r.levelUnit = state.LevelUnit;
  r.roughness = state.Roughness;
  r.roughnessUnit = state.RoughnessUnit;
  r.flowUnitText = std::string(FlowUnits().Text(state.FlowRateUnit));
  return r;
}

ProfileGraphData TableGraphData(const AnalysisTable& table, const SIValues& si) {
  ProfileGraphData d = Sized(std::clamp<int>(table.AnalysisPointCount, 0, AnalysisArraySize - 1));
  for (std::size_t i = 1; i < d.distance.size(); ++i) {
    d.distance[i] = static_cast<double>(table.AnalysisChainage[i][1]) / si.DistanceFactor;
    d.level[i] = static_cast<double>(table.AnalysisLevel[i][1]) / si.LevelFactor;
    d.hydraulic[i] = table.HGLDisplay[i];
    d.staticLevel[i] = table.StaticGradeline[i];
    d.kind[i] = table.AnalysisControlKind[i];
    d.supplyValue[i] = table.AnalysisControlValue[i];
    d.valveCode[i] = {table.AnalysisValveCode[i][1], table.AnalysisValveCode[i][2]};
  }
  return d;
}

ProfileGraphData ProfileViewData(const ProjectState& state, const SIValues& si,
                                 const AnalysisTable& gradelines) {
  ProfileGraphData d = Sized(std::clamp<int>(state.PointCount, 0, ProfileArraySize - 1));
  for (std::size_t i = 1; i < d.distance.size(); ++i) {
    d.distance[i] = state.AccumulatedLength[i];
    d.level[i] = state.InvertLevel[i];
    d.hydraulic[i] = gradelines.HGLDisplay[i];
    d.staticLevel[i] = gradelines.StaticGradeline[i];
    d.kind[i] = state.ControlPointKind[i];
    d.supplyValue[i] = si.SupplyDemandPercent[i];
  }
  return d;
}

ProfileGraphResult DrawProfileGraph(const ProfileGraphRequest& request,
                                    const ProfileGraphData& data,
                                    const draw::TextMetrics& metrics) {
  const MemberConstants& member = ConstantsOf(request.member);
  ProfileGraphResult result;
  if (!Complete(data)) {
    result.refusal = Refusal("Select distance values from the list !");
    return result;
  }
  ProfileScales& s = result.drawing.scales;
  const int count = data.pointCount;
  const auto distance = [&](int i) {
    return static_cast<float>(data.distance[static_cast<std::size_t>(i)]);
  };
  if (request.fromLists || member.alwaysFromLists) {
    const auto valid = [&](int index) { return index >= 0 && index < count; };
    if (!valid(request.beginIndex) || !valid(request.endIndex)) {
      result.refusal = Refusal("Select distance values from the list !");
      result.refusal->lists = std::array<int, 2>{0, std::max(count - 1, 0)};
      return result;
    }
    s.DistanceBegin = distance(request.beginIndex + 1);
    s.DistanceEnd = distance(request.endIndex + 1);
    if (!(s.DistanceBegin < s.DistanceEnd)) {
      result.refusal = Refusal("The begin distance should be less than the end distance !");
      return result;
    }
    s.FirstPoint = request.beginIndex + 1;
    s.LastPoint = request.endIndex + 1;
  } else {
    if (count < 1) {
      result.refusal = Refusal("Select distance values from the list !");
      return result;
    }
    s.FirstPoint = 1;
    s.LastPoint = count;
    s.DistanceBegin = distance(1);
    s.DistanceEnd = distance(count);
  }

  s.LevelMin = s.LevelMax = static_cast<float>(data.level[static_cast<std::size_t>(s.FirstPoint)]);
  const auto widen = [&](float value) {
    s.LevelMax = std::max(s.LevelMax, value);
    s.LevelMin = std::min(s.LevelMin, value);
  };
  for (int i = s.FirstPoint; i <= s.LastPoint; ++i) {
    const auto k = static_cast<std::size_t>(i);
    widen(static_cast<float>(data.level[k]));
    if (request.hydraulic) widen(data.hydraulic[k]);
    if (request.staticLine) widen(data.staticLevel[k]);
  }
  s.TickLabelWidth = TickLabelWidth(s.DistanceEnd);

  draw::Canvas canvas(result.drawing.list, metrics,
                      member.results ? draw::FailureMode::GoOn : draw::FailureMode::Stop);
  Drawing drawing(request, data, member, result.drawing, canvas);
  drawing.Run();
  return result;
}

void StorePlottedPoints(const ProfileDrawing& drawing, PointArray<float>& x, PointArray<float>& y) {
  for (const PlottedPoint& p : drawing.plotted) {
    if (p.index < 1 || p.index >= static_cast<int>(x.size())) continue;
    x[static_cast<std::size_t>(p.index)] = p.x;
    y[static_cast<std::size_t>(p.index)] = p.y;
  }
}

}  // namespace qkiro
