/*
 * Runs the air valve optimisation on small pipelines built by hand and checks the optimized table,
 * the comment lines and the written file. A test creates its pipeline with Line, places valves and
 * release rows, sets marks and air flows, calls Copy so that the optimized table starts as a copy
 * of the theoretic one, and then calls Press. The theoretic table stays the reference, and several
 * expected sides are read back from it. Parameterized suites walk the limits of the three
 * discarding rules; later tests cover the reported sections, units, repeated runs, refused input
 * and the quoted form texts.
 */
#include "core/analysis/optimization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/engine/analysis_sort.h"
#include "core/model/general_form.h"
#include "core/model/profile_form.h"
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

constexpr const char* kTDA = "TDA Double Acting air valve";
constexpr const char* kNone = "No air valve required";
// 5 m³/h over 3600 s is about 0.0013889 m³/s. It is rounded to float here because BurstCase
// carries its flows as float, which lets the ExactlyFive case hold the limit at that precision.
constexpr float kInsignificant = static_cast<float>(5.0 / 3600.0);  // m³/s

// The trimmed valve texts of one side: description, size, model, class, static class, then
// the code and the present flag.
std::vector<std::string> Side(const AnalysisTable& t, int row, int side) {
  return {text::Trim(t.ValveDescription[row][side]), text::Trim(t.ValveSizeText[row][side]),
          text::Trim(t.ValveModelText[row][side]),   text::Trim(t.ValveClassText[row][side]),
          text::Trim(t.StaticClassText[row][side]),  std::to_string(t.AnalysisValveCode[row][side]),
          std::to_string(t.ValvePresent[row][side])};
}

const std::vector<std::string> kNoValveSide{kNone, "-", "-", "-", "-", "0", "0"};
// The hyphens in the description tell the rules apart: two for the small-orifice and the
// differential pressure rule, three for the burst rule. Discarding writes code 50 over the valve's
// own code. Here the present flag drops to 0 as well, while the differential pressure rule leaves
// it at 1.
const std::vector<std::string> kSmallOrificeDiscarded{"--", "-", "-", "-", "-", "50", "0"};
const std::vector<std::string> kBurstDiscarded{"---", "-", "-", "-", "-", "50", "0"};

// Mirrors the texts that Put writes, so the literals "model" and "16 Bar" have to change in both
// places together. The size is taken as passed in, also for NoValve.
std::vector<std::string> Expected(const char* description, const char* size, ValveCode code) {
  const bool none = code == ValveCode::NoValve;
  return {description,           size,
          none ? "-" : "model",  none ? "-" : "16 Bar",
          none ? "-" : "16 Bar", std::to_string(static_cast<int>(code)),
          none ? "0" : "1"};
}

// The rows of the comment table that follows the line starting with `section`: the lines
// after its line of hyphens up to the next empty line.
std::vector<std::string> TableRows(const CommentList& comments, const std::string& section) {
  // rfind with position 0 tests whether a line starts with the text. If the section or a line of
  // hyphens after it is missing, k runs to the end and the result is empty, just as for a table
  // without rows. The ++k steps over the hyphens themselves.
  std::vector<std::string> rows;
  std::size_t k = 0;
  while (k < comments.size() && comments[k].rfind(section, 0) != 0) ++k;
  while (k < comments.size() && comments[k].rfind("---", 0) != 0) ++k;
  for (++k; k < comments.size() && !comments[k].empty(); ++k) rows.push_back(comments[k]);
  return rows;
}

std::vector<std::string> SectionLines(const CommentList& c) {
  return TableRows(c, "OPTIMIZING AIR VALVE POSITIONING");
}
// The key is the start of an explanatory sentence, because the small-orifice table follows the
// list of sections without a capital heading of its own.
std::vector<std::string> SmallOrificeLines(const CommentList& c) {
  return TableRows(c, "Small orifice air valves");
}
std::vector<std::string> DifferentialPressureLines(const CommentList& c) {
  return TableRows(c, "MAXIMUM GENERATED DIFFERENTIAL PRESSURE");
}
std::vector<std::string> InsignificantBurstLines(const CommentList& c) {
  return TableRows(c, "AIR VALVES SIZED FOR INSIGNIFICANT");
}

// A line of a two-field table.
std::string Row(const std::string& distance, const std::string& text) {
  // Both fields are padded, so a row keeps its trailing blanks up to 40 characters and a trimmed
  // literal would not compare equal. Differential pressure lines that end in "is required" or in a
  // valve size do not follow this padding and are spelled out where they are expected.
  return text::FixedWidth(distance, 14) + " | " + text::FixedWidth(text, 40);
}

// A small line for the optimisation: the profile converted and its slopes computed, then
// valves, marks, air flows and release rows placed by hand on the theoretic table, which the
// test copies into the optimized table as a run ends.
class Optimizing : public ::testing::Test {
 protected:
  // Has to be the first call of a test, since it creates w, which the other helpers dereference.
  // Both sides of each profile point's row start with the texts, code and flag of a side without a
  // valve, so a test has to place just the valves it is about.
  void Line(const PipelineBuilder& builder) {
    w = std::make_unique<AnalysisWorkspace>(builder.Build());
    ASSERT_TRUE(w->PrepareSlopes());
    for (int row = 1; row <= w->state.PointCount; ++row) {
      for (int side = 1; side <= 2; ++side) Put(row, side, kNone, "-", ValveCode::NoValve);
    }
  }

