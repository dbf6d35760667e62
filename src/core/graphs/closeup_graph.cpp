#include "core/graphs/closeup_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "core/draw/canvas.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using draw::Canvas;
using draw::Colour;
using draw::LineStyle;
using draw::PictureId;

// What the theoretic and the optimized close-up do differently.
struct CloseupConstants {
  Colour pipeWater;
  Colour pipeSewage;
  int circleWater;  // the code of a position a valve was moved away from, or discarded
  int circleSewage;
  Colour circleColourWater;
  Colour circleColourSewage;
  bool halfUpLevels;  // a level count that reaches the maximum is taken from r + 0.5
};

constexpr CloseupConstants Theoretic{0xFF0000, 0x8000, 8, 9, 0xFF0000, 0x8000, true};
constexpr CloseupConstants Optimized{0xC0C000, 0xC000, 50, 50, 0xC0C000, 0x8000, false};

constexpr int Left = 1000;
constexpr int RightMargin = 600;
constexpr int BottomMargin = 480;
constexpr Colour GridColour = 0x404040;
constexpr Colour Red = 0xFF;
constexpr Colour Green = 0xFF00;

bool Reaches(float origin, int count, float step, float maximum) {
  return static_cast<double>(origin) + count * static_cast<double>(step) >=
         maximum - 1e-6 * std::fabs(maximum);
}

class Drawing {
 public:
  Drawing(const CloseupRequest& request, const ProfileGraphData& data, CloseupDrawing& out,
          Canvas& canvas)
      : request_(request),
        data_(data),
        constants_(request.optimized ? Optimized : Theoretic),
        out_(out),
        canvas_(canvas) {}

  void Run() {
    Frame();
    ControlPoints();
    Grid();
    Pipeline();
    Axes();
    ValveSymbols();
    Gradelines();
  }

 private:
  // A whole twip; a value beyond 16 bits fails and keeps what `held` held.
  double Twip(double value, std::int16_t& held) {
    const text::Int16Result r = text::RoundToInt16(value);
    if (r.overflow || !std::isfinite(value)) {
      canvas_.Fail();
      return held;
    }
    held = r.value;
    return held;
  }
  double X(double distance) {
    const CloseupFrame& f = out_.frame;
    return Twip((distance - f.OriginX) * f.MoveGraphScaleX + (f.MoveGraphLeft + FrameInset),
                heldX_);
  }
  double Y(double level) {
    const CloseupFrame& f = out_.frame;
    return Twip((f.MoveGraphBottom - FrameInset) - (level - f.OriginY) * f.MoveGraphScaleY, heldY_);
  }
  [[nodiscard]] float Distance(int i) const { return static_cast<float>(data_.distance[i]); }
  [[nodiscard]] float Level(int i) const { return static_cast<float>(data_.level[i]); }
  [[nodiscard]] const std::array<std::int16_t, 2>& Codes(int i) const {
    return data_.valveCode[static_cast<std::size_t>(i)];
  }

  [[nodiscard]] GraphAxes Layout() const;
  void Frame();
  void ControlPoints();
  void Grid();
  void Pipeline();
  void Axes();
  void ValveSymbols();
  void ValveSide(int i, int side, int code, double x, double y, bool both, double w, double h);
  void Line(const std::vector<float>& values);
  void Gradelines();

  const CloseupRequest& request_;
  const ProfileGraphData& data_;
  const CloseupConstants& constants_;
  CloseupDrawing& out_;
  Canvas& canvas_;
  std::int16_t heldX_ = 0;
  std::int16_t heldY_ = 0;
};

