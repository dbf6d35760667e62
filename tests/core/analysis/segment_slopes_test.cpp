/*
 * Follows a pipeline profile from its entered points to the slopes, lengths and friction factors
 * of its segments, and on to the printed list. Line builds the project, and AnalysisWorkspace
 * holds the state, the SI values and the table that the calculation works on. PrepareSlopes has to
 * succeed before the results are read. Much of the testing concerns points at one chainage, where
 * the later point may be shifted by a tiny step on side 1 while side 2 keeps the entered value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/air_valve_requirements.h"
#include "support/core/pipeline_builder.h"

namespace qkiro {
namespace {

using test::AnalysisWorkspace;
using test::PipelineBuilder;

struct Level {
  float chainage;
  float level;
};

// A pipeline of 500 mm through the given points, isolating valves at both ends.
ProjectState Line(const std::vector<Level>& points) {
  PipelineBuilder builder;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const bool end = k == 0 || k + 1 == points.size();
    builder.Point(points[k].chainage, points[k].level, 500,
                  end ? ControlKind::Isolating : ControlKind::Nothing);
  }
  return builder.Build();
}

// The vectors count from 0 and the table from 1, so element k belongs to segment or point k + 1.
// GoogleTest finds PrintTo by argument lookup and shows the case name instead of the raw bytes of
// the struct.
struct SlopeCase {
  const char* name;
  std::vector<Level> points;
  std::vector<float> slopes;     // segments 1..n-1
  std::vector<float> chainages;  // side 1 of points 1..n afterwards
  friend void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }
};

class SegmentSlopes : public testing::TestWithParam<SlopeCase> {};

TEST_P(SegmentSlopes, FollowTheLevelsAndMovePointsThatShareAChainage) {
  const SlopeCase& c = GetParam();
  AnalysisWorkspace w(Line(c.points));
  ASSERT_TRUE(w.PrepareSlopes());
  const AnalysisTable& t = *w.table;
  // The comparison is relative, within 4 units in the last place, so it still tells the 1E-8 of a
  // level stretch after a rise from a plain 0.
  for (std::size_t k = 0; k < c.slopes.size(); ++k) {
    EXPECT_FLOAT_EQ(t.SegmentSlope[k + 1], c.slopes[k]) << "segment " << k + 1;
  }
  // Compared exactly, because the shift is only a few steps of a single: 100 + 0.0001 is stored as
  // 100.0000991821289. A tolerance could hide whether a point moved at all.
  for (std::size_t k = 0; k < c.chainages.size(); ++k) {
    EXPECT_EQ(t.AnalysisChainage[k + 1][1], c.chainages[k]) << "point " << k + 1;
    EXPECT_EQ(t.AnalysisChainage[k + 1][2], c.points[k].chainage) << "side 2 of " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, SegmentSlopes,
    testing::Values(SlopeCase{"LowerPointAtTheSameChainage",
                              {{0, 10}, {100, 12}, {100, 11}, {200, 15}},
                              {0.02f, -10, 0.04000004f},
                              {0, 100, 100.0000991821289f, 200}},
                    SlopeCase{"HigherPointAtTheSameChainage",
                              {{0, 10}, {100, 12}, {100, 13}, {200, 15}},
                              {0.02f, 10, 0.02000002f},
                              {0, 100, 100.0000991821289f, 200}},
                    // From 2048 m on the single sum is the chainage itself.
                    SlopeCase{"SameChainageFrom2048m",
                              {{2000, 10}, {2048, 12}, {2048, 11}, {2100, 15}},
                              {2.0f / 48, -10, 4.0f / 52},
                              {2000, 2048, 2048, 2100}},
                    // Only the second of three moves, so the next segment runs backwards.
                    SlopeCase{"ThreePointsAtOneChainage",
                              {{400, 0}, {500, 1}, {500, 3}, {500, 2}, {600, 0}},
                              {0.01f, 10, 10922.667f, -0.02f},
                              {400, 500, 500.0000915527344f, 500, 600}},
                    SlopeCase{"ThreePointsAtOneChainageFrom2048m",
                              {{2900, 0}, {3000, 1}, {3000, 3}, {3000, 2}, {3100, 0}},
                              {0.01f, 10, -10, -0.02f},
                              {2900, 3000, 3000, 3000, 3100}},
                    // A level stretch after a rising segment counts as rising, all along.
                    SlopeCase{"LevelAfterRising",
                              {{0, 0}, {100, 10}, {200, 10}, {300, 10}, {400, 5}},
                              {0.1f, 1E-8f, 1E-8f, -0.05f},
                              {0, 100, 200, 300, 400}},
                    SlopeCase{"LevelFirstAndAfterFalling",
                              {{0, 5}, {100, 5}, {200, 6}, {300, 0}, {400, 0}},
                              {0, 0.01f, -0.06f, 0},
                              {0, 100, 200, 300, 400}}),
    [](const testing::TestParamInfo<SlopeCase>& info) { return info.param.name; });

TEST(SegmentSlopes, LengthsAreSlantAndFrictionFactorsFullyRough) {
  AnalysisWorkspace w(Line({{0, 0}, {1000, 10}, {1000, 9}, {1500, 9}}));
  ASSERT_TRUE(w.PrepareSlopes());
  const AnalysisTable& t = *w.table;
  // The slant length is the root of 1000² + 10², about 1000.05. Segment 3 starts at the moved
  // point, which near 1000 m lands on 1000.000122, hence 499.99988 and not 500.
  EXPECT_FLOAT_EQ(t.SegmentLength[1], 1000.05f);
  EXPECT_FLOAT_EQ(t.SegmentLength[2], 1) << "the moved point adds nothing a single shows";
  EXPECT_FLOAT_EQ(t.SegmentLength[3], 499.99988f);
  // [1 / (2 log10(3.7 × 0.5 / 0.0005))]²
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(t.FrictionFactor[i], 0.019635467f) << i;
}

TEST(SegmentSlopes, AZeroRoughnessIsRefusedAndChangesNothing) {
  ProjectState project = Line({{0, 0}, {100, 1}, {100, 2}});
  AnalysisWorkspace w(project);
  // Prepare stops before the slopes, so the roughness can be spoilt first and the calculation
  // called by hand. The roughness is a divisor in the friction formula, which is why zero cannot
  // be used.
  ASSERT_TRUE(w.Prepare());
  w.si->RoughnessSI = 0;
  const EngineResult result = CalculateSegmentSlopes(*w.si, *w.table);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->text,
            "The friction factor of segment 1 cannot be calculated from its pipe diameter and "
            "the pipe roughness.");
  // Points 2 and 3 share the chainage 100, so a successful run would have moved point 3. The
  // entered value shows that the refusal comes before the table is changed.
  EXPECT_EQ(w.table->AnalysisChainage[3][1], 100) << "no point moved";
  EXPECT_EQ(w.table->SegmentSlope[1], 0);
}

TEST(ListSegmentSlopes, ShowsTheEnteredChainagesAndTheTablesSlopes) {
  AnalysisWorkspace w(Line({{0, 10}, {100, 12}, {100, 11}, {200, 15}}));
  ASSERT_TRUE(w.PrepareSlopes());
  CommentList lines;
  ListSegmentSlopes(w.state, *w.table, lines);
  // The comparison covers blank lines and padding too. Segment 2 has equal begin and end
  // distances, yet shows the fixed slope of -10 from the table.
  const CommentList expected{
      "",
      "PIPELINE PROFILE SLOPES",
      "",
      "Number | Begin distance  | End distance    | Begin elevation | End elevation   | Slope     ",
      std::string(89, '-'),
      "1      | 0.000           | 100.000         | 10.000          | 12.000          | 0.020000  ",
      "2      | 100.000         | 100.000         | 12.000          | 11.000          | -10.000000",
      "3      | 100.000         | 200.000         | 11.000          | 15.000          | 0.040000  ",
      "",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace qkiro