  // Keeps the fields of one side consistent: the present flag is 1 for a code other than NoValve,
  // and the model and class texts turn to "-" without a valve. A test that needs a flag at odds
  // with its code has to overwrite the flag afterwards.
  void Put(int row, int side, const char* description, const char* size, ValveCode code) {
    AnalysisTable& t = *w->table;
    const bool none = code == ValveCode::NoValve;
    t.ValveDescription[row][side] = text::FixedWidth(description, ValveDescriptionWidth);
    t.ValveSizeText[row][side] = text::FixedWidth(size, ValveSizeTextWidth);
    t.ValveModelText[row][side] = text::FixedWidth(none ? "-" : "model", ValveModelTextWidth);
    t.ValveClassText[row][side] = text::FixedWidth(none ? "-" : "16 Bar", ValveClassTextWidth);
    t.StaticClassText[row][side] = text::FixedWidth(none ? "-" : "16 Bar", ValveClassTextWidth);
    t.AnalysisValveCode[row][side] = static_cast<std::int16_t>(code);
    t.ValvePresent[row][side] = none ? 0 : 1;
  }

  // A catalogue valve on a side of a profile point's row.
  void Valve(int row, int side, const char* size, ValveCode code = ValveCode::FamilyTDA) {
    // The row is taken as the table stands at the time of the call. A release row inserted
    // upstream shifts the later rows, so tests place their valves by point number before the first
    // Release.
    Put(row, side, code == ValveCode::SpecialAnalysis ? "Requires special analysis" : kTDA, size,
        code);
  }

  // A release valve appended as the analysis appends them, then the table sorted.
  void Release(float chainage, float level) {
    // The new row is written behind the last one, and the sort moves it to its chainage. With
    // points at 0, 1000 and 2000 m, a release at 500 m becomes row 2 and point 2 moves to row 3.
    // Gradient change marks and burst flows are still indexed by profile point after that, not by
    // row.
    AnalysisTable& t = *w->table;
    const int k = ++t.AnalysisPointCount;
    // Sides count from 1, so the first element just fills index 0. Both sides get the same
    // chainage and level.
    t.AnalysisChainage[k] = {0, chainage, chainage};
    t.AnalysisLevel[k] = {0, level, level};
    t.HGL[k] = NoGradeline;
    Put(k, 1, kTDA, "50 mm", ValveCode::ReleaseWater);
    Put(k, 2, kNone, "-", ValveCode::NoValve);
    ASSERT_TRUE(SortAnalysisPoints(w->state, *w->si, *w->table).ok());
  }

  // What a test changes in the theoretic table after this call does not reach the optimized one. A
  // second Copy between two presses would wipe out what the first press did.
  void Copy() { CopyToOptimizedTable(*w->table, *w->si, *w->optimized); }

  // Works on the optimized table as it stands, so two presses in a row build on one another. The
  // comment file goes to the test's own temporary folder.
  OptimizationResult Press() {
    return OptimizeAirValvePositions(w->state, *w->si, *w->table, *w->optimized, texts,
                                     folder.path());
  }

  const OptimizedTable& O() const { return *w->optimized; }

  std::unique_ptr<AnalysisWorkspace> w;
  // In order: distance unit, allowable pressure and its unit, filling velocity and its unit. The
  // blanks around the m do not reach the headings, which show (m). The filling velocity here is
  // just quoted; the filling time is computed from the project state.
  OptimizationTexts texts{" m ", "0.2", "Bar", "0.3", "m/s"};
  TempFolder folder;
};

// --- Rule 2: small-orifice valves where the flow carries the air along ---

struct SmallOrificeCase {
  const char* name;
  float drop;       // level change of the first section, m over 1000 m
  float releaseAt;  // chainage of the release valve, m
  bool discarded;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const SmallOrificeCase& c, std::ostream* os) { *os << c.name; }

// Optimizing already derives from Test, so the parameter has to come through WithParamInterface.
// TestWithParam would bring in a second Test base.
class SmallOrificeRule : public Optimizing,
                         public ::testing::WithParamInterface<SmallOrificeCase> {};

TEST_P(SmallOrificeRule, DiscardsReleaseValvesOnlyWhereTheFlowIsFasterThanCritical) {
  // The first section carries the slope of the case. The second one rises by 30 m whatever the
  // drop is, which decides the fate of a release valve placed exactly at 1000 m.
  const SmallOrificeCase& c = GetParam();
  // 0.5 m at 0.3 m³/s: 1.528 m/s; critical 0.386 m/s at 1 in 100, 1.73 m/s at 0.45.
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(1000, 100 + c.drop, 500)
           .Point(2000, 130 + c.drop, 500)
           .Flow(0.3f));
  // The level lies on the straight line between the first two points: a drop of -10 at 500 m gives
  // 100 - 10 * 500 / 1000 = 95.
  Release(c.releaseAt, 100 + c.drop * c.releaseAt / 1000);
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok()) << result.failure->text;

  const int row = c.releaseAt < 1000 ? 2 : 3;  // the release row lands after a point it meets
  // Confirms that the row worked out above holds the release valve before its texts are read. At 0
  // m and 500 m one point lies ahead of it, hence row 2; at 1000 m two points do, hence row 3.
  ASSERT_EQ(O().AnalysisChainage[row][1], c.releaseAt);
  if (c.discarded) {
    EXPECT_EQ(Side(O(), row, 1), kSmallOrificeDiscarded);
    EXPECT_EQ(SmallOrificeLines(result.comments),
              std::vector<std::string>{
                  Row(text::Format(c.releaseAt, "#0.000"), "Discarded small orifice air valve")});
  } else {
    EXPECT_EQ(Side(O(), row, 1), Expected(kTDA, "50 mm", ValveCode::ReleaseWater));
    EXPECT_TRUE(SmallOrificeLines(result.comments).empty());
  }
}