void Drawing::Frame() {
  CloseupScales& s = out_.scales;
  CloseupFrame& f = out_.frame;
  std::int16_t w = 0;
  std::int16_t h = 0;
  Twip(request_.width, w);
  Twip(request_.height, h);
  canvas_.Clear(w, h);
  f.MoveGraphLeft = Left;
  Twip(static_cast<double>(w) - RightMargin, f.MoveGraphRight);
  f.MoveGraphTop = BottomMargin + 100;
  Twip(static_cast<double>(h) - BottomMargin, f.MoveGraphBottom);
  const int labelLength = s.LabelLength;
  s = CloseupAxes(s.DistanceMin, s.DistanceMax, s.LevelMin, s.LevelMax, request_.optimized,
                  f.OriginX, f.OriginY);
  s.LabelLength = labelLength;
  f.MoveGraphScaleX = static_cast<float>(f.MoveGraphRight - f.MoveGraphLeft) /
                      (s.StepX * static_cast<float>(s.DivisionsX));
  f.MoveGraphScaleY = static_cast<float>(f.MoveGraphBottom - f.MoveGraphTop) /
                      (s.StepY * static_cast<float>(s.DivisionsY));
}

void Drawing::ControlPoints() {
  for (int i = request_.first; i <= request_.last; ++i) {
    const double x = X(Distance(i));
    const double y = Y(Level(i));
    const int kind = data_.kind[static_cast<std::size_t>(i)];
    if (kind < 1 || kind > 7) continue;
    const int element = kind == 5 && data_.supplyValue[static_cast<std::size_t>(i)] >= 0 ? 8 : kind;
    const std::optional<PictureId> id = draw::ControlPointSymbol(element, request_.sewage);
    const std::optional<draw::PixelSize> size = canvas_.PictureTwips(*id);
    if (!size) {
      canvas_.Fail();
      continue;
    }
    const double w = size->width;
    const double hgt = size->height;
    double left = x - w / 2;
    double top = y;
    switch (kind) {
      case 2:
      case 4:
        top = y - hgt / 2;
        break;
      case 3:
        top = y - 40;
        break;
      case 6:
        left = i == 1 ? x - w : x;
        top = y - hgt;
        break;
      case 7:
        left = x - w;
        break;
      default:
        break;
    }
    canvas_.PaintPicture(*id, left, top);
  }
}

void Drawing::Grid() { DrawGraphGrid(canvas_, Layout(), GridColour, heldX_, heldY_); }

void Drawing::Pipeline() {
  canvas_.SetDrawStyle(LineStyle::Solid);
  canvas_.SetForeColor(request_.sewage ? constants_.pipeSewage : constants_.pipeWater);
  canvas_.SetDrawWidth(1);
  // g(a, b) in metres; a segment of no length keeps the gradient it replaces.
  const auto gradient = [&](int a, int b, float& held) {
    const double run =
        (data_.distance[b] - data_.distance[a]) * static_cast<double>(request_.distanceFactor);
    if (run == 0 || !std::isfinite(run)) return;
    held = static_cast<float>((data_.level[b] - data_.level[a]) *
                              static_cast<double>(request_.levelFactor) / run);
  };
  float before = 0;
  float after = 0;
  const int first = request_.first;
  const int last = request_.last;
  for (int i = first; i <= last; ++i) {
    const double x = X(Distance(i));
    const double y = Y(Level(i));
    if (i > first) gradient(i - 1, i, before);
    if (i < last) gradient(i, i + 1, after);
    if (i == request_.selected) {
      out_.beforeGradient = before;
      out_.afterGradient = after;
    }
    if (i == first) {
      canvas_.SetCurrent(x, y);
    } else {
      canvas_.LineTo(x, y);
    }
    const std::array<std::int16_t, 2>& code = Codes(i);
    if (code[0] == 0 && code[1] == 0) continue;
    if (code[0] > 0 && code[1] > 0) {
      canvas_.LineTo(x - 40, y - 70);
      canvas_.LineTo(x - 40, canvas_.CurrentY() + 70);
      canvas_.LineTo(x + 40, y - 70);
      canvas_.LineTo(x + 40, canvas_.CurrentY() + 70);
    } else {
      canvas_.LineTo(x, y - 70);
      canvas_.LineTo(x, canvas_.CurrentY() + 70);
    }
  }
}

