/*
 * Runs the analysis stages on small built projects and one loaded example, then checks what comes
 * back: the result record, the tables in the workspace and the comment file on disk. The fixture
 * owns the workspace, a temporary folder and the values heard through the listener, and its Run
 * helper joins them into one call. Derived fixtures swap in another project through the
 * constructor, and tests adjust w.state before running, because the stages read it at the call.
 * Leftover values planted in the tables beforehand show whether a stage cleared, filled or left
 * them.
 */
#include "core/analysis/analysis_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/analysis/critical_velocity.h"
#include "core/model/pipeline_project.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"
#include "support/core/pipeline_builder.h"
#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

using test::AnalysisWorkspace;
using test::PipelineBuilder;
using testing::ReadFileBytes;
using testing::TempFolder;

// These values belong to a run without the economic stage. That stage adds 80 and 85 between 75
// and 90, and a run without burst or drain skips 15 to 40.
const std::vector<int> kNewPipelineProgress{5, 10, 15, 25, 30, 35, 40, 45, 75, 90, 100};

// A pump station lifting over a summit to a reservoir, 2.5 km.
ProjectState RisingMain() {
  // The two segments slope by 30 / 1000 = 0.03 up and 10 / 1500 = 0.00667 down. The summit is
  // therefore the one inner high point, and the falling side is long enough for a release valve.
  return PipelineBuilder()
      .Point(0, 100, 500, ControlKind::Pumpstation, 0, "Pumps")
      .Point(1000, 130, 500, ControlKind::Nothing, 0, "Summit")
      .Point(2500, 120, 500, ControlKind::Reservoir, 125, "Reservoir")
      .Flow(0.25f)
      .Build();
}

class AnalysisRunTest : public ::testing::Test {
 protected:
  // The default project lets the plain tests construct the fixture without arguments, while
  // derived fixtures pass their own.
  explicit AnalysisRunTest(ProjectState project = RisingMain()) : w(std::move(project)) {}

  // An empty stage selects the run's own economic stage. The listener appends to the heard vectors
  // without clearing them, so a test that compares them with a result must call this once.
  AnalysisRunResult Run(AnalysisChoice choice, const EconomicStage& stage = {}) {
    AnalysisRunOptions options;
    options.commentFolder = folder.path();
    options.economicStage = stage;
    AnalysisRunListener listener;
    listener.progress = [this](int value) { heardProgress.push_back(value); };
    listener.notice = [this](const Notice& notice) { heardNotices.push_back(notice); };
    // The tables are handed over by dereferencing the workspace's members, so a test reads the
    // outcome from w afterwards.
    return RunAnalysisStages(w.state, choice,
                             {*w.si, *w.table, *w.optimized, *w.gradeline, *w.catalogue}, options,
                             listener);
  }

  std::filesystem::path CommentFile() const { return folder / "TempV1.rtf"; }

  // Builds the expected file content byte for byte: each line in code page 1252 followed by CR LF.
  // The ³ of m³ is thus one byte and not the two it takes in the UTF-8 comment lines.
  testing::Bytes FileOf(const CommentList& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += text::Utf8ToCp1252(line) + "\r\n";
    return testing::Bytes(bytes.begin(), bytes.end());
  }

  AnalysisWorkspace w;
  TempFolder folder;
  // Filled through the listener that Run sets up, in the order of the calls. They stay empty when
  // a test calls RunAnalysisStages directly.
  std::vector<int> heardProgress;
  Notices heardNotices;
};

