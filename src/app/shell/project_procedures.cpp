#include "app/shell/project_procedures.h"

#include <filesystem>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/mdiproject.h"
#include "core/deepwell/deep_well_project.h"
#include "core/deepwell/deep_well_sizing.h"
#include "core/model/delete_project.h"
#include "core/model/file_dialog.h"
#include "core/model/form_fill.h"
#include "core/model/input_check.h"
#include "core/model/project_state.h"
#include "core/shell/record_images.h"
#include "core/shell/title_animation.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {

PipelineForms ProjectProcedures::Snapshot() {
  return PipelineForms{main_.General().Snapshot(), main_.Profile().Snapshot(),
                       main_.PG().Snapshot()};
}

std::vector<std::size_t> ProjectProcedures::ApplyFill(const FormFill& fill) {
  std::vector<std::size_t> unapplied;
  for (std::size_t i = 0; i < fill.steps.size(); ++i) {
    const FillStep& step = fill.steps[i];
    if (step.action == FillAction::Flags) {
      ApplyFlags(step.flags, main_.state());
    } else if (!ApplyFillStep(step)) {
      unapplied.push_back(i);
    }
  }
  return unapplied;
}

bool ProjectProcedures::ApplyFillStep(const FillStep& step) {
  switch (step.window) {
    case ProjectWindow::Main:
      return main_.ApplyFillStep(step);
    case ProjectWindow::General:
      return main_.General().ApplyFillStep(step);
    case ProjectWindow::Profile:
      return main_.Profile().ApplyFillStep(step);
    case ProjectWindow::Economic:
      return main_.PG().ApplyFillStep(step);
    case ProjectWindow::Results:
    case ProjectWindow::ProfileView:
    case ProjectWindow::PumpView:
    case ProjectWindow::DeepWell:
      // Windows a fill does not create: the deep-well procedures load theirs before the fill.
      if (ProjectForm* form = main_.FormIfLoaded(step.window)) return form->ApplyFillStep(step);
      return false;
  }
  return false;
}

void ProjectProcedures::BlankDescription(ProjectWindow window) {
  FillStep blank;
  blank.window = window;
  blank.control = "txtDescription";
  blank.action = FillAction::Text;
  blank.text = " ";
  // An empty description and the blank are stored alike: no edit of the user's.
  const bool edited = main_.state().UnsavedEdits;
  (void)ApplyFillStep(blank);
  main_.state().UnsavedEdits = edited;
}

void ProjectProcedures::ShowInputFailure(const InputFailure& failure) {
  main_.platform().messages.Show(Message{failure.title, failure.text, MessageIcon::Warning});
  ProjectForm* form = nullptr;
  switch (failure.window) {
    case ProjectWindow::General:
      form = &main_.General();
      break;
    case ProjectWindow::Profile:
      form = &main_.Profile();
      break;
    case ProjectWindow::Economic:
      form = &main_.PG();
      break;
    case ProjectWindow::DeepWell:
      form = &main_.DeepWell();
      break;
    default:
      return;
  }
  form->ShowAtTopLeft();
  if (failure.window == ProjectWindow::Profile && failure.point > 0) {
    main_.Profile().ShowRefusedPoint(failure.point, failure.column);
  } else {
    form->FocusControl(failure.field);
  }
}

void ProjectProcedures::CloseFormerProject() {
  main_.HideProjectForms();
  main_.CloseProjectNotes();
  ProjectState& state = main_.state();
  state.PipelineProjectOpen = 0;
  state.DeepWellProjectOpen = 0;
  // None of its results may stay on show; valve edits on them went at the system type's OK.
  (void)main_.DiscardResults();
}

void ProjectProcedures::NewPipelineProject() {
  CloseFormerProject();
  (void)ApplyFill(qkiro::NewPipelineProject(main_.state(), main_.images().project, text::Today()));
}

void ProjectProcedures::NewDeepWellProject() {
  CloseFormerProject();
  frmDeepWell& window = main_.DeepWell();
  (void)ApplyFill(qkiro::NewDeepWellProject(main_.state(), main_.images().deepWell, text::Today()));
  // A list set to the entry it already shows runs no Click: the results collapse here.
  window.ResetDeepWellResults();
}

