/*
 * Passes the print window's requests on to the main window, which is itself the hint sink.
 */
#include "app/shell/main_print_host.h"

#include "app/shell/mdiproject.h"

namespace qkiro {

Platform& MainPrintHost::platform() { return main_.platform(); }
ProjectState& MainPrintHost::state() { return main_.state(); }
AnalysisSession& MainPrintHost::analysis() { return main_.analysis(); }
HintSink& MainPrintHost::hints() { return main_; }
PrintService& MainPrintHost::printing() { return main_.printing(); }

// A general-data window that is not loaded is left uncreated; WindowNoState means neither
// minimised nor maximised.
void MainPrintHost::GeneralWindowNormal() {
  if (ProjectForm* general = main_.FormIfLoaded(ProjectWindow::General)) {
    general->SetFrameState(Qt::WindowNoState);
  }
}

void MainPrintHost::RestoreProjectForm() { main_.RestoreProjectForm(); }

}  // namespace qkiro