TEST_F(AnalysisRunTest, ANewPipelineRunComputesEveryStageInOrder) {
  // The three flags choose burst, drain and the economic stage, in that order.
  const AnalysisRunResult run = Run({true, true, false});
  ASSERT_TRUE(run.ok()) << run.failure->text;
  EXPECT_EQ(run.progress, kNewPipelineProgress);
  EXPECT_EQ(heardProgress, run.progress) << "each value is told as it comes";
  EXPECT_TRUE(run.notices.empty());
  EXPECT_TRUE(run.newPipelineAnalysed);
  EXPECT_EQ(run.analysesCaption, "Analyses performed : Burst and Drain");
  EXPECT_FALSE(run.sewageLegend);

  // Release valves at 1750 m between the summit and the reservoir, then classes and models.
  const AnalysisTable& t = *w.table;
  // Three profile points plus one inserted release valve. The valve takes row 3 and moves the
  // reservoir to row 4; rows count from 1.
  ASSERT_EQ(t.AnalysisPointCount, 4);
  EXPECT_EQ(t.AnalysisChainage[3][1], 1750);
  // Side 1 is the upstream side, the one under (US) in the valve table of the comments. The text
  // is trimmed before comparing, so padding does not matter here.
  EXPECT_EQ(text::Trim(t.ValveModelText[3][1]), "050TDA16 1");
  EXPECT_EQ(text::Trim(t.ValveClassText[3][1]), "16 Bar");

  // The comment lines: slopes, burst and drain, critical velocity, gradeline and valves.
  const CommentList& lines = run.comments;
  for (const char* title :
       {"PIPELINE PROFILE SLOPES", "BURST AND DRAIN ANALYSIS",
        "CRITICAL VELOCITY ANALYSIS FOR HYDRAULIC REMOVAL OF AIR",
        "HYDRAULIC AND STATIC GRADELINE CALCULATIONS", "REQUIRED AIR VALVES ON PIPELINE "}) {
    // The search compares whole lines, so the trailing space of the last title counts.
    EXPECT_NE(std::find(lines.begin(), lines.end(), title), lines.end()) << title;
  }
  EXPECT_TRUE(run.commentFileWritten);
  EXPECT_EQ(ReadFileBytes(CommentFile()), FileOf(lines));

  // The optimized table is the copy of the whole table.
  const OptimizedTable& o = *w.optimized;
  ASSERT_EQ(o.AnalysisPointCount, 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(o.AnalysisChainage[i][1], t.AnalysisChainage[i][1]);
    EXPECT_EQ(o.ValveModelText[i][1], t.ValveModelText[i][1]);
    EXPECT_EQ(o.VelocityCheckText[i][1], t.VelocityCheckText[i][1]);
  }
}

TEST_F(AnalysisRunTest, ANewRunStartsFromTablesWithoutValveEdits) {
  // Covers both a run with the new pipeline stages and one with the default choice. The flag is
  // set again inside the loop because the first run has already cleared it.
  for (const AnalysisChoice choice : {AnalysisChoice{true, true, false}, AnalysisChoice{}}) {
    w.table->ValvesEdited = true;
    ASSERT_TRUE(Run(choice).ok());
    EXPECT_FALSE(w.table->ValvesEdited) << choice.newPipeline();
  }
}

TEST_F(AnalysisRunTest, NamesTheChosenAnalysesInTheCaption) {
  struct Case {
    AnalysisChoice choice;
    const char* caption;
  };
  // Leaving out burst or drain changes the caption but not the progress: one of the two is enough
  // for the full sequence.
  for (const Case& c : {Case{{true, false, false}, "Analyses performed : Only Burst"},
                        Case{{false, true, false}, "Analyses performed : Only Drain"}}) {
    const AnalysisRunResult run = Run(c.choice);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run.analysesCaption, c.caption);
    EXPECT_EQ(run.progress, kNewPipelineProgress);
  }
}

TEST_F(AnalysisRunTest, WithoutANewPipelineAnalysisOnlyConvertsAndCopiesNothing) {
  // A leftover count that the run must bring to 0. If 7 survived, results of an earlier run would
  // still be standing in the optimized table.
  w.optimized->AnalysisPointCount = 7;
  const AnalysisRunResult run = Run({false, false, true});
  ASSERT_TRUE(run.ok());
  // The economic flag alone does not make a new pipeline analysis, so 15, 25, 30, 35 and 40 are
  // missing, and 80 and 85 do not appear either.
  EXPECT_EQ(run.progress, (std::vector<int>{5, 10, 45, 75, 90, 100}));
  EXPECT_FALSE(run.newPipelineAnalysed);
  EXPECT_TRUE(run.analysesCaption.empty());
  EXPECT_TRUE(run.comments.empty());
  EXPECT_FALSE(run.commentFileWritten);
  EXPECT_FALSE(std::filesystem::exists(CommentFile()));
  EXPECT_EQ(w.table->AnalysisPointCount, 0);
  EXPECT_EQ(w.optimized->AnalysisPointCount, 0);
  EXPECT_FLOAT_EQ(w.si->OperatingFlowSI[1], 0.25f) << "the inputs were converted";
}

