#pragma once
// What the program keeps of its analyses between commands: the working values and tables of
// the last run, the choice it was run with, and the shared values of the results graphs. The
// program owns one; tests make their own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/analysis_flags.h"
#include "core/analysis/analysis_run.h"
#include "core/analysis/comment_list.h"
#include "core/analysis/economic_stage.h"
#include "core/analysis/valve_catalogue.h"
#include "core/draw/display_list.h"
#include "core/engine/analysis_table.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"

namespace qkiro {

inline constexpr std::string_view EditedCommentsLine =
    "These comments describe the analysis before your valve edits.";

struct AnalysisSession {
  // The tables are large, so they live on the heap.
  std::unique_ptr<SIValues> si = std::make_unique<SIValues>();
  std::unique_ptr<AnalysisTable> table = std::make_unique<AnalysisTable>();
  std::unique_ptr<OptimizedTable> optimized = std::make_unique<OptimizedTable>();
  std::unique_ptr<GradelineValues> gradeline = std::make_unique<GradelineValues>();
  std::unique_ptr<ValveCatalogue> catalogue = std::make_unique<ValveCatalogue>();

  // Where a run writes its comment file (the working folder unless set) and, for tests, the
  // economic stage it runs.
  AnalysisRunOptions runOptions;

  // The analysis window's flags of the last Analyse click and the analyses of the last run.
  AnalysisFlags flags;
  std::string NewAnalysesText;

  // The economic stage of the last run, when it ran: duty points, grid and captions.
  std::optional<EconomicStageResult> economic;

  // The comment lines of the last run's new pipeline and of the last optimisation, as the
  // results window shows them and the printed comments take them; empty until they ran.
  CommentList newComments;
  CommentList optimizedComments;

  // The results graphs: 1 when the next drawing shows the stretch of the section lists, 0 for
  // the whole table; the point nearest the pointer on each plot.
  std::int16_t GraphFromLists = 0;
  std::int16_t SelectedPoint = 1;
  std::int16_t SelectedPointOptimized = 1;
  // Where each point of the stretch drawn last was plotted (twips); entry 0 unused.
  std::unique_ptr<PointArray<float>> GraphPointX = std::make_unique<PointArray<float>>();
  std::unique_ptr<PointArray<float>> GraphPointY = std::make_unique<PointArray<float>>();
  // The last whole-line graph of each pipeline, as the printed plot pages take it; empty until
  // one is drawn.
  draw::DisplayList picPrintNew;
  draw::DisplayList picPrintOptimized;
  // The economic comparison of the last run, as the printed economic results take it.
  draw::DisplayList picCost;

  // The new pipeline's comments as shown and printed: after valve edits a first line says they
  // describe the analysis before them (a move renumbers the points they name).
  [[nodiscard]] CommentList NewCommentsShown() const {
    if (!table->ValvesEdited) return newComments;
    CommentList shown;
    shown.reserve(newComments.size() + 1);
    shown.emplace_back(EditedCommentsLine);
    shown.insert(shown.end(), newComments.begin(), newComments.end());
    return shown;
  }

  [[nodiscard]] AnalysisData data() { return {*si, *table, *optimized, *gradeline, *catalogue}; }
};

}  // namespace qkiro
