#include "app/results/analysis_procedure.h"

#include <QLabel>

#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/results/frmanalyse.h"
#include "app/results/frmresults.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/analysis/analysis_session.h"
#include "core/model/general_form.h"
#include "core/model/project_state.h"
#include "core/results/results_window_state.h"

namespace qkiro {
namespace {

// The window of the input group whose check failed.
void ShowFailedWindow(MDIProject& main, std::int16_t stage) {
  switch (static_cast<CheckStage>(stage)) {
    case CheckStage::GeneralFailed:
      main.General().ShowForm();
      break;
    case CheckStage::EconomicFailed:
      main.PG().ShowForm();
      break;
    case CheckStage::ProfileFailed:
      main.Profile().ShowForm();
      break;
    default:
      // A save that left no file of the project's own, and any stage the check does not name:
      // the general data, where the file is named.
      main.General().ShowForm();
      break;
  }
}

}  // namespace

void RunAnalyses(MDIProject& main, frmAnalyse& window, const AnalysisChoice& choice) {
  ProjectState& state = main.state();
  AnalysisSession& session = main.analysis();

  // Store the inputs: a project without a file of its own goes through the save dialog. A
  // refused, failed or cancelled save does not stop the run; the check decides.
  state.AnalysisState = static_cast<std::int16_t>(CheckStage::AnalysisSave);
  if (main.General().lblFileName->text().toStdString() == NewProjectFileLabel) {
    main.procedures().SaveProjectAs();
  } else {
    (void)main.procedures().SaveProject();
  }
  const bool passed = main.procedures().ValidateAnalysisInput();
  session.table->AnalysisPointCount = 0;
  if (!passed || state.AnalysisState != static_cast<std::int16_t>(CheckStage::Checked)) {
    window.Unload();
    ShowFailedWindow(main, state.AnalysisState);
    state.AnalysisState = static_cast<std::int16_t>(CheckStage::Idle);
    return;
  }
  state.AnalysisState = static_cast<std::int16_t>(CheckStage::Idle);

  // Every run builds a new results window, hidden; nothing of an earlier one survives.
  main.UnloadForm(ProjectWindow::Results);
  auto* results = new frmResults(main);
  main.SetForm(ProjectWindow::Results, results);
  results->PrepareForRun(state.FluidType != 0);

  AnalysisRunListener listener;
  listener.progress = [&window](int value) { window.ShowProgress(value); };
  listener.notice = [&main](const Notice& notice) { main.ShowNotice(notice); };
  const AnalysisRunResult run =
      RunAnalysisStages(state, choice, session.data(), session.runOptions, listener);
  session.economic = run.economic;
  if (!run.ok()) {
    main.ShowNotice(AnalysisFailedNotice());
    main.UnloadForm(ProjectWindow::Results);
    window.Unload();
    main.General().ShowAtTopLeft();
    return;
  }
  results->ShowRun(run);
  window.ShowSummary();
}

}  // namespace qkiro
