#pragma once
// The computing half of an analysis run: everything the Analyse command computes once the
// project is stored and its inputs have passed the check. The program's half saves and
// checks before it, shows each progress value and notice as it comes, and afterwards fills
// the results window from what the run returns; nothing here touches a window.
//
// The order: conversion to SI (progress 5, 10); when a burst or drain analysis of the new
// pipeline is chosen, the valve catalogue (15), the gradeline and the valve analysis with
// its critical-velocity step (25), pressure classes, model numbers and the gradeline and
// valve tables (30), the places of the results grid (35) and of the graphs (40), and the
// comment file "TempV1.rtf"; then 45 and 75; the economic stage when chosen (its comment lines
// appended and the comment file written again, then 80 and 85 when it shows its results); the
// copy into the optimized table; 90 and 100.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/comment_file.h"
#include "core/analysis/comment_list.h"
#include "core/analysis/economic_stage.h"
#include "core/analysis/valve_catalogue.h"
#include "core/engine/analysis_table.h"
#include "core/engine/engine_result.h"
#include "core/engine/gradeline.h"
#include "core/engine/optimized_table.h"
#include "core/engine/si_values.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

// The analyses ticked in the analysis window. The existing-pipeline analyses compute nothing.
struct AnalysisChoice {
  bool newBurst = false;
  bool newDrain = false;
  bool economic = false;

  [[nodiscard]] bool newPipeline() const { return newBurst || newDrain; }
};

// "Burst and Drain", "Only Burst" or "Only Drain"; empty without a new-pipeline analysis.
[[nodiscard]] std::string NewAnalysesText(const AnalysisChoice& choice);

// The working values a run computes into; the program keeps one of each in its session.
struct AnalysisData {
  SIValues& si;
  AnalysisTable& table;
  OptimizedTable& optimized;
  GradelineValues& gradeline;
  ValveCatalogue& catalogue;
};

// The economic stage, run after the tables and before the copy into the optimized table,
// which takes the VelocityCheckText the stage leaves. RunEconomicStage unless a test puts
// another in its place.
using EconomicStage =
    std::function<EconomicStageResult(const ProjectState&, const SIValues&, AnalysisTable&)>;

// Each progress value and notice as it arises, so that the program can show it in place.
struct AnalysisRunListener {
  std::function<void(int)> progress;
  std::function<void(const Notice&)> notice;
};

struct AnalysisRunOptions {
  // Where the comment file goes; empty is the current working directory.
  std::filesystem::path commentFolder;
  // Puts the comment file in place; empty is the file on disk.
  CommentFileWriter commentWriter;
  // Runs when the economic assessment is chosen together with a new-pipeline analysis; empty
  // is RunEconomicStage.
  EconomicStage economicStage;
};

struct [[nodiscard]] AnalysisRunResult {
  std::vector<int> progress;  // in the order they were passed
  Notices notices;            // in the order they arose
  CommentList comments;       // the theoretic pipeline's comment lines
  // A new-pipeline analysis ran: the theoretic pipeline's tabs and option are enabled.
  bool newPipelineAnalysed = false;
  // lblAnalysesNew: "Analyses performed : " and the chosen analyses; empty when none ran.
  std::string analysesCaption;
  // The legend shows the sewage symbols rather than the water ones.
  bool sewageLegend = false;
  // "TempV1.rtf" holds the comment lines.
  bool commentFileWritten = false;
  // What the economic stage leaves for the results window, when it ran. Its notices and
  // comment lines are already in the run's.
  std::optional<EconomicStageResult> economic;
  // A stage that failed: the program reports it and shows no results.
  std::optional<EngineFailure> failure;

  [[nodiscard]] bool ok() const { return !failure.has_value(); }
};

// Runs the computing stages for a project whose inputs passed the check. AnalysisPointCount
// starts at 0 and AnalysisState becomes 0; the tables end filled and copied into the
// optimized table. A failure of a stage ends the run there; a comment file that cannot be
// written is a notice, and the run goes on.
AnalysisRunResult RunAnalysisStages(ProjectState& state, const AnalysisChoice& choice,
                                    AnalysisData data, const AnalysisRunOptions& options = {},
                                    const AnalysisRunListener& listener = {});

}  // namespace qkiro
