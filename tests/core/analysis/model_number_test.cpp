/*
 * Checks how an air valve's model number is put together from its size, pressure class, fluid and
 * place on the line. A table of cases feeds ValveModelNumber with ready-made flags, and a second
 * test pins how the suffix rules override one another. The last test fills a small analysis table
 * by hand and lets BuildValveModelNumbers derive those flags from the project state and the
 * gradeline.
 */
#include "core/analysis/model_number.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

struct ModelCase {
  const char* name;
  const char* size;
  const char* valveClass;
  bool sewage;
  bool us;
  bool vacuum;
  bool reservoirEnd;
  const char* model;
};

class ValveModelNumberTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ValveModelNumberTest, JoinsSizeFamilyLettersAndClass) {
  const ModelCase& c = GetParam();
  EXPECT_EQ(ValveModelNumber(c.size, c.valveClass, c.sewage, c.us, c.vacuum, c.reservoirEnd),
            c.model);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ValveModelNumberTest,
    ::testing::Values(
        ModelCase{"WaterMetric", "100 mm", "25 Bar", false, false, false, false, "100TDA25 1"},
        ModelCase{"SmallReleaseValve", "25 mm", "16 Bar", false, false, false, false, "025TDA16 1"},
        ModelCase{"Eighty", "80 mm", "16 Bar", false, false, false, false, "080TDA16 1"},
        ModelCase{"LargeMetric", "250 mm", "40 Bar", false, false, false, false, "250TDAc40 1"},
        ModelCase{"LargeUnderVacuum", "300 mm", "16 Bar", false, false, true, false,
                  "300TDAvc16 1"},
        ModelCase{"UnderVacuum", "150 mm", "64 Bar", false, false, true, false, "150TDAv64 1"},
        ModelCase{"ReservoirEnd", "50 mm", "16 Bar", false, false, false, true, "050TDAbv16 1"},
        ModelCase{"ReservoirEndBeatsVacuum", "300 mm", "16 Bar", false, false, true, true,
                  "300TDAbvc16 1"},
        ModelCase{"WaterUS", "6''", "275 Psi", false, true, false, false, "150TDA16 1"},
        ModelCase{"LargeUS", "12''", "275 Psi", false, true, false, false, "300TDAc16 1"},
        ModelCase{"TenInchUS", "10''", "928 Psi", false, true, false, false, "250TDAc64 1"},
        ModelCase{"OneInchUS", "1''", "> 928 Psi", false, true, false, false, "025TDA?? 1"},
        ModelCase{"SewageMetric", "80 mm", "> 25 Bar", true, false, false, false, "080TDS?? 1"},
        ModelCase{"SewageClass10", "200 mm", "10 Bar", true, false, false, false, "200TDS10 1"},
        ModelCase{"SewageUS", "2''", "145 Psi", true, true, true, false, "050TDSv10 1"},
        ModelCase{"NoValve", "-", "-", false, false, false, false, "-"},
        ModelCase{"SpecialAnalysis", "-", "16 Bar", true, false, true, true, "-"}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

// The arguments are large size, vacuum and reservoir end, in that order. A reservoir end replaces
// vacuum, so (false, true, true) gives ReservoirEnd, while large size survives both as the c in
// "bvc".
TEST(ModelSuffix, LaterRulesReplaceEarlierOnes) {
  EXPECT_EQ(ModelSuffixFor(false, false, false), ModelSuffix::Plain);
  EXPECT_EQ(ModelSuffixFor(true, false, false), ModelSuffix::LargeSize);
  EXPECT_EQ(ModelSuffixFor(false, true, false), ModelSuffix::Vacuum);
  EXPECT_EQ(ModelSuffixFor(true, true, false), ModelSuffix::VacuumLargeSize);
  EXPECT_EQ(ModelSuffixFor(false, true, true), ModelSuffix::ReservoirEnd);
  EXPECT_EQ(ModelSuffixFor(true, false, true), ModelSuffix::ReservoirEndLargeSize);
  EXPECT_EQ(ModelSuffixLetters(ModelSuffix::ReservoirEndLargeSize), "bvc");
}

// Three rows of 80 mm valves on side 1 and none on side 2; reservoirs at both ends of the
// profile, the gradeline at the pipe at row 2.
TEST(BuildValveModelNumbers, MarksReservoirEndsOnBothSidesAndTheGradelineAtThePipe) {
  ProjectState state;
  state.PointCount = 2;
  state.ControlPointKind[1] = Stored(ControlKind::Reservoir);
  state.ControlPointKind[2] = Stored(ControlKind::Reservoir);
  auto t = std::make_unique<AnalysisTable>();
  // There are two profile points but three table rows. The end reservoir belongs to point 2, yet
  // its mark has to land on the last row, 3, and not on row 2.
  t->AnalysisPointCount = 3;
  for (int i = 1; i <= 3; ++i) {
    t->AnalysisLevel[i][1] = 100;
    t->HGL[i] = 150;
    for (int s = 1; s <= 2; ++s) {
      t->ValveSizeText[i][s] = text::FixedWidth(s == 1 ? "80 mm" : "-", 10);
      t->ValveClassText[i][s] = text::FixedWidth(s == 1 ? "16 Bar" : "-", 30);
    }
  }
  t->HGL[2] = 100;
  // A side 2 valve at the last row, which the reservoir marks too.
  t->ValveSizeText[3][2] = text::FixedWidth("100 mm", 10);
  t->ValveClassText[3][2] = text::FixedWidth("25 Bar", 30);
  BuildValveModelNumbers(state, *t);
  EXPECT_EQ(t->ValveModelText[1][1], text::FixedWidth("080TDAbv16 1", 15));
  EXPECT_EQ(t->ValveModelText[2][1], text::FixedWidth("080TDAv16 1", 15));
  EXPECT_EQ(t->ValveModelText[3][1], text::FixedWidth("080TDAbv16 1", 15));
  EXPECT_EQ(t->ValveModelText[3][2], text::FixedWidth("100TDAbv25 1", 15));
  EXPECT_EQ(t->ValveModelText[1][2], text::FixedWidth("-", 15));
  EXPECT_EQ(t->ValveModelText[2][2], text::FixedWidth("-", 15));

  // Sewage, and only the start at a reservoir.
  state.FluidType = 1;
  // Row 3 now loses its "bv". Its gradeline of 150 lies above its level of 100, so no vacuum
  // letter takes their place. The second build replaces the texts of the first.
  state.ControlPointKind[2] = Stored(ControlKind::Isolating);
  BuildValveModelNumbers(state, *t);
  EXPECT_EQ(t->ValveModelText[1][1], text::FixedWidth("080TDSbv16 1", 15));
  EXPECT_EQ(t->ValveModelText[3][1], text::FixedWidth("080TDS16 1", 15));
}

}  // namespace
}  // namespace qkiro
