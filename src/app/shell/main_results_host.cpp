/*
 * Connects the analysis and results windows to the main window. State and services pass straight
 * through, data windows are created on demand, and the results window is entered in the main
 * window's slots, where later calls find it.
 */
#include "app/shell/main_results_host.h"

#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/graphs/graph_results_drawings.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"

namespace qkiro {

Platform& MainResultsHost::platform() { return main_.platform(); }
ProjectState& MainResultsHost::state() { return main_.state(); }
AnalysisSession& MainResultsHost::analysis() { return main_.analysis(); }
QMdiArea& MainResultsHost::mdiArea() { return *main_.mdiArea(); }
void MainResultsHost::ShowNotice(const Notice& notice) { main_.ShowNotice(notice); }
HintSink& MainResultsHost::hints() { return main_; }

// Does nothing for a window other than General, Profile or Economic, for which DataForm gives
// null.
void MainResultsHost::ShowAtTopLeft(ProjectWindow window) {
  if (ProjectForm* form = main_.DataForm(window)) form->ShowAtTopLeft();
}

void MainResultsHost::Show(ProjectWindow window) {
  if (ProjectForm* form = main_.DataForm(window)) form->ShowForm();
}

// General() and Profile() load a missing window, so taking a snapshot can create one.
GeneralFormData MainResultsHost::GeneralSnapshot() { return main_.General().Snapshot(); }
ProfileFormData MainResultsHost::ProfileSnapshot() { return main_.Profile().Snapshot(); }

SaveStatus MainResultsHost::SaveProject() { return main_.procedures().SaveProject(); }
std::optional<SaveStatus> MainResultsHost::SaveProjectAs() {
  return main_.procedures().SaveProjectAs();
}
bool MainResultsHost::ValidateAnalysisInput() { return main_.procedures().ValidateAnalysisInput(); }

// The slot is a QPointer, so once the window is deleted ResultsWindowIfLoaded gives null and not a
// dangling pointer.
void MainResultsHost::SetResultsWindow(ProjectForm& window) {
  main_.SetForm(ProjectWindow::Results, &window);
}

PrintService& MainResultsHost::printing() { return main_.printing(); }

// Each call makes a new object, which the caller owns.
std::unique_ptr<ResultsDrawings> MainResultsHost::CreateResultsDrawings() {
  return std::make_unique<GraphResultsDrawings>(main_.analysis());
}

ProjectForm* MainResultsHost::ResultsWindowIfLoaded() {
  return main_.FormIfLoaded(ProjectWindow::Results);
}

}  // namespace qkiro
