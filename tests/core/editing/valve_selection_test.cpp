#include "core/editing/valve_selection.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace qkiro {
namespace {

using test::EditRow;
using test::EditTable;

constexpr std::int16_t kIsolating = 2;
constexpr std::int16_t kNonReturn = 4;

TEST(NearestPoint, PicksTheNearestPointOfTheShownRange) {
  // Points at 0, 10, 20, 20 and 40 m, shown in km-like units of 10 m.
  auto t = EditTable({{0}, {10}, {20}, {20}, {40}});
  struct Case {
    double distance;
    int first, last;
    std::int16_t expected;
  };
  const Case cases[] = {
      {0.6, 1, 5, 2},   // nearer to 10 m
      {0.5, 1, 5, 2},   // midway between 0 and 10 m: the later point wins
      {1.5, 1, 5, 4},   // midway: the later point; and of two equal chainages the later
      {2.1, 1, 5, 4},   // equal chainages: the later one
      {9.0, 1, 3, 3},   // the range stops at point 3 however far the pointer is
      {0.0, 2, 5, 2},   // a nearer point outside the range is never taken
      {0.0, 3, 2, 7},   // an empty range keeps the selection
      {0.0, -3, 99, 1}  // the range never reaches past the table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestPoint(*t, 10, c.distance, c.first, c.last, 7), c.expected)
        << c.distance << " " << c.first << ".." << c.last;
  }
}

TEST(NearestPoint, PointerIsTakenToTheNearestEvenTwipFirst) {
  // Left edge 0 (data from 220), 10 twips per unit, origin 0.
  EXPECT_DOUBLE_EQ(PointerDistance(225.5, 0, 10, 0), 0.6);  // 226
  EXPECT_DOUBLE_EQ(PointerDistance(224.5, 0, 10, 0), 0.4);  // 224
  EXPECT_DOUBLE_EQ(PointerDistance(230, 100, 2, 5), 5 - 45);
}

TEST(ChooseSide, AnyCodeAboveZeroIsOfferedUpstreamFirst) {
  auto t = EditTable({{0, 0, 0, 1, 2}, {1, 0, 0, 6, 0}, {2, 0, 0, 0, 50}, {3}});
  const SideOptions kept{.upEnabled = true, .downEnabled = false, .upOn = false, .downOn = false};
  EXPECT_EQ(ChooseSide(*t, 1, kept), (SideOptions{true, true, true, false}));
  EXPECT_EQ(ChooseSide(*t, 2, kept), (SideOptions{true, false, true, false}));
  EXPECT_EQ(ChooseSide(*t, 3, kept), (SideOptions{false, true, false, true}));
  EXPECT_EQ(ChooseSide(*t, 4, kept), kept);
}

TEST(TheoreticMoveWindow, WalksToBarriersThePointAtTheCapOrTheEnd) {
  struct Case {
    const char* what;
    std::vector<EditRow> rows;
    std::int16_t point;
    MoveWindow expected;
  };
  const Case cases[] = {
      {"first point", {{0}, {5}, {30}}, 1, {1, 3, 0, 20}},
      {"last point", {{0}, {5}, {30}}, 3, {2, 3, 20, 0}},
      {"isolating point 5 upstream", {{0}, {10, 0, kIsolating}, {15}}, 3, {2, 3, 5, 0}},
      {"passes points 4, 9 and 14 away, stops at 20",
       {{0}, {15}, {21}, {26}, {31}, {35}},
       6,
       {2, 6, 20, 0}},
      {"non-return point 50 downstream, beyond the cap",
       {{0}, {50, 0, kNonReturn}, {60}},
       1,
       {1, 2, 0, 50}},
      {"selected barrier has no downstream reach",
       {{0}, {10, 0, kIsolating}, {12}},
       2,
       {1, 2, 10, 0}},
      {"upstream to the start", {{0}, {8}, {16}, {40}}, 3, {1, 4, 16, 20}},
      {"equal chainage does not stop", {{0}, {10}, {10}, {12}}, 3, {1, 4, 10, 2}},
      {"single point", {{7}}, 1, {1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    auto t = EditTable(c.rows);
    EXPECT_EQ(TheoreticMoveWindow(*t, c.point, 1), c.expected) << c.what;
  }
}

TEST(TheoreticMoveWindow, DistancesAreInDisplayUnits) {
  // 20 km cap with km shown: a point 15 000 m away is within it.
  auto t = EditTable({{0}, {15000}, {45000}});
  EXPECT_EQ(TheoreticMoveWindow(*t, 1, 1000), (MoveWindow{1, 3, 0, 20}));
}

TEST(OptimizedMoveWindow, IgnoresBarriersAndComputesNoReach) {
  auto t = EditTable({{0}, {10}, {15, 0, kIsolating}, {20}, {45}});
  EXPECT_EQ(OptimizedMoveWindow(*t, 2, 1), (MoveWindow{1, 5, 0, 0}));
  EXPECT_EQ(OptimizedMoveWindow(*t, 5, 1), (MoveWindow{4, 5, 0, 0}));
  EXPECT_EQ(OptimizedMoveWindow(*t, 1, 1), (MoveWindow{1, 4, 0, 0}));  // exactly 20 stops
}

TEST(MoveSlider, LimitsFollowTheReachesAndTheCaptionOnlyAChange) {
  MoveSlider slider;
  // No change of value: the design caption stays.
  ResetSlider(slider, {1, 2, 5, 20}, "m");
  EXPECT_EQ(slider, (MoveSlider{2000, 1500, 4000, "0.00"}));
  EXPECT_TRUE(SetSliderValue(slider, 1850, "m"));
  EXPECT_EQ(slider.shiftCaption, "-1.50 m");
  EXPECT_FALSE(SetSliderValue(slider, 1850, "ft"));
  EXPECT_EQ(slider.shiftCaption, "-1.50 m");
  // A barrier far away: the limits are whole numbers beyond any 16-bit range, each reach
  // rounded toward the point.
  ResetSlider(slider, {1, 2, 400.125f, 0.129f}, "km");
  EXPECT_EQ(slider.value, 2000);
  EXPECT_EQ(slider.shiftCaption, "0.00 km");
  EXPECT_EQ(slider.min, 2000 - 40012);  // 40012.5 steps
  EXPECT_EQ(slider.max, 2012);          // 12.9 steps
}

TEST(DetailsPanel, TheoreticEditsCalculatedValvesOnlyAndTheOptimizedNever) {
  // Point 2 holds a catalogue valve upstream and a removed one downstream.
  auto t = EditTable({{0}, {10, 0, 0, 1, 6}, {50}});
  DetailsPanel panel;
  ShowTheoreticDetails(panel, *t, 2, 1, 1, "m");
  EXPECT_TRUE(panel.editable);
  EXPECT_EQ(panel.removeValvePoint, 2);
  EXPECT_EQ(panel.window, (MoveWindow{1, 3, 10, 20}));
  EXPECT_EQ(panel.slider, (MoveSlider{2000, 1000, 4000, "0.00"}));
  // Neither side on: the editing state stays.
  ShowTheoreticDetails(panel, *t, 2, 0, 1, "m");
  EXPECT_TRUE(panel.editable);
  ShowTheoreticDetails(panel, *t, 2, 2, 1, "m");
  EXPECT_FALSE(panel.editable);

  (void)SetSliderValue(panel.slider, 2500, "m");
  panel.editable = true;
  ShowOptimizedDetails(panel, *t, 3, 1);
  EXPECT_FALSE(panel.editable);
  EXPECT_EQ(panel.removeValvePoint, 2);
  EXPECT_EQ(panel.selectedValvePoint, 3);
  EXPECT_EQ(panel.window, (MoveWindow{2, 3, 0, 0}));
  EXPECT_EQ(panel.slider.value, 2500);
  EXPECT_EQ(panel.slider.min, 1000);
}

}  // namespace
}  // namespace qkiro