std::optional<OpenOutcome> ProjectProcedures::OpenPipeline(bool afresh) {
  // The project before is replaced only by a file that opens: then its results go, before the
  // windows show the file. Valve edits on them are asked about before the file is read.
  OpenOutcome outcome;
  if (!main_.ChangeProject([&] {
        outcome = qkiro::OpenProject(main_.state(), main_.images().project, text::Today());
        return outcome.opened;
      })) {
    return std::nullopt;
  }
  if (outcome.warning) main_.ShowNotice(*outcome.warning);
  // The notes of the project before go, and its windows open afresh as they show the file.
  if (afresh && outcome.opened) main_.CloseProjectNotes();
  (void)ApplyFill(outcome.fill);
  // The windows hold the file's data: filling them was no edit.
  if (outcome.opened) main_.state().UnsavedEdits = false;
  return outcome;
}

std::optional<bool> ProjectProcedures::OpenProject() {
  const std::optional<OpenOutcome> outcome = OpenPipeline(true);
  if (!outcome) return std::nullopt;
  if (outcome->notice) main_.ShowNotice(*outcome->notice);
  return outcome->opened;
}

void ProjectProcedures::ShowSaveRefusal(SaveStatus status,
                                        const std::optional<InputFailure>& failure,
                                        const std::optional<Notice>& notice) {
  if (status == SaveStatus::Written) return;
  main_.HideProgressLabel();
  if (status == SaveStatus::Refused) {
    if (failure) ShowInputFailure(*failure);
  } else {
    main_.ShowNotice(notice.value_or(CantSaveProjectNotice()));
  }
}

SaveStatus ProjectProcedures::SaveProject() {
  // The written file replaces what the results were computed on: they go once it is written,
  // valve edits on them on the user's word, asked before anything is stored.
  const PipelineForms forms = Snapshot();
  SaveOutcome outcome;
  if (!main_.ChangeProject([&] {
        outcome = qkiro::SaveProject(forms, main_.state(), main_.images().project);
        return outcome.status == SaveStatus::Written;
      })) {
    main_.HideProgressLabel();
    return SaveStatus::Declined;
  }
  if (outcome.blankDescription) BlankDescription(ProjectWindow::General);
  ShowSaveRefusal(outcome.status, outcome.failure, outcome.notice);
  if (outcome.status == SaveStatus::Written && outcome.reopenDue) {
    const std::optional<OpenOutcome> reopened = OpenPipeline(false);
    if (reopened && !reopened->opened) {
      main_.HideProgressLabel();
      main_.ShowNotice(CantSaveProjectNotice(reopened->reason));
    }
  }
  if (outcome.status == SaveStatus::Written) main_.state().UnsavedEdits = false;
  return outcome.status;
}

bool ProjectProcedures::ValidateAnalysisInput() {
  const InputCheckOutcome outcome =
      qkiro::ValidateAnalysisInput(Snapshot(), main_.state(), main_.images().project);
  if (outcome.blankDescription) BlankDescription(ProjectWindow::General);
  if (outcome.failure) ShowInputFailure(*outcome.failure);
  if (outcome.notice) main_.ShowNotice(*outcome.notice);
  return outcome.passed;
}

void ProjectProcedures::Progress(const DialogFlowStep& step) {
  for (const int value : step.progress) main_.SetProgress(value);
}

void ProjectProcedures::FinishFlow(const DialogFlowStep& step) {
  Progress(step);
  if (step.hideProgressLabel) main_.HideProgressLabel();
  if (step.restoreProject) main_.RestoreProjectForm();
  (void)ApplyFill(step.fill);
  if (step.showGeneral) main_.General().ShowAtTopLeft();
}

std::optional<bool> ProjectProcedures::Load(ProjectKind kind) {
  // The notes of the project before go as a file opens in its place: a refused file leaves it.
  if (kind == ProjectKind::Pipeline) return OpenProject();
  frmDeepWell& window = main_.DeepWell();
  // A deep-well file that opens replaces the pipeline project: its results and their window go
  // with it, valve edits on them on the user's word, asked before the file is read.
  DeepWellOpenOutcome outcome;
  if (!main_.ChangeProject([&] {
        outcome = OpenDeepWellProject(main_.state(), main_.images().deepWell);
        return outcome.opened;
      })) {
    return std::nullopt;
  }
  // The windows start afresh before the file's window shows, the keyboard in its first box.
  if (outcome.opened) main_.CloseProjectNotes();
  if (outcome.warning) main_.ShowNotice(*outcome.warning);
  (void)ApplyFill(outcome.fill);
  if (outcome.notice) main_.ShowNotice(*outcome.notice);
  if (outcome.opened) {
    window.ResetDeepWellResults();
    main_.state().UnsavedEdits = false;
  }
  return outcome.opened;
}

