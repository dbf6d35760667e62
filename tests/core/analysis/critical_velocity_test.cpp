/*
 * Builds small pipelines, runs the critical velocity stage on them and reads the outcome from the
 * analysis table and the comment list, which the workspace carries from step to step. Preparation
 * has to come first, because the stage works on slopes already in the table. Some tests reach the
 * stage through the full valve analysis, others call it directly on hand-placed valves to isolate
 * the insertion of release valves. Sizing and capping are also tested on their own. Table rows
 * count from 1, and the second index is the side of the point: 1 upstream, 2 downstream.
 */
#include "core/analysis/critical_velocity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/fixed_text.h"
#include "support/core/pipeline_builder.h"

namespace qkiro {
namespace {

using test::AnalysisWorkspace;
using test::PipelineBuilder;

constexpr NewPipelineAnalyses kBoth{true, true};
constexpr const char* kTDA = "TDA Double Acting air valve";

// A segment is stored under the row of the point where it begins, and its verdict sits on side 1.
// The cell is padded to a fixed width, hence the trim.
std::string Check(const AnalysisTable& t, int segment) {
  return text::Trim(t.VelocityCheckText[segment][1]);
}

// --- Velocities of a segment ---

struct VelocityCase {
  // The case name becomes part of the test's name, so it may hold only letters and digits and must
  // be unique within the suite.
  const char* name;
  float diameter;  // mm
  // Negative for a fall: the end point is placed at 1000 + drop, so -100 gives a slope of 1 in 10
  // downwards.
  float drop;      // m over 1000 m
  float flow;      // m³/s
  float angle;     // degrees
  float critical;  // m/s, 0.2178 √(9.81 D) angle^0.4007
  float velocity;  // m/s
  const char* check;
};

class CriticalVelocityOfASegment : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(CriticalVelocityOfASegment, FollowsTheSlopeAngleAndTheDiameter) {
  const VelocityCase& c = GetParam();
  // The stage divides the flow by the pipe's area. For 500 mm the area is 0.19635 m², so 0.3 m³/s
  // runs at 1.528 m/s, above the critical 0.970 m/s, while 0.1 m³/s runs at 0.509 m/s and stays
  // below it.
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 1000, c.diameter, ControlKind::Isolating)
                          .Point(1000, 1000 + c.drop, c.diameter, ControlKind::Isolating)
                          .Flow(c.flow)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth, AnalyseCriticalVelocity).ok());
  const AnalysisTable& t = *w.table;
  EXPECT_NEAR(t.SlopeAngle[1], c.angle, 1E-5);
  EXPECT_NEAR(t.CriticalVelocity[1], c.critical, 1E-5);
  EXPECT_NEAR(t.FlowVelocity[1], c.velocity, 1E-5);
  EXPECT_EQ(Check(t, 1), c.check);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, CriticalVelocityOfASegment,
    ::testing::Values(
        // 0.5 m at 1 in 10: 0.2178 × 2.21472 × 5.71059^0.4007 = 0.96957 m/s.
        VelocityCase{"HalfMetreTenthSlowFlow", 500, -100, 0.1f, 5.7105932f, 0.96957088f,
                     0.50929582f, "V < Vc"},
        VelocityCase{"HalfMetreTenthFastFlow", 500, -100, 0.3f, 5.7105932f, 0.96957088f, 1.5278875f,
                     "V > Vc"},
        VelocityCase{"GentleFall", 300, -20, 0.05f, 1.1457628f, 0.39457744f, 0.70735526f, "V > Vc"},
        VelocityCase{"OneMetreSteepFall", 1000, -500, 1, 26.565052f, 2.5387135f, 1.2732395f,
                     "V < Vc"},
        VelocityCase{"FortyFiveDegrees", 150, -1000, 0.02f, 45, 1.2144518f, 1.1317683f, "V < Vc"},
        // Level: no angle, no critical velocity, and equality counts as fast enough.
        VelocityCase{"Level", 500, 0, 0.1f, 0, 0, 0.50929582f, "V > Vc"}),
    [](const ::testing::TestParamInfo<VelocityCase>& info) { return info.param.name; });

