/*
 * Checks how the ticked analyses become a choice with its flags and summary rows, and what a
 * finished run leaves on the results window. ChooseAnalyses and SummaryRows are tested on six
 * ticks in a fixed order, and ResultsWindowStatesAfterRun on a run result filled by hand. The two
 * progress functions keep their place in a counter that the caller owns and passes by reference,
 * so the tests call them repeatedly on one variable.
 */
#include "core/results/analysis_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/results/results_window_state.h"

namespace qkiro {
namespace {

AnalysisTicks Ticks(bool burst, bool drain, bool economic) {
  // The position carries the meaning: 0 is burst, 1 is drain and 5 is the economic assessment.
  // Positions 2 to 4 stay off.
  return {burst, drain, false, false, false, economic};
}

TEST(AnalysisChoiceTest, ChosenAnalysesNameTheRunAndItsSummaryRows) {
  struct Case {
    AnalysisTicks ticks;
    const char* text;
    AnalysisChoice choice;
  };
  // The text names burst and drain alone: the last case also ticks the economic assessment and
  // still reads "Only Drain".
  const Case cases[] = {
      {Ticks(true, true, false), "Burst and Drain", {true, true, false}},
      {Ticks(true, false, false), "Only Burst", {true, false, false}},
      {Ticks(false, true, true), "Only Drain", {false, true, true}},
  };
  for (const Case& c : cases) {
    const AnalysisChoiceOutcome outcome = ChooseAnalyses(c.ticks);
    EXPECT_FALSE(outcome.refusal) << c.text;
    EXPECT_EQ(outcome.NewAnalysesText, c.text);
    EXPECT_EQ(outcome.choice.newBurst, c.choice.newBurst) << c.text;
    EXPECT_EQ(outcome.choice.newDrain, c.choice.newDrain) << c.text;
    EXPECT_EQ(outcome.choice.economic, c.choice.economic) << c.text;
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(outcome.plainRow[k], c.ticks[k]) << c.text << k;
  }
  const AnalysisFlags flags = ChooseAnalyses(Ticks(true, false, true)).flags;
  EXPECT_EQ(flags, (AnalysisFlags{1, 0, 0, 0, 0, 1}));
}

TEST(AnalysisChoiceTest, NoNewPipelineAnalysisIsRefusedEvenWithTheEconomicAssessment) {
  // None of the three has burst or drain ticked. The last has only position 2 set, which is not
  // enough for a run either.
  for (const AnalysisTicks& ticks : {Ticks(false, false, false), Ticks(false, false, true),
                                     AnalysisTicks{false, false, true, false, false, false}}) {
    const AnalysisChoiceOutcome outcome = ChooseAnalyses(ticks);
    // ASSERT, because the next check dereferences the refusal.
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(*outcome.refusal,
              (Notice{"QUELLAIR KIRO PROGRAM", "Please select the analyses to be performed.",
                      NoticeIcon::Warning}));
    EXPECT_EQ(outcome.NewAnalysesText, "");
    // The flags and rows are recorded all the same.
    EXPECT_EQ(outcome.flags.EconomicSelected, ticks[5] ? 1 : 0);
    EXPECT_EQ(outcome.plainRow[5], ticks[5]);
  }
}

TEST(AnalysisChoiceTest, TheSummaryMarksOneRowPerTickAndThenReadiesContinue) {
  const AnalysisTicks ticks = Ticks(true, false, true);
  std::int32_t StepCounter = 1;
  std::vector<SummaryTick> seen;
  // Each call reports the row of the counter's old value and then adds one. From 1, six calls give
  // rows 1 to 6 and the sixth readies Continue; calls seven and eight report row 0 but still
  // count, which leaves 9.
  for (int i = 0; i < 8; ++i) seen.push_back(TickAnalysisSummary(StepCounter, ticks));
  const bool plain[] = {true, false, false, false, false, true};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(seen[static_cast<std::size_t>(i)].row, i + 1);
    EXPECT_EQ(seen[static_cast<std::size_t>(i)].plainRow, plain[i]) << "row " << i + 1;
    EXPECT_EQ(seen[static_cast<std::size_t>(i)].continueReady, i == 5) << "row " << i + 1;
  }
  EXPECT_EQ(seen[6].row, 0) << "a seventh tick marks nothing";
  EXPECT_FALSE(seen[6].continueReady);
  EXPECT_EQ(StepCounter, 9);