GraphAxes Drawing::Layout() const {
  const CloseupScales& s = out_.scales;
  const CloseupFrame& f = out_.frame;
  return GraphAxes{f.MoveGraphLeft,
                   f.MoveGraphRight,
                   f.MoveGraphBottom,
                   f.MoveGraphTop,
                   f.MoveGraphScaleX,
                   f.MoveGraphScaleY,
                   f.OriginX,
                   f.OriginY,
                   s.StepX,
                   s.StepY,
                   s.DivisionsX,
                   s.DivisionsY,
                   s.LabelLength,
                   6,
                   800,
                   {1150, 1020, 1070, 870, 870},
                   1600,
                   request_.distanceUnit,
                   request_.levelUnit};
}

void Drawing::Axes() { DrawGraphAxes(canvas_, Layout(), heldX_, heldY_); }

void Drawing::ValveSide(int i, int side, int code, double x, double y, bool both, double w,
                        double h) {
  const bool selected = i == request_.selected;
  const double offset = side == 1 ? -40 : side == 2 ? 40 : 0;
  CloseupSymbol symbol{i, side, std::nullopt, selected, x - (w / 2 - 30) + offset, y - (h + 70), 0};
  // Another fluid's codes draw nothing; a removed valve shows only at the selected point.
  const std::span<const int> fluid = FluidValveCodes(request_.sewage);
  const bool removed = code == (request_.sewage ? 7 : 6);
  std::optional<PictureId> picture;
  if (std::ranges::find(fluid, code) != fluid.end() && (!removed || selected)) {
    picture = ValvePicture(code, request_.sewage);
  }
  if (picture && selected && !removed) picture = draw::Highlighted(*picture);
  if (picture) {
    symbol.picture = picture;
    out_.symbols.push_back(symbol);
    canvas_.PaintPicture(*picture, symbol.left, symbol.top);
    return;
  }
  const int circled = request_.sewage ? constants_.circleSewage : constants_.circleWater;
  // A lone circle marks the selected point only; beside another valve it shows everywhere.
  if (code != circled || (!both && !selected)) return;
  symbol.left = x;
  symbol.top = y;
  symbol.circle = request_.sewage ? constants_.circleColourSewage : constants_.circleColourWater;
  out_.symbols.push_back(symbol);
  canvas_.SetDrawStyle(LineStyle::Solid);
  canvas_.SetDrawWidth(2);
  canvas_.Circle(x, y, 80, symbol.circle);
}

void Drawing::ValveSymbols() {
  for (int i = request_.first; i <= request_.last; ++i) {
    double x = 0;
    double y = 0;
    if (i == request_.selected && !request_.optimized) {
      // The valve where the move would put it: shifted along the segment on its side.
      const double shift = request_.shift;
      const double g = shift > 0 ? out_.afterGradient : out_.beforeGradient;
      const double df = request_.distanceFactor;
      const double lf = request_.levelFactor;
      x = X(Distance(i) + shift);
      y = Y((Level(i) * lf + g * shift * df) / lf);
    } else {
      x = X(Distance(i));
      y = Y(Level(i));
    }
    const std::array<std::int16_t, 2>& code = Codes(i);
    if (code[0] == 0 && code[1] == 0) continue;
    // Every symbol of the point is placed by the fluid's standard symbol.
    const std::optional<draw::PixelSize> size =
        canvas_.PictureTwips(request_.sewage ? PictureId::ValveSewage : PictureId::ValveWater);
    if (!size) {
      canvas_.Fail();
      continue;
    }
    const double w = std::nearbyint(size->width);
    const double h = std::nearbyint(size->height);
    if (code[0] >= 1 && code[1] >= 1) {
      ValveSide(i, 1, code[0], x, y, true, w, h);
      ValveSide(i, 2, code[1], x, y, true, w, h);
    } else {
      ValveSide(i, 0, code[0] > 0 ? code[0] : code[1], x, y, false, w, h);
    }
  }
}

void Drawing::Line(const std::vector<float>& values) {
  for (int i = request_.first; i <= request_.last; ++i) {
    const double x = X(Distance(i));
    const double y = Y(values[static_cast<std::size_t>(i)]);
    if (i == request_.first) {
      canvas_.SetCurrent(x, y);
    } else {
      canvas_.LineTo(x, y);
    }
  }
}

