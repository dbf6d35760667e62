#include "core/shell/main_window_place.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

// The main window asks for 1000 x 720 logical pixels. A desktop scale divides the screen's
// pixels: 1366 x 768 at 120 dpi (125 %) is 1093 x 614, 1280 x 1024 at 144 dpi (150 %) is
// 853 x 683; the frame shrinks by the same scale.
TEST(PlaceMainWindow, TheWindowAndItsFrameStayOnTheFreeArea) {
  struct Case {
    const char* name;
    ScreenRect available;
    FrameMargins frame;
    double scale;
    MainWindowPlace place;
  };
  const Case cases[] = {
      {"1366 x 768 at 125 %, a panel of 30 below",
       {0, 0, 1093, 590},
       {1, 16, 1, 4},
       1.25,
       {{45, 0, 1002, 589}, {0, 0, 1000, 569}}},
      {"1280 x 1024 at 150 %, a panel of 20 on top",
       {0, 13, 853, 670},
       {1, 13, 1, 3},
       1.5,
       {{0, 13, 852, 669}, {0, 0, 850, 653}}},
      {"1280 x 1024 at 200 %",
       {0, 0, 640, 512},
       {1, 10, 1, 3},
       2,
       {{0, 0, 640, 512}, {0, 0, 638, 499}}},
      {"a large screen: the size asked for, centred",
       {0, 0, 1920, 1080},
       {4, 30, 4, 4},
       1,
       {{456, 163, 1008, 754}, {0, 0, 1000, 720}}},
      {"a second screen to the left, its panel on the left",
       {-1200, 0, 1170, 900},
       {4, 30, 4, 4},
       1,
       {{-1119, 73, 1008, 754}, {0, 0, 1000, 720}}},
      {"no frame known yet", {0, 0, 1093, 614}, {}, 1, {{46, 0, 1000, 614}, {0, 0, 1000, 614}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MainWindowPlace place = PlaceMainWindow(c.available, c.frame, c.scale, 1000, 720);
    EXPECT_EQ(place, c.place);
    // Every edge of the frame is on the free area.
    EXPECT_GE(place.frame.x, c.available.x);
    EXPECT_GE(place.frame.y, c.available.y);
    EXPECT_LE(place.frame.x + place.frame.width, c.available.x + c.available.width);
    EXPECT_LE(place.frame.y + place.frame.height, c.available.y + c.available.height);
  }
}

}  // namespace
}  // namespace qkiro