// A level section is treated like a falling one, not like a rising one. A section includes its
// start chainage and excludes its end, so a valve at a shared point is judged by the section that
// begins there. The lambda makes each name part of a test name, which is why names must be unique
// and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Sections, SmallOrificeRule,
    ::testing::Values(SmallOrificeCase{"GentleFall", -10, 500, true},
                      SmallOrificeCase{"SteepFall", -450, 500, false},
                      SmallOrificeCase{"Level", 0, 500, true},
                      // No critical velocity is computed for a rising section, so its release
                      // valves stay, also on the first press after start.
                      SmallOrificeCase{"Rising", 10, 500, false},
                      SmallOrificeCase{"AtTheStartOfTheSection", -10, 0, true},
                      // The end chainage belongs to the next section, which rises.
                      SmallOrificeCase{"AtTheEndOfTheSection", -10, 1000, false}),
    [](const ::testing::TestParamInfo<SmallOrificeCase>& info) { return info.param.name; });

TEST_F(Optimizing, SmallOrificeRuleClearsBothSidesAndMarksOnlySideOne) {
  Line(PipelineBuilder().Point(0, 100, 500).Point(1000, 90, 500).Point(2000, 80, 500).Flow(0.3f));
  Release(500, 95);
  AnalysisTable& t = *w->table;
  // Written after the sort, when row 2 is the release row at 500 m, and before Copy, so that it
  // reaches the optimized table. Side 2 now has code 1 and flag 1 to lose: the rule clears its
  // texts and its flag but writes code 50 on side 1 alone.
  t.AnalysisValveCode[2][2] = static_cast<std::int16_t>(ValveCode::FamilyTDA);
  t.ValvePresent[2][2] = 1;
  Copy();
  ASSERT_TRUE(Press().ok());
  EXPECT_EQ(Side(O(), 2, 1), kSmallOrificeDiscarded);
  EXPECT_EQ(Side(O(), 2, 2), (std::vector<std::string>{"--", "-", "-", "-", "-", "1", "0"}))
      << "side 2 keeps its code";
  EXPECT_EQ(Side(*w->table, 2, 1), Expected(kTDA, "50 mm", ValveCode::ReleaseWater))
      << "the theoretic table is not touched";
}

// --- Rule 3: the next valve within reach and below the allowable differential pressure ---

enum class Outcome { Required, Discarded, Enlarging };

// Describes two valves: the marked one at 500 m and level 120, and its neighbour at 500 + reach
// and level 120 + rise. The neighbour has its own expected texts because it can take over the size
// of the marked valve.
struct DifferentialCase {
  const char* name;
  float reach;       // m from the marked point to the next valve
  float rise;        // m to the next valve
  const char* size;  // of the marked valve
  ValveCode code;    // of the marked valve
  const char* nextSize;
  Outcome outcome;
  std::vector<std::string> next;  // side 1 of the next valve afterwards
};
void PrintTo(const DifferentialCase& c, std::ostream* os) { *os << c.name; }

class DifferentialPressureRule : public Optimizing,
                                 public ::testing::WithParamInterface<DifferentialCase> {};

TEST_P(DifferentialPressureRule, DiscardsAMarkedValveWithANearValveDownstream) {
  const DifferentialCase& c = GetParam();
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(500, 120, 500)
           .Point(500 + c.reach, 120 + c.rise, 500)
           .Point(2000, 150, 500));
  // Rows equal point numbers here, since no release rows are inserted. The point at 2000 m stays
  // without a valve, which leaves row 3 as the one candidate downstream.
  Valve(2, 1, c.size, c.code);
  Valve(3, 1, c.nextSize);
  w->table->GradientChangeMark[2][1] = 1;
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok()) << result.failure->text;

  // The chainage is padded to 14 characters. The endings differ: the text for a required valve is
  // not padded, the plain discard fills 40 characters, and the enlarging text closes with the
  // marked valve's size in 10. NearSmaller therefore ends in "at 580.000 m to a 100 mm    ".
  std::string line = "500.000        | ";
  switch (c.outcome) {
    case Outcome::Required:
      line += "This valve is required";
      break;
    case Outcome::Discarded:
      line += text::FixedWidth("Discard this air valve", 40);
      break;
    case Outcome::Enlarging:
      line += "Discard this air valve but increase air valve size at " +
              text::Format(500 + c.reach, "#0.000") + " m to a " + text::FixedWidth(c.size, 10);
      break;
  }
  EXPECT_EQ(DifferentialPressureLines(result.comments), std::vector<std::string>{line});
  if (c.outcome == Outcome::Required) {
    // The run writes to the optimized table and leaves the theoretic one alone, so the latter
    // still shows the valve as it was placed.
    EXPECT_EQ(Side(O(), 2, 1), Side(*w->table, 2, 1));
  } else {
    EXPECT_EQ(Side(O(), 2, 1), (std::vector<std::string>{"--", "-", "-", "-", "-", "50", "1"}))
        << "the present flag stays";
  }
  EXPECT_EQ(Side(O(), 3, 1), c.next);
}

// A neighbour placed as 50 mm but expected as kNext100 has been enlarged; one expected as kNext50
// has kept its size.
const std::vector<std::string> kNext100 = Expected(kTDA, "100 mm", ValveCode::FamilyTDA);
const std::vector<std::string> kNext50 = Expected(kTDA, "50 mm", ValveCode::FamilyTDA);
constexpr ValveCode kTDAFamily = ValveCode::FamilyTDA;