TEST(CriticalVelocity, ARisingSegmentIsNotJudgedAndKeepsItsAngle) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 500, ControlKind::Isolating)
                          .Point(1000, 10, 500, ControlKind::Isolating)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  // Marker values: on a rising segment the stage writes neither the angle nor the critical
  // velocity, so 7 and 3 must still be there afterwards. The flow velocity is written all the
  // same, and the verdict becomes "-".
  w.table->SlopeAngle[1] = 7;
  w.table->CriticalVelocity[1] = 3;
  ASSERT_TRUE(w.AnalyseValves(kBoth, AnalyseCriticalVelocity).ok());
  EXPECT_EQ(Check(*w.table, 1), "-");
  EXPECT_EQ(w.table->SlopeAngle[1], 7);
  EXPECT_EQ(w.table->CriticalVelocity[1], 3);
  EXPECT_NEAR(w.table->FlowVelocity[1], 0.50929582f, 1E-6);
}

TEST(CriticalVelocity, StandsInTheCommentsAfterTheBurstAndDrainReport) {
  // Segment 1 falls 100 m over 1000 m and takes the 500 mm of its first point, not the 400 mm of
  // its end: 0.1 / 0.19635 = 0.509 m/s. Segment 2 rises 40 m over 800 m, a slope of 0.05, and 400
  // mm gives 0.796 m/s.
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 100, 500, ControlKind::Isolating)
                          .Point(1000, 0, 400)
                          .Point(1800, 40, 400, ControlKind::Isolating)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth, AnalyseCriticalVelocity).ok());
  const std::vector<std::string> expected{
      "",
      "CRITICAL VELOCITY ANALYSIS FOR HYDRAULIC REMOVAL OF AIR",
      "",
      "Number | Begin distance | End distance   | Slope      | Flow rate  | Velocity   | Critical "
      "velocity",
      std::string(96, '-'),
      "1      | 0.000          | 1000.000       | -0.1000    | 0.1000     | 0.509      | V < Vc   "
      "        ",
      "2      | 1000.000       | 1800.000       | 0.0500     | 0.1000     | 0.796      | -        "
      "        ",
      "",
  };
  const CommentList& lines = w.comments;
  // Earlier reports fill the front of the list, so only its tail is compared. The size must be
  // known first, or the iterator below would step back past the beginning.
  ASSERT_GE(lines.size(), expected.size());
  const std::vector<std::string> tail(lines.end() - static_cast<long>(expected.size()),
                                      lines.end());
  EXPECT_EQ(tail, expected);
}

// --- Release-valve size ---

struct SizeCase {
  const char* name;
  Fluid fluid;
  bool us;
  // 0 means no standardised size, and the diameter decides. A number from the fluid's list picks
  // the size directly and the diameter is ignored: water with setting 1 gives 25 mm even at 2 m.
  int standardised;
  float minimumDiameter;  // m
  int size;               // mm or inches
};

class ReleaseValveSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ReleaseValveSize, ByTheStandardisedSizeOrTheSmallestDiameter) {
  const SizeCase& c = GetParam();
  const ProjectState state =
      PipelineBuilder().Liquid(c.fluid).USCustomary(c.us).StandardisedSize(c.standardised).Build();
  EXPECT_EQ(ReleaseValveSizeFor(state, c.minimumDiameter), c.size);
}

