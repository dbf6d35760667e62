#include "core/shell/project_window_place.h"

#include <algorithm>

namespace qkiro {
namespace {

// One direction: the start within the area, kept where the length fits after it.
int Start(int areaStart, int areaLength, int start, int length) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

ScreenRect PlaceProjectWindow(const ScreenRect& area, const ScreenRect& wanted, int scrollBar,
                              const std::optional<UserFrameSize>& user) {
  int width = 0;
  int height = 0;
  if (user) {
    // The user chose how much of the window shows: its scroll bars are inside that size.
    width = std::min(user->width, area.width);
    height = std::min(user->height, area.height);
  } else {
    // A bar across takes height, which may cut the window's height too; a bar down takes width.
    const bool cutAcross = wanted.width > area.width;
    const bool down =
        wanted.height > area.height || (cutAcross && wanted.height + scrollBar > area.height);
    const bool across = cutAcross || (down && wanted.width + scrollBar > area.width);
    width = std::min(wanted.width + (down ? scrollBar : 0), area.width);
    height = std::min(wanted.height + (across ? scrollBar : 0), area.height);
  }
  return {Start(area.x, area.width, wanted.x, width), Start(area.y, area.height, wanted.y, height),
          width, height};
}

}  // namespace qkiro
