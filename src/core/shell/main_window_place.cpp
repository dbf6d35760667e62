/*
 * Sizes and centres the main window on the free screen area, solving the horizontal and vertical
 * directions separately with the same rule.
 */
#include "core/shell/main_window_place.h"

#include <algorithm>
#include <cmath>

namespace qkiro {
namespace {

struct Span {
  int start;
  int client;
};

// One direction: the client's length and where the frame starts.
Span Fit(int areaStart, int areaLength, int before, int after, int wanted) {
  // At least one pixel of client remains even where the margins alone fill the area.
  const int client = std::max(1, std::min(wanted, areaLength - before - after));
  const int outer = client + before + after;
  // Area 1000, margins 10 and 10, wanted 600: the outer length is 620 and the start offset 190. A
  // frame longer than the area starts at the area's edge.
  return {areaStart + std::max(0, (areaLength - outer) / 2), client};
}

}  // namespace

MainWindowPlace PlaceMainWindow(ScreenRect available, const FrameMargins& frame, double scale,
                                int width, int height) {
  if (scale != std::floor(scale)) {
    available.width -= 1;
    available.height -= 1;
  }
  const Span across = Fit(available.x, available.width, frame.left, frame.right, width);
  const Span down = Fit(available.y, available.height, frame.top, frame.bottom, height);
  const int outerWidth = across.client + frame.left + frame.right;
  const int outerHeight = down.client + frame.top + frame.bottom;
  return {{across.start, down.start, outerWidth, outerHeight}, {0, 0, across.client, down.client}};
}

}  // namespace qkiro