// An economic stage that leaves its loss coefficients in the velocity checks.
EconomicStage FakeEconomicStage(int& calls) {
  return [&calls](const ProjectState&, const SIValues&, AnalysisTable& table) {
    ++calls;
    // A recognisable value in the whole table. Finding it later in the optimized table proves that
    // the copy was made after this stage.
    table.VelocityCheckText[1][1] = text::FixedWidth("0.7", 17);
    EconomicStageResult stage;
    stage.assessment.notices.push_back({"Economics", "assessed", NoticeIcon::Information});
    stage.assessment.comments = {"", "ECONOMIC ASSESSMENT"};
    // Asks the run to write the comment file again, so that it also holds the lines added here.
    stage.assessment.rewriteCommentFile = true;
    stage.resultsShown = true;
    stage.progress = {80, 85};
    return stage;
  };
}

TEST_F(AnalysisRunTest, TheEconomicStageRunsAfterTheTablesAndBeforeTheCopy) {
  int calls = 0;
  const AnalysisRunResult run = Run({true, true, true}, FakeEconomicStage(calls));
  ASSERT_TRUE(run.ok());
  EXPECT_EQ(calls, 1);
  // The stage's own 80 and 85 are merged between the 75 that precedes it and the 90 that follows.
  EXPECT_EQ(run.progress, (std::vector<int>{5, 10, 15, 25, 30, 35, 40, 45, 75, 80, 85, 90, 100}));
  EXPECT_EQ(heardProgress, run.progress);
  ASSERT_EQ(run.notices.size(), 1u);
  EXPECT_EQ(heardNotices, run.notices);
  EXPECT_EQ(run.comments.back(), "ECONOMIC ASSESSMENT");
  // Comparing with the complete comment list shows that the second write replaces the file and
  // does not just append or hold the new lines alone.
  EXPECT_EQ(ReadFileBytes(CommentFile()), FileOf(run.comments)) << "written again, whole";
  EXPECT_EQ(w.optimized->VelocityCheckText[1][1], text::FixedWidth("0.7", 17));
  ASSERT_TRUE(run.economic);
  EXPECT_TRUE(run.economic->resultsShown);
}

TEST_F(AnalysisRunTest, TheEconomicStageRunsOnlyWhenChosenWithANewPipelineAnalysis) {
  // One counter serves both runs. Each choice lacks one of the two conditions: the first has no
  // economic flag, the second no burst or drain.
  int calls = 0;
  ASSERT_TRUE(Run({true, true, false}, FakeEconomicStage(calls)).ok());
  ASSERT_TRUE(Run({false, false, true}, FakeEconomicStage(calls)).ok());
  EXPECT_EQ(calls, 0);
}

TEST_F(AnalysisRunTest, AFailingStageEndsTheRunWithoutACopy) {
  // Here the planted 7 must survive: a failure in the economic stage leaves the optimized table as
  // it was before the run.
  w.optimized->AnalysisPointCount = 7;
  const AnalysisRunResult run =
      Run({true, true, true}, [](const ProjectState&, const SIValues&, AnalysisTable&) {
        EconomicStageResult stage;
        stage.assessment.failure = EngineFailure{"The economic assessment failed."};
        return stage;
      });
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.failure->text, "The economic assessment failed.");
  // Progress stops at 75, the last value told before the economic stage, and the failed stage's
  // result is not kept in run.economic.
  EXPECT_EQ(run.progress, (std::vector<int>{5, 10, 15, 25, 30, 35, 40, 45, 75}));
  EXPECT_EQ(w.optimized->AnalysisPointCount, 7);
  EXPECT_FALSE(run.economic);
}

