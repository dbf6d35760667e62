#include "app/shell/project_procedures.h"

#include <QLabel>

#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/shell/mdiproject.h"
#include "core/model/project_state.h"
#include "core/shell/title_animation.h"

namespace qkiro {

void ProjectProcedures::NewPipelineProject() {
  ProjectState& state = main_.state();
  frmGeneral& general = main_.General();
  general.lblFileName->setText(QStringLiteral("Quellair (New project file)"));
  main_.setWindowTitle(QString::fromUtf8(ProgramCaption.data(), ProgramCaption.size()) +
                       QStringLiteral(" ()"));
  main_.lblSystem->setText(state.SystemType == 0 ? QStringLiteral("PUMPING SYSTEM")
                                                 : QStringLiteral("GRAVITATION SYSTEM"));
  general.ShowAtTopLeft();
  state.PipelineProjectOpen = 1;
  state.PipelineProjectSaved = 0;
  main_.lblProgessBar->hide();
  if (ProjectForm* economic = main_.FormIfLoaded(ProjectWindow::Economic)) economic->HideForm();
}

void ProjectProcedures::NewDeepWellProject() {
  main_.ShowNotYetAvailable();
  main_.lblProgessBar->hide();
}

void ProjectProcedures::OpenProjectDialog() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::OpenProjectFile(const std::string& path) {
  main_.state().ProjectFileName = path;
  main_.ShowNotYetAvailable();
}

void ProjectProcedures::SaveProject() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::SaveProjectAs() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::SaveDeepWell() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::SaveDeepWellAs() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::DeleteProject() { main_.ShowNotYetAvailable(); }

}  // namespace qkiro
