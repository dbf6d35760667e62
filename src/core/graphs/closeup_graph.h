#pragma once
// The close-up graph: the points of the move window around the selected air valve, of the
// theoretic or the optimized results table, with its own frame and scales. The profile
// graphs' frame is left alone, so their pointer readouts keep reading their own drawing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "core/graphs/profile_graph.h"

namespace qkiro {

struct CloseupRequest {
  bool optimized = false;
  bool sewage = false;  // FluidType not 0
  int first = 0;        // the move window, points of the table, both included
  int last = 0;
  int selected = 0;  // the highlighted point
  bool hydraulic = false;
  bool staticLine = false;
  double width = 0;  // the picture's inner size, twips
  double height = 0;
  std::int16_t distanceUnit = 0;
  std::int16_t levelUnit = 0;
  float roughness = 0;
  std::int16_t roughnessUnit = 0;
  float flow = 0;  // m³/s
  float flowFactor = 1;
  std::string flowUnitText;
  // Metres per display unit: the pipe's gradients are taken in metres.
  float distanceFactor = 1;
  float levelFactor = 1;
  // The move slider's shift of the selected valve, display distance units, downstream
  // positive; the theoretic close-up draws the valve there on the pipe's gradient.
  double shift = 0;
};

// A request with what the project settles: fluid, units, roughness and the text of the flow
// unit; the window, the selection, the gradelines, the size, the flow and the shift are the
// caller's.
[[nodiscard]] CloseupRequest ProjectCloseupRequest(bool optimized, const ProjectState& state);

struct CloseupFrame {
  std::int16_t MoveGraphLeft = 0;
  std::int16_t MoveGraphRight = 0;
  std::int16_t MoveGraphBottom = 0;
  std::int16_t MoveGraphTop = 0;
  float MoveGraphScaleX = 0;
  float MoveGraphScaleY = 0;
  float OriginX = 0;
  float OriginY = 0;
  friend bool operator==(const CloseupFrame&, const CloseupFrame&) = default;
};

struct CloseupScales {
  float DistanceMin = 0;
  float DistanceMax = 0;
  float LevelMin = 0;
  float LevelMax = 0;
  float StepX = 0;
  float StepY = 0;
  int DivisionsX = 0;
  int DivisionsY = 0;
  int LabelLength = 5;
};

// A valve symbol of the close-up: a picture with its top-left corner, or a circle on the point.
struct CloseupSymbol {
  int point = 0;
  int side = 0;                            // 0: the point's only valve
  std::optional<draw::PictureId> picture;  // as painted; nothing: a circle
  bool highlighted = false;                // at the selected point
  double left = 0;                         // the picture's corner, or the circle's centre
  double top = 0;
  draw::Colour circle = 0;
};

struct CloseupDrawing {
  bool drawn = false;  // false: the window lies outside the table, nothing was drawn
  draw::DisplayList list;
  CloseupFrame frame;
  CloseupScales scales;
  // The pipe's gradients around the selected point, metres over metres: the shift preview
  // follows the one on its side.
  float beforeGradient = 0;
  float afterGradient = 0;
  std::vector<CloseupSymbol> symbols;  // in the order drawn
  std::string kValueCaption;
  std::string flowCaption;
};

// The close-up's steps start at 0.01.
inline constexpr float CloseupSmallestStep = 0.01F;

// The scales of a window's ranges: steps, origins and division counts (at least one each, the
// last division at or beyond the maximum).
[[nodiscard]] CloseupScales CloseupAxes(float distanceMin, float distanceMax, float levelMin,
                                        float levelMax, bool optimized, float& originX,
                                        float& originY);

[[nodiscard]] CloseupDrawing DrawCloseupGraph(const CloseupRequest& request,
                                              const ProfileGraphData& data,
                                              const draw::TextMetrics& metrics);

}  // namespace qkiro
