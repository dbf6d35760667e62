/*
 * Small rules behind the general data entry are checked one by one: a cap on the differential
 * pressure in each unit, the test for a filling velocity, the lists that follow a change of fluid,
 * and some fixed texts. The rules take the box text or list index with the stored values and
 * return a result, so no window is needed. An empty optional or a false rebuild flag means that
 * what is on screen stays as it is.
 */
#include "core/entry/general_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qkiro {
namespace {

struct CapCase {
  const char* box;
  int unit;
  std::optional<std::string> replaced;
};

TEST(CapDifferentialPressure, ReplacesOnlyNumbersStrictlyAboveTheUnitsCap) {
  // The caps are 35, 0.35, 5.076 and 0.3569 for units 0 to 3. A box at the cap is kept, so 0.35 in
  // unit 1 stays while 0.351 is replaced by the text 0.35. Text that is no number and a unit
  // outside 0 to 3 give no replacement, even for 99.
  const CapCase cases[] = {
      {"35", 0, std::nullopt},    {"35.0001", 0, "35"},      {"40", 0, "35"},
      {"34.99", 0, std::nullopt}, {"0.35", 1, std::nullopt}, {"0.351", 1, "0.35"},
      {"20", 1, "0.35"},  // the number stays in the new unit: never converted
      {"5.076", 2, std::nullopt}, {"5.077", 2, "5.076"},     {"0.3569", 3, std::nullopt},
      {"0.357", 3, "0.3569"},     {"0.2", 0, std::nullopt},  {"", 0, std::nullopt},
      {"1.2.3", 0, std::nullopt},  // not a number: left for the input check
      {"abc", 1, std::nullopt},   {"99", -1, std::nullopt},  // no unit chosen
      {"99", 4, std::nullopt},    {" 50 ", 0, "35"},
  };
  for (const CapCase& c : cases) {
    EXPECT_EQ(CapDifferentialPressure(c.box, c.unit), c.replaced) << c.box << " unit " << c.unit;
  }
}

TEST(GeneralNotices, CarryTheirExactTextsTitlesAndIcons) {
  EXPECT_EQ(EmptyDifferentialPressureNotice(),
            (Notice{"Error !", "Enter the allowable negative differential pressure",
                    NoticeIcon::Warning}));
  EXPECT_EQ(ValueRequiredNotice(), (Notice{"QUELLAIR KIRO PROGRAM : ERROR",
                                           "Please enter a value !", NoticeIcon::Warning}));
}

TEST(FillingVelocityAccepted, TakesAnyNumberAndRefusesTheRest) {
  // Zero and negative numbers pass, as only readability is judged; 1e3 is read, while 1e99 is too
  // large for a single and is refused.
  for (const char* box : {"0", "1.5", " 2 ", "-1", "1e3"})
    EXPECT_TRUE(FillingVelocityAccepted(box));
  for (const char* box : {"", " ", ".", "1.2.3", "abc", "1e99"}) {
    EXPECT_FALSE(FillingVelocityAccepted(box)) << box;
  }
}

// fluidType is the value stored before the choice and expectedFluid the one after it.
struct FluidCase {
  int listIndex;
  std::int16_t fluidType;
  std::int16_t usUnits;
  std::int16_t expectedFluid;
  std::vector<std::string> classes;  // empty: the lists are kept
  std::vector<std::string> sizes;
};

TEST(FluidTypeChosen, RebuildsTheFourListPairsOnlyWhenTheFluidChanged) {
  const FluidCase cases[] = {
      {1,
       0,
       0,
       1,
       {"Calculate automatically", "10 bar (145 Psi)", "16 bar (232 Psi)", "25 bar (363 Psi)"},
       {"Not Standardized", "Standarize on 50 mm", "Standarize on 80 mm", "Standarize on 100 mm",
        "Standarize on 150 mm", "Standarize on 200 mm"}},
      {0,
       1,
       0,
       0,
       {"Calculate automatically", "16 bar (232 Psi)", "25 bar (363 Psi)", "40 bar (580 Psi)",
        "64 bar (928 Psi)"},
       {"Not Standardized", "Standarize on 25 mm", "Standarize on 50 mm", "Standarize on 80 mm",
        "Standarize on 100 mm", "Standarize on 150 mm", "Standarize on 200 mm"}},
      {1,
       0,
       1,
       1,
       {"Calculate automatically", "PN10 (145 Psi)", "PN19 (275 Psi)", "PN25 (363 Psi)"},
       {"Not Standardized", "Standarize on 2''", "Standarize on 3''", "Standarize on 4''",
        "Standarize on 6''", "Standarize on 8''"}},
      {0,
       1,
       1,
       0,
       {"Calculate automatically", "PN19 (275 Psi)", "PN25 (363 Psi)", "PN40 (580 Psi)",
        "PN64 (928 Psi)"},
       {"Not Standardized", "Standarize on 1''", "Standarize on 2''", "Standarize on 3''",
        "Standarize on 4''", "Standarize on 6''", "Standarize on 8''"}},
      {0, 0, 0, 0, {}, {}},  // the same fluid keeps the lists and their choices
      {1, 1, 1, 1, {}, {}},
  };
  for (const FluidCase& c : cases) {
    const FluidChoice out = FluidTypeChosen(c.listIndex, c.fluidType, c.usUnits);
    EXPECT_EQ(out.FluidType, c.expectedFluid);
    // The flag and the two lists go together: an empty class list in the row demands that no
    // rebuild is asked for and that both returned lists are empty.
    EXPECT_EQ(out.rebuildLists, !c.classes.empty());
    EXPECT_EQ(out.valveClasses, c.classes);
    EXPECT_EQ(out.standardSizes, c.sizes);
  }
}

TEST(FluidTypeChosen, NoSelectionCountsAsSewage) {
  // Index -1 becomes fluid 1, which differs from the stored 0, so the lists are rebuilt as for a
  // real choice.
  const FluidChoice out = FluidTypeChosen(-1, 0, 0);
  EXPECT_EQ(out.FluidType, 1);
  EXPECT_TRUE(out.rebuildLists);
}

TEST(RuptureCaption, IsTheWholeNumberFollowedByPercent) {
  EXPECT_EQ(RuptureCaption(15), "15%");
  EXPECT_EQ(RuptureCaption(0), "0%");
  EXPECT_EQ(RuptureCaption(100), "100%");
}

}  // namespace
}  // namespace qkiro
