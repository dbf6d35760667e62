/*
 * Checks how a head in metres becomes a pressure class and its label, first by single lookups and
 * then by filling a table row. The parameterised suites run PressureClassForHead and
 * PressureClassText together, so a wrong limit or a wrong label fails in the same place.
 * ChosenPressureClass, which maps a fixed choice to a class, is tested on its own. The fixture
 * then sets up state, si and a one-row table, calls SelectPressureClass and reads the text columns
 * back. Changes to the inputs must come before that call, because the texts are worked out during
 * it.
 */
#include "core/analysis/pressure_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

// Both flags go to the lookup as well as to the label, because the unit system moves a limit too:
// water at 180 m is 25 Bar in metric units but 275 Psi, the lowest class, in US units.
struct HeadCase {
  bool sewage;
  bool us;
  float head;  // m
  const char* text;
};

class PressureClassForAHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(PressureClassForAHead, TakesTheFirstClassWhoseLimitIsNotExceeded) {
  const HeadCase& c = GetParam();
  EXPECT_EQ(PressureClassText(PressureClassForHead(c.head, c.sewage, c.us), c.sewage, c.us), c.text)
      << (c.sewage ? "sewage " : "water ") << (c.us ? "US " : "metric ") << c.head << " m";
}

// A limit belongs to the lower class: 250 m is still 25 Bar and 250.01 m is 40 Bar. A negative
// head takes the lowest class. Above the last limit of 640 m the answer is the highest label with
// a > sign, not a failure.
INSTANTIATE_TEST_SUITE_P(WaterMetric, PressureClassForAHead,
                         ::testing::Values(HeadCase{false, false, -20, "16 Bar"},
                                           HeadCase{false, false, 160, "16 Bar"},
                                           HeadCase{false, false, 160.5f, "25 Bar"},
                                           HeadCase{false, false, 180, "25 Bar"},
                                           HeadCase{false, false, 250, "25 Bar"},
                                           HeadCase{false, false, 250.01f, "40 Bar"},
                                           HeadCase{false, false, 400, "40 Bar"},
                                           HeadCase{false, false, 400.01f, "64 Bar"},
                                           HeadCase{false, false, 640, "64 Bar"},
                                           HeadCase{false, false, 640.01f, "> 64 Bar"}));

// The first limit is 190 m here, not the 160 m of the metric list; the limits of 250, 400 and 640
// m are the same in both.
INSTANTIATE_TEST_SUITE_P(WaterUS, PressureClassForAHead,
                         ::testing::Values(HeadCase{false, true, -20, "275 Psi"},
                                           HeadCase{false, true, 180, "275 Psi"},
                                           HeadCase{false, true, 190, "275 Psi"},
                                           HeadCase{false, true, 190.01f, "363 Psi"},
                                           HeadCase{false, true, 250, "363 Psi"},
                                           HeadCase{false, true, 250.01f, "580 Psi"},
                                           HeadCase{false, true, 400, "580 Psi"},
                                           HeadCase{false, true, 400.01f, "928 Psi"},
                                           HeadCase{false, true, 640, "928 Psi"},
                                           HeadCase{false, true, 640.01f, "> 928 Psi"}));

// The sewage list starts one class lower and ends earlier than the water list: 300 m gives > 25
// Bar here, where water would get 40 Bar.
INSTANTIATE_TEST_SUITE_P(SewageMetric, PressureClassForAHead,
                         ::testing::Values(HeadCase{true, false, -20, "10 Bar"},
                                           HeadCase{true, false, 100, "10 Bar"},
                                           HeadCase{true, false, 100.01f, "16 Bar"},
                                           HeadCase{true, false, 160, "16 Bar"},
                                           HeadCase{true, false, 160.01f, "25 Bar"},
                                           HeadCase{true, false, 250, "25 Bar"},
                                           HeadCase{true, false, 250.01f, "> 25 Bar"},
                                           HeadCase{true, false, 300, "> 25 Bar"}));

// Only the second limit differs from the metric sewage list: 190 m instead of 160 m, so 190 m is
// still 275 Psi.
INSTANTIATE_TEST_SUITE_P(SewageUS, PressureClassForAHead,
                         ::testing::Values(HeadCase{true, true, 100, "145 Psi"},
                                           HeadCase{true, true, 100.01f, "275 Psi"},
                                           HeadCase{true, true, 190, "275 Psi"},
                                           HeadCase{true, true, 190.01f, "363 Psi"},
                                           HeadCase{true, true, 250, "363 Psi"},
                                           HeadCase{true, true, 300, "> 363 Psi"}));

// An empty chosen means that no class is fixed and the heads decide.
struct ChosenCase {
  int valveClass;
  bool sewage;
  std::optional<PressureClass> chosen;
};