// A gravitation line with its water-sales data: the run's own economic stage.
class EconomicRunTest : public AnalysisRunTest {
 protected:
  // The economic inputs are set after the base constructor has built the workspace. That is early
  // enough, since they are read when Run is called.
  EconomicRunTest()
      : AnalysisRunTest(PipelineBuilder()
                            .Point(0, 100, 500, ControlKind::Reservoir, 110)
                            .Point(1500, 70, 500)
                            .Point(3000, 50, 500, ControlKind::Reservoir, 55)
                            .System(SystemKind::Gravitation)
                            .Build()) {
    w.state.EconomicPeriod = 20;
    w.state.EscalationRate = 6;
    w.state.DiscountRate = 5;
    w.state.WaterSalesProfit = 0.5f;
    w.state.WaterVolumeUnit = 1;
    w.state.EconomicDataActive = 1;
  }
};

TEST_F(EconomicRunTest, AppendsTheAssessmentAndWritesTheCommentFileAgain) {
  const AnalysisRunResult run = Run({true, true, true});
  ASSERT_TRUE(run.ok()) << run.failure->text;
  ASSERT_TRUE(run.economic);
  EXPECT_TRUE(run.economic->resultsShown);
  EXPECT_EQ(run.progress, (std::vector<int>{5, 10, 15, 25, 30, 35, 40, 45, 75, 80, 85, 90, 100}));
  const std::vector<std::string>& economic = run.economic->assessment.comments;
  ASSERT_FALSE(economic.empty());
  // Must hold before the comparison below, which steps back from the end of the run's comments by
  // the size of the assessment and would otherwise start before their beginning.
  ASSERT_GE(run.comments.size(), economic.size());
  // The assessment's lines must be the tail of the run's comments, in the same order and with
  // nothing after them.
  EXPECT_TRUE(std::equal(economic.begin(), economic.end(),
                         run.comments.end() - static_cast<long>(economic.size())));
  EXPECT_EQ(ReadFileBytes(CommentFile()), FileOf(run.comments));
  // The copy takes the loss coefficients the assessment left in the velocity checks.
  const std::string check = text::Trim(w.optimized->VelocityCheckText[1][1]);
  EXPECT_TRUE(check == "0" || check == "0.7") << check;
}

TEST_F(AnalysisRunTest, AGradelineThatCannotBeComputedFailsTheRunAfterTheCatalogue) {
  // With zero roughness the gradeline fails. The progress ends at 15 and no comment file exists,
  // so the failure comes before the file is written.
  w.state.Roughness = 0;
  const AnalysisRunResult run = Run({true, true, false});
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.progress, (std::vector<int>{5, 10, 15}));
  EXPECT_FALSE(std::filesystem::exists(CommentFile()));
}

TEST_F(AnalysisRunTest, ACommentFileThatCannotBeWrittenIsToldAndTheResultsStand) {
  AnalysisRunOptions options;
  // The subfolder is never created, so the file cannot be opened for writing. The stages are
  // called directly because Run would set the fixture's own folder.
  options.commentFolder = folder / "missing";
  const AnalysisRunResult run =
      RunAnalysisStages(w.state, {true, true, false},
                        {*w.si, *w.table, *w.optimized, *w.gradeline, *w.catalogue}, options);
  ASSERT_TRUE(run.ok());
  EXPECT_FALSE(run.commentFileWritten);
  ASSERT_EQ(run.notices.size(), 1u);
  EXPECT_EQ(run.notices[0].text, "The comments could not be written to the file TempV1.rtf.");
  // The failed write costs a notice but no stage: progress runs to 100, the comments stay in the
  // result and the copy is still made.
  EXPECT_EQ(run.progress, kNewPipelineProgress);
  EXPECT_FALSE(run.comments.empty());
  EXPECT_EQ(w.optimized->AnalysisPointCount, w.table->AnalysisPointCount);
}

TEST_F(AnalysisRunTest, ASewageProjectShowsTheSewageLegend) {
  w.state.FluidType = 1;
  const AnalysisRunResult run = Run({true, true, false});
  ASSERT_TRUE(run.ok());
  EXPECT_TRUE(run.sewageLegend);
  // The same release valve at 1750 m gets another model than the 050TDA16 of the default fluid.
  EXPECT_EQ(text::Trim(w.table->ValveModelText[3][1]), "080TDS10 1");
}

