/*
 * Runs the air valve analysis on small built pipelines and checks the analysis table, the comment
 * lines and the returned result. A test builds a ProjectState, wraps it in an AnalysisWorkspace
 * and calls Prepare, then AnalyseValves; a test that needs special table or SI values sets them
 * between those two calls. Table rows count points from 1, and the second index is the side: 1
 * upstream, 2 downstream. The analysis works in stages that the tests separate: slopes, burst and
 * drain flows with their report, valve choice, an optional critical velocity callback, then the
 * pump station's own valve.
 */
#include "core/analysis/air_valve_requirements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/fixed_text.h"
#include "support/core/pipeline_builder.h"

namespace qkiro {
namespace {

using test::AnalysisWorkspace;
using test::PipelineBuilder;

// The first flag asks for the burst analysis and the second for the drain analysis; an empty
// initialiser, used further down, asks for neither.
constexpr NewPipelineAnalyses kBurst{true, false};
constexpr NewPipelineAnalyses kBoth{true, true};

constexpr const char* kNoValve = "No air valve required";
constexpr const char* kTDA = "TDA Double Acting air valve";

// The expected outcome for one side of a point. The texts are written here without padding, as
// ExpectSide pads them before comparing.
struct Side {
  std::string description;
  std::string size;
  // 1 also for a flow that requires special analysis, although no size is given then.
  int present;
  // 0 goes with no valve, 1 with the TDA valve, 2 with the TDS valve chosen for sewage, and 3 with
  // special analysis.
  int code;
};

// Compares all four results stored for side s of point i. The table keeps its texts padded with
// blanks to 45 and 10 characters, so a value stored without its padding fails here even if it
// reads the same.
void ExpectSide(const AnalysisTable& t, int i, int s, const Side& expected) {
  EXPECT_EQ(t.ValveDescription[i][s], text::FixedWidth(expected.description, 45))
      << "point " << i << " side " << s;
  EXPECT_EQ(t.ValveSizeText[i][s], text::FixedWidth(expected.size, 10))
      << "point " << i << " side " << s;
  EXPECT_EQ(t.ValvePresent[i][s], expected.present) << "point " << i << " side " << s;
  EXPECT_EQ(t.AnalysisValveCode[i][s], expected.code) << "point " << i << " side " << s;
}

// The result of a valve choice that found no need for air. It differs from a side the choice has
// not reached, whose description is blank.
const Side kNone{kNoValve, "-", 0, 0};

// A 500 mm line with a summit at point 2, a steeper fall and a valley: the burst gives the
// summit 0.43888 m³/s upstream, 0.62067 downstream, and the last point 0.62067 upstream.
ProjectState SummitLine(ControlKind summit) {
  // The slopes are 1 % up, 1 % down, 2 % down and 1 % up. Discharge grows with the square root of
  // the slope, so the 2 % fall gives 0.43888 x 1.41421 = 0.62067 m³/s, and that steeper stretch
  // sets the summit's downstream flow although it begins one point later.
  return PipelineBuilder()
      .Point(0, 0, 500, ControlKind::Isolating)
      .Point(1000, 10, 500, summit)
      .Point(2000, 0, 500)
      .Point(3000, -20, 500)
      .Point(4000, -10, 500, ControlKind::Isolating)
      .Build();
}

// The water catalogue at 0.2 bar admits 0.44099 m³/s with its 3 in valve and 0.68905 with
// its 4 in valve.
TEST(AnalyseAirValveRequirements, APointWithoutAClosingValveNeedsOneValveForBothSides) {
  AnalysisWorkspace w(SummitLine(ControlKind::Nothing));
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBurst).ok());
  const AnalysisTable& t = *w.table;
  EXPECT_EQ(t.AnalysisPointCount, 5);
  EXPECT_FLOAT_EQ(t.RequiredAirFlow[2][1], 0.62066716f) << "the larger side moves to side 1";
  EXPECT_EQ(t.RequiredAirFlow[2][2], 0);
  // 0.62067 is more than the 0.44099 of the 3 in valve and within the 0.68905 of the 4 in valve,
  // hence 100 mm.
  ExpectSide(t, 2, 1, {kTDA, "100 mm", 1, 1});
  ExpectSide(t, 2, 2, kNone);
  // The first point never takes a valve on side 1, the last never on side 2.
  ExpectSide(t, 1, 1, kNone);
  ExpectSide(t, 1, 2, kNone);
  // Neither the change of slope on the way down nor the valley needs air in a burst.
  for (int i : {3, 4}) {
    ExpectSide(t, i, 1, kNone);
    ExpectSide(t, i, 2, kNone);
  }
  ExpectSide(t, 5, 1, {kTDA, "100 mm", 1, 1});
  ExpectSide(t, 5, 2, kNone);
}

