#pragma once
// The close-up graph: the points of the move window around the selected air valve, of the
// theoretic or the optimized results table, drawn on a frame and scales of its own by the
// profile graphs' layers. The profile graphs' frame is left alone, so their pointer readouts
// keep reading their own drawing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "core/graphs/profile_graph.h"

namespace qkiro {

struct CloseupRequest : ProfileLook {
  bool optimized = false;
  int first = 0;  // the move window, points of the table, both included
  int last = 0;
  int selected = 0;  // the highlighted point
  // Metres per display unit: the pipe's gradients are taken in metres.
  float distanceFactor = 1;
  float levelFactor = 1;
  // The move slider's shift of the selected valve, display distance units, downstream
  // positive; the theoretic close-up draws the valve there on the pipe.
  double shift = 0;
};

// A request with what the project settles; the window, the selection and the shift are the
// caller's.
[[nodiscard]] CloseupRequest ProjectCloseupRequest(bool optimized, const ProjectState& state);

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
  GraphFrame frame;
  GraphScales scales;
  // The pipe's gradients around the selected point, metres over metres.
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
[[nodiscard]] GraphScales CloseupAxes(float distanceMin, float distanceMax, float levelMin,
                                      float levelMax, bool optimized, float& originX,
                                      float& originY);

[[nodiscard]] CloseupDrawing DrawCloseupGraph(const CloseupRequest& request,
                                              const ProfileGraphData& data,
                                              const draw::TextMetrics& metrics);

}  // namespace qkiro