// The limits are tried from both sides: a reach of 100 m still counts and 100.5 m does not, a rise
// of 1.99 m passes and 2 m does not. Enlarging happens when the marked valve is the bigger one,
// 100 mm against 50 mm, and not for equal sizes or a larger neighbour. The two Required cases use
// a 50 mm neighbour, so its unchanged size also shows that nothing was enlarged.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, DifferentialPressureRule,
    ::testing::Values(
        DifferentialCase{"NearSameSize", 80, 1, "100 mm", kTDAFamily, "100 mm", Outcome::Discarded,
                         kNext100},
        DifferentialCase{"NearLarger", 80, 1, "50 mm", kTDAFamily, "100 mm", Outcome::Discarded,
                         kNext100},
        DifferentialCase{"NearSmaller", 80, 1, "100 mm", kTDAFamily, "50 mm", Outcome::Enlarging,
                         kNext100},
        // The next valve takes the texts of the special analysis; its code and flag stay.
        DifferentialCase{"SpecialAnalysis",
                         80,
                         1,
                         "-",
                         ValveCode::SpecialAnalysis,
                         "50 mm",
                         Outcome::Enlarging,
                         {"Requires special analysis", "-", "model", "16 Bar", "16 Bar", "1", "1"}},
        DifferentialCase{"ExactlyHundredMetres", 100, 1, "100 mm", kTDAFamily, "100 mm",
                         Outcome::Discarded, kNext100},
        DifferentialCase{"BeyondHundredMetres", 100.5f, 1, "100 mm", kTDAFamily, "50 mm",
                         Outcome::Required, kNext50},
        // 0.2 bar allows a rise below 2 m.
        DifferentialCase{"RiseJustBelow", 80, 1.99f, "100 mm", kTDAFamily, "100 mm",
                         Outcome::Discarded, kNext100},
        DifferentialCase{"RiseOfTheAllowablePressure", 80, 2, "100 mm", kTDAFamily, "50 mm",
                         Outcome::Required, kNext50}),
    [](const ::testing::TestParamInfo<DifferentialCase>& info) { return info.param.name; });

TEST_F(Optimizing, DifferentialPressureRuleReadsTheMarksOfBothSides) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(500, 120, 500, ControlKind::Isolating)
           .Point(550, 121, 500)
           .Point(600, 122, 500)
           .Point(2000, 150, 500));
  Valve(2, 2, "100 mm");
  // This valve is 50 m on and 1 m higher, within both limits. What keeps the marked valve is
  // therefore the side of its mark, not distance or rise.
  Valve(3, 1, "100 mm");
  Valve(4, 1, "100 mm");
  w->table->GradientChangeMark[2][2] = 1;  // only side 2: required, whatever lies downstream
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(DifferentialPressureLines(result.comments),
            std::vector<std::string>{"500.000        | This valve is required"})
      << "and no line for the unmarked points";
  EXPECT_EQ(Side(O(), 2, 2), Side(*w->table, 2, 2));
  EXPECT_EQ(Side(O(), 3, 1), Side(*w->table, 3, 1));
}

TEST_F(Optimizing, DifferentialPressureRuleKeepsAValveWithNoValveDownstream) {
  Line(PipelineBuilder().Point(0, 100, 500).Point(500, 120, 500).Point(560, 121, 500));
  // The point at 560 m is 60 m away and 1 m higher, which is within both limits, but it carries no
  // valve. A near point alone does not let the marked valve go.
  Valve(2, 1, "100 mm");
  w->table->GradientChangeMark[2][1] = 1;
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(DifferentialPressureLines(result.comments),
            std::vector<std::string>{"500.000        | This valve is required"});
  EXPECT_EQ(Side(O(), 2, 1), Side(*w->table, 2, 1));
}

// Release rows upstream put the marked point on a later row than its profile number, and the
// next valve downstream is itself a release row.
TEST_F(Optimizing, DifferentialPressureRuleFindsThePointsRowBehindInsertedReleaseRows) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(3000, 160, 500)
           .Point(3300, 166, 500)
           .Point(5000, 200, 500));
  // Placed while row 2 is still point 2. The profile rises throughout, so the small-orifice rule
  // leaves the three release valves in place. With them the rows run 0, 1000, 2000, 3000, 3060,
  // 3300 and 5000 m, which puts point 2 on row 4.
  Valve(2, 1, "80 mm");
  Release(1000, 120);
  Release(2000, 140);
  Release(3060, 161.2f);
  // Index 2 means the profile point at 3000 m, although row 2 now holds the release valve at 1000
  // m. The neighbour at 3060 m is 60 m on and 1.2 m higher; its 50 mm grow to 80 mm while its
  // release code stays.
  w->table->GradientChangeMark[2][1] = 1;
  Copy();
  ASSERT_EQ(O().AnalysisPointCount, 7);
  ASSERT_EQ(O().AnalysisChainage[4][1], 3000);
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(DifferentialPressureLines(result.comments),
            std::vector<std::string>{"3000.000       | Discard this air valve but increase air "
                                     "valve size at 3060.000 m to a 80 mm     "});
  EXPECT_EQ(Side(O(), 4, 1), (std::vector<std::string>{"--", "-", "-", "-", "-", "50", "1"}));
  EXPECT_EQ(Side(O(), 5, 1), Expected(kTDA, "80 mm", ValveCode::ReleaseWater));
  EXPECT_EQ(Side(O(), 2, 1), Side(*w->table, 2, 1)) << "row 2 is a release row, not point 2";
}

