#pragma once
// Where the main window opens: wholly on the screen's free area, its frame included.

namespace qkiro {

// A rectangle of the screen in logical pixels (the desktop's scale already applied).
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// What the window manager's frame adds around a window's client area, in logical pixels.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// `frame` is where the frame's top-left corner goes, and `client` the size of the window inside
// its frame (its x and y unused).
struct MainWindowPlace {
  ScreenRect frame;
  ScreenRect client;
  friend bool operator==(const MainWindowPlace&, const MainWindowPlace&) = default;
};

// The main window at the size it asks for, made smaller where the free area (without the
// desktop's panels) cannot hold it with its frame, and centred on that area, so that neither
// the title bar nor the status bar leaves the screen. `scale` is the desktop's (1.25 at 120
// dpi): at a fractional scale the area and the frame are rounded to whole logical pixels, so
// the last one at the right and at the bottom may be partly off the screen and is left free.
[[nodiscard]] MainWindowPlace PlaceMainWindow(ScreenRect available, const FrameMargins& frame,
                                              double scale, int width, int height);

}  // namespace qkiro
