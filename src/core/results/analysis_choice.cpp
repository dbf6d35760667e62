/*
 * Turns the six ticks into analysis flags and either a run choice or a refusal, and afterwards
 * plays the outcome back as a summary. ChooseAnalyses comes before the run; SummaryRows then
 * corrects its ticks by what the run produced, and TickAnalysisSummary marks them one row a call.
 * Nothing is kept here between calls: the caller holds the counter.
 */
#include "core/results/analysis_choice.h"

#include <limits>

#include "core/model/message_titles.h"

namespace qkiro {

AnalysisChoiceOutcome ChooseAnalyses(const AnalysisTicks& ticks) {
  AnalysisChoiceOutcome outcome;
  AnalysisFlags& f = outcome.flags;
  // Same order as AnalysisKind, since tick k is written through pointer k: ticks[5] sets
  // EconomicSelected.
  std::int16_t* flags[AnalysisKindCount] = {&f.NewBurstSelected,      &f.NewDrainSelected,
                                            &f.ExistingBurstSelected, &f.ExistingDrainSelected,
                                            &f.ExistingFillSelected,  &f.EconomicSelected};
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    *flags[k] = ticks[k] ? 1 : 0;
    outcome.plainRow[k] = ticks[k];
  }
  // The existing-pipeline analyses compute nothing (the window keeps them disabled), so only
  // the new-pipeline ones start a run; an economic assessment needs their table.
  const bool newPipeline = f.NewBurstSelected == 1 || f.NewDrainSelected == 1;
  // Flags and plainRow are already filled on a refusal; choice and NewAnalysesText keep their
  // defaults.
  if (!newPipeline) {
    outcome.refusal =
        Notice{ProgramTitle, "Please select the analyses to be performed.", NoticeIcon::Warning};
    return outcome;
  }
  outcome.choice = {f.NewBurstSelected == 1, f.NewDrainSelected == 1, f.EconomicSelected == 1};
  outcome.NewAnalysesText = NewAnalysesText(outcome.choice);
  return outcome;
}

AnalysisTicks SummaryRows(const AnalysisTicks& chosen, const AnalysisRunResult& run) {
  AnalysisTicks rows = chosen;
  // Kinds count from 1, the array from 0: Economic, 6, is index 5.
  auto& economic = rows[static_cast<std::size_t>(AnalysisKind::Economic) - 1];
  economic = economic && run.economic && run.economic->resultsShown;
  return rows;
}

SummaryTick TickAnalysisSummary(std::int32_t& StepCounter, const AnalysisTicks& ticks) {
  SummaryTick tick;
  if (StepCounter >= 1 && StepCounter <= AnalysisKindCount) {
    tick.row = StepCounter;
    tick.plainRow = ticks[static_cast<std::size_t>(StepCounter - 1)];
  }
  // Stops at the largest value, as a signed overflow would be undefined.
  if (StepCounter < std::numeric_limits<std::int32_t>::max()) ++StepCounter;
  // Tested after the step: a counter of 6 marks row 6, becomes 7 and reports ready. The next call
  // makes it 8 and reports false, so the caller must act on that one tick.
  tick.continueReady = StepCounter == AnalysisKindCount + 1;
  return tick;
}

}  // namespace qkiro
