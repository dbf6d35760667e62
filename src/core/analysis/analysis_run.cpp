/*
 * Takes one analysis run through its stages in a fixed order; each stage works on the tables that
 * AnalysisData refers to, so later stages build on what earlier ones left there. RunReporter
 * gathers progress, notices and any failure in the result and passes progress and notices to the
 * listener as they arise. A failing stage returns at once with what was gathered so far, before
 * the copy into the optimized table.
 */
#include "core/analysis/analysis_run.h"

#include <utility>

#include "core/analysis/air_valve_requirements.h"
#include "core/analysis/comment_file.h"
#include "core/analysis/critical_velocity.h"
#include "core/analysis/gradeline_tables.h"
#include "core/analysis/model_number.h"
#include "core/analysis/pressure_class.h"
#include "core/engine/si_conversion.h"

namespace qkiro {
namespace {

// Collects what the run passes and tells the listener at once.
class RunReporter {
 public:
  RunReporter(AnalysisRunResult& result, const AnalysisRunListener& listener)
      : result_(result), listener_(listener) {}

  void Progress(int value) {
    result_.progress.push_back(value);
    if (listener_.progress) listener_.progress(value);
  }

  void Tell(const Notice& notice) {
    result_.notices.push_back(notice);
    if (listener_.notice) listener_.notice(notice);
  }

  // The notices of a stage; false when it failed, which ends the run.
  bool Stage(EngineResult&& stage) {
    // Notices go out before the failure is looked at, so those of a failing stage still reach the
    // listener.
    for (const Notice& notice : stage.notices) Tell(notice);
    if (stage.failure) result_.failure = std::move(stage.failure);
    return result_.ok();
  }

  void WriteComments(const AnalysisRunOptions& options) {
    const std::optional<Notice> refused = WriteCommentFile(
        result_.comments, CommentFilePath(options.commentFolder, TheoreticCommentFile),
        options.commentWriter);
    // Set afresh on each call: if the first write succeeds and the rewrite after the economic
    // stage is refused, the flag ends false.
    result_.commentFileWritten = !refused;
    if (refused) Tell(*refused);
  }

 private:
  // Both are references, so the result and the listener must outlive the reporter.
  AnalysisRunResult& result_;
  const AnalysisRunListener& listener_;
};

}  // namespace

std::string NewAnalysesText(const AnalysisChoice& choice) {
  if (choice.newBurst && choice.newDrain) return "Burst and Drain";
  if (choice.newBurst) return "Only Burst";
  if (choice.newDrain) return "Only Drain";
  return "";
}

AnalysisRunResult RunAnalysisStages(ProjectState& state, const AnalysisChoice& choice,
                                    AnalysisData data, const AnalysisRunOptions& options,
                                    const AnalysisRunListener& listener) {
  AnalysisRunResult result;
  RunReporter run(result, listener);
  // These resets come before the first stage, so they hold even when the conversion fails;
  // clearing ValvesEdited also drops the edited-comments line from the session's shown comments.
  data.table.AnalysisPointCount = 0;
  data.table.ValvesEdited = false;
  state.AnalysisState = static_cast<std::int16_t>(CheckStage::Idle);

  run.Progress(5);
  if (!run.Stage(ConvertInputsToSI(state, data.si, data.table, data.optimized))) return result;
  run.Progress(10);

  result.sewageLegend = state.FluidType != 0;
  if (choice.newPipeline()) {
    BuildValveCatalogue(state, data.si, data.catalogue);
    run.Progress(15);
    result.newPipelineAnalysed = true;

    if (!run.Stage(CalculateHydraulicGradeline(state, data.si, data.table, data.gradeline))) {
      return result;
    }
    if (!run.Stage(AnalyseAirValveRequirements(state, data.si, data.catalogue,
                                               {choice.newBurst, choice.newDrain}, data.table,
                                               result.comments, AnalyseCriticalVelocity))) {
      return result;
    }
    run.Progress(25);

    SelectPressureClass(state, data.si, data.table);
    BuildValveModelNumbers(state, data.table);
    ListGradelineResults(data.si, data.table, result.comments);
    run.Progress(30);
    // The results grid, then the distance lists and the graph, are the program's to fill.
    run.Progress(35);
    run.Progress(40);
    result.analysesCaption = "Analyses performed : " + NewAnalysesText(choice);
    run.WriteComments(options);
  }
  run.Progress(45);
  run.Progress(75);

  // The stage needs the tables of the new-pipeline analyses of the same run.
  if (choice.economic && choice.newPipeline()) {
    // An empty function selects the default. The conditional yields a temporary, which this const
    // reference keeps alive to the end of the block.
    const EconomicStage& stage = options.economicStage ? options.economicStage : RunEconomicStage;
    EconomicStageResult economic = stage(state, data.si, data.table);
    for (const Notice& notice : economic.assessment.notices) run.Tell(notice);
    // On failure the stage's notices have been told, but its comment lines are not appended and
    // result.economic stays empty.
    if (economic.assessment.failure) {
      result.failure = economic.assessment.failure;
      return result;
    }
    for (const std::string& line : economic.assessment.comments) result.comments.push_back(line);
    // Must follow the loop above, since WriteComments writes the whole of result.comments.
    if (economic.rewriteCommentFile()) run.WriteComments(options);
    for (int value : economic.progress) run.Progress(value);
    // Moved last because the lines above still read from it.
    result.economic = std::move(economic);
  }

  CopyToOptimizedTable(data.table, data.si, data.optimized);
  run.Progress(90);
  run.Progress(100);
  return result;
}

}  // namespace qkiro
