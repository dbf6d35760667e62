#include "app/results/analysis_procedure.h"

#include "app/results/frmanalyse.h"
#include "app/results/frmresults.h"
#include "app/results/results_host.h"
#include "core/analysis/analysis_session.h"
#include "core/model/general_form.h"
#include "core/model/project_state.h"
#include "core/results/analysis_choice.h"
#include "core/results/results_window_state.h"

namespace qkiro {
namespace {

// The window of the input group whose check failed.
void ShowFailedWindow(ResultsHost& host, std::int16_t stage) {
  switch (static_cast<CheckStage>(stage)) {
    case CheckStage::GeneralFailed:
      host.Show(ProjectWindow::General);
      break;
    case CheckStage::EconomicFailed:
      host.Show(ProjectWindow::Economic);
      break;
    case CheckStage::ProfileFailed:
      host.Show(ProjectWindow::Profile);
      break;
    default:
      // A save that left no file of the project's own, and any stage the check does not name:
      // the general data, where the file is named.
      host.Show(ProjectWindow::General);
      break;
  }
}

}  // namespace

void RunAnalyses(ResultsHost& host, frmAnalyse& window, const AnalysisChoice& choice) {
  ProjectState& state = host.state();
  AnalysisSession& session = host.analysis();

  // Store the inputs: a project without a file of its own goes through the save dialog. A
  // refused or failed save has shown its one message (a refusal its window and box): the run
  // stops with nothing more written or said; a cancelled one leaves the general data shown.
  state.AnalysisState = static_cast<std::int16_t>(CheckStage::AnalysisSave);
  const std::optional<SaveStatus> saved =
      state.GeneralFileLabel == NewProjectFileLabel ? host.SaveProjectAs() : host.SaveProject();
  if (saved != SaveStatus::Written) {
    window.Unload();
    if (saved != SaveStatus::Refused) host.Show(ProjectWindow::General);
    state.AnalysisState = static_cast<std::int16_t>(CheckStage::Idle);
    return;
  }
  const bool passed = host.ValidateAnalysisInput();
  session.table->AnalysisPointCount = 0;
  if (!passed || state.AnalysisState != static_cast<std::int16_t>(CheckStage::Checked)) {
    window.Unload();
    ShowFailedWindow(host, state.AnalysisState);
    state.AnalysisState = static_cast<std::int16_t>(CheckStage::Idle);
    return;
  }
  state.AnalysisState = static_cast<std::int16_t>(CheckStage::Idle);

  // The Analyse command dropped the earlier results, their optimisation and window.
  session.newComments.clear();
  session.optimizedComments.clear();
  AnalysisRunListener listener;
  listener.progress = [&window](int value) { window.ShowProgress(value); };
  listener.notice = [&host](const Notice& notice) { host.ShowNotice(notice); };
  const AnalysisRunResult run =
      RunAnalysisStages(state, choice, session.data(), session.runOptions, listener);
  session.economic = run.economic;
  if (!run.ok()) {
    host.ShowNotice(AnalysisFailedNotice());
    window.Unload();
    host.ShowAtTopLeft(ProjectWindow::General);
    return;
  }
  if (run.newPipelineAnalysed) session.newComments = run.comments;
  // A run that went through gets a new results window, hidden until Continue.
  auto* results = new frmResults(host);
  host.SetResultsWindow(*results);
  results->PrepareForRun(state.FluidType != 0);
  results->ShowRun(run);
  window.ShowSummary(SummaryRows(window.Ticks(), run));
}

}  // namespace qkiro
