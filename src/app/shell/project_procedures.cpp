#include "app/shell/project_procedures.h"

#include <QLabel>

#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/mdiproject.h"
#include "core/model/form_fill.h"
#include "core/model/input_check.h"
#include "core/model/project_state.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr char kProgramTitle[] = "QUELLAIR KIRO PROGRAM";

}  // namespace

PipelineForms ProjectProcedures::Snapshot() {
  return PipelineForms{main_.General().Snapshot(), main_.Profile().Snapshot(),
                       main_.PG().Snapshot()};
}

void ProjectProcedures::ApplyFill(const FormFill& fill) {
  for (const FillStep& step : fill.steps) {
    if (step.action == FillAction::Flags) {
      ApplyFlags(step.flags, main_.state());
    } else if (step.window == "MDIProject") {
      main_.ApplyFillStep(step);
    } else if (step.window == "frmGeneral") {
      main_.General().ApplyFillStep(step);
    } else if (step.window == "frmProfile") {
      main_.Profile().ApplyFillStep(step);
    } else if (step.window == "frmPG") {
      main_.PG().ApplyFillStep(step);
    } else if (step.window == "frmDeepWell") {
      if (ProjectForm* deepWell = main_.FormIfLoaded(ProjectWindow::DeepWell)) {
        deepWell->ApplyFillStep(step);
      }
    }
  }
}

void ProjectProcedures::BlankDescription() {
  FillStep blank;
  blank.window = "frmGeneral";
  blank.control = "txtDescription";
  blank.action = FillAction::Text;
  blank.text = " ";
  main_.General().ApplyFillStep(blank);
}

void ProjectProcedures::ShowInputFailure(const InputFailure& failure, bool focus) {
  main_.platform().messages.Show(Message{failure.title, failure.text, MessageIcon::Warning});
  ProjectForm* form = nullptr;
  if (failure.window == "frmGeneral") form = &main_.General();
  if (failure.window == "frmProfile") form = &main_.Profile();
  if (failure.window == "frmPG") form = &main_.PG();
  if (form == nullptr) return;
  form->ShowAtTopLeft();
  if (focus) {
    if (auto* field = form->findChild<QWidget*>(QString::fromStdString(failure.field))) {
      field->setFocus();
    }
  }
}

void ProjectProcedures::NewPipelineProject() {
  ApplyFill(qkiro::NewPipelineProject(main_.state(), main_.images(), text::Today()));
}

void ProjectProcedures::NewDeepWellProject() {
  main_.ShowNotYetAvailable();
  main_.lblProgessBar->hide();
}

bool ProjectProcedures::OpenProject() {
  const OpenOutcome outcome = qkiro::OpenProject(main_.state(), main_.images(), text::Today());
  ApplyFill(outcome.fill);
  return outcome.opened;
}

SaveStatus ProjectProcedures::SaveProject() {
  const SaveOutcome outcome = qkiro::SaveProject(Snapshot(), main_.state(), main_.images());
  if (outcome.blankDescription) BlankDescription();
  switch (outcome.status) {
    case SaveStatus::Refused:
      if (outcome.failure) ShowInputFailure(*outcome.failure, true);
      break;
    case SaveStatus::Failed:
      main_.ShowNotice(outcome.notice.value_or(CantSaveProjectNotice()));
      break;
    case SaveStatus::Written:
      if (outcome.reopenDue && !OpenProject()) main_.ShowNotice(CantSaveProjectNotice());
      break;
  }
  return outcome.status;
}

bool ProjectProcedures::ValidateAnalysisInput() {
  const InputCheckOutcome outcome =
      qkiro::ValidateAnalysisInput(Snapshot(), main_.state(), main_.images());
  if (outcome.blankDescription) BlankDescription();
  if (outcome.failure) ShowInputFailure(*outcome.failure, false);
  if (outcome.notice) main_.ShowNotice(*outcome.notice);
  return outcome.passed;
}

void ProjectProcedures::OpenProjectDialog() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::OpenProjectFile(const std::string& path) {
  main_.state().ProjectFileName = path;
  if (!OpenProject()) {
    main_.platform().messages.Show(
        Message{kProgramTitle, " Can't open project !", MessageIcon::Warning});
  }
}

void ProjectProcedures::SaveProjectAs() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::SaveDeepWell() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::SaveDeepWellAs() { main_.ShowNotYetAvailable(); }

void ProjectProcedures::DeleteProject() { main_.ShowNotYetAvailable(); }

}  // namespace qkiro
