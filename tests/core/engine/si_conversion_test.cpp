/*
 * Converts a project's entered values to SI and checks the results in the SI values, the analysis
 * table and the optimized table. The tests take a small project, change single units or entries in
 * its state, and run Convert. Several first put a marker value into an output, so that "left
 * alone" can be told from "written as zero". Some outputs outlive a run: a factor whose unit is
 * outside the list keeps its earlier value and still takes part in the conversion, while rows left
 * by a longer profile are cleared.
 */
#include "core/engine/si_conversion.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine_fixture.h"

namespace qkiro {
namespace {

using test::Engine;
using test::kGravitation;
using test::kPumping;
using test::Project;

// A pumping line: pump station, a demand of -40 %, reservoir at level 50.
ProjectState ThreePoints() {
  // Tests below change single entries of this profile by their index, counted from 1, and expect
  // the demand at point 2 and the reservoir at point 3. Moving or adding points changes their
  // expected numbers.
  return Project(kPumping, {{0, 10, 0.3f, 7, 0, "Pump"},
                            {500, 20, 0.3f, 5, -40, " Off-take"},
                            {1000, 30, 0.25f, 6, 50, "Reservoir"}});
}

TEST(ConvertInputsToSI, DemandLowersTheFlowOfTheSegmentLeavingThePoint) {
  Engine e(ThreePoints());
  e.state.OperatingFlowRate = 12;
  e.state.FlowRateUnit = 3;  // l/s
  ASSERT_TRUE(e.Convert().ok());
  EXPECT_FLOAT_EQ(e.si->SupplyDemandPercent[2], -40);
  EXPECT_FLOAT_EQ(e.si->SupplyDemandPercent[3], 0);
  // The -40 % at point 2 leaves 1 - 0.4 = 0.6 of the flow from that point on, and point 3 carries
  // the same 0.6 further. Of 12 l/s, 7.2 l/s remain, which is 0.0072 m³/s.
  const float ratio[] = {1, 0.6f, 0.6f};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(e.si->FlowRatio[i], ratio[i - 1]) << i;
    EXPECT_FLOAT_EQ(e.si->PointFlowDisplay[i], 12 * ratio[i - 1]) << i;
    EXPECT_FLOAT_EQ(e.si->OperatingFlowSI[i], 0.012f * ratio[i - 1]) << i;
    // Compared exactly, unlike the lines above: the table has to hold the same float as the SI
    // array.
    EXPECT_EQ(e.table->EnteredPointFlow[i], e.si->OperatingFlowSI[i]) << i;
  }
}

TEST(ConvertInputsToSI, ConvertsFlowRoughnessAndPressureByTheirUnits) {
  // A row pairs entered values and their unit codes with the expected results. The factor is what
  // one entered unit is worth in m³/s, so 10 l/s times 0.001 gives 0.01.
  struct Case {
    const char* name;
    float flow;
    std::int16_t flowUnit;
    float roughness;
    std::int16_t roughnessUnit;
    float pressure;
    std::int16_t pressureUnit;
    float flowSI;
    float flowFactor;
    float roughnessSI;
    float vacuum;
  };
  // The allowable vacuum comes out in bar, not in pascal: 20 kPa gives 0.2 and 0.5 kg/cm² gives
  // 0.5 × 0.980665 = 0.4903325. Roughness comes out in metres, so 0.0012 in becomes 0.0012 ×
  // 0.0254 = 0.00003048.
  const Case cases[] = {
      {"l/s, mm, kPa", 10, 3, 0.5f, 0, 20, 0, 0.01f, 0.001f, 0.0005f, 0.2f},
      {"Mgal/h (USA), in, Psi", 1, 7, 0.0012f, 1, 2.9f, 2, 1.0515033f, 1.0515033f, 0.00003048f,
       0.19994795f},
      {"m³/h, Bar", 36, 1, 1, 0, 0.35f, 1, 0.01f, 0.00027777778f, 0.001f, 0.35f},
      {"Ml/day, kg/cm²", 86.4f, 0, 1, 0, 0.5f, 3, 1.0f, 0.011574074f, 0.001f, 0.4903325f},
  };
  for (const Case& c : cases) {
    Engine e(ThreePoints());
    e.state.OperatingFlowRate = c.flow;
    e.state.FlowRateUnit = c.flowUnit;
    e.state.Roughness = c.roughness;
    e.state.RoughnessUnit = c.roughnessUnit;
    e.state.AllowableDifferentialPressure = c.pressure;
    e.state.DifferentialPressureUnit = c.pressureUnit;
    ASSERT_TRUE(e.Convert().ok()) << c.name;
    EXPECT_FLOAT_EQ(e.si->OperatingFlowSI[1], c.flowSI) << c.name;
    EXPECT_FLOAT_EQ(e.si->FlowFactor, c.flowFactor) << c.name;
    EXPECT_FLOAT_EQ(e.si->RoughnessSI, c.roughnessSI) << c.name;
    EXPECT_FLOAT_EQ(e.si->AllowableVacuum, c.vacuum) << c.name;
  }
}

TEST(ConvertInputsToSI, ConvertsTheProfileByItsUnits) {
  Engine e(ThreePoints());
  e.state.DistanceUnit = 1;  // km
  e.state.LevelUnit = 2;     // ft
  e.state.DiameterUnit = 0;  // mm
  // The profile was built with 0.3 for a diameter in metres; with the unit now mm, the entry has
  // to be 300 to give 0.3 m again.
  e.state.PipeDiameter[1] = 300;
  // The kind of a point decides which unit its value is read in. The 80 here goes by the diameter
  // unit and becomes 0.08 m, while the reservoir's 50 goes by the level unit and becomes 50 ×
  // 0.3048 = 15.24 m.
  e.state.ControlPointKind[2] = Stored(ControlKind::IsolatingDrainage);  // drain valve of 80 mm
  e.state.ControlPointValue[2] = 80;
  e.state.ReleaseDistanceUnit = 4;  // miles
  e.state.FillingVelocityUnit = 1;  // km/h
  ASSERT_TRUE(e.Convert().ok());
  const AnalysisTable& t = *e.table;
  EXPECT_FLOAT_EQ(e.si->DistanceFactor, 1000);
  EXPECT_FLOAT_EQ(e.si->LevelFactor, 0.3048f);
  EXPECT_FLOAT_EQ(e.si->ReleaseDistanceFactor, 1609.344f);
  EXPECT_FLOAT_EQ(e.si->FillVelocityFactor, 0.27777778f);
  EXPECT_FLOAT_EQ(t.AnalysisChainage[2][1], 500000);
  EXPECT_FLOAT_EQ(t.AnalysisChainage[2][2], 500000);
  EXPECT_FLOAT_EQ(e.si->ProfileChainageSI[3][2], 1000000);
  EXPECT_FLOAT_EQ(t.AnalysisLevel[3][1], 9.144f);
  EXPECT_FLOAT_EQ(e.si->ProfileLevelSI[3][2], 9.144f);
  EXPECT_FLOAT_EQ(e.si->PipeDiameterSI[1], 0.3f);
  EXPECT_EQ(t.PipeDiameterSICopy[1], e.si->PipeDiameterSI[1]);
  EXPECT_FLOAT_EQ(t.AnalysisControlValue[2], 0.08f) << "drain valve diameter in m";
  EXPECT_FLOAT_EQ(t.AnalysisControlValue[3], 15.24f) << "reservoir level in m";
  EXPECT_EQ(t.AnalysisControlValue[1], 0) << "a pump station carries no value";
  EXPECT_EQ(t.AnalysisControlKind[1], 7);
  // The name has 9 characters with its leading blank, which is kept, and 16 blanks pad it to the
  // 25 of the column.
  EXPECT_EQ(t.AnalysisDescription[2], " Off-take" + std::string(16, ' '));
  EXPECT_EQ(e.optimized->AnalysisDescription[2], t.AnalysisDescription[2]);
  EXPECT_FLOAT_EQ(e.si->SystemEndLevel, 15.24f);
  EXPECT_FLOAT_EQ(e.si->PumpHeadFactor, 1) << "metres";
}

TEST(ConvertInputsToSI, EmptyReservoirLevelBecomesOneLevelUnitAboveTheInvert) {
  Engine e(
      Project(kGravitation, {{0, 120, 0.3f, 6, 125}, {1000, 100, 0.3f, 6, EmptyControlValue}}));
  ASSERT_TRUE(e.Convert().ok());
  // Conversion changes the project state here, not just the outputs: invert 100 plus one level
  // unit is stored as 101, and a later run finds that as the entered level.
  EXPECT_EQ(e.state.ControlPointValue[2], 101) << "written back into the profile";
  EXPECT_EQ(e.table->AnalysisControlValue[2], 101);
  EXPECT_EQ(e.si->SystemEndLevel, 101);
}

TEST(ConvertInputsToSI, EndLevelFollowsTheLastPointsKind) {
  // The point has its invert at 100 ft and its value at 120. Kinds that end the line at the invert
  // give 100 × 0.3048 = 30.48 m, and the reservoir gives its water level, 120 × 0.3048 = 36.576 m.
  struct Case {
    ControlKind kind;
    float expected;  // -7 stands for "left as it was"
  };
  for (const Case c :
       {Case{ControlKind::Isolating, 30.48f}, Case{ControlKind::IsolatingDrainage, 30.48f},
        Case{ControlKind::NonReturn, 30.48f}, Case{ControlKind::Pumpstation, 30.48f},
        Case{ControlKind::Reservoir, 36.576f}, Case{ControlKind::Nothing, -7},
        Case{ControlKind::Drainage, -7}, Case{ControlKind::SupplyDemand, -7}}) {
    Engine e(Project(kPumping, {{0, 0, 0.3f, 7}, {1000, 100, 0.3f, Stored(c.kind), 120}}));
    e.state.LevelUnit = 2;  // ft
    // A marker that none of the conversions in the list yields, so an end level that was not
    // written can be recognised.
    e.si->SystemEndLevel = -7;
    ASSERT_TRUE(e.Convert().ok());
    EXPECT_FLOAT_EQ(e.si->SystemEndLevel, c.expected) << "kind " << Stored(c.kind);
  }
}

TEST(ConvertInputsToSI, KeepsWhatItDoesNotConvert) {
  // The last argument is the flow. With 0 entered, the flows and the flow factor preset below have
  // to survive the run.
  Engine e(Project(kGravitation, {{0, 120, 0.3f, 6, 125}, {1000, 100, 0.3f, 6, 110}}, 0));
  e.si->OperatingFlowSI[1] = 0.5f;
  e.table->EnteredPointFlow[1] = 0.5f;
  e.si->FlowFactor = 0.001f;
  e.si->PumpHeadFactor = 0.3048f;
  e.si->PumpFlowFactor = 0.5f;
  e.si->LevelFactor = 0.9144f;
  e.si->AllowableVacuum = 0.3f;
  e.state.LevelUnit = 9;                  // outside the list
  e.state.DifferentialPressureUnit = -1;  // outside the list
  e.state.PumpHeadUnit = 0;
  // Row 401 is the first one past the 400 points a profile can have, so clearing the unused rows
  // must stop just before it.
  e.table->AnalysisDescription[401] = "old row";
  e.table->AnalysisControlKind[401] = 6;
  e.table->AnalysisChainage[401][1] = 7;
  e.si->ProfileChainageSI[401][1] = 7;
  e.si->OperatingFlowSI[3] = 0.25f;
  ASSERT_TRUE(e.Convert().ok());
  EXPECT_EQ(e.si->OperatingFlowSI[1], 0.5f) << "a flow of zero converts nothing";
  EXPECT_EQ(e.table->EnteredPointFlow[1], 0.5f);
  EXPECT_EQ(e.si->FlowFactor, 0.001f);
  EXPECT_EQ(e.si->PumpHeadFactor, 0.3048f) << "gravitation keeps the pump factors";
  EXPECT_EQ(e.si->PumpFlowFactor, 0.5f);
  EXPECT_EQ(e.si->LevelFactor, 0.9144f) << "a level unit outside the list";
  // The factor kept from before is still applied: 100 × 0.9144 = 91.44. An unknown unit therefore
  // does not mean that levels pass through unconverted.
  EXPECT_FLOAT_EQ(e.table->AnalysisLevel[2][1], 91.44f);
  EXPECT_EQ(e.si->AllowableVacuum, 0.3f) << "a pressure unit outside the list";
  EXPECT_EQ(e.table->AnalysisDescription[401], "old row") << "rows beyond 400 are kept";
  EXPECT_EQ(e.table->AnalysisControlKind[401], 6);
  EXPECT_EQ(e.table->AnalysisChainage[401][1], 7);
  EXPECT_EQ(e.si->ProfileChainageSI[401][1], 7);
  EXPECT_EQ(e.si->OperatingFlowSI[3], 0.25f) << "entries beyond the profile are kept";
}

TEST(ConvertInputsToSI, ClearsTheRowsOfAnEarlierLongerProfile) {
  Engine e(ThreePoints());
  // Lengthens the profile directly in the state, so that the first run fills rows which the second
  // run, back at 3 points, has to clear.
  e.state.PointCount = 5;
  e.state.PointDescription[5] = "Old end";
  e.state.AccumulatedLength[5] = 2000;
  e.state.ControlPointKind[5] = Stored(ControlKind::Reservoir);
  e.state.PipeDiameter[4] = e.state.PipeDiameter[5] = 0.2f;
  ASSERT_TRUE(e.Convert().ok());
  e.state.PointCount = 3;
  // Set between the two runs, so the 0 expected below can come from nothing but the second
  // conversion clearing the optimized table too.
  e.optimized->AnalysisControlKind[5] = 4;
  // Index 500 lies beyond the 400 profile rows. Other table columns keep their rows from 401 on,
  // but this copy is cleared there as well.
  e.table->PipeDiameterSICopy[500] = 0.4f;
  ASSERT_TRUE(e.Convert().ok());
  EXPECT_EQ(e.table->AnalysisDescription[5], std::string(25, ' '));
  EXPECT_EQ(e.table->AnalysisChainage[5][1], 0);
  EXPECT_EQ(e.si->ProfileChainageSI[5][2], 0);
  EXPECT_EQ(e.table->AnalysisControlKind[5], 0);
  EXPECT_EQ(e.optimized->AnalysisControlKind[5], 0);
  // A row added after the profile takes the diameter of the row before it, so the diameter
  // copy holds nothing of an earlier run anywhere beyond the profile.
  EXPECT_EQ(e.table->PipeDiameterSICopy[4], 0);
  EXPECT_EQ(e.table->PipeDiameterSICopy[500], 0);
}

TEST(ConvertInputsToSI, FirstFailureOfTheFlowsKeepsTheFactorsSecondIsReturned) {
  // Any factor above 1 takes this value out of the range of float; the flow unit used first has
  // 1.0515033 and the mile 1609.344.
  const float huge = std::numeric_limits<float>::max();
  {
    // The flow overflows in m³/s: the flows are abandoned, the factors still set.
    Engine e(ThreePoints());
    e.state.OperatingFlowRate = huge;
    e.state.FlowRateUnit = 7;
    e.state.DistanceUnit = 2;
    e.si->FlowFactor = 0.5f;
    const EngineResult result = e.Convert();
    // Success here does not prove that the flows were converted. The flow factor still has its
    // earlier 0.5, while the distance factor is new and turns 1000 ft into 304.8 m.
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(e.si->FlowFactor, 0.5f);
    EXPECT_FLOAT_EQ(e.si->DistanceFactor, 0.3048f);
    EXPECT_FLOAT_EQ(e.table->AnalysisChainage[3][1], 304.8f);
  }
  {
    // A chainage that overflows in metres fails twice: the failure goes to the caller.
    Engine e(ThreePoints());
    e.state.DistanceUnit = 4;
    e.state.AccumulatedLength[3] = huge;
    const EngineResult result = e.Convert();
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.failure->text.find("point 3"), std::string::npos) << result.failure->text;
    // 500 miles × 1609.344 = 804672 m. A failure at a later point leaves the table partly
    // converted, in contrast to a refused point count, which changes nothing.
    EXPECT_FLOAT_EQ(e.table->AnalysisChainage[2][1], 804672) << "points before it converted";
  }
  {
    // The last point's supply or demand value is not carried as a flow, but it is copied
    // into the table: a value that is not a number is refused there too.
    Engine e(ThreePoints());
    e.state.ControlPointKind[3] = Stored(ControlKind::SupplyDemand);
    e.state.ControlPointValue[3] = std::numeric_limits<float>::quiet_NaN();
    const EngineResult result = e.Convert();
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.failure->text.find("point 3"), std::string::npos) << result.failure->text;
  }
}

TEST(ConvertInputsToSI, RefusesAPointCountOutsideTheProfileWithoutChangingAnything) {
  // Zero, a negative count and 401, one more than the 400 points a profile can have.
  for (const std::int16_t count : {std::int16_t{0}, std::int16_t{-3}, std::int16_t{401}}) {
    Engine e(ThreePoints());
    // A successful run first fills the table, so the comparison below would notice a refused run
    // that cleared it.
    ASSERT_TRUE(e.Convert().ok());
    e.state.PointCount = count;
    // A changed input that a run would turn into 99 × 0.01 = 0.99 bar. Its absence afterwards
    // shows that the count is checked before the units are converted.
    e.state.AllowableDifferentialPressure = 99;
    const auto before = std::make_unique<AnalysisTable>(*e.table);
    EXPECT_FALSE(e.Convert().ok()) << count;
    EXPECT_EQ(e.table->AnalysisChainage, before->AnalysisChainage);
    EXPECT_EQ(e.table->AnalysisDescription, before->AnalysisDescription);
    EXPECT_NE(e.si->AllowableVacuum, 99 * 0.01f);
  }
}

}  // namespace
}  // namespace qkiro
