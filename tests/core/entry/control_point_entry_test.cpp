/*
 * Tables of inputs drive the rules of the control point panel, where a kind number from 0 to 7
 * decides how the rest behaves. It settles whether the value box applies, how wide the panel is,
 * which unit label it carries and how the box text is judged. The judgement ends in either a
 * refusal to show or a pair of texts to write, and the checks read only the one that applies.
 */
#include "core/entry/control_point_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/model/profile_grid.h"

namespace qkiro {
namespace {

constexpr const char* kDrainageEmpty = "The drainage valve diameter must be entered.";
constexpr const char* kDrainageZero = "The drainage valve diameter must be larger than zero.";
constexpr const char* kSupplyEmpty =
    "The supply/demand as a percentage of the operating flow rate should be entered (maximum "
    "100 %).";
constexpr const char* kReservoirEmpty =
    "The reservoir elevation must be entered (Full supply level).";

struct OkCase {
  int kind;
  const char* box;
  const char* refusal;  // nullptr: passes
  const char* kindText;
  const char* valueText;
};

TEST(CheckControlPoint, RefusesMissingValuesAndWritesTheTrimmedValue) {
  // Kinds 1 and 3 share one rule, a number above zero; kind 5 accepts a sign; kind 6 is refused
  // here only when its text is no number. The last case shows that a long box is not refused: its
  // 23 digits are written as the first 20.
  const OkCase cases[] = {
      {0, "12", nullptr, "Nothing", ""},  // a kind without a value ignores the box
      {2, "", nullptr, "Isolating", ""},
      {4, "x", nullptr, "Non-return", ""},
      {7, "", nullptr, "Pumpstation", ""},
      {1, "  80 ", nullptr, "Drainage", "80"},
      {3, "50.5", nullptr, "Isolating + Drainage", "50.5"},
      {1, "", kDrainageEmpty, "", ""},
      {1, "   ", kDrainageEmpty, "", ""},
      {3, "1.2.3", kDrainageEmpty, "", ""},  // not a number
      {1, "0", kDrainageZero, "", ""},
      {1, "0.0", kDrainageZero, "", ""},
      {3, "000", kDrainageZero, "", ""},
      {1, "-5", kDrainageZero, "", ""},  // only a paste brings a sign here
      {5, "-25", nullptr, "Supply/demand", "-25"},
      {5, "+10", nullptr, "Supply/demand", "+10"},
      {5, " ", kSupplyEmpty, "", ""},
      {5, "-", kSupplyEmpty, "", ""},  // a lone sign is no number
      {5, "+", kSupplyEmpty, "", ""},
      {6, "1520.5", nullptr, "Reservoir", "1520.5"},
      {6, "", kReservoirEmpty, "", ""},
      {6, "..", kReservoirEmpty, "", ""},
      {6, "12345678901234567890123", nullptr, "Reservoir", "12345678901234567890"},
  };
  for (const OkCase& c : cases) {
    const ControlPointCheck check = CheckControlPoint(c.kind, c.box);
    if (c.refusal != nullptr) {
      ASSERT_TRUE(check.refusal.has_value()) << c.kind << " '" << c.box << "'";
      EXPECT_EQ(check.refusal->text, c.refusal);
      EXPECT_EQ(check.refusal->title, "QUELLAIR KIRO");
      EXPECT_EQ(check.refusal->icon, NoticeIcon::Warning);
      // A refused row leaves its kind and value texts empty, and they are not compared.
      continue;
    }
    EXPECT_FALSE(check.refusal.has_value()) << c.kind << " '" << c.box << "'";
    EXPECT_EQ(check.write, (ControlPointWrite{c.kindText, c.valueText}))
        << c.kind << " '" << c.box << "'";
  }
}

TEST(ControlPointPanel, IsWideForTheKindsWithAValue) {
  // Kinds 1, 3, 5 and 6 have a value. The same flag must pick the width, so a new kind has to
  // change both functions together.
  const bool wide[] = {false, true, false, true, false, true, true, false};
  for (int kind = 0; kind < 8; ++kind) {
    EXPECT_EQ(ControlKindHasValue(kind), wide[kind]) << kind;
    EXPECT_EQ(ControlPointPanelWidth(kind), wide[kind] ? 3675 : 1755) << kind;
  }
}

TEST(ControlPointUnitText, ComesFromTheDiameterAndLevelLists) {
  // The second argument indexes the diameter units and the third the level units; the kind picks
  // which one counts. Kind 1 with 0 and 4 gives mm and ignores the 4, while kind 6 with 0 and 3
  // gives yards and ignores the 0.
  EXPECT_EQ(ControlPointUnitText(1, 0, 4), "mm");
  EXPECT_EQ(ControlPointUnitText(3, 3, 0), "ft");
  EXPECT_EQ(ControlPointUnitText(5, -1, -1), "%");
  EXPECT_EQ(ControlPointUnitText(6, 0, 3), "yards");
  EXPECT_EQ(ControlPointUnitText(6, 0, 4), "miles");
  EXPECT_EQ(ControlPointUnitText(1, -1, 0), std::nullopt);  // no unit chosen: label kept
  EXPECT_EQ(ControlPointUnitText(6, 0, 5), std::nullopt);
  EXPECT_EQ(ControlPointUnitText(2, 0, 0), std::nullopt);
}

TEST(MatchControlKind, FindsOnlyTheExactNames) {
  // Outer blanks are trimmed before the comparison, but case counts. Two names lead to kind 5, so
  // the number cannot be turned back into the text that was typed.
  EXPECT_EQ(MatchControlKind("  Supply/demand  "), 5);
  EXPECT_EQ(MatchControlKind("Off-take"), 5);
  EXPECT_EQ(MatchControlKind("Nothing"), 0);
  EXPECT_EQ(MatchControlKind("nothing"), std::nullopt);
  EXPECT_EQ(MatchControlKind("DRAINAGE"), std::nullopt);
  EXPECT_EQ(MatchControlKind(""), std::nullopt);
}

}  // namespace
}  // namespace qkiro
