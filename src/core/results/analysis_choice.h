#pragma once
// The analysis window's rules: the six analyses it offers, what an Analyse click records from
// their check boxes, the refusal when no analysis of the pipeline is chosen, and the ticked
// summary after a run, one row per timer tick.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/analysis/analysis_flags.h"
#include "core/analysis/analysis_run.h"
#include "core/model/notice.h"

namespace qkiro {

// The analyses in window order; rows of the summary are numbered the same, 1 to 6.
enum class AnalysisKind : int {
  NewBurst = 1,
  NewDrain = 2,
  ExistingBurst = 3,
  ExistingDrain = 4,
  ExistingFill = 5,
  Economic = 6,
};
inline constexpr int AnalysisKindCount = 6;

// The ticked choice check boxes, index 0 for analysis 1.
using AnalysisTicks = std::array<bool, AnalysisKindCount>;

struct AnalysisChoiceOutcome {
  AnalysisFlags flags;
  // Per summary row (index 0 for row 1): the row shows its plain check box (the analysis was
  // chosen); otherwise its "not run" box.
  std::array<bool, AnalysisKindCount> plainRow{};
  // No analysis of the pipeline is chosen (an economic assessment alone counts as none): the
  // message, and no run.
  std::optional<Notice> refusal;
  // What the run computes, and "Burst and Drain", "Only Burst" or "Only Drain".
  AnalysisChoice choice;
  std::string NewAnalysesText;
};

// Every flag cleared, then each set from its check box.
[[nodiscard]] AnalysisChoiceOutcome ChooseAnalyses(const AnalysisTicks& ticks);

// The summary's rows after a complete run: the chosen analyses, but the economic assessment
// only when it produced results (a pumping line whose curves give no duty point has none), so
// a failed assessment shows as not run.
[[nodiscard]] AnalysisTicks SummaryRows(const AnalysisTicks& chosen, const AnalysisRunResult& run);

// One tick of the summary timer. StepCounter is the row it marks, 1 to 6, and moves on by one.
struct SummaryTick {
  int row = 0;                 // the row marked; 0 when StepCounter named no row
  bool plainRow = false;       // the chosen analysis's check box is ticked; else "not run" is set
  bool continueReady = false;  // the sixth row is done: Continue enabled and focused, timer stopped
};

[[nodiscard]] SummaryTick TickAnalysisSummary(std::int32_t& StepCounter,
                                              const AnalysisTicks& ticks);

}  // namespace qkiro
