/*
 * Checks how CombineAirValves merges the valve at a point with the one at the point on its left.
 * Distance and height limits decide first, and a refusal comes back as a label with the table's
 * description unchanged. When the two may be combined, the selected valve takes over the left
 * one's size, model and rating if that one is larger. Each test compares the edited table with a
 * copy made before the call, and rebuild reports whether the caller has to refresh.
 */
#include "core/editing/valve_combine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text/fixed_text.h"
#include "editing_fixture.h"

namespace qkiro {
namespace {

using test::EditTable;

constexpr std::int16_t kPumping = 0;
constexpr std::int16_t kGravitation = 1;

const std::string kDistanceMetric =
    "The distance is greater than 100 m it is not recommended to combine these two air valves.";
const std::string kDistanceUS =
    "The distance is greater than 330 ft it is not recommended to combine these two air valves.";
const std::string kHeightMetric =
    "The vertical height difference is greater than 3.5 m it is not recommended to combine "
    "these two air valves.";

TEST(CombineAirValves, LimitsAreInclusiveAndTheDistanceIsTestedFirst) {
  struct Case {
    float distance;  // m to the point on the left
    float height;
    std::int16_t usUnits;
    std::optional<std::string> label;
  };
  // 100 m and 3.5 m still pass. The height counts without its sign, so -3.75 is refused, and a
  // pair that breaks both limits gets the distance text. US units change only the wording: 100 m
  // passes there too, although it is 328 ft.
  const Case cases[] = {
      {100, 3.5f, 0, "The valve at chainage 1000 m was combined with the valve at chainage 1100 m"},
      {101, 0, 0, kDistanceMetric},
      {101, 0, 1, kDistanceUS},
      {100, 0, 1, "The valve at chainage 1000 m was combined with the valve at chainage 1100 m"},
      {50, -3.75f, 0, kHeightMetric},
      {150, 10, 0, kDistanceMetric},
  };
  for (const Case& c : cases) {
    // The sums are exact in single precision, so the first case sits on both limits and not a hair
    // beside them.
    auto t = EditTable({{1000, 10, 0, 1}, {1000 + c.distance, 10 + c.height, 0, 1}});
    const auto before = std::make_unique<AnalysisTable>(*t);
    const CombineResult r = CombineAirValves(*t, 2, kPumping, c.usUnits);
    EXPECT_EQ(r.label, c.label) << c.distance << " " << c.height;
    const bool accepted = c.label->starts_with("The valve at");
    EXPECT_EQ(r.rebuild, accepted);
    EXPECT_EQ(text::Trim(t->ValveDescription[2][1]),
              accepted ? "Air valve combined with air valve on left"
                       : text::Trim(before->ValveDescription[2][1]));
  }
}

TEST(CombineAirValves, TakesTheLeftValveOnlyWhenItIsStrictlyLargerByNumber) {
  struct Case {
    const char* left;
    const char* here;
    bool takeover;
  };
  // Compared by character, "100 mm" would sort before "50 mm". Equal sizes keep the selected
  // valve, and "-" ranks below any size given here.
  const Case cases[] = {
      {"100 mm", "50 mm", true},  // by number, not by character
      {"50 mm", "100 mm", false}, {"80 mm", "80 mm", false},
      {"-", "25 mm", false},      {"2 in", "-", true},
  };
  for (const Case& c : cases) {
    auto t = EditTable({{0, 0, 0, 1}, {10, 0, 0, 1}});
    t->ValveSizeText[1][1] = text::FixedWidth(c.left, ValveSizeTextWidth);
    // The fixture gives both points the same model and rating, so the left one needs its own
    // values for a takeover to show.
    t->ValveModelText[1][1] = text::FixedWidth("LEFT", ValveModelTextWidth);
    t->StaticClassText[1][1] = text::FixedWidth("25 bar", ValveClassTextWidth);
    t->ValveSizeText[2][1] = text::FixedWidth(c.here, ValveSizeTextWidth);
    const auto before = std::make_unique<AnalysisTable>(*t);
    (void)CombineAirValves(*t, 2, kPumping, 0);
    // The point whose earlier values the selected valve must now hold.
    const int from = c.takeover ? 1 : 2;
    EXPECT_EQ(t->ValveSizeText[2][1], before->ValveSizeText[from][1]) << c.left;
    EXPECT_EQ(t->ValveModelText[2][1], before->ValveModelText[from][1]) << c.left;
    EXPECT_EQ(t->StaticClassText[2][1], before->StaticClassText[from][1]) << c.left;
    // The selected valve keeps its code and class, the left one everything.
    EXPECT_EQ(t->AnalysisValveCode[2][1], 1);
    EXPECT_EQ(t->ValveClassText[2][1], before->ValveClassText[2][1]);
    EXPECT_EQ(t->ValveDescription[1][1], before->ValveDescription[1][1]);
  }
}

TEST(CombineAirValves, GravitationAndTheFirstPointChangeNothing) {
  auto t = EditTable({{0, 0, 0, 1}, {10, 0, 0, 1}});
  const auto before = std::make_unique<AnalysisTable>(*t);
  const CombineResult gravitation = CombineAirValves(*t, 2, kGravitation, 0);
  EXPECT_FALSE(gravitation.label);
  // A gravitation line still asks for a rebuild, though nothing was combined.
  EXPECT_TRUE(gravitation.rebuild);
  // Point 1 has no left neighbour; 0 and 3 lie outside the two points of the table.
  for (const std::int16_t p : {1, 0, 3}) {
    const CombineResult r = CombineAirValves(*t, p, kPumping, 0);
    EXPECT_FALSE(r.label);
    EXPECT_FALSE(r.rebuild);
  }
  EXPECT_EQ(t->ValveDescription, before->ValveDescription);
  EXPECT_EQ(t->ValveSizeText, before->ValveSizeText);
}

}  // namespace
}  // namespace qkiro