// The upper limit of a diameter band belongs to the band: water at 300 mm still takes 25 mm and
// 301 mm takes 50 mm; 1000 mm takes 50 mm and 1001 mm takes 100 mm. US projects get whole inches
// for the same diameters, so water at 500 mm gives 2 instead of 50.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ReleaseValveSize,
    ::testing::Values(SizeCase{"Water300mm", Fluid::Water, false, 0, 0.3f, 25},
                      SizeCase{"Water301mm", Fluid::Water, false, 0, 0.301f, 50},
                      SizeCase{"Water1000mm", Fluid::Water, false, 0, 1.0f, 50},
                      SizeCase{"Water1001mm", Fluid::Water, false, 0, 1.001f, 100},
                      SizeCase{"Sewage300mm", Fluid::Sewage, false, 0, 0.3f, 50},
                      SizeCase{"Sewage500mm", Fluid::Sewage, false, 0, 0.5f, 80},
                      SizeCase{"Sewage1200mm", Fluid::Sewage, false, 0, 1.2f, 100},
                      SizeCase{"WaterUS200mm", Fluid::Water, true, 0, 0.2f, 1},
                      SizeCase{"WaterUS500mm", Fluid::Water, true, 0, 0.5f, 2},
                      SizeCase{"SewageUS500mm", Fluid::Sewage, true, 0, 0.5f, 3},
                      SizeCase{"SewageUS2m", Fluid::Sewage, true, 0, 2, 4},
                      SizeCase{"WaterStandard1", Fluid::Water, false, 1, 2, 25},
                      SizeCase{"WaterStandard6", Fluid::Water, false, 6, 0.1f, 200},
                      SizeCase{"SewageStandard1", Fluid::Sewage, false, 1, 2, 50},
                      SizeCase{"SewageStandard4", Fluid::Sewage, false, 4, 0.1f, 150},
                      SizeCase{"WaterUSStandard5", Fluid::Water, true, 5, 0.1f, 6},
                      SizeCase{"SewageUSStandard5", Fluid::Sewage, true, 5, 0.1f, 8},
                      // A setting the fluid's list does not offer is no standardised size.
                      SizeCase{"WaterStandard7", Fluid::Water, false, 7, 0.5f, 50},
                      SizeCase{"SewageStandard6", Fluid::Sewage, false, 6, 0.5f, 80}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

struct CapCase {
  const char* name;
  bool us;
  std::vector<std::string> sizes;  // size texts of row 1 side 1, row 1 side 2, row 2 side 1...
  int size;
  int capped;
};

class ReleaseValveCap : public ::testing::TestWithParam<CapCase> {};

// The cap can lower a size but does not raise it: with 80 mm as the smallest chosen valve, a 50 mm
// release valve stays at 50, while a 25 mm valve on either side of any row brings it down to 25.
TEST_P(ReleaseValveCap, NeverAboveTheSmallestChosenValve) {
  const CapCase& c = GetParam();
  auto table = std::make_unique<AnalysisTable>();
  // Two texts make a row, and an odd count is rounded up so that a last half-filled row is still
  // counted: 4 texts give (4 + 1) / 2 = 2 rows.
  table->AnalysisPointCount = static_cast<std::int16_t>((c.sizes.size() + 1) / 2);
  for (std::size_t k = 0; k < c.sizes.size(); ++k) {
    // k runs through both sides of a row before the next row: k = 2 lands in row 2, side 1, and k
    // = 3 in row 2, side 2.
    table->ValveSizeText[k / 2 + 1][k % 2 + 1] = text::FixedWidth(c.sizes[k], 10);
  }
  const ProjectState state = PipelineBuilder().USCustomary(c.us).Build();
  EXPECT_EQ(CapReleaseValveSize(state, *table, c.size), c.capped);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, ReleaseValveCap,
    ::testing::Values(CapCase{"AFiftyAnywhere", false, {"-", "100 mm", "50 mm", "-"}, 50, 50},
                      CapCase{"ATwentyFiveAnywhere", false, {"-", "100 mm", "-", "25 mm"}, 50, 25},
                      CapCase{
                          "OnlyLargerValves", false, {"80 mm", "150 mm", "300 mm", "-"}, 50, 50},
                      // Sides without a size take no part.
                      CapCase{"NoValves", false, {"-", "-", "", "-"}, 100, 100},
                      CapCase{"USInches", true, {"-", "4''", "1''", "-"}, 2, 1}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

// --- Insertion ---

// A valve analysis done: the slopes are in place and only the listed rows carry a valve, on
// the given side, sized 80 mm.
struct ValvePoint {
  int row;
  int side;
};

// Skips the valve analysis and hands the table straight to the stage, so the slopes must have been
// prepared before. The 80 mm text matters as well as the presence flag, because the cap on the
// release size reads the size texts.
EngineResult InsertOn(AnalysisWorkspace& w, const std::vector<ValvePoint>& valves) {
  for (const ValvePoint& v : valves) {
    w.table->ValvePresent[v.row][v.side] = 1;
    w.table->ValveSizeText[v.row][v.side] = text::FixedWidth("80 mm", 10);
  }
  return AnalyseCriticalVelocity(w.state, *w.si, *w.catalogue, *w.table, w.comments);
}

// Reads the upstream side of the rows in use, in table order, so a comparison with the result
// checks the sorting of inserted rows as well as their positions.
std::vector<float> Chainages(const AnalysisTable& t) {
  std::vector<float> x;
  for (int i = 1; i <= t.AnalysisPointCount; ++i) x.push_back(t.AnalysisChainage[i][1]);
  return x;
}

struct GapCase {
  const char* name;
  float length;  // m, with a release spacing of 1000 m
  std::vector<float> chainages;
};

class ReleaseValveGaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(ReleaseValveGaps, DivideAGapIntoItsSpacingRoundedHalfToEven) {
  const GapCase& c = GetParam();
  // The line rises steadily at 1 in 100, so there is no low point that could shift a valve away
  // from its even spacing.
  AnalysisWorkspace w(
      PipelineBuilder().Point(0, 0, 500).Point(c.length, c.length / 100, 500).Build());
  ASSERT_TRUE(w.PrepareSlopes());
  // The first gap opens at row 1 and the last row closes one, valves or not.
  ASSERT_TRUE(InsertOn(w, {}).ok());
  EXPECT_EQ(Chainages(*w.table), c.chainages);
}

// The gap's length over the spacing, rounded, is the number of equal parts. 1.5 and 2.5 both round
// to 2, giving parts of 750 m and 1250 m, so a part can be longer than the spacing. 1.4 rounds to
// 1 and adds no valve; 3.6 rounds to 4 and adds three valves 900 m apart.
INSTANTIATE_TEST_SUITE_P(
    Gaps, ReleaseValveGaps,
    ::testing::Values(GapCase{"OneSpacing", 1000, {0, 1000}},
                      GapCase{"OnePointFourSpacings", 1400, {0, 1400}},
                      GapCase{"OnePointFiveSpacings", 1500, {0, 750, 1500}},
                      GapCase{"TwoPointFiveSpacings", 2500, {0, 1250, 2500}},
                      GapCase{"ThreePointSixSpacings", 3600, {0, 900, 1800, 2700, 3600}}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return info.param.name; });

TEST(ReleaseValves, OnALongFallingSectionCarryTheFirstCatalogueNameAndTheReleaseCode) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 100, 500, ControlKind::Isolating)
                          .Point(5000, 0, 500, ControlKind::Isolating)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth, AnalyseCriticalVelocity).ok());
  const AnalysisTable& t = *w.table;
  // 5000 m at the default spacing of 1000 m makes five parts, so four valves are added as rows 2
  // to 5 between the two original points. The loop below checks just those four.
  ASSERT_EQ(Chainages(t), (std::vector<float>{0, 1000, 2000, 3000, 4000, 5000}));
  for (int k = 2; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // The level is interpolated along the segment, which falls 100 m over 5000 m: row 3 at 2000 m
    // lies at 100 - 0.02 × 2000 = 60 m.
    EXPECT_FLOAT_EQ(t.AnalysisLevel[k][1], 100 - 0.02f * t.AnalysisChainage[k][1]);
    EXPECT_EQ(t.ValveDescription[k][1], text::FixedWidth(kTDA, 45));
    // A release valve stands on the upstream side. The downstream side gets the texts and the zero
    // code of a side without a valve, so the row reads like any other row of the table.
    EXPECT_EQ(t.ValveDescription[k][2], text::FixedWidth("No air valve required", 45));
    EXPECT_EQ(t.ValveSizeText[k][1], text::FixedWidth("50 mm", 10));
    EXPECT_EQ(t.ValveSizeText[k][2], text::FixedWidth("-", 10));
    EXPECT_EQ(t.ValvePresent[k][1], 1);
    EXPECT_EQ(t.ValvePresent[k][2], 0);
    EXPECT_EQ(t.AnalysisValveCode[k][1], static_cast<int>(ValveCode::ReleaseWater));
    EXPECT_EQ(t.AnalysisValveCode[k][2], 0);
    EXPECT_LT(t.HGL[k], NoGradeline) << "the sort carries the gradeline on";
    EXPECT_LT(t.HGL[k], t.HGL[k - 1]);
  }
}