// Checked by hand: the burst flows are the full-bore discharges of the 0.5 m segments at
// slopes 0.03 and 0.00667 (0.76017 and 0.35834 m³/s); the summit needs 0.76 m³/s, a 6-inch
// valve at 0.2 bar; the pump station's valve admits the operating flow, 3 inches; the gap of
// 1.5 spacings after the summit gets one 50 mm release valve at 1750 m; V = 0.25 / (π 0.25²).
TEST_F(AnalysisRunTest, TheCommentLinesOfASmallProfile) {
  // Some columns can be traced from others. Row 2 of the burst table is 0.76017 x 3600 = 2736.6
  // m³/hour. In the gradeline table, pressure is HGL minus invert level, 133.295 - 100 = 33.295 at
  // the pumps, and static pressure is the highest HGL minus invert level, 133.295 - 125 = 8.295 at
  // 1750 m.
  const AnalysisRunResult run = Run({true, true, false});
  ASSERT_TRUE(run.ok());
  const std::vector<std::string> expected{
      "",
      "PIPELINE PROFILE SLOPES",
      "",
      "Number | Begin distance  | End distance    | Begin elevation | End elevation   | Slope     ",
      std::string(89, '-'),
      "1      | 0.000           | 1000.000        | 100.000         | 130.000         | 0.030000  ",
      "2      | 1000.000        | 2500.000        | 130.000         | 120.000         | -0.006667 ",
      "",
      "",
      "BURST AND DRAIN ANALYSIS",
      "",
      "Number | Burst up-stream      | Burst downstream     | Drain up-stream      | Drain "
      "downstream",
      std::string(97, '-'),
      "1      | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour",
      "2      | 2736.57 m³/hour      | 1290.03 m³/hour      | 0.00 m³/hour         | 0.00 m³/hour",
      "3      | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour         | 0.00 m³/hour",
      "* - Air valve required on upstream and downstream side",
      "",
      "",
      "CRITICAL VELOCITY ANALYSIS FOR HYDRAULIC REMOVAL OF AIR",
      "",
      "Number | Begin distance | End distance   | Slope      | Flow rate  | Velocity   | Critical "
      "velocity",
      std::string(96, '-'),
      "1      | 0.000          | 1000.000       | 0.0300     | 0.2500     | 1.273      | -         "
      "       ",
      "2      | 1000.000       | 2500.000       | -0.0067    | 0.2500     | 1.273      | V > Vc    "
      "       ",
      "",
      "",
      "HYDRAULIC AND STATIC GRADELINE CALCULATIONS",
      "",
      "Number | Distance     | Invert level | HGL         | Pressure    | Valve class | Static "
      "pressure",
      std::string(99, '-'),
      "1      | 0.000        | 100.000      | 133.295     | 33.295      | -           | 33.295     "
      "    ",
      "2      | 1000.000     | 130.000      | 130.049     | 0.049       | 16 Bar      | 3.295      "
      "    ",
      "3      | 1750.000     | 125.000      | 127.574     | 2.574       | 16 Bar      | 8.295      "
      "    ",
      "4      | 2500.000     | 120.000      | 125.099     | 5.099       | -           | 13.295     "
      "    ",
      "The static pressures were calculated based on the maximum static gradeline of the pipeline",
      "system. Additional surge analysis is required to obtain dynamic pressure envelopes. Valve",
      "class selection was however based on normal operating pressures. The static gradeline is "
      "the",
      "supply reservoir water level if it is a gravity system and maximum HGL in case of a pumping",
      "system. The cut-off head of the pump curve could however be a higher pressure.",
      "",
      "REQUIRED AIR VALVES ON PIPELINE ",
      "",
      "Number | Description (US)             | Description (DS)             | Size (US) | Size "
      "(DS) |",
      std::string(95, '-'),
      "1      | No air valve required        | TDA Double Acting air valve  | -         | 80 mm    "
      " |",
      "2      | TDA Double Acting air valve  | No air valve required        | 150 mm    | -        "
      " |",
      "3      | TDA Double Acting air valve  | No air valve required        | 50 mm     | -        "
      " |",
      "4      | No air valve required        | No air valve required        | -         | -        "
      " |",
      "",
  };
  // The lists are compared whole, so the order of the sections, the column padding, trailing
  // spaces and the closing empty line are all part of the expectation.
  EXPECT_EQ(run.comments, expected);
}

