#include "app/shell/main_print_host.h"

#include <QLabel>

#include "app/entry/frmgeneral.h"
#include "app/results/frmresults.h"
#include "app/shell/mdiproject.h"

namespace qkiro {

Platform& MainPrintHost::platform() { return main_.platform(); }
ProjectState& MainPrintHost::state() { return main_.state(); }
AnalysisSession& MainPrintHost::analysis() { return main_.analysis(); }
HintSink& MainPrintHost::hints() { return main_; }
std::int16_t& MainPrintHost::PrintPageNumber() { return main_.PrintPageNumber; }
const PrintJobSurfaceFactory& MainPrintHost::PrintJobSurfaces() { return main_.PrintJobSurfaces; }

std::string MainPrintHost::ProjectFileLabel() {
  return main_.General().lblFileName->text().toStdString();
}

std::vector<std::string> MainPrintHost::ResultsComments(bool optimized) {
  const auto* results = dynamic_cast<frmResults*>(main_.FormIfLoaded(ProjectWindow::Results));
  return results != nullptr ? results->CommentLines(optimized) : std::vector<std::string>{};
}

void MainPrintHost::GeneralWindowNormal() {
  if (ProjectForm* general = main_.FormIfLoaded(ProjectWindow::General)) {
    general->SetFrameState(Qt::WindowNoState);
  }
}

void MainPrintHost::Show(ProjectWindow window) {
  ProjectForm* form = main_.DataForm(window);
  if (form == nullptr) form = main_.FormIfLoaded(window);
  if (form != nullptr) form->ShowForm();
}

void MainPrintHost::RestoreProjectForm() { main_.RestoreProjectForm(); }

}  // namespace qkiro
