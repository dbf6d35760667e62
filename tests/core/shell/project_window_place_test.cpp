/*
 * Checks where a project window's frame goes on the work area: it keeps its place and size if they
 * fit, and is otherwise cut or moved in. The first test covers the window's own size, where a cut
 * in one direction adds room for a scroll bar in the other. The second passes a size set by the
 * user, which replaces the window's own and gets no such addition.
 */
#include "core/shell/project_window_place.h"

#include <gtest/gtest.h>

namespace qkiro {
namespace {

// A work area, the frame as the window asks for it, and where the frame goes.
struct PlaceCase {
  const char* name;
  ScreenRect area;
  ScreenRect wanted;
  ScreenRect place;
};

// The results window asks for 889 x 551 logical pixels. Its work area at 1366 x 768 and 125 %
// is about 1086 x 497; at 1280 x 1024 and 150 % about 845 x 560. Scroll bars are 15 thick.
TEST(PlaceProjectWindow, TheWindowLiesWhollyOnTheWorkArea) {
  // Cut from 551 to 497 in height, the frame widens by the bar to 889 + 15 = 904, or to the area's
  // 895 if that is less. A frame past the edges moves back by just enough: x = 1000 - 889 = 111
  // and y = 600 - 551 = 49.
  const PlaceCase cases[] = {
      {"room enough: its own place and size",
       {0, 0, 1000, 600},
       {0, 0, 889, 551},
       {0, 0, 889, 551}},
      {"exactly the area", {0, 0, 889, 551}, {0, 0, 889, 551}, {0, 0, 889, 551}},
      {"too tall: cut, and wider by the bar down",
       {0, 0, 1086, 497},
       {0, 0, 889, 551},
       {0, 0, 904, 497}},
      {"too tall with no room beside for the bar",
       {0, 0, 895, 497},
       {0, 0, 889, 551},
       {0, 0, 895, 497}},
      {"too wide: cut, and taller by the bar across",
       {0, 0, 845, 600},
       {0, 0, 889, 551},
       {0, 0, 845, 566}},
      {"too wide, and the bar across leaves too little height",
       {0, 0, 845, 560},
       {0, 0, 889, 551},
       {0, 0, 845, 560}},
      {"too wide and too tall", {0, 0, 640, 400}, {0, 0, 889, 551}, {0, 0, 640, 400}},
      {"fits, but from its place goes past the edges: moved in",
       {0, 0, 1000, 600},
       {300, 200, 889, 551},
       {111, 49, 889, 551}},
      {"moved by the user past the top left: back on the area",
       {0, 0, 1000, 600},
       {-40, -10, 300, 200},
       {0, 0, 300, 200}},
      {"an area that does not start at 0",
       {10, 20, 500, 400},
       {0, 0, 300, 200},
       {10, 20, 300, 200}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect place = PlaceProjectWindow(c.area, c.wanted, 15);
    EXPECT_EQ(place, c.place);
    // These bounds check each expected place as well, so a wrong entry in the table cannot pass
    // unnoticed.
    EXPECT_GE(place.x, c.area.x);
    EXPECT_GE(place.y, c.area.y);
    EXPECT_LE(place.x + place.width, c.area.x + c.area.width);
    EXPECT_LE(place.y + place.height, c.area.y + c.area.height);
  }
}

// General Data asks for 849 x 593; the user dragged it to 700 x 459.
TEST(PlaceProjectWindow, TheSizeTheUserGaveStandsWhileTheAreaHoldsIt) {
  constexpr ScreenRect kWanted{0, 0, 849, 593};
  constexpr UserFrameSize kUser{700, 459};
  // The user's size counts even when it is larger than the wanted one. Cut to a width of 640, the
  // height stays 459 and does not grow to 474. Moving in uses the user's size too: x = 1000 - 700
  // = 300 and y = 600 - 459 = 141.
  const PlaceCase cases[] = {
      {"room enough: the user's size", {0, 0, 1000, 600}, kWanted, {0, 0, 700, 459}},
      {"room for the user's size, not the window's", {0, 0, 760, 500}, kWanted, {0, 0, 700, 459}},
      {"exactly the user's size", {0, 0, 700, 459}, kWanted, {0, 0, 700, 459}},
      {"too narrow: cut across, its height as the user left it",
       {0, 0, 640, 500},
       kWanted,
       {0, 0, 640, 459}},
      {"too low: cut down, its width as the user left it",
       {0, 0, 1000, 400},
       kWanted,
       {0, 0, 700, 400}},
      {"too small both ways", {0, 0, 500, 300}, kWanted, {0, 0, 500, 300}},
      {"larger than the window's own", {0, 0, 1000, 600}, {0, 0, 600, 400}, {0, 0, 700, 459}},
      {"from its place past the edges: moved in",
       {0, 0, 1000, 600},
       {400, 300, 849, 593},
       {300, 141, 700, 459}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceProjectWindow(c.area, c.wanted, 15, kUser), c.place);
  }
}

}  // namespace
}  // namespace qkiro