// The slopes analysis moves a point at the chainage of the one before 0.0001 m on; the third
// point of the run, compared with that moved chainage, keeps its own. The marked points of the
// run still find their rows.
TEST_F(Optimizing, DifferentialPressureRuleFindsTheRowsOfAVerticalRun) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(500, 120, 500)
           .Point(500, 121, 500)
           .Point(500, 122, 500)
           .Point(560, 123, 500)
           .Point(2000, 150, 500));
  // The valve at 560 m lies 2 m above point 3, which is not below the limit, so point 3 is
  // discarded on account of point 4, 1 m above it. Point 4 in turn goes because of the valve at
  // 560 m, which is again 1 m higher.
  for (const int row : {3, 4, 5}) Valve(row, 1, "100 mm");
  w->table->GradientChangeMark[3][1] = 1;
  w->table->GradientChangeMark[4][1] = 1;
  Copy();
  // Rows 3 and 4 run backwards by 0.0001 m, so finding a point's row must not rest on rising
  // chainages. With three decimals both print as 500.000, which is why the two expected lines are
  // the same.
  ASSERT_EQ(O().AnalysisChainage[3][1], 500.0001f);
  ASSERT_EQ(O().AnalysisChainage[4][1], 500.0f);
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  const std::string discarded = Row("500.000", "Discard this air valve");
  EXPECT_EQ(DifferentialPressureLines(result.comments),
            (std::vector<std::string>{discarded, discarded}));
  EXPECT_EQ(Side(O(), 3, 1), (std::vector<std::string>{"--", "-", "-", "-", "-", "50", "1"}));
  EXPECT_EQ(Side(O(), 4, 1), (std::vector<std::string>{"--", "-", "-", "-", "-", "50", "1"}));
  EXPECT_EQ(Side(O(), 5, 1), kNext100);
}

// The user's moves add rows to the theoretic table only; presence is read by chainage.
TEST_F(Optimizing, DifferentialPressureRuleReadsPresenceFromTheTheoreticRowOfTheSameChainage) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(500, 120, 500)
           .Point(580, 121, 500)
           .Point(660, 122, 500)
           .Point(2000, 150, 500));
  Valve(2, 1, "100 mm");
  Valve(3, 1, "100 mm");
  Valve(4, 1, "50 mm");
  w->table->GradientChangeMark[2][1] = 1;
  Copy();
  // The valve at 580 m moved to 540 m: a new theoretic row before the old one, which no
  // longer carries a valve.
  AnalysisTable& t = *w->table;
  Put(3, 1, "Air valve moved", "-", ValveCode::MovedFromWater);
  // Put has just set the flag to 1, as it does for a code other than NoValve, so it is taken back
  // by hand.
  t.ValvePresent[3][1] = 0;
  const int moved = ++t.AnalysisPointCount;
  t.AnalysisChainage[moved] = {0, 540, 540};
  t.AnalysisLevel[moved] = {0, 120.5f, 120.5f};
  Put(moved, 1, kTDA, "100 mm", static_cast<ValveCode>(21));
  // After the sort, theoretic row 3 is the moved valve at 540 m and the row at 580 m is number 4,
  // while row 3 of the optimized table is still 580 m. Reading presence by row number would find a
  // valve 80 m away and discard the marked one; by chainage, 580 m has none.
  ASSERT_TRUE(SortAnalysisPoints(w->state, *w->si, t).ok());

  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  // The next valve is the one at 660 m, 160 m away.
  EXPECT_EQ(DifferentialPressureLines(result.comments),
            std::vector<std::string>{"500.000        | This valve is required"});
}

// --- Rule 4: valves sized for an insignificant burst air flow ---

struct BurstCase {
  const char* name;
  int side;
  float burst;  // m³/s
  float drain;  // m³/s
  ValveCode code;
  bool discarded;
  float required = -1;  // m³/s the valve was sized for; -1: the larger of burst and drain
};
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

class InsignificantBurstRule : public Optimizing,
                               public ::testing::WithParamInterface<BurstCase> {};

TEST_P(InsignificantBurstRule, DiscardsAValveSizedForAtMostFiveCubicMetresAnHour) {
  const BurstCase& c = GetParam();
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(1000, 110, 500, ControlKind::Isolating)
           .Point(2000, 120, 500));
  Put(2, c.side, kTDA, "25 mm", c.code);
  w->table->BurstAirFlow[2][c.side] = c.burst;
  w->table->DrainAirFlow[2][c.side] = c.drain;
  // With required left at -1 and no drain flow, the required flow equals the burst flow, meaning
  // that the valve was sized for the burst alone. SizedForMore breaks that equality with 0.0139
  // against 0.0001 m³/s, and the valve stays.
  w->table->RequiredAirFlow[2][c.side] = c.required >= 0 ? c.required : std::max(c.burst, c.drain);
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  if (c.discarded) {
    EXPECT_EQ(Side(O(), 2, c.side), kBurstDiscarded);
    EXPECT_EQ(InsignificantBurstLines(result.comments),
              std::vector<std::string>{Row("1000.000", "Discarded air valve")});
  } else {
    EXPECT_EQ(Side(O(), 2, c.side), Side(*w->table, 2, c.side));
    EXPECT_TRUE(InsignificantBurstLines(result.comments).empty());
  }
  // 3 - side turns 1 into 2 and 2 into 1. The side without a valve must come through with its
  // texts, code and flag unchanged.
  EXPECT_EQ(Side(O(), 2, 3 - c.side), kNoValveSide) << "the other side";
}