// A long gravitation line: the gradeline's note on the surplus energy, then the release
// valves filling the table.
class LongGravitationRunTest : public AnalysisRunTest {
 protected:
  // Release valves every 100 m along 200,000 m would need about 2000 rows, twice the 1000 the
  // table ends up with.
  LongGravitationRunTest()
      : AnalysisRunTest(PipelineBuilder()
                            .Point(0, 1000, 500, ControlKind::Reservoir, 1010)
                            .Point(200000, 500, 500, ControlKind::Reservoir, 505)
                            .System(SystemKind::Gravitation)
                            .ReleaseDistance(100)
                            .Build()) {}
};

TEST_F(LongGravitationRunTest, TellsEachNoticeInTheOrderItArose) {
  const AnalysisRunResult run = Run({true, true, false});
  ASSERT_TRUE(run.ok());
  // The gradeline's note comes first because that stage runs before the release valves are placed
  // and the row limit is met.
  ASSERT_EQ(run.notices.size(), 2u);
  EXPECT_EQ(run.notices[0].title, "Quellair KIRO: comment");
  EXPECT_EQ(run.notices[1], MaximumAnalysisPointsNotice());
  EXPECT_EQ(heardNotices, run.notices);
  EXPECT_EQ(w.table->AnalysisPointCount, 1000);
  EXPECT_EQ(w.optimized->AnalysisPointCount, 1000) << "a full table is copied whole";
  // The last row is still the end reservoir, so filling the table does not push the end of the
  // line out of it.
  EXPECT_EQ(w.optimized->AnalysisChainage[1000][1], 200000);
}

// The gravitation example: 20 points from a dam to a town reservoir in 600 and 500 mm pipes,
// a farm off-take of 10 % at point 11, sized for 60 Ml/day.
ProjectState GravitationExample() {
  ProjectState state;
  state.ProjectFileName = QKIRO_FIXTURES "/../../examples/Gravitation example.qla";
  ProjectRecord image;
  // EXPECT is used because an ASSERT returns without a value and cannot stand in a function that
  // returns the state. After a failed opening the test goes on with whatever state it has.
  const OpenOutcome opened = OpenProject(state, image, text::Date{2000, 1, 1});
  EXPECT_TRUE(opened.opened);
  return state;
}

