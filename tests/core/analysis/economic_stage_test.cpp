/*
 * Runs the economic stage on prepared projects and checks what it tells the results window:
 * progress steps, page changes, the system curve drawing and whether the comment file is written
 * again. The engine fixture must be prepared first, since the stage reads its SI values and table.
 * Three outcomes are told apart: results shown, an assessment that succeeds without results to
 * show, and a failed assessment.
 */
#include "core/analysis/economic_stage.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/engine/economic_fixture.h"

namespace qkiro {
namespace {

using test::EconomicEngine;

// Takes the project by value and returns the changed copy, so any hydraulic project can be given
// the same economic inputs.
ProjectState WithEconomics(ProjectState state) {
  state.EconomicPeriod = 20;
  state.EscalationRate = 6;
  state.DiscountRate = 5;
  state.PumpingHours = 10;
  state.EnergyCost = 0.5f;
  state.WaterSalesProfit = 0.5f;
  state.WaterVolumeUnit = 1;
  return state;
}

ProjectState GravitationLine() {
  return WithEconomics(
      test::Project(test::kGravitation, {{0, 95, 0.5f, 6, 100}, {1000, 45, 0.5f, 6, 50}}, 0.5f));
}

TEST(RunEconomicStage, WhatTheResultsWindowShows) {
  struct Case {
    const char* name;
    ProjectState state;
    // Expected both for the results and for the enabled economics tab, which go together in these
    // cases.
    bool shown;
    std::vector<int> progress;
    TabChange economicsPage;
    TabChange pumpCurvePage;
    bool drawSystemCurves;
    std::size_t notices;
  };
  const Case cases[] = {
      {"gravitation",
       GravitationLine(),
       true,
       {80, 85},
       TabChange::Enable,
       TabChange::Disable,
       false,
       0},
      {"pumping, curves meet",
       WithEconomics(test::LevelPumpingLine()),
       true,
       {80, 85},
       TabChange::Enable,
       TabChange::Enable,
       true,
       0},
      // Progress goes from 75 straight on; the "Economics" tab stays disabled.
      {"pumping, curves apart",
       WithEconomics(test::LevelPumpingLine(60)),
       false,
       {},
       TabChange::Keep,
       TabChange::Keep,
       false,
       3},
  };
  // Curves that do not meet are not a failure: the assessment stays ok and explains itself in
  // three notices, while the pages are left as they were.
  for (const Case& c : cases) {
    EconomicEngine e(c.state);
    ASSERT_TRUE(e.Prepare()) << c.name;
    const EconomicStageResult stage = RunEconomicStage(e.state, *e.si, *e.table);
    ASSERT_TRUE(stage.assessment.ok()) << c.name;
    EXPECT_EQ(stage.resultsShown, c.shown) << c.name;
    EXPECT_EQ(stage.progress, c.progress) << c.name;
    EXPECT_EQ(stage.economicsTabEnabled, c.shown) << c.name;
    EXPECT_EQ(stage.economicsPage, c.economicsPage) << c.name;
    EXPECT_EQ(stage.pumpCurvePage, c.pumpCurvePage) << c.name;
    EXPECT_EQ(stage.drawSystemCurves, c.drawSystemCurves) << c.name;
    EXPECT_EQ(stage.assessment.notices.size(), c.notices) << c.name;
    // The comment file is written again in every case.
    EXPECT_TRUE(stage.rewriteCommentFile()) << c.name;
    EXPECT_EQ(stage.assessment.comments[1], "ECONOMIC ANALYSIS CALCULATIONS") << c.name;
  }
}

TEST(RunEconomicStage, FailedAssessmentShowsNothing) {
  EconomicEngine e(GravitationLine());
  ASSERT_TRUE(e.Prepare());
  // Zeroed after the preparation, so the assessment itself has to reject it. Unlike curves that do
  // not meet, this failure also leaves the comment file alone.
  e.si->RoughnessSI = 0;
  const EconomicStageResult stage = RunEconomicStage(e.state, *e.si, *e.table);
  EXPECT_FALSE(stage.assessment.ok());
  EXPECT_FALSE(stage.resultsShown);
  EXPECT_TRUE(stage.progress.empty());
  EXPECT_FALSE(stage.economicsTabEnabled);
  EXPECT_FALSE(stage.rewriteCommentFile());
}

}  // namespace
}  // namespace qkiro