// A valve goes when its burst flow is above zero and at most 5 m³/h and it has no drain flow. Zero
// itself keeps the valve, and 0.0014 m³/s is 5.04 m³/h, just over the limit. Both the TDA and the
// TDS family qualify; release valves and special analyses do not.
INSTANTIATE_TEST_SUITE_P(
    Flows, InsignificantBurstRule,
    ::testing::Values(BurstCase{"ExactlyFive", 1, kInsignificant, 0, kTDAFamily, true},
                      BurstCase{"Small", 1, 0.0001f, 0, kTDAFamily, true},
                      BurstCase{"SewageFamily", 1, 0.0001f, 0, ValveCode::FamilyTDS, true},
                      BurstCase{"DownstreamSide", 2, 0.0001f, 0, kTDAFamily, true},
                      BurstCase{"None", 1, 0, 0, kTDAFamily, false},
                      BurstCase{"AboveFive", 1, 0.0014f, 0, kTDAFamily, false},
                      BurstCase{"WithDrainFlow", 1, 0.0001f, 0.01f, kTDAFamily, false},
                      BurstCase{"ReleaseValve", 1, 0.0001f, 0, ValveCode::ReleaseWater, false},
                      BurstCase{"SpecialAnalysis", 1, 0.0001f, 0, ValveCode::SpecialAnalysis,
                                false},
                      // The valve also serves the other side's 50 m³/h, or a pump's flow.
                      BurstCase{"SizedForMore", 1, 0.0001f, 0, kTDAFamily, false, 0.0139f}),
    [](const ::testing::TestParamInfo<BurstCase>& info) { return info.param.name; });

// --- Sections, filling time, the comment lines and the file ---

TEST_F(Optimizing, VerticalSectionsTakeTheirSlopeFromTheRiseAndTheirAngleFromTheAnalysis) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(500, 95, 500)
           .Point(500, 105, 500)  // vertical, rising
           .Point(1000, 110, 500)
           .Point(1000, 100, 500)  // vertical, falling: analysis slope −10
           .Point(1500, 99, 500)
           .Flow(0.3f));
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  // A section has the number of its first point, so section 2 is the vertical rise at 500 m and
  // section 4 the vertical fall at 1000 m. The rising one has no critical velocity and gets "-" in
  // place of a comparison.
  const OptimizedTable& o = O();
  EXPECT_EQ(o.SegmentSlope[2], 1E7f);
  EXPECT_EQ(text::Trim(o.VelocityCheckText[2][1]), "-");
  EXPECT_EQ(o.SegmentSlope[4], -1E7f);
  // The arctangent of 10 is 84.2894 degrees, stored without the sign of the slope. Taken from the
  // segment slope of -1E7, the angle would be practically 90 degrees.
  EXPECT_NEAR(o.SlopeAngle[4], 84.2894f, 1E-4);
  EXPECT_EQ(text::Trim(o.VelocityCheckText[4][1]), "V < Vc");
  const std::vector<std::string> rows = SectionLines(result.comments);
  // Six points make five sections. The rows count from 0, so rows[1] is section 2. The slope
  // column holds 10 characters: 10000000.0 just fits, while -10000000.0 loses its last digit.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1],
            "2      | 500.000        | 500.000        | 10000000.0 | 1.528       | -     "
            "            | -        ");
  EXPECT_EQ(rows[3],
            "4      | 1000.000       | 1000.000       | -10000000. | 1.528       | 2.851 "
            "            | V < Vc   ");
}

TEST_F(Optimizing, FillingTimeIsTheLastChainageOverTheFillingVelocity) {
  Line(PipelineBuilder().Point(0, 100, 500).Point(12000, 90, 500));
  // 12000 m at 0.5 m/s take 24000 s, or 6.67 hours. The quoted text still says 0.3, which would
  // give 11.11 hours, so the result shows which of the two values is used for the time.
  w->state.FillingVelocity = 0.5f;
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  // The filling time closes the comment list, so its two lines are the last two.
  const std::vector<std::string> tail(result.comments.end() - 2, result.comments.end());
  EXPECT_EQ(tail[0],
            "The user specified filling rate is 0.3 m/s. The first time filling of the pipeline")
      << "the rate is quoted as the window shows it";
  EXPECT_EQ(tail[1], "will take approximately 6.67 hours.");
}

TEST_F(Optimizing, UsUnitsShowFeetPerSecondAndCutLongCaptions) {
  Line(PipelineBuilder().Point(0, 100, 500).Point(1000, 90, 500).Flow(0.3f).USCustomary());
  // The slope unit becomes (yards/yards), 13 characters for a column of 10, and is cut to
  // "(yards/yar". The distance columns are wide enough for (yards).
  texts.distanceUnit = "yards";
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  const CommentList& c = result.comments;
  const auto heading = std::find(c.begin(), c.end(),
                                 "Number | Begin distance | End distance   | Slope      | "
                                 "Velocity    | Critical velocity | V vs Vc  ");
  // Ends the test if the heading is missing, since heading[1] would then read past the end of the
  // list.
  ASSERT_NE(heading, c.end());
  // The velocities below are converted, 1.528 m/s * 3.2808 = 5.013 ft/s, while the distance
  // 1000.000 and the slope keep their figures.
  EXPECT_EQ(heading[1],
            "       | (yards)        | (yards)        | (yards/yar | (ft/s)      | "
            "(ft/s)            |          ");
  // 1.528 m/s and 0.3859 m/s.
  EXPECT_EQ(SectionLines(c), std::vector<std::string>{"1      | 0.000          | 1000.000       | "
                                                      "-0.0100    | 5.013       | 1.266        "
                                                      "     | V > Vc   "});
  EXPECT_NE(std::find(c.begin(), c.end(), Row("Distance (yards)", "Action")), c.end());
}