TEST(AnalyseAirValveRequirements, AClosingValveAtASummitKeepsAValveOnEachSide) {
  AnalysisWorkspace w(SummitLine(ControlKind::Isolating));
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBurst).ok());
  const AnalysisTable& t = *w.table;
  EXPECT_FLOAT_EQ(t.RequiredAirFlow[2][1], 0.43887797f);
  EXPECT_FLOAT_EQ(t.RequiredAirFlow[2][2], 0.62066716f);
  // 0.43888 fits just under the 0.44099 of the 3 in valve. A small change in the friction
  // calculation or the catalogue could push this side to 100 mm.
  ExpectSide(t, 2, 1, {kTDA, "80 mm", 1, 1});
  ExpectSide(t, 2, 2, {kTDA, "100 mm", 1, 1});
}

struct ChoiceCase {
  const char* name;
  float pressureHead;  // m at the last point
  int standardised;
  Side side;
  // GoogleTest finds this friend through its argument and prints the case name in place of the raw
  // bytes of the struct.
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class HighPressureChoice : public testing::TestWithParam<ChoiceCase> {};

// A 1000 mm rise of 2 % needs 3.80723 m³/s at its end: the 10 in valve (entry 7, 4.30653 at
// 0.2 bar) admits it. Above 250 m of pressure head the 10 and 12 in valves are passed over and
// two 8 in valves (entry 10) are chosen, unless the size is standardised.
TEST_P(HighPressureChoice, PassesOverEntriesSevenAndEightAbove250m) {
  const ChoiceCase& c = GetParam();
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 1000, ControlKind::Isolating)
                          .Point(1000, 20, 1000, ControlKind::Isolating)
                          .StandardisedSize(c.standardised)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  // Pressure head is the hydraulic grade line less the elevation. Point 2 lies at 20 m, so a line
  // at 270 m gives exactly 250 m. The value must be in place before AnalyseValves reads it.
  w.table->HGL[2] = 20 + c.pressureHead;
  ASSERT_TRUE(w.AnalyseValves(kBurst).ok());
  // The required flow is the same for all heads, so a difference between the cases comes from the
  // choice of valve and not from the demand for air.
  EXPECT_FLOAT_EQ(w.table->RequiredAirFlow[2][1], 3.80723f);
  ExpectSide(*w.table, 2, 1, c.side);
}

// The limit itself still allows the large valve: 250 m keeps one 250 mm valve, and 250.01 m moves
// to two of 200 mm. The lambda turns the case names into test names, so they must be unique and
// hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Heads, HighPressureChoice,
    testing::Values(
        ChoiceCase{"At250m", 250, 0, {kTDA, "250 mm", 1, 1}},
        ChoiceCase{"Above250m", 250.01f, 0, {"2 x TDA Double Acting air valve", "200 mm", 1, 1}},
        ChoiceCase{"Above250mStandardised",
                   250.01f,
                   6,
                   {"2 x TDA Double Acting air valve", "200 mm", 1, 1}},
        // Size 7 is not offered for water: sizes count as not standardised.
        ChoiceCase{"Above250mUnofferedSize",
                   250.01f,
                   7,
                   {"2 x TDA Double Acting air valve", "200 mm", 1, 1}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(AnalyseAirValveRequirements, AFlowAboveEveryCapacityRequiresSpecialAnalysis) {
  // 2000 mm at 5 %: 36.7 m³/s, more than six 8 in valves admit.
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 2000, ControlKind::Isolating)
                          .Point(1000, 50, 2000, ControlKind::Isolating)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBurst).ok());
  // The side counts as having a valve, with code 3 and no size, so it can be told from a side that
  // needs no air.
  ExpectSide(*w.table, 2, 1, {"Requires special analysis", "-", 1, 3});
}