  std::int32_t other = -3;
  EXPECT_EQ(TickAnalysisSummary(other, ticks).row, 0);
  EXPECT_EQ(other, -2);
}

TEST(AnalysisChoiceTest, TheSummaryTicksTheAssessmentOnlyWhenItGaveResults) {
  const AnalysisTicks chosen{true, false, false, false, false, true};
  AnalysisRunResult run;
  EXPECT_EQ(SummaryRows(chosen, run), (AnalysisTicks{true, false, false, false, false, false}));
  // The result is now present but its resultsShown is still false, so the row stays off. It needs
  // the tick, a result and resultsShown together, as the last check shows by dropping the tick.
  run.economic = EconomicStageResult{};  // no duty point, nothing computed
  EXPECT_FALSE(SummaryRows(chosen, run)[5]);
  run.economic->resultsShown = true;
  EXPECT_EQ(SummaryRows(chosen, run), chosen);
  EXPECT_FALSE(SummaryRows(AnalysisTicks{true, true, false, false, false, false}, run)[5]);
}

TEST(ResultsWindowStatesTest, WhatARunLeavesOnTheResultsWindow) {
  AnalysisRunResult run;
  run.newPipelineAnalysed = true;
  run.analysesCaption = "Analyses performed : Only Drain";
  run.sewageLegend = true;
  ResultsWindowStates states = ResultsWindowStatesAfterRun(run);
  EXPECT_TRUE(states.theoreticTabs);
  EXPECT_TRUE(states.optNewEnabled);
  EXPECT_FALSE(states.optimizedTabs);
  EXPECT_FALSE(states.optOptimizedEnabled);
  EXPECT_FALSE(states.economicsTab);
  // Without an economic result the page is left as it was, which differs from disabling it.
  EXPECT_EQ(states.economicsPage, TabChange::Keep);
  EXPECT_EQ(states.lblAnalysesNew, "Analyses performed : Only Drain");
  EXPECT_TRUE(states.sewageLegend);
  EXPECT_TRUE(states.fillTheoretic);
  EXPECT_FALSE(states.showEconomic);

  struct Case {
    bool shown;
    bool pumping;
    TabChange pumpPage;
  };
  // The third case is a pumping system without results: the duty points stay hidden, since they
  // follow drawSystemCurves, and the pump curve page is not touched.
  for (const Case c : {Case{true, true, TabChange::Enable}, Case{true, false, TabChange::Disable},
                       Case{false, true, TabChange::Keep}}) {
    EconomicStageResult economic;
    economic.resultsShown = c.shown;
    economic.economicsTabEnabled = c.shown;
    economic.economicsPage = c.shown ? TabChange::Enable : TabChange::Keep;
    economic.pumpCurvePage = c.pumpPage;
    economic.drawSystemCurves = c.shown && c.pumping;
    run.economic = economic;
    states = ResultsWindowStatesAfterRun(run);
    EXPECT_EQ(states.economicsTab, c.shown);
    EXPECT_EQ(states.showEconomic, c.shown);
    EXPECT_EQ(states.showDutyPoints, c.shown && c.pumping);
    EXPECT_EQ(states.pumpCurvePage, c.pumpPage);
  }
}

TEST(ResultsWindowStatesTest, TheOptimisationBarReachesItsEndOnTheTwentiethTick) {
  std::int16_t OptimizeElapsed = 0;
  for (int tick = 1; tick <= 20; ++tick) {
    const OptimizeTick t = TickOptimizeProgress(OptimizeElapsed);
    EXPECT_EQ(t.barValue, 5 * tick);
    EXPECT_EQ(t.ready, tick == 20) << tick;
  }
  EXPECT_EQ(OptimizeElapsed, 2000);
  // A tick adds 100, so 29950 would become 30050, but the counter stops at 30000. Without that
  // stop, further ticks would pass 32767, the largest value of an int16_t. The bar likewise stays
  // at 100.
  std::int16_t late = 29950;
  EXPECT_EQ(TickOptimizeProgress(late).barValue, 100);
  EXPECT_EQ(late, 30000);
}

TEST(ResultsWindowStatesTest, AFailedRunIsReported) {
  EXPECT_EQ(AnalysisFailedNotice(),
            (Notice{"QUELLAIR KIRO PROGRAM", "The analysis could not be completed !",
                    NoticeIcon::Warning}));
  EXPECT_EQ(OptimizationFailedNotice(),
            (Notice{"QUELLAIR KIRO PROGRAM", "The optimization could not be completed !",
                    NoticeIcon::Warning}));
}

}  // namespace
}  // namespace qkiro