TEST(ReleaseValves, ASewageLineGetsTheSewageReleaseCodeAndUSSizesInInches) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 100, 500, ControlKind::Isolating)
                          .Point(2000, 0, 500, ControlKind::Isolating)
                          .Liquid(Fluid::Sewage)
                          .USCustomary()
                          .Build());
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth, AnalyseCriticalVelocity).ok());
  const AnalysisTable& t = *w.table;
  // 2000 m makes two parts, so one valve is added at 1000 m as row 2. Its 3 inches are the US
  // sewage size for a 0.5 m pipe.
  ASSERT_EQ(t.AnalysisPointCount, 3);
  EXPECT_EQ(t.ValveDescription[2][1], text::FixedWidth("TDS Double Acting air valve", 45));
  EXPECT_EQ(t.ValveSizeText[2][1], text::FixedWidth("3''", 10));
  EXPECT_EQ(t.AnalysisValveCode[2][1], static_cast<int>(ValveCode::ReleaseSewage));
}

TEST(ReleaseValves, APointWithAValveOnlyDownstreamClosesAGap) {
  AnalysisWorkspace w(
      PipelineBuilder().Point(0, 0, 500).Point(1500, 15, 500).Point(3000, 30, 500).Build());
  ASSERT_TRUE(w.PrepareSlopes());
  // The valve on side 2 of the middle point splits the line into two gaps of 1500 m, each halved
  // at 750 m. Were it overlooked, the single gap of 3000 m would be cut in three, with valves at
  // 1000 m and 2000 m.
  ASSERT_TRUE(InsertOn(w, {{2, 2}}).ok());
  EXPECT_EQ(Chainages(*w.table), (std::vector<float>{0, 750, 1500, 2250, 3000}));
}