struct PumpCase {
  const char* name;
  Fluid fluid;
  // Changes the size text from millimetres to inches; the flow stays in m³/s.
  bool us;
  float flow;  // m³/s
  Side side;
  friend void PrintTo(const PumpCase& c, std::ostream* os) { *os << c.name; }
};

class PumpStation : public testing::TestWithParam<PumpCase> {};

// A line rising from its pump station needs no air on the station's downstream side in a
// burst; the station still gets a valve admitting the operating flow there.
TEST_P(PumpStation, GetsAValveForTheOperatingFlowDownstream) {
  const PumpCase& c = GetParam();
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 500, ControlKind::Pumpstation)
                          .Point(1000, 10, 500)
                          .Point(2000, 20, 500, ControlKind::Isolating)
                          .Flow(c.flow)
                          .Liquid(c.fluid)
                          .USCustomary(c.us)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth).ok());
  // The operating flow itself becomes the required air flow, with no factor applied.
  EXPECT_FLOAT_EQ(w.table->RequiredAirFlow[1][2], c.flow);
  ExpectSide(*w.table, 1, 2, c.side);
  ExpectSide(*w.table, 1, 1, kNone);
}

// 0.6 m³/s lies between the 0.44099 of the 3 in valve and the 0.68905 of the 4 in valve, which
// gives 4''. For the same 0.03 m³/s, water gets a 25 mm valve and sewage a 50 mm one.
INSTANTIATE_TEST_SUITE_P(
    Flows, PumpStation,
    testing::Values(
        PumpCase{"OneInchMetric", Fluid::Water, false, 0.03f, {kTDA, "25 mm", 1, 1}},
        PumpCase{"FourInchUS", Fluid::Water, true, 0.6f, {kTDA, "4''", 1, 1}},
        PumpCase{
            "Sewage", Fluid::Sewage, false, 0.03f, {"TDS Double Acting air valve", "50 mm", 1, 2}}),
    [](const testing::TestParamInfo<PumpCase>& info) { return info.param.name; });

// The step after the valve choice sees every side chosen and the pump station not yet sized.
TEST(AnalyseAirValveRequirements, RunsTheCriticalVelocityStepBetweenValveChoiceAndPumpStation) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 500, ControlKind::Pumpstation)
                          .Point(1000, 10, 500)
                          .Point(2000, 20, 500, ControlKind::Isolating)
                          .Flow(0.03f)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  int calls = 0;
  // The callback runs inside this call, so it may capture the counter by reference. It receives
  // the same table and comment list that the later stages go on to use.
  const EngineResult result = w.AnalyseValves(
      kBurst, [&calls](const ProjectState&, const SIValues&, const ValveCatalogue& catalogue,
                       AnalysisTable& table, CommentList& comments) {
        ++calls;
        EXPECT_EQ(text::Trim(table.ValveDescription[3][1]), kTDA);
        // The burst left this side without a valve. The check at the end of the test finds 25 mm
        // here, which shows that the pump station is sized after the callback.
        EXPECT_EQ(text::Trim(table.ValveDescription[1][2]), kNoValve);
        EXPECT_EQ(text::Trim(catalogue.ValveEntryName[1]), kTDA);
        EXPECT_EQ(comments.back(), "") << "after the burst and drain report";
        comments.push_back("NEXT STEP");
        return EngineResult{{Notice{"title", "text", NoticeIcon::Information}}, {}};
      });
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(calls, 1);
  // A notice returned by the step is handed on in the result of the whole analysis.
  EXPECT_EQ(result.notices.size(), 1u);
  // Sizing the pump station adds no comment lines, so the step's line stays last.
  EXPECT_EQ(w.comments.back(), "NEXT STEP");
  ExpectSide(*w.table, 1, 2, {kTDA, "25 mm", 1, 1});
}

