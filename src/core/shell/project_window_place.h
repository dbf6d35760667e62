#pragma once
// Where a project window stands in the main window's work area: wholly inside it.

#include <optional>

#include "core/shell/main_window_place.h"

namespace qkiro {

// The frame's outer size the user gave it with its border, in logical pixels.
struct UserFrameSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const UserFrameSize&, const UserFrameSize&) = default;
};

// The window's frame within the work area. `wanted` is the frame at its place, at the size the
// window asks for; it keeps that size where the area holds it and is cut to the area where not,
// its controls then scrolling inside it. A scroll bar takes its thickness (`scrollBar`) from the
// other direction, so the window grows by it there as far as the area allows. A size the user
// gave the frame stands in for the window's own, as it is: cut to the area where the area is
// smaller, and whole again once the area holds it. The frame then moves left and up only as far
// as it must to lie wholly on the area.
[[nodiscard]] ScreenRect PlaceProjectWindow(const ScreenRect& area, const ScreenRect& wanted,
                                            int scrollBar,
                                            const std::optional<UserFrameSize>& user = {});

}  // namespace qkiro