// One small line on which every rule acts once: the whole comment list and its file.
TEST_F(Optimizing, CommentLinesOfASmallLine) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(400, 120, 500)
           .Point(460, 121, 500)
           .Point(1400, 111, 500)
           .Point(2000, 125, 500)
           .Flow(0.3f));
  // Point 2 will be marked. Its neighbour is 60 m on, 1 m higher and smaller, so it grows to 100
  // mm. The release valve at 900 m lies in the falling section 3, where 1.528 m/s exceeds the
  // critical 0.396 m/s, and the 25 mm valve at 1400 m is left for the burst rule.
  Valve(2, 1, "100 mm");
  Valve(3, 1, "50 mm");
  Valve(4, 1, "25 mm");
  Release(900, 116);
  AnalysisTable& t = *w->table;
  t.GradientChangeMark[2][1] = 1;
  // Index 4 is profile point 4 at 1400 m, although the release row at 900 m has pushed it to table
  // row 5. 0.001 m³/s is 3.6 m³/h, below the limit of 5, and the required flow equals the burst
  // flow.
  t.BurstAirFlow[4][1] = t.RequiredAirFlow[4][1] = 0.001f;
  t.BurstAirFlow[5][1] = t.RequiredAirFlow[5][1] = 0.001f;  // the last point starts no section
  Copy();
  const OptimizationResult result = Press();
  ASSERT_TRUE(result.ok());
  // Order, empty lines and trailing blanks all count in this comparison. The empty lines also have
  // a use in the other tests, since TableRows ends a table at the first one. The filling time is
  // 2000 m / 0.3 m/s = 6667 s, or 1.85 hours.
  const CommentList expected{
      "OPTIMIZATION ANALYSIS",
      "The optimization procedure identified pipeline sections where accumulated air would be "
      "able to be",
      "transported to the next air release (small orifice) air valve downstream of this point. "
      "The",
      "procedure also identified pipeline sections with negative (downward) slopes where air "
      "would be able",
      "to be transported to the next positive (upward) slope. Please note a reduction in flow "
      "rate and",
      "subsequent reduction in flow velocity could result in free air not being able to be "
      "transported",
      "along a specific pipeline section with negative slope. The minimum velocities required to "
      "transport",
      "the free air is provided below.",
      "",
      "OPTIMIZING AIR VALVE POSITIONING FOR HYDRAULIC REMOVAL OF AIR",
      "",
      "Number | Begin distance | End distance   | Slope      | Velocity    | Critical velocity | "
      "V vs Vc  ",
      "       | (m)            | (m)            | (m/m)      | (m/s)       | (m/s)             | "
      "         ",
      std::string(99, '-'),
      "1      | 0.000          | 400.000        | 0.0500     | 1.528       | -                 | "
      "-        ",
      "2      | 400.000        | 460.000        | 0.0167     | 1.528       | -                 | "
      "-        ",
      "3      | 460.000        | 1400.000       | -0.0106    | 1.528       | 0.396             | "
      "V > Vc   ",
      "4      | 1400.000       | 2000.000       | 0.0233     | 1.528       | -                 | "
      "-        ",
      "",
      "Small orifice air valves were discarded where the flow velocity was greater than the "
      "critical",
      "velocity for hydraulic removal of air. The following air valves were discarded:",
      Row("Distance (m)", "Action"),
      std::string(59, '-'),
      Row("900.000", "Discarded small orifice air valve"),
      "",
      "MAXIMUM GENERATED DIFFERENTIAL PRESSURE AT EACH AIR VALVE",
      "",
      "The specified maximum allowable differential pressure is 0.2 Bar. Each position along the",
      "pipeline was tested and where the differential pressure does not exceed this specified "
      "allowable",
      "pressure during a pipe burst or controlled draining scenario this air valve was "
      "discarded.",
      Row("Distance (m)", "Description"),
      std::string(59, '-'),
      "400.000        | Discard this air valve but increase air valve size at 460.000 m to a "
      "100 mm    ",
      "",
      "AIR VALVES SIZED FOR INSIGNIFICANT BURST RATES",
      "",
      "There are potential locations where air valves were sized to provide an intake capacity "
      "for an",
      "insignificant burst rate. These valves, usually located on flat to zero slopes, were "
      "discarded.",
      Row("Distance (m)", "Action"),
      std::string(59, '-'),
      Row("1400.000", "Discarded air valve"),
      "",
      "FILLING TIME",
      "",
      "The user specified filling rate is 0.3 m/s. The first time filling of the pipeline",
      "will take approximately 1.85 hours.",
  };
  EXPECT_EQ(result.comments, expected);
  EXPECT_TRUE(result.notices.empty());
  EXPECT_EQ(w->state.OptimizedResultsAvailable, 1);
  EXPECT_TRUE(result.commentFileWritten);
  std::string file;
  // The file holds the bare comment lines, with a carriage return and line feed after each, the
  // last one included, and no markup despite its extension. Comparing bytes keeps newline
  // translation from hiding a difference.
  for (const std::string& line : expected) file += line + "\r\n";
  EXPECT_EQ(ReadFileBytes(folder / "TempO1.rtf"), testing::Bytes(file.begin(), file.end()));
}

// The second press starts from the table the first left: the discarded release valve is found
// and listed again, and the marked point's valve, already discarded, enlarges nothing more.
TEST_F(Optimizing, ASecondPressWorksOnTheTableTheFirstLeft) {
  Line(PipelineBuilder()
           .Point(0, 100, 500)
           .Point(400, 120, 500)
           .Point(460, 121, 500)
           .Point(1400, 111, 500)
           .Point(2000, 125, 500)
           .Flow(0.3f));
  Valve(2, 1, "100 mm");
  Valve(3, 1, "50 mm");
  Release(900, 116);
  w->table->GradientChangeMark[2][1] = 1;
  Copy();
  const OptimizationResult first = Press();
  ASSERT_TRUE(first.ok());
  const std::vector<std::string> enlarged = Side(O(), 3, 1);
  ASSERT_EQ(enlarged, Expected(kTDA, "100 mm", ValveCode::FamilyTDA));

  // There is no Copy in between, so the marked valve's size is already "-" and it has no size to
  // hand on. Its line changes from the enlarging text to the plain discard, and the valve at 460 m
  // keeps the 100 mm it got from the first press.
  const OptimizationResult second = Press();
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.comments.size(), first.comments.size()) << "lines do not accumulate";
  EXPECT_EQ(second.comments.front(), "OPTIMIZATION ANALYSIS");
  EXPECT_EQ(SmallOrificeLines(second.comments),
            std::vector<std::string>{Row("900.000", "Discarded small orifice air valve")});
  EXPECT_EQ(DifferentialPressureLines(second.comments),
            std::vector<std::string>{Row("400.000", "Discard this air valve")});
  EXPECT_EQ(Side(O(), 3, 1), enlarged);
  EXPECT_EQ(Side(O(), 2, 1), (std::vector<std::string>{"--", "-", "-", "-", "-", "50", "1"}));
  EXPECT_EQ(Side(O(), 4, 1), kSmallOrificeDiscarded);
}

