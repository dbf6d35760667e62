#pragma once
// What the profile graphs and the close-up draw alike: the points of a table, the scales, the
// frame in the picture, and the layers on it (control-point symbols, grid, axes, the pipeline
// with its valve risers, the gradelines). Each graph passes what it does differently.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/draw/canvas.h"
#include "core/draw/colours.h"
#include "core/graphs/graph_frame.h"

namespace qkiro {

// The points of the table drawn, 1-based (entry 0 unused), in display units.
struct ProfileGraphData {
  int pointCount = 0;
  std::vector<double> distance;  // the exact quotient of metres by the unit factor
  std::vector<double> level;
  std::vector<float> hydraulic;    // gradelines, display level unit
  std::vector<float> staticLevel;  // (static is a keyword)
  std::vector<std::int16_t> kind;  // ControlKind
  std::vector<float> supplyValue;  // its sign picks the supply or the demand arrow
  std::vector<std::array<std::int16_t, 2>> valveCode;  // sides 1 and 2; results tables only
};

// Every array holds entries 0 to n - 1.
[[nodiscard]] bool HoldsPoints(const ProfileGraphData& data, std::size_t n);

// Widens `low` and `high` to the levels of points first to last, and to the gradelines taken.
void WidenLevels(const ProfileGraphData& data, int first, int last, bool hydraulic, bool staticLine,
                 float& low, float& high);

// The ranges of a drawing, and the grid steps and division counts that cover them.
struct GraphScales {
  float DistanceBegin = 0;
  float DistanceEnd = 0;
  float LevelMin = 0;
  float LevelMax = 0;
  float StepX = 0;
  float StepY = 0;
  int DivisionsX = 0;
  int DivisionsY = 0;
  int TickLabelWidth = 0;  // characters kept of a distance label
};

// The grid steps, 0.001 to 1000000 in a 1-2-5 series.
inline constexpr std::array<float, 28> ProfileSteps = {
    0.001F,   0.002F,   0.005F,   0.01F,     0.02F,     0.05F,     0.1F,
    0.2F,     0.5F,     1.0F,     2.0F,      5.0F,      10.0F,     20.0F,
    50.0F,    100.0F,   200.0F,   500.0F,    1000.0F,   2000.0F,   5000.0F,
    10000.0F, 20000.0F, 50000.0F, 100000.0F, 200000.0F, 500000.0F, 1000000.0F};

// The pieces of the scales, for the tests.
// The close-up's series starts at `smallest` (0.01); the profile graphs take the whole series.
[[nodiscard]] float ProfileStep(float rawStep, float smallest = ProfileSteps.front());
[[nodiscard]] float AxisOrigin(float minimum, float step);
[[nodiscard]] int DistanceDivisions(float end, float origin, float step);
// `halfUp`: a count that reaches the maximum is taken from r + 0.5, as the theoretic graphs do.
// Without it an axis always reaches its maximum.
[[nodiscard]] int LevelDivisions(float maximum, float origin, float step, bool halfUp = true);
[[nodiscard]] int TickLabelWidth(float distanceEnd);

// The steps, origins and division counts of the ranges `scales` holds, a tenth of each range
// taken up to the series from `smallest`.
void SetSteps(GraphScales& scales, float smallest, bool halfUp, float& originX, float& originY);

// Where a graph stands in its picture: the level axis `left` twips in, the data area ending
// `right` twips short of the right edge, the distance axis `bottom` twips above the foot and
// the top of the data area 100 twips below the picture's top margin of `bottom`.
struct FrameMargins {
  int left = 0;
  int right = 0;
  int bottom = 0;
};

// A position as a whole twip; a value beyond 16 bits fails on the canvas and keeps what `held`
// held.
double HeldTwip(draw::Canvas& canvas, double value, std::int16_t& held);

// Clears the canvas to the picture's inner size (twips) and places the frame's sides in it.
void PlaceFrame(draw::Canvas& canvas, double width, double height, const FrameMargins& margins,
                GraphFrame& frame);
// The frame's scales and origins: the divisions fill the data area.
void ScaleFrame(GraphFrame& frame, const GraphScales& scales, float originX, float originY);

// What a graph's axes look like beside its frame and scales.
struct AxesStyle {
  double fontSize = 8;
  int titleShift = 300;  // the title starts this far left of the middle of the distance axis
  std::array<int, 5> unitCaptionTop{};  // m, km, ft, yards, miles
  int elevationTop = 0;
};

// The axes of a graph drawn on its frame: the axis lines, the tick marks and labels, the title
// of the distance axis and the caption pictures of the level axis. The profile graphs and the
// close-up draw them alike, each with its own frame, scales and style.
struct GraphAxes {
  GraphFrame frame;
  GraphScales scales;
  AxesStyle style;
  std::int16_t distanceUnit = 0;
  std::int16_t levelUnit = 0;
};

// `heldX` and `heldY` keep the last whole positions: a position beyond 16 bits fails and the
// drawing goes on at the previous one.
void DrawGraphAxes(draw::Canvas& canvas, const GraphAxes& axes, std::int16_t& heldX,
                   std::int16_t& heldY);

// The dashed grid on the same frame: horizontal lines from the level axis, then vertical ones
// from the distance axis, each to the far side of the data area.
void DrawGraphGrid(draw::Canvas& canvas, const GraphAxes& axes, draw::Colour colour,
                   std::int16_t& heldX, std::int16_t& heldY);

// The points first to last of a table on a frame, drawn layer by layer. Every position is a
// whole twip; one beyond 16 bits fails on the canvas and the drawing goes on at the last whole
// one. A stopped canvas ends each layer.
class ProfilePlot {
 public:
  // `singlePrecision`: the points' distances and levels are taken as single-precision values.
  ProfilePlot(draw::Canvas& canvas, const GraphFrame& frame, const ProfileGraphData& data,
              int first, int last, bool singlePrecision);

  double X(double distance);
  double Y(double level);
  double PointX(int i);
  double PointY(int i);

  // The control points' pictures. A picture sits in a holder `holderExtra` twips larger;
  // `hanging`: isolating and non-return valves hang below their point.
  void ControlPoints(bool sewage, int holderExtra, bool hanging);
  void Grid(const GraphAxes& axes, draw::Colour colour);
  void Axes(const GraphAxes& axes);
  // The pipeline line and, with `risers`, a riser at each point with valves (two at a point
  // with a valve on each side). `footFromPen`: a riser comes down 70 twips from where the pen
  // stands, else to its foot on the point.
  void Pipeline(draw::Colour colour, bool risers, bool footFromPen);
  void HydraulicGradeline();
  void StaticGradeline(int width);

 private:
  void Polyline(const std::vector<float>& values);

  draw::Canvas& canvas_;
  const GraphFrame& frame_;
  const ProfileGraphData& data_;
  int first_;
  int last_;
  bool singlePrecision_;
  std::int16_t heldX_ = 0;
  std::int16_t heldY_ = 0;
};

// The picture that places every valve symbol of a point: the fluid's standard valve.
[[nodiscard]] draw::PictureId ValvePlacement(bool sewage);

// The top-left corner of a valve picture of the given size over its riser at (x, y), moved
// `offset` twips to its side.
struct SymbolCorner {
  double left = 0;
  double top = 0;
};
[[nodiscard]] SymbolCorner ValveCorner(double x, double y, double offset, double width,
                                       double height);

}  // namespace qkiro