void Drawing::Gradelines() {
  if (request_.hydraulic) {
    canvas_.SetForeColor(Red);
    canvas_.SetDrawStyle(LineStyle::Dashed);
    canvas_.SetDrawWidth(1);
    Line(data_.hydraulic);
    GradelineCaptions captions =
        HydraulicCaptions(request_.roughness, request_.roughnessUnit, request_.flow,
                          request_.flowFactor, request_.flowUnitText);
    out_.kValueCaption = std::move(captions.kValue);
    out_.flowCaption = std::move(captions.flow);
  }
  // Over the hydraulic gradeline where they meet.
  if (request_.staticLine) {
    canvas_.SetForeColor(Green);
    canvas_.SetDrawStyle(LineStyle::Solid);
    canvas_.SetDrawWidth(2);
    Line(data_.staticLevel);
  }
}

void Widen(float value, float& low, float& high) {
  if (value > high) high = value;
  if (value < low) low = value;
}

}  // namespace

CloseupScales CloseupAxes(float distanceMin, float distanceMax, float levelMin, float levelMax,
                          bool optimized, float& originX, float& originY) {
  CloseupScales s;
  s.DistanceMin = distanceMin;
  s.DistanceMax = distanceMax;
  s.LevelMin = levelMin;
  s.LevelMax = levelMax;
  s.StepX = ProfileStep((distanceMax - distanceMin) / 10.0F, CloseupSmallestStep);
  s.StepY = ProfileStep((levelMax - levelMin) / 10.0F, CloseupSmallestStep);
  originX = AxisOrigin(distanceMin, s.StepX);
  originY = AxisOrigin(levelMin, s.StepY);
  s.DivisionsX = DistanceDivisions(distanceMax, originX, s.StepX);
  s.DivisionsY = LevelDivisions(levelMax, originY, s.StepY, !optimized);
  // An axis ends at or beyond its maximum.
  if (!Reaches(originY, s.DivisionsY, s.StepY, levelMax)) s.DivisionsY += 1;
  s.LabelLength = TickLabelWidth(distanceMax);
  return s;
}

CloseupRequest ProjectCloseupRequest(bool optimized, const ProjectState& state) {
  const ProfileGraphRequest graph =
      ProjectGraphRequest(optimized ? ProfileMember::Optimized : ProfileMember::New, state);
  CloseupRequest r;
  r.optimized = optimized;
  r.sewage = graph.sewage;
  r.distanceUnit = graph.distanceUnit;
  r.levelUnit = graph.levelUnit;
  r.roughness = graph.roughness;
  r.roughnessUnit = graph.roughnessUnit;
  r.flowUnitText = graph.flowUnitText;
  return r;
}

CloseupDrawing DrawCloseupGraph(const CloseupRequest& request, const ProfileGraphData& data,
                                const draw::TextMetrics& metrics) {
  CloseupDrawing out;
  const auto fits = [&](const auto& v) {
    return v.size() > static_cast<std::size_t>(request.last);
  };
  if (request.first < 1 || request.last < request.first || request.last > data.pointCount ||
      !fits(data.distance) || !fits(data.level) || !fits(data.hydraulic) ||
      !fits(data.staticLevel) || !fits(data.kind) || !fits(data.supplyValue) ||
      !fits(data.valveCode)) {
    return out;
  }
  CloseupScales& s = out.scales;
  s.DistanceMin = static_cast<float>(data.distance[request.first]);
  s.DistanceMax = static_cast<float>(data.distance[request.last]);
  s.LevelMax = static_cast<float>(data.level[request.first]);
  s.LevelMin = static_cast<float>(data.level[request.last]);
  for (int i = request.first; i <= request.last; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Widen(static_cast<float>(data.level[k]), s.LevelMin, s.LevelMax);
    if (request.hydraulic) Widen(data.hydraulic[k], s.LevelMin, s.LevelMax);
    if (request.staticLine) Widen(data.staticLevel[k], s.LevelMin, s.LevelMax);
  }
  s.LabelLength = TickLabelWidth(s.DistanceMax);
  Canvas canvas(out.list, metrics, draw::FailureMode::GoOn);
  Drawing(request, data, out, canvas).Run();
  out.drawn = true;
  return out;
}

}  // namespace qkiro