// Positions count from 1, and one number can mean two classes: 2 is Class25 for water and Class16
// for sewage. Position 4 is Class64 for both fluids, although the sewage lookup by head ends at 25
// Bar.
TEST(ChosenPressureClass, IsThePositionInTheFluidsList) {
  const ChosenCase cases[] = {
      {0, false, std::nullopt},
      {1, false, PressureClass::Class16},
      {2, false, PressureClass::Class25},
      {3, false, PressureClass::Class40},
      {4, false, PressureClass::Class64},
      {0, true, std::nullopt},
      {1, true, PressureClass::Class10},
      {2, true, PressureClass::Class16},
      {3, true, PressureClass::Class25},
      {4, true, PressureClass::Class64},
      // Outside the lists: computed from the heads.
      {5, false, std::nullopt},
      {-1, true, std::nullopt},
  };
  for (const ChosenCase& c : cases) {
    EXPECT_EQ(ChosenPressureClass(c.valveClass, c.sewage), c.chosen)
        << c.valveClass << (c.sewage ? " sewage" : " water");
  }
}

// Row 1 with a valve on side 1 only; operating head 100 m, static head 300 m.
class SelectPressureClassTest : public ::testing::Test {
 protected:
  // The heads are differences from the level of 1000: 1100 - 1000 = 100 falls under the 160 m
  // limit, and 1300 - 1000 = 300 falls between 250 and 400 m. Sides count from 1, so element 0 of
  // the level is a filler.
  void SetUp() override {
    table->AnalysisPointCount = 1;
    table->AnalysisLevel[1] = {0, 1000, 1000};
    table->HGL[1] = 1100;
    table->StaticGradeline[1] = 1300;
    table->ValveDescription[1][1] = text::FixedWidth("TDA Double Acting air valve", 45);
    table->ValveDescription[1][2] = text::FixedWidth("No air valve required", 45);
  }
  std::string ValveClass(int side) const { return text::Trim(table->ValveClassText[1][side]); }
  std::string StaticClass(int side) const { return text::Trim(table->StaticClassText[1][side]); }

  ProjectState state;
  SIValues si;
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
};

TEST_F(SelectPressureClassTest, TakesTheValveClassFromTheOperatingHeadAndTheRatingFromTheStatic) {
  SelectPressureClass(state, si, *table);
  EXPECT_EQ(ValveClass(1), "16 Bar");
  EXPECT_EQ(StaticClass(1), "40 Bar");
  EXPECT_EQ(ValveClass(2), "-") << "a side without a valve";
  EXPECT_EQ(StaticClass(2), "-");
  // Tested on the raw field, because the helpers trim the blanks and would hide a text stored
  // without its padding.
  EXPECT_EQ(table->ValveClassText[1][1].size(), 30u);
}

TEST_F(SelectPressureClassTest, ReadsTheStaticGradelineInTheDisplayLevelUnit) {
  // The gradeline is about 4265 in display units, and 4265.09 × 0.3048 = 1300 m again. Used
  // without the factor, it would give a head above 3000 and the label > 64 Bar.
  si.LevelFactor = 0.3048f;
  table->StaticGradeline[1] = 1300 / 0.3048f;
  SelectPressureClass(state, si, *table);
  EXPECT_EQ(StaticClass(1), "40 Bar");
}

TEST_F(SelectPressureClassTest, AFixedClassIgnoresTheHeads) {
  // Position 2 for sewage is Class16. By the heads, the static 300 m would have given > 363 Psi,
  // so the expected 275 Psi can come only from the fixed class.
  state.ValveClass = 2;
  state.FluidType = 1;
  state.USUnits = 1;
  SelectPressureClass(state, si, *table);
  EXPECT_EQ(ValveClass(1), "275 Psi");
  EXPECT_EQ(StaticClass(1), "275 Psi");
  EXPECT_EQ(ValveClass(2), "-");

  // The same position now means Class25. This second call on the same table must also replace the
  // texts of the first.
  state.FluidType = 0;
  state.USUnits = 0;
  SelectPressureClass(state, si, *table);
  EXPECT_EQ(ValveClass(1), "25 Bar");
  EXPECT_EQ(StaticClass(1), "25 Bar");
}

TEST_F(SelectPressureClassTest, ClassesASideThatNeedsSpecialAnalysis) {
  // This description is not a valve, yet the side is rated from the same heads as side 1; compare
  // the dash for a side that needs no valve.
  table->ValveDescription[1][2] = text::FixedWidth("Requires special analysis", 45);
  SelectPressureClass(state, si, *table);
  EXPECT_EQ(ValveClass(2), "16 Bar");
  EXPECT_EQ(StaticClass(2), "40 Bar");
}

}  // namespace
}  // namespace qkiro