bool ProjectProcedures::OpenProjectDialog() {
  OpenFlow flow(main_.platform().program.Folder());
  DialogFlowStep step = flow.Start(main_.state());
  while (step.action != DialogFlowAction::Done) {
    Progress(step);
    if (step.action == DialogFlowAction::ShowDialog) {
      step = flow.DialogClosed(main_.state(), main_.platform().files.GetOpenFileName(step.request));
    } else if (step.action == DialogFlowAction::Load) {
      const std::optional<bool> loaded = Load(step.kind);
      step =
          loaded ? flow.LoadFinished(main_.state(), step.kind, *loaded) : flow.Kept(main_.state());
    } else {
      step = {};
    }
  }
  FinishFlow(step);
  return !step.restoreProject;
}

void ProjectProcedures::OpenProjectFile(const std::string& path) {
  main_.state().ProjectFileName = path;
  const std::optional<ProjectKind> kind = ChooseLoader(path);
  if (kind) (void)Load(*kind);
}

std::optional<SaveStatus> ProjectProcedures::SaveProjectAs() {
  return SaveAs(ProjectKind::Pipeline);
}

std::optional<SaveStatus> ProjectProcedures::SaveAs(ProjectKind kind) {
  SaveAsFlow flow(kind, main_.platform().program.Folder());
  std::optional<SaveStatus> status;
  DialogFlowStep step = flow.Start();
  while (step.action != DialogFlowAction::Done) {
    Progress(step);
    if (step.action == DialogFlowAction::ShowDialog) {
      step = flow.DialogClosed(main_.state(), main_.platform().files.GetSaveFileName(step.request));
    } else if (step.action == DialogFlowAction::Ask) {
      step = flow.Answered(main_.state(), main_.platform().messages.AskBeforeLoss(
                                              std::string(SaveProjectTitle), step.question));
    } else if (step.action == DialogFlowAction::Save) {
      status = kind == ProjectKind::Pipeline ? SaveProject() : SaveDeepWell();
      step = flow.SaveFinished(main_.state(), *status);
    } else {
      step = {};
    }
  }
  FinishFlow(step);
  return status;
}

SaveStatus ProjectProcedures::SaveDeepWell() {
  frmDeepWell& window = main_.DeepWell();
  const DeepWellSaveOutcome outcome =
      SaveDeepWellProject(main_.state(), main_.images().deepWell, window.Snapshot());
  if (outcome.blankDescription) BlankDescription(ProjectWindow::DeepWell);
  ShowSaveRefusal(outcome.status, outcome.failure, outcome.notice);
  if (outcome.status == SaveStatus::Written) {
    (void)ApplyFill(outcome.reload.fill);
    if (outcome.reload.notice) main_.ShowNotice(*outcome.reload.notice);
    window.ResetDeepWellResults();
    main_.state().UnsavedEdits = false;
  }
  return outcome.status;
}

std::optional<SaveStatus> ProjectProcedures::SaveDeepWellAs() {
  return SaveAs(ProjectKind::DeepWell);
}

bool ProjectProcedures::DeepWellBoxesHoldNumbers() {
  const std::optional<InputFailure> failure =
      FirstDeepWellBoxWithoutNumber(main_.DeepWell().Snapshot());
  if (failure) ShowInputFailure(*failure);
  return !failure;
}

void ProjectProcedures::DeleteProject() {
  ProjectState& state = main_.state();
  const DeleteCheck check = CheckDeleteProject(state);
  // Refused or declined, nothing is deleted: the user is back in the window they were in.
  if (check.refusal) {
    main_.ShowNotice(*check.refusal);
    main_.ReturnToRecordedForm();
    return;
  }
  // The project's results go with its file: valve edits made on them only on the user's word.
  DeleteOutcome outcome;
  if (!main_.platform().messages.AskBeforeLoss(check.question.title, check.question.text) ||
      !main_.ChangeProject([&] {
        outcome = DeleteProjectConfirmed(state);
        return outcome.deleted;
      })) {
    main_.ReturnToRecordedForm();
    return;
  }
  if (outcome.deleted) {
    for (const ProjectWindow window : outcome.hiddenWindows) {
      if (ProjectForm* form = main_.FormIfLoaded(window)) form->HideForm();
    }
    // The project is gone: none of its notes or name in the caption may stay on show.
    main_.CloseProjectNotes();
    main_.setWindowTitle(
        QString::fromUtf8(ProgramCaption.data(), static_cast<qsizetype>(ProgramCaption.size())));
  }
  main_.ShowNotice(outcome.message);
}

}  // namespace qkiro
