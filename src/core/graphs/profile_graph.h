#pragma once
// The profile graph: a pipeline's invert level over its accumulated length with its control
// points, grid and axes, the pipeline line, the air valves and the gradelines. One routine in
// three members: the theoretic and the optimized pipeline of the results window, and the
// entered profile of the profile view. It either refuses the request (a message, and perhaps
// a new selection of the section lists) or returns the drawing with its frame.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "core/engine/analysis_table.h"
#include "core/engine/si_values.h"
#include "core/graphs/graph_frame.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

enum class ProfileMember { New, Optimized, View };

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

// A results table (theoretic or optimized) in the display units of the last conversion.
[[nodiscard]] ProfileGraphData TableGraphData(const AnalysisTable& table, const SIValues& si);
// The entered profile with the gradelines computed for it (the table's rows 1 to PointCount).
[[nodiscard]] ProfileGraphData ProfileViewData(const ProjectState& state, const SIValues& si,
                                               const AnalysisTable& gradelines);

struct ProfileGraphRequest {
  ProfileMember member = ProfileMember::New;
  bool sewage = false;     // FluidType not 0
  bool fromLists = false;  // the stretch of the section lists; the view always takes them
  int beginIndex = -1;     // the lists' selected entries, -1 for none
  int endIndex = -1;
  bool hydraulic = false;  // the gradelines taken
  bool staticLine = false;
  double width = 0;  // the picture's inner size, twips
  double height = 0;
  std::int16_t distanceUnit = 0;
  std::int16_t levelUnit = 0;
  float roughness = 0;
  std::int16_t roughnessUnit = 0;
  float flow = 0;            // m³/s
  float flowFactor = 1;      // m³/s per unit of the flow-unit list
  std::string flowUnitText;  // as the flow-unit list shows it
};

// The valve codes a fluid's graphs draw, each by its picture or its circle.
[[nodiscard]] std::span<const int> FluidValveCodes(bool sewage);
// The picture of a valve code (codes 3 and 23 by the fluid); nothing for a code drawn as a
// circle or not at all.
[[nodiscard]] std::optional<draw::PictureId> ValvePicture(int code, bool sewage);

// A request of a member with what the project settles: fluid, units, roughness and the text
// of the flow unit; the stretch, the gradelines, the size and the flow are the caller's.
[[nodiscard]] ProfileGraphRequest ProjectGraphRequest(ProfileMember member,
                                                      const ProjectState& state);

// The working values of one drawing.
struct ProfileScales {
  int FirstPoint = 0;
  int LastPoint = 0;
  float DistanceBegin = 0;
  float DistanceEnd = 0;
  float LevelMin = 0;
  float LevelMax = 0;
  float StepX = 0;
  float StepY = 0;
  int DivisionsX = 0;
  int DivisionsY = 0;
  int TickLabelWidth = 0;
};

struct PlottedPoint {
  int index = 0;  // in the member's table
  float x = 0;    // whole twips
  float y = 0;
};

struct ProfileDrawing {
  draw::DisplayList list;
  GraphFrame frame;
  ProfileScales scales;
  std::vector<PlottedPoint> plotted;  // results members: every point of the stretch
  // The captions' new texts; nothing where the caption keeps its text.
  std::optional<std::string> kValueCaption;
  std::optional<std::string> flowCaption;
  bool completed = true;    // false: the profile view stopped at a failure
  bool printImage = false;  // a whole-line results drawing: it becomes its pipeline's print image
};

struct ProfileRefusal {
  Notice notice;
  // The lists' new selection (begin, end), when the refusal makes one.
  std::optional<std::array<int, 2>> lists;
};

struct ProfileGraphResult {
  std::optional<ProfileRefusal> refusal;
  ProfileDrawing drawing;  // when not refused
  [[nodiscard]] bool drawn() const { return !refusal.has_value(); }
};

// The captions under the results graphs while the hydraulic gradeline shows: the roughness as
// entered ("''" for inches) and the operating flow (m³/s) in the entered unit.
struct GradelineCaptions {
  std::string kValue;
  std::string flow;
};
[[nodiscard]] GradelineCaptions HydraulicCaptions(float roughness, std::int16_t roughnessUnit,
                                                  float flow, float flowFactor,
                                                  const std::string& flowUnitText);

[[nodiscard]] ProfileGraphResult DrawProfileGraph(const ProfileGraphRequest& request,
                                                  const ProfileGraphData& data,
                                                  const draw::TextMetrics& metrics);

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

// The axes of a graph drawn on its frame: the axis lines, the tick marks and labels, the title
// of the distance axis and the caption pictures of the level axis. The profile graphs and the
// close-up draw them alike, each with its own frame, font size and caption places.
struct GraphAxes {
  int left = 0;  // twips; the level axis
  int right = 0;
  int bottom = 0;  // the distance axis
  int top = 0;
  float scaleX = 0;
  float scaleY = 0;
  float originX = 0;
  float originY = 0;
  float stepX = 0;
  float stepY = 0;
  int divisionsX = 0;
  int divisionsY = 0;
  int labelLength = 5;  // characters kept of a distance label
  double fontSize = 8;
  int titleShift = 300;  // the title starts this far left of the middle of the distance axis
  std::array<int, 5> unitCaptionTop{};  // m, km, ft, yards, miles
  int elevationTop = 0;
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

// Where the points of the stretch were plotted, into the results window's arrays; the
// entries of other points keep what they hold.
void StorePlottedPoints(const ProfileDrawing& drawing, PointArray<float>& x, PointArray<float>& y);

}  // namespace qkiro