// The trimmed columns of a comment table's row.
std::vector<std::string> Columns(const std::string& line) {
  // Splits at each bar and keeps empty columns. After the last bar, find gives npos and the length
  // passed to substr is clamped to the rest of the line, so "1 | 2.5 " gives "1" and "2.5". A line
  // without a bar gives one column, and a trailing bar adds an empty one.
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t bar = line.find('|');; bar = line.find('|', start)) {
    out.push_back(text::Trim(line.substr(start, bar - start)));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

class GravitationExampleRunTest : public AnalysisRunTest {
 protected:
  GravitationExampleRunTest() : AnalysisRunTest(GravitationExample()) {}
};

// The line cannot carry 60 Ml/day, nor 120: the gradeline lowers the flow (a larger flow is
// cut in larger steps and ends lower). Every point then carries the lowered flow times its
// flow ratio (0.9 after the off-take), so the velocity checks, the release valves and the
// economic stage see the flow the line carries; by hand 59.722 Ml/day is 0.69123 m³/s, 2.445
// m/s in the 600 mm pipe, and 59.687 Ml/day 0.69082 m³/s, 2.443 m/s, 0.62174 m³/s after the
// off-take, 2.199 m/s in 600 mm and 3.166 m/s in 500 mm.
TEST_F(GravitationExampleRunTest, EveryStageWorksWithTheLoweredFlow) {
  struct Case {
    float entered;  // Ml/day
    const char* lowered;
    const char* flow;         // the velocity table's flow before the off-take
    const char* offTakeFlow;  // and after it
    const char* velocity;     // m/s in the 600 mm pipe before the off-take
    const char* pipe500;      // m/s in the 500 mm pipe
  };
  const Case cases[] = {{60, "59.722", "0.6912", "0.6221", "2.445", "3.168"},
                        {120, "59.687", "0.6908", "0.6217", "2.443", "3.166"}};
  // Kept so that the second case starts from the loaded project and not from what the first case
  // left in w.state.
  const ProjectState example = w.state;
  std::vector<std::vector<float>> releaseValves;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    w.state = example;
    w.state.OperatingFlowRate = c.entered;
    const AnalysisRunResult run = Run({true, true, true});
    ASSERT_TRUE(run.ok()) << run.failure->text;
    ASSERT_FALSE(run.notices.empty());
    EXPECT_TRUE(
        run.notices[0].text.ends_with(std::string("is: ") + c.lowered + " Mega liters/day"));

    const SIValues& si = *w.si;
    const float lowered = si.OperatingFlowSI[1];
    // The entered flow is converted with the same factor before comparing: 60 Ml/day is 0.69444
    // m³/s, above the 0.69123 that the line carries.
    EXPECT_LT(lowered, si.FlowFactor * c.entered);
    for (int i = 1; i <= w.state.PointCount; ++i) {
      // Exact equality holds because the product is formed in double and rounded to float once.
      // Multiplying in float could differ in the last bit.
      EXPECT_EQ(si.OperatingFlowSI[i],
                static_cast<float>(static_cast<double>(lowered) * si.FlowRatio[i]))
          << i;
    }

    // The critical-velocity table: segment, begin, end, slope, flow, velocity, check.
    const auto title = std::find(run.comments.begin(), run.comments.end(),
                                 "CRITICAL VELOCITY ANALYSIS FOR HYDRAULIC REMOVAL OF AIR");
    ASSERT_NE(title, run.comments.end());
    for (int segment = 1; segment <= 19; ++segment) {
      // The title is followed by an empty line, the header and a rule, so segment 1 stands 4 lines
      // below it. The 20 points give 19 segments.
      const std::string& line = *(title + 3 + segment);
      const std::vector<std::string> fields = Columns(line);
      ASSERT_EQ(fields.size(), 7u) << line;
      EXPECT_EQ(fields[0], text::Format(segment, "0"));
      EXPECT_EQ(fields[4], segment <= 10 ? c.flow : c.offTakeFlow) << segment;
      // Segment 11 starts at the off-take and is still 600 mm wide. Its velocity, about 2.2 m/s,
      // fits neither expected column, so just its flow is checked.
      if (segment <= 10) {
        EXPECT_EQ(fields[5], c.velocity) << segment;
      } else if (segment >= 12) {
        EXPECT_EQ(fields[5], c.pipe500) << segment;
      }
    }

    std::vector<float> release;
    const AnalysisTable& t = *w.table;
    // Runs over the analysis rows, which include the inserted valves, and not over the 20 profile
    // points.
    for (int i = 1; i <= t.AnalysisPointCount; ++i) {
      if (t.AnalysisValveCode[i][1] == static_cast<std::int16_t>(ValveCode::ReleaseWater)) {
        release.push_back(t.AnalysisChainage[i][1]);
      }
    }
    releaseValves.push_back(release);

    ASSERT_TRUE(run.economic);
    // The assessment must start from exactly the lowered flow; without deaeration the line carries
    // less.
    EXPECT_EQ(run.economic->assessment.flowWithDeaeration, lowered);
    EXPECT_LT(run.economic->assessment.flowWithoutDeaeration, lowered);
  }
  // Guards the next comparison, which two empty lists would also pass. The valve positions must
  // then agree exactly, although the lowered flows differ slightly.
  EXPECT_FALSE(releaseValves[0].empty());
  EXPECT_EQ(releaseValves[1], releaseValves[0]) << "the same line carries nearly the same flow";
}

}  // namespace
}  // namespace qkiro