TEST(AnalyseAirValveRequirements, AFailingCriticalVelocityStepEndsTheAnalysis) {
  AnalysisWorkspace w(PipelineBuilder()
                          .Point(0, 0, 500, ControlKind::Pumpstation)
                          .Point(1000, 10, 500, ControlKind::Isolating)
                          .Build());
  ASSERT_TRUE(w.Prepare());
  const EngineResult result =
      w.AnalyseValves(kBurst, [](const ProjectState&, const SIValues&, const ValveCatalogue&,
                                 AnalysisTable&, CommentList&) {
        return EngineResult{{}, EngineFailure{"too many rows"}};
      });
  // Must be an ASSERT: the next line reads through the failure, which is absent from a successful
  // result.
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->text, "too many rows");
  // The pump station keeps the result of the valve choice, since its own sizing comes after the
  // failed step and is not reached.
  ExpectSide(*w.table, 1, 2, kNone);
}

TEST(AnalyseAirValveRequirements, WithoutBurstOrDrainListsOnlyTheSlopes) {
  AnalysisWorkspace w(SummitLine(ControlKind::Nothing));
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves({}).ok());
  // Three heading lines, the column titles with their rule, one row for each of the four segments,
  // and a closing blank line.
  EXPECT_EQ(w.comments.size(), 3 + 2 + 4 + 1u);
  // Blank and not "No air valve required": the table was cleared but no valve was chosen. A burst
  // analysis of the same line puts a 100 mm valve here.
  EXPECT_EQ(w.table->ValveDescription[5][1], std::string(45, ' '));
  EXPECT_EQ(w.table->RequiredAirFlow[5][1], 0);
}

TEST(AnalyseAirValveRequirements, ClearsTheFlowsAndMarksOfAnEarlierRun) {
  AnalysisWorkspace w(SummitLine(ControlKind::Nothing));
  ASSERT_TRUE(w.Prepare());
  w.table->BurstAirFlow[3][1] = 1;
  w.table->DrainAirFlow[3][2] = 1;
  w.table->GradientChangeMark[3][1] = 1;
  // Row 400 lies far beyond the five points of this line, so the check on it fails if the clearing
  // stops at the current point count.
  w.table->ValvePresent[400][2] = 1;
  // With the burst analysis off, nothing recalculates the burst flows; the stale 1 goes away only
  // because clearing does not depend on the flags.
  ASSERT_TRUE(w.AnalyseValves({false, true}).ok());
  EXPECT_EQ(w.table->BurstAirFlow[3][1], 0);
  EXPECT_EQ(w.table->DrainAirFlow[3][2], 0);
  EXPECT_EQ(w.table->GradientChangeMark[3][1], 0);
  EXPECT_EQ(w.table->ValvePresent[400][2], 0);
}

TEST(AnalyseAirValveRequirements, RefusesBadInputsBeforeChangingAnything) {
  struct Case {
    const char* name;
    int pointCount;
    float roughness;
    std::string message;
  };
  for (const Case& c :
       {Case{"NoPoints", 0, 0.0005f, "The profile must hold from 1 to 400 points."},
        Case{"TooManyPoints", 401, 0.0005f, "The profile must hold from 1 to 400 points."},
        Case{"NoRoughness", 5, 0,
             "The friction factor of segment 1 cannot be calculated from its pipe diameter and "
             "the pipe roughness."}}) {
    // A new workspace for each case keeps one case's bad input out of the next.
    AnalysisWorkspace w(SummitLine(ControlKind::Nothing));
    ASSERT_TRUE(w.Prepare());
    w.table->AnalysisPointCount = 0;
    // A marker that clearing would set to 0. Finding 7 afterwards shows that the inputs are
    // checked before the table is cleared.
    w.table->BurstAirFlow[2][1] = 7;
    // Only the count changes, and no points are added or removed. 0 and 401 are the nearest values
    // outside the permitted range.
    w.state.PointCount = static_cast<std::int16_t>(c.pointCount);
    w.si->RoughnessSI = c.roughness;
    const EngineResult result = w.AnalyseValves(kBoth);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.failure->text, c.message) << c.name;
    EXPECT_EQ(w.table->AnalysisPointCount, 0) << c.name;
    EXPECT_EQ(w.table->BurstAirFlow[2][1], 7) << c.name;
    EXPECT_TRUE(w.comments.empty()) << c.name;
  }
}