struct LowPointCase {
  const char* name;
  float lowChainage;
  std::vector<float> chainages;
  std::vector<float> levels;
};

class ReleaseValvesNearALowPoint : public ::testing::TestWithParam<LowPointCase> {};

TEST_P(ReleaseValvesNearALowPoint, StandATenthOfTheSpacingUpTheRisingSegment) {
  const LowPointCase& c = GetParam();
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 100, 500)
                          .Point(c.lowChainage, 50, 500)
                          .Point(3000, 80, 500)
                          .Build());
  ASSERT_TRUE(w.PrepareSlopes());
  // Valves at the two ends leave the low point inside one gap of 3000 m, so the even spacing asks
  // for valves at 1000 m and 2000 m. Only the first comes near the low point in these cases.
  ASSERT_TRUE(InsertOn(w, {{1, 2}, {3, 1}}).ok());
  const AnalysisTable& t = *w.table;
  EXPECT_EQ(Chainages(t), c.chainages);
  for (int i = 1; i <= t.AnalysisPointCount; ++i) {
    EXPECT_FLOAT_EQ(t.AnalysisLevel[i][1], c.levels[static_cast<std::size_t>(i - 1)]) << i;
  }
}

// The minimum distance is a tenth of the 1000 m spacing, so 100 m. A moved valve takes its level
// from the rising segment: with the low point at 1050 m it stands at 1150 m, on 50 + 100 × 30 /
// 1950 = 51.54 m. The other valves of the gap keep their places.
INSTANTIATE_TEST_SUITE_P(
    LowPoints, ReleaseValvesNearALowPoint,
    ::testing::Values(
        // The valve at 1000 m would stand 50 m before the low point: it goes 100 m past it.
        LowPointCase{"JustBefore",
                     1050,
                     {0, 1050, 1150, 2000, 3000},
                     {100, 50, 50 + 100 * (30.0f / 1950), 50 + 950 * (30.0f / 1950), 80}},
        // 50 m after the low point: moved to 100 m after it.
        LowPointCase{"JustAfter",
                     950,
                     {0, 950, 1050, 2000, 3000},
                     {100, 50, 50 + 100 * (30.0f / 2050), 50 + 1050 * (30.0f / 2050), 80}},
        // 150 m before and 850 m after: the valves stay where the spacing puts them.
        LowPointCase{"FarEnough",
                     1150,
                     {0, 1000, 1150, 2000, 3000},
                     {100, 100 - 1000 * (50.0f / 1150), 50, 50 + 850 * (30.0f / 1850), 80}}),
    [](const ::testing::TestParamInfo<LowPointCase>& info) { return info.param.name; });

TEST(ReleaseValves, StopAtTheTablesCapacityAndSaySoOnce) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 500)
                          .Point(100000, 50, 500)
                          .Point(200000, 0, 500)
                          .ReleaseDistance(100)
                          .Build());
  ASSERT_TRUE(w.PrepareSlopes());
  // The valve in row 2 makes two gaps of 100000 m, each asking for 999 valves at a spacing of 100
  // m. The table holds 1000 rows and three are taken, so 997 fit: they stand at 100 m to 99700 m
  // in the first gap, and the second gets none.
  const EngineResult result = InsertOn(w, {{2, 1}});
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.notices.size(), 1u) << "both gaps overflow; the user is told once";
  EXPECT_EQ(result.notices[0].title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(result.notices[0].icon, NoticeIcon::Information);
  EXPECT_EQ(result.notices[0].text,
            "The maximum number of 1000 analysis points was reached; no further air release "
            "valves were inserted.");
  const AnalysisTable& t = *w.table;
  ASSERT_EQ(t.AnalysisPointCount, 1000);
  EXPECT_EQ(t.AnalysisChainage[2][1], 100);
  EXPECT_EQ(t.AnalysisChainage[998][1], 99700) << "the first gap takes what fits";
  EXPECT_EQ(t.AnalysisChainage[999][1], 100000);
  EXPECT_EQ(t.AnalysisChainage[1000][1], 200000);
}

