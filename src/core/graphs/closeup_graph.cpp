/*
 * Draws the close-up of a stretch of the profile around a selected point, in a theoretic or an
 * optimized form. DrawCloseupGraph checks the point range, gathers the distance and level limits
 * and hands them to a short-lived Drawing, which turns them into axes and draws everything on one
 * canvas. Frame, scales, gradients, valve symbols and captions are left in the CloseupDrawing
 * along with the draw list, so the caller can read where things were placed.
 */
#include "core/graphs/closeup_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "core/draw/canvas.h"
#include "core/engine/pipe_level.h"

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
};

constexpr CloseupConstants Theoretic{draw::WaterPipe, draw::SewagePipe, 8, 9,
                                     draw::WaterPipe, draw::SewagePipe};
constexpr CloseupConstants Optimized{draw::OptimizedWaterPipe, draw::OptimizedSewagePipe, 50, 50,
                                     draw::OptimizedWaterPipe, draw::SewagePipe};

constexpr FrameMargins Margins{1000, 600, 480};
constexpr AxesStyle Axes{6, 800, {1150, 1020, 1070, 870, 870}, 1600};
constexpr Colour GridColour = draw::DarkGrey;

// Summed in double with a tolerance of one millionth of the maximum, so that rounding in a float
// step does not cost an extra division.
bool Reaches(float origin, int count, float step, float maximum) {
  return static_cast<double>(origin) + count * static_cast<double>(step) >=
         maximum - 1e-6 * std::fabs(maximum);
}

class Drawing {
 public:
  // The request, data, result and canvas are held by reference and must outlive this object.
  Drawing(const CloseupRequest& request, const ProfileGraphData& data, CloseupDrawing& out,
          Canvas& canvas)
      : request_(request),
        data_(data),
        constants_(request.optimized ? Optimized : Theoretic),
        out_(out),
        canvas_(canvas),
        plot_(canvas, out.frame, data, request.first, request.last, true) {}

  // Frame goes first because it places the frame and sets the scales that Layout passes to the
  // grid and the axes. The later calls set what lies on top: the pipe covers the grid, and valves
  // and gradelines come after the axes.
  void Run() {
    Frame();
    plot_.ControlPoints(request_.sewage, 0, false);
    plot_.Grid(Layout(), GridColour);
    plot_.Pipeline(request_.sewage ? constants_.pipeSewage : constants_.pipeWater, true, true);
    Gradients();
    plot_.Axes(Layout());
    ValveSymbols();
    Gradelines();
  }

 private:
  [[nodiscard]] float Distance(int i) const { return static_cast<float>(data_.distance[i]); }
  [[nodiscard]] float Level(int i) const { return static_cast<float>(data_.level[i]); }
  [[nodiscard]] const std::array<std::int16_t, 2>& Codes(int i) const {
    return data_.valveCode[static_cast<std::size_t>(i)];
  }
  [[nodiscard]] GraphAxes Layout() const {
    return {out_.frame, out_.scales, Axes, request_.distanceUnit, request_.levelUnit};
  }

  void Frame();
  void Gradients();
  void ValveSymbols();
  void ValveSide(int i, int side, int code, double x, double y, bool both, double w, double h);
  void Gradelines();

  const CloseupRequest& request_;
  const ProfileGraphData& data_;
  const CloseupConstants& constants_;
  CloseupDrawing& out_;
  Canvas& canvas_;
  ProfilePlot plot_;
};

void Drawing::Frame() {
  GraphScales& s = out_.scales;
  GraphFrame& f = out_.frame;
  PlaceFrame(canvas_, request_.width, request_.height, Margins, f);
  const int labelLength = s.TickLabelWidth;
  float originX = 0;
  float originY = 0;
  // The limits go in as arguments before the result overwrites them. The two origins are not part
  // of the scales, so they are carried on to ScaleFrame separately.
  s = CloseupAxes(s.DistanceBegin, s.DistanceEnd, s.LevelMin, s.LevelMax, request_.optimized,
                  originX, originY);
  s.TickLabelWidth = labelLength;
  ScaleFrame(f, s, originX, originY);
}

// The pipe's gradients on either side of the selected point, g(a, b) in metres; a segment of
// no length keeps the gradient it replaces.
void Drawing::Gradients() {
  // With both factors 1, a level falling from 50 to 40 over distances 100 to 300 gives -10 / 200 =
  // -0.05. A zero or non-finite run leaves the held value alone, which also avoids the division by
  // zero.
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
  // Walks from the first point rather than straight to the selected one, so that a segment of no
  // length can inherit an earlier gradient. At the first point the gradient before is still 0; at
  // the last, the one after is that of the final segment. A selected point outside the range sets
  // neither.
  for (int i = first; i <= last; ++i) {
    if (i > first) gradient(i - 1, i, before);
    if (i < last) gradient(i, i + 1, after);
    if (i == request_.selected) {
      out_.beforeGradient = before;
      out_.afterGradient = after;
    }
  }
}