TEST_F(Optimizing, ACommentFileThatCannotBeWrittenIsANoticeAndTheResultsStand) {
  Line(PipelineBuilder().Point(0, 100, 500).Point(1000, 90, 500));
  Copy();
  // Called directly because Press passes the folder that exists. The unwritten file is reported
  // through notices and ok() stays true; a failure is what the refused runs below return.
  const OptimizationResult result = OptimizeAirValvePositions(
      w->state, *w->si, *w->table, *w->optimized, texts, folder / "no such folder");
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(result.commentFileWritten);
  ASSERT_EQ(result.notices.size(), 1u);
  EXPECT_EQ(result.notices[0].text, "The comments could not be written to the file TempO1.rtf.");
  EXPECT_EQ(w->state.OptimizedResultsAvailable, 1);
}

// spoil breaks one input of a workspace that is otherwise ready to run. A plain function pointer
// is enough because the lambdas capture nothing.
struct RefusalCase {
  const char* name;
  void (*spoil)(AnalysisWorkspace&);
  const char* text;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class OptimizationRefusal : public Optimizing, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OptimizationRefusal, ChangesNothing) {
  Line(PipelineBuilder().Point(0, 100, 500).Point(1000, 90, 500).Point(2000, 80, 500));
  Release(500, 95);
  Copy();
  // Has to follow Copy, which would overwrite the optimized row count that NoResults sets to 0.
  // That case changes the count alone, so row 2 can still be read and compared below.
  GetParam().spoil(*w);
  const OptimizationResult result = Press();
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->text, GetParam().text);
  EXPECT_TRUE(result.comments.empty());
  EXPECT_EQ(Side(O(), 2, 1), Expected(kTDA, "50 mm", ValveCode::ReleaseWater));
  // NoDiameter breaks section 2 while section 1 is still valid. A slope of 0 for section 1
  // therefore shows that the input is checked before the first section is written.
  EXPECT_EQ(O().SegmentSlope[1], 0);
  EXPECT_EQ(w->state.OptimizedResultsAvailable, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "TempO1.rtf"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OptimizationRefusal,
    ::testing::Values(
        RefusalCase{"NoFillingVelocity", [](AnalysisWorkspace& w) { w.state.FillingVelocity = 0; },
                    "The valve positions cannot be optimized: the filling time needs a filling "
                    "velocity above zero."},
        RefusalCase{"NoDiameter", [](AnalysisWorkspace& w) { w.si->PipeDiameterSI[2] = 0; },
                    "The valve positions cannot be optimized: the flow velocity of section 2 "
                    "cannot be computed from its pipe diameter."},
        RefusalCase{"NoResults", [](AnalysisWorkspace& w) { w.optimized->AnalysisPointCount = 0; },
                    "The valve positions cannot be optimized: there are no analysis results."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// --- The texts quoted from the data windows ---

TEST(QuotedFormTexts, QuoteTheTypedBoxesAndTheChosenUnitItems) {
  // The typed boxes are quoted exactly as entered, including the blanks in " 30 ". The same two
  // forms serve all cases, so the loop sets the three unit positions anew each time.
  GeneralFormData general;
  general.txtDPressure = " 30 ";
  general.txtFillrate = "0.3";
  ProfileFormData profile;
  struct Case {
    int distance, pressure, velocity;
    OptimizationTexts expected;
  };
  // Positions count from 0: pressure 1 is Bar and 3 is kg/cm², and velocity 3 is mile/hour, so 4
  // lies outside that list. Such a position gives an empty unit while the typed values are still
  // quoted.
  const Case cases[] = {
      {0, 0, 0, {"m", " 30 ", "kPa", "0.3", "m/s"}},
      {1, 3, 2, {"km", " 30 ", "kg/cm²", "0.3", "ft/s"}},
      {4, 1, 3, {"miles", " 30 ", "Bar", "0.3", "mile/hour"}},
      // No item chosen, or a position outside the list: nothing to quote.
      {-1, -1, 4, {"", " 30 ", "", "0.3", ""}},
  };
  for (const Case& c : cases) {
    profile.comCoordinatesUnitX = c.distance;
    general.comDPressure = c.pressure;
    general.comFillrate = c.velocity;
    const OptimizationTexts texts = QuotedFormTexts(general, profile);
    EXPECT_EQ(texts.distanceUnit, c.expected.distanceUnit) << c.distance;
    EXPECT_EQ(texts.allowablePressure, c.expected.allowablePressure);
    EXPECT_EQ(texts.allowablePressureUnit, c.expected.allowablePressureUnit) << c.pressure;
    EXPECT_EQ(texts.fillingVelocity, c.expected.fillingVelocity);
    EXPECT_EQ(texts.fillingVelocityUnit, c.expected.fillingVelocityUnit) << c.velocity;
  }
}

}  // namespace
}  // namespace qkiro