TEST(ReleaseValves, AnAddedRowStartsClean) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 500, ControlKind::Isolating)
                          .Point(3600, 36, 400, ControlKind::Isolating)
                          .Build());
  // The stale values must be written after the preparation and before the stage runs. Rows 3 to 5
  // lie beyond the two points in use, where the insertion puts its new rows before sorting them
  // into place.
  ASSERT_TRUE(w.Prepare());
  // What an earlier, longer project left in the rows the valves will take.
  AnalysisTable& t = *w.table;
  for (int k = 3; k <= 5; ++k) {
    t.AnalysisDescription[k] = text::FixedWidth("Old point", 25);
    t.AnalysisControlKind[k] = 6;
    t.AnalysisControlValue[k] = 99;
    t.PipeDiameterSICopy[k] = 2;
    t.AnalysisChainage[k][2] = 5;
    t.AnalysisLevel[k][2] = 5;
    t.VelocityCheckText[k][1] = text::FixedWidth("0.7", 17);
    t.ValveModelText[k][1] = text::FixedWidth("999TDA99 1", 15);
  }
  ASSERT_TRUE(w.AnalyseValves(kBoth, AnalyseCriticalVelocity).ok());
  ASSERT_EQ(Chainages(t), (std::vector<float>{0, 900, 1800, 2700, 3600}));
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t.AnalysisDescription[k], std::string(25, ' '));
    EXPECT_EQ(t.AnalysisControlKind[k], 0);
    EXPECT_EQ(t.AnalysisControlValue[k], 0);
    // The two points differ in diameter, 500 mm and 400 mm, so 0.5 shows that the value comes from
    // the row before and not from the one after.
    EXPECT_FLOAT_EQ(t.PipeDiameterSICopy[k], 0.5f) << "the diameter of the row before";
    EXPECT_EQ(t.AnalysisChainage[k][2], t.AnalysisChainage[k][1]);
    EXPECT_EQ(t.AnalysisLevel[k][2], t.AnalysisLevel[k][1]);
    EXPECT_EQ(t.ValveModelText[k][1], std::string(15, ' '));
  }
  // The verdict belongs to the two-point profile, whose single segment is row 1. The inserted
  // valves divide the line further but get no verdicts, and the old "0.7" must not show through.
  for (int k = 2; k <= 5; ++k) {
    EXPECT_EQ(t.VelocityCheckText[k][1], std::string(17, ' ')) << "no segment " << k;
  }
}

TEST(CriticalVelocity, RefusesATableThatIsNotTheProfileAndChangesNothing) {
  AnalysisWorkspace w(PipelineBuilder().Point(0, 0, 500).Point(2500, 10, 500).Build());
  ASSERT_TRUE(w.PrepareSlopes());
  // The profile has two points, so a table that claims one no longer matches it. The stage must
  // notice this before it writes a velocity or a comment.
  w.table->AnalysisPointCount = 1;
  const EngineResult result =
      AnalyseCriticalVelocity(w.state, *w.si, *w.catalogue, *w.table, w.comments);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(w.table->AnalysisPointCount, 1);
  EXPECT_TRUE(w.comments.empty());
  EXPECT_EQ(w.table->FlowVelocity[1], 0);
}

TEST(CriticalVelocity, RefusesAZeroDiameterOrSpacingBeforeAnythingChanges) {
  for (const char* what : {"diameter", "spacing"}) {
    SCOPED_TRACE(what);
    // A new workspace for each pass keeps the two bad values apart. The line of 2500 m would
    // normally gain a valve at 1250 m, so a count that stays at 2 shows that nothing was inserted.
    AnalysisWorkspace w(PipelineBuilder().Point(0, 0, 500).Point(2500, 10, 500).Build());
    ASSERT_TRUE(w.PrepareSlopes());
    if (std::string(what) == "diameter") {
      // Set after the preparation, which therefore still runs on valid data. The flow velocity
      // needs a pipe area and the division of a gap needs a spacing, so neither value may be zero.
      w.si->PipeDiameterSI[1] = 0;
    } else {
      w.state.ReleaseDistance = 0;
    }
    const EngineResult result =
        AnalyseCriticalVelocity(w.state, *w.si, *w.catalogue, *w.table, w.comments);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(w.table->AnalysisPointCount, 2);
    EXPECT_TRUE(w.comments.empty());
    EXPECT_EQ(w.table->VelocityCheckText[1][1], std::string(17, ' '));
  }
}

}  // namespace
}  // namespace qkiro