// Side 0 is a lone valve drawn without offset; sides 1 and 2 are a pair at one point, moved 40
// apart each way so both can be seen. A code yields a picture, a circle or nothing, and is added
// to the symbols only when something is drawn.
void Drawing::ValveSide(int i, int side, int code, double x, double y, bool both, double w,
                        double h) {
  const bool selected = i == request_.selected;
  const double offset = side == 1 ? -40 : side == 2 ? 40 : 0;
  const SymbolCorner corner = ValveCorner(x, y, offset, w, h);
  CloseupSymbol symbol{i, side, std::nullopt, selected, corner.left, corner.top, 0};
  // Another fluid's codes draw nothing; a removed valve shows only at the selected point.
  const std::span<const int> fluid = FluidValveCodes(request_.sewage);
  const bool removed = code == (request_.sewage ? 7 : 6);
  std::optional<PictureId> picture;
  if (std::ranges::find(fluid, code) != fluid.end() && (!removed || selected)) {
    picture = ValvePicture(code, request_.sewage);
  }
  // A removed valve is shown at the selected point in its plain picture, without the highlight.
  if (picture && selected && !removed) picture = draw::Highlighted(*picture);
  if (picture) {
    symbol.picture = picture;
    out_.symbols.push_back(symbol);
    canvas_.PaintPicture(*picture, symbol.left, symbol.top);
    return;
  }
  // The circle code depends on the form: 8 for water and 9 for sewage in the theoretic close-up,
  // 50 for both in the optimized one.
  const int circled = request_.sewage ? constants_.circleSewage : constants_.circleWater;
  // A lone circle marks the selected point only; beside another valve it shows everywhere.
  if (code != circled || (!both && !selected)) return;
  // A circle is placed by its centre, so the picture corner set above is replaced.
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
      // The valve where the move would put it: on the pipe, on the segment it lands on.
      const double to = Distance(i) + request_.shift;
      x = plot_.X(to);
      y = plot_.Y(PipeLevelAt([&](int k) { return Distance(k); }, [&](int k) { return Level(k); },
                              i, request_.first, request_.last, to));
    } else {
      x = plot_.PointX(i);
      y = plot_.PointY(i);
    }
    const std::array<std::int16_t, 2>& code = Codes(i);
    if (code[0] == 0 && code[1] == 0) continue;
    // One picture per fluid gives the size used to place all its valves, whatever their code.
    // Without that size the failure is recorded on the canvas and the point is skipped, while the
    // remaining points are still drawn.
    const std::optional<draw::PixelSize> size =
        canvas_.PictureTwips(ValvePlacement(request_.sewage));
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
      // Only one code is above zero as a rule, and it may be in either place: codes 0 and 5 draw 5
      // as a lone valve.
      ValveSide(i, 0, code[0] > 0 ? code[0] : code[1], x, y, false, w, h);
    }
  }
}

void Drawing::Gradelines() {
  if (request_.hydraulic) {
    plot_.HydraulicGradeline();
    // Captions are set only together with the hydraulic gradeline; otherwise the result keeps its
    // initial ones.
    GradelineCaptions captions =
        HydraulicCaptions(request_.roughness, request_.roughnessUnit, request_.flow,
                          request_.flowFactor, request_.flowUnitText);
    out_.kValueCaption = std::move(captions.kValue);
    out_.flowCaption = std::move(captions.flow);
  }
  // Over the hydraulic gradeline where they meet.
  if (request_.staticLine) plot_.StaticGradeline(2);
}

}  // namespace

GraphScales CloseupAxes(float distanceMin, float distanceMax, float levelMin, float levelMax,
                        bool optimized, float& originX, float& originY) {
  GraphScales s;
  s.DistanceBegin = distanceMin;
  s.DistanceEnd = distanceMax;
  s.LevelMin = levelMin;
  s.LevelMax = levelMax;
  SetSteps(s, CloseupSmallestStep, !optimized, originX, originY);
  // An axis ends at or beyond its maximum.
  if (!Reaches(originY, s.DivisionsY, s.StepY, levelMax)) s.DivisionsY += 1;
  s.TickLabelWidth = TickLabelWidth(distanceMax);
  return s;
}

CloseupRequest ProjectCloseupRequest(bool optimized, const ProjectState& state) {
  CloseupRequest r;
  // The cast to a reference assigns only the ProfileLook part of the request. The point range,
  // selected point and shift keep their defaults until the caller sets them.
  static_cast<ProfileLook&>(r) = ProjectLook(state);
  r.optimized = optimized;
  return r;
}

CloseupDrawing DrawCloseupGraph(const CloseupRequest& request, const ProfileGraphData& data,
                                const draw::TextMetrics& metrics) {
  CloseupDrawing out;
  // Points count from 1, so reading up to last needs last + 1 entries. A range that fails returns
  // before anything is drawn and before drawn is set.
  if (request.first < 1 || request.last < request.first || request.last > data.pointCount ||
      !HoldsPoints(data, static_cast<std::size_t>(request.last) + 1)) {
    return out;
  }
  GraphScales& s = out.scales;
  s.DistanceBegin = static_cast<float>(data.distance[request.first]);
  s.DistanceEnd = static_cast<float>(data.distance[request.last]);
  // The end points' levels are only a starting pair, which WidenLevels adjusts before the axes are
  // built from it.
  s.LevelMax = static_cast<float>(data.level[request.first]);
  s.LevelMin = static_cast<float>(data.level[request.last]);
  WidenLevels(data, request.first, request.last, request.hydraulic, request.staticLine, s.LevelMin,
              s.LevelMax);
  s.TickLabelWidth = TickLabelWidth(s.DistanceEnd);
  Canvas canvas(out.list, metrics, draw::FailureMode::GoOn);
  Drawing(request, data, out, canvas).Run();
  out.drawn = true;
  return out;
}

}  // namespace qkiro