// A 200 mm line: a summit with an isolating valve at 600 m, 12 m up; a drainage valve of
// 100 mm in the valley at 1000 m; an isolating valve at 1500 m, 5 m up. Burst discharges
// 0.0558026 (2 %), 0.0683440 (3 %) and 0.0394584 m³/s (1 %); drain discharges under 12 m
// 0.0723072 m³/s, and half of that under 5 m, 0.0233370 m³/s, since the valley drains to
// both sides up to 5 m.
ProjectState ReportLine(bool us) {
  // Discharge through the drain follows the square root of the head: 0.0723072 x √(5/12) =
  // 0.046674 m³/s, and half of that is the 0.0233370 expected at the last point.
  return PipelineBuilder()
      .Point(0, 0, 200, ControlKind::Isolating)
      .Point(600, 12, 200, ControlKind::Isolating)
      .Point(1000, 0, 200, ControlKind::Drainage, 100)
      .Point(1500, 5, 200, ControlKind::Isolating)
      .USCustomary(us)
      .Build();
}

TEST(AnalyseAirValveRequirements, WritesTheSlopesAndTheBurstAndDrainReport) {
  AnalysisWorkspace w(ReportLine(false));
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth).ok());
  // Flows are the m³/s values times 3600: 0.0558026 gives 200.89 and 0.0233370 gives 84.01. Slopes
  // are rise over length, as in -12 / 400 = -0.03. Blanks at the end of a slope row count in the
  // comparison, while the last column of the burst and drain table has none. Widths count
  // characters and not bytes, so ³ takes one place. The star marks point 2, whose isolating valve
  // keeps the two sides apart.
  const CommentList expected{
      "",
      "PIPELINE PROFILE SLOPES",
      "",
      "Number | Begin distance  | End distance    | Begin elevation | End elevation   | Slope     ",
      std::string(89, '-'),
      "1      | 0.000           | 600.000         | 0.000           | 12.000          | 0.020000  ",
      "2      | 600.000         | 1000.000        | 12.000          | 0.000           | -0.030000 ",
      "3      | 1000.000        | 1500.000        | 0.000           | 5.000           | 0.010000  ",
      "",
      "",
      "BURST AND DRAIN ANALYSIS",
      "",
      "Number | Burst up-stream      | Burst downstream     | Drain up-stream      | Drain "
      "downstream",
      std::string(97, '-'),
      "1      | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour",
      "2 *    | 200.89 m³/hour       | 246.04 m³/hour       | 0.00 m³/hour         | 260.31 "
      "m³/hour",
      "3      | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour",
      "4      | 246.04 m³/hour       | 0.00 m³/hour         | 84.01 m³/hour        | 0.00 m³/hour",
      "* - Air valve required on upstream and downstream side",
      "",
  };
  EXPECT_EQ(w.comments, expected);
}

TEST(AnalyseAirValveRequirements, ReportsFlowsInCubicFeetPerSecondWithUSUnits) {
  AnalysisWorkspace w(ReportLine(true));
  ASSERT_TRUE(w.Prepare());
  ASSERT_TRUE(w.AnalyseValves(kBoth).ok());
  // Guards the index below. Row 15 is point 2: nine lines of slopes come first, then five of
  // heading and the row of point 1.
  ASSERT_EQ(w.comments.size(), 20u);
  // One m³/s is 35.3147 ft³/s, so 0.0558026 becomes 1.97 and 0.0723072 becomes 2.55.
  EXPECT_EQ(w.comments[15],
            "2 *    | 1.97 ft³/s           | 2.41 ft³/s           | 0.00 ft³/s           | 2.55 "
            "ft³/s");
}

}  // namespace
}  // namespace qkiro
