// The main window's commands: the File, View, Analyse, Preferences and Help menus and the
// toolbar buttons, and the save question before the program ends.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <optional>
#include <string>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmimport.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/reports/frmprint.h"
#include "app/shell/frmabout.h"
#include "app/shell/frmdisclaimer.h"
#include "app/shell/frminfo.h"
#include "app/shell/frmpref.h"
#include "app/shell/frmtype.h"
#include "app/shell/main_entry_host.h"
#include "app/shell/main_print_host.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "app/utilities/frmcalculator.h"
#include "app/utilities/frmconverter.h"
#include "core/model/message_titles.h"
#include "core/model/project_state.h"
#include "core/reports/deep_well_report.h"
#include "core/text/short_date.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr char kOpenFirst[] = "First open an existing project or start a new project";
constexpr char kSaveQuestion[] = "Do you want to save the project ?";

// A pumping or gravitation project, as against a deep well.
bool IsPipelineSystem(const ProjectState& state) {
  return Is(state.SystemType, SystemKind::Pumping) || Is(state.SystemType, SystemKind::Gravitation);
}

}  // namespace

bool MDIProject::ProjectOpen() const {
  return state_.PipelineProjectOpen == 1 || state_.DeepWellProjectOpen == 1;
}

void MDIProject::SetProjectControls() {
  const bool enabled = state_.DeepWellProjectOpen != 1;
  mnuGeneral->setEnabled(enabled);
  mnuEconomic->setEnabled(enabled);
  mnuProfile->setEnabled(enabled);
  if (!ProjectOpen()) lblSystem->clear();
}

bool MDIProject::UnsavedChangesSettled(const char* question, ChangesOnNo onNo) {
  if (!HoldsUnsavedChanges(state_)) return true;
  MessageBox& messages = platform_.messages;
  switch (onNo == ChangesOnNo::Lost ? messages.AskToSave(ProgramTitle, question)
                                    : messages.AskOrCancel(ProgramTitle, question)) {
    case MessageAnswer::Yes:
      return SaveOpenProject() == SaveStatus::Written;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void MDIProject::mnuNew_Click() {
  // The results go as the new project is made, at the system type's OK.
  if (!UnsavedChangesSettled(kSaveQuestion, ChangesOnNo::Lost)) return;
  const bool projectOpen = ProjectOpen();
  const QString projectCaption = windowTitle();
  StopWelcome();
  // The system type's OK closes the project that is open and builds the new one; its Cancel
  // leaves the open project as it is.
  frmType type(*this);
  if (platform_.modal.Exec(type) != QDialog::Accepted && projectOpen) {
    setWindowTitle(projectCaption);
  }
  SetProjectControls();
}

void MDIProject::mnuOpen_Click() {
  // The results go as the chosen file is read.
  if (!UnsavedChangesSettled(kSaveQuestion, ChangesOnNo::Lost)) return;
  const bool projectOpen = ProjectOpen();
  const QString projectCaption = windowTitle();
  StopWelcome();
  HideProjectForms();
  ShowProgressLabel(QStringLiteral("Opening project"));
  // The dialog closes the project that is open, and gives it back, with its results, unless a
  // file opens.
  const bool opened = procedures_->OpenProjectDialog();
  if (!opened && projectOpen) setWindowTitle(projectCaption);
  SetProjectControls();
}

void MDIProject::mnuSave_Click() { (void)SaveOpenProject(); }

std::optional<SaveStatus> MDIProject::SaveOpenProject() {
  // The results go as the file is written (the save reads the project back).
  // The windows' open entries first; a refused one stops the save where the user sees it.
  if (!TakeOpenEntries(PanelAfterTake::KeepOpen)) return SaveStatus::Refused;
  const ProfileGridPlace place = ProfilePlace();
  HideProjectForms();
  if (!ProjectOpen()) {
    platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::Warning});
    return std::nullopt;
  }
  ShowProgressLabel(QStringLiteral("Saving project"));
  std::optional<SaveStatus> status;
  if (!IsPipelineSystem(state_)) {
    // A deep-well project that has no file yet is saved through the save dialog.
    status = state_.DeepWellFileLabel != NewProjectFileLabel ? procedures_->SaveDeepWell()
                                                             : procedures_->SaveDeepWellAs();
  } else {
    status = state_.GeneralFileLabel != NewProjectFileLabel ? procedures_->SaveProject()
                                                            : procedures_->SaveProjectAs();
  }
  ShowAgainUnlessSaved(status, place);
  return status;
}

ProfileGridPlace MDIProject::ProfilePlace() {
  const auto* profile = static_cast<frmProfile*>(FormIfLoaded(ProjectWindow::Profile));
  return profile != nullptr ? profile->PlaceInGrid() : ProfileGridPlace{};
}

void MDIProject::ShowAgainUnlessSaved(std::optional<SaveStatus> status,
                                      const ProfileGridPlace& place) {
  // A refusal has shown the window of its box; a save, a failure or a cancel brings back the
  // window the user was working in (the save's reading back showed the general data), with the
  // profile's cell, its editor or panel open on it as the user left them, and the keyboard where
  // the user left it.
  if (status == SaveStatus::Refused) return;
  if (auto* profile = static_cast<frmProfile*>(FormIfLoaded(ProjectWindow::Profile))) {
    profile->ReturnToGridPlace(place);
  }
  ReturnToRecordedForm();
}

void MDIProject::mnuSaveAs_Click() {
  if (!TakeOpenEntries(PanelAfterTake::KeepOpen)) return;
  const ProfileGridPlace place = ProfilePlace();
  HideProjectForms();
  if (!ProjectOpen()) {
    platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::None});
    return;
  }
  ShowProgressLabel(QStringLiteral("Saving project"));
  if (!IsPipelineSystem(state_)) {
    ShowAgainUnlessSaved(procedures_->SaveDeepWellAs(), place);
  } else {
    ShowAgainUnlessSaved(procedures_->SaveProjectAs(), place);
  }
}

void MDIProject::mnuDelete_Click() {
  HideProjectForms();
  procedures_->DeleteProject();
  lblSystem->clear();
}

void MDIProject::mnuImport_Click() {
  HideProjectForms();
  if (state_.PipelineProjectOpen == 1) {
    // Finish ends with the general-data window shown; Cancel with the window the user was in.
    frmImport wizard(*this, *entryHost_);
    if (platform_.modal.Exec(wizard) != QDialog::Accepted) ReturnToRecordedForm();
  } else {
    platform_.messages.Show(
        Message{ProjectTitle,
                "First open an existing project or start a new project and then import the "
                "profile",
                MessageIcon::Warning});
  }
}

void MDIProject::ShowViewWindow(ProjectWindow window) {
  const bool results = window == ProjectWindow::Results;
  // A deep-well project's one window holds its data and its results: Results brings it back,
  // closed or minimised as the user left it.
  if (results && state_.DeepWellProjectOpen == 1) {
    DeepWell().ShowAtTopLeft();
    return;
  }
  if (!(results ? state_.ResultsAvailable == 1 : state_.PipelineProjectOpen == 1)) {
    platform_.messages.Show(Message{
        ProgramTitle, results ? "Project has not been analysed." : "No project has been opened.",
        MessageIcon::Warning});
    return;
  }
  HideProjectForms();
  switch (window) {
    case ProjectWindow::General:
      General().ShowAtTopLeft();
      break;
    case ProjectWindow::Profile:
      Profile().ShowAtTopLeft();
      break;
    case ProjectWindow::Economic:
      PG().ShowAtTopLeft();
      break;
    default:
      if (ProjectForm* form = FormIfLoaded(window)) form->ShowAtTopLeft();
      break;
  }
}

void MDIProject::mnuGeneral_Click() { ShowViewWindow(ProjectWindow::General); }
void MDIProject::mnuProfile_Click() { ShowViewWindow(ProjectWindow::Profile); }
void MDIProject::mnuEconomic_Click() { ShowViewWindow(ProjectWindow::Economic); }
void MDIProject::mnuResults_Click() { ShowViewWindow(ProjectWindow::Results); }

// The profile grid's row menu.
void MDIProject::mnuFGridAddRow_Click() { Profile().AddProfileRow(); }
void MDIProject::mnuFGridInsRow_Click() { Profile().InsertProfileRow(); }
void MDIProject::mnuFGridDelRow_Click() { Profile().DeleteLastProfileRow(); }
void MDIProject::mnuFGridExtrRow_Click() { Profile().DeleteProfileRow(); }

void MDIProject::mnuPrint_Click() {
  if (!ProjectOpen()) {
    platform_.messages.Show(
        Message{ProjectTitle,
                "First open an existing project or start a new project and then print the data.",
                MessageIcon::Warning});
    return;
  }
  if (!IsPipelineSystem(state_)) {
    PrintDeepWellReport();
    return;
  }
  // The pages print the data as saved, not as the windows now hold them; an entry left open in
  // a window is one of them.
  if (!TakeOpenEntries(PanelAfterTake::Closes)) return;
  if (!UnsavedChangesSettled(
          "The printout shows the project as last saved. Save your changes first ?",
          ChangesOnNo::Kept)) {
    return;
  }
  HideProjectForms();
  frmPrint print(this, *printHost_);
  platform_.modal.Exec(print);
}

// A cancel says nothing: the user chose not to print. The page shows the boxes' numbers as
// Results and the save read them, so a box holding none is refused first.
void MDIProject::PrintDeepWellReport() {
  if (!procedures().DeepWellBoxesHoldNumbers()) return;
  const reports::DeepWellReport report = DeepWell().ReportSnapshot();
  const reports::PageFoot foot = printing_.Foot();
  const text::Date today = text::Today();
  printing_.PrintSinglePage({"Could not print the deep well report !", false},
                            [&](reports::PageWriter& writer, int pageNumber) {
                              reports::PrintDeepWellReport(writer, report, foot, pageNumber, today);
                            });
}

void MDIProject::mnuAnalyse_Click() {
  if (IsPipelineSystem(state_)) {
    // The run replaces the results: they go here, the road's one drop, before anything else
    // changes; valve edits made on them only on the user's word.
    if (state_.PipelineProjectOpen == 1 && !ChangeProject([] { return true; })) return;
    // The analysis reads the data: the windows' open entries first.
    if (state_.PipelineProjectOpen == 1 && !TakeOpenEntries(PanelAfterTake::Closes)) return;
    HideProjectForms();
    if (state_.PipelineProjectOpen == 1) {
      ShowAnalysisWindow();
    } else {
      platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::None});
    }
  }
  if (Is(state_.SystemType, SystemKind::DeepWell)) {
    if (state_.DeepWellProjectOpen == 1) {
      // Shown on its own window, hiding nothing; brought back first if the user put it away.
      frmDeepWell& deepWell = DeepWell();
      deepWell.ShowForm();
      deepWell.AnalyseDeepWell();
    } else {
      platform_.messages.Show(Message{ProjectTitle, kOpenFirst, MessageIcon::None});
    }
  }
}

void MDIProject::mnuPreferences_Click() {
  HideProjectForms();
  frmPref preferences(*this);
  platform_.modal.Exec(preferences);
}

void MDIProject::mnuInfo_Click() {
  HideProjectForms();
  frmInfo info(*this);
  platform_.modal.Exec(info);
}

void MDIProject::mnuCalculator_Click() {
  HideProjectForms();
  frmCalculator calculator(this, platform_, refusedKeys_, [this] { RestoreProjectForm(); });
  platform_.modal.Exec(calculator);
}

void MDIProject::mnuConverter_Click() {
  HideProjectForms();
  frmConverter converter(this, platform_, [this] { RestoreProjectForm(); });
  platform_.modal.Exec(converter);
}

void MDIProject::mnuDisclaimer_Click() {
  HideProjectForms();
  frmDisclaimer disclaimer(*this);
  platform_.modal.Exec(disclaimer);
}

void MDIProject::mnuAbout_Click() {
  HideProjectForms();
  frmAbout about(*this);
  platform_.modal.Exec(about);
}

bool MDIProject::QuitAgreed() {
  if (!HoldsUnsavedChanges(state_)) {
    std::string question = "Are you sure you want to quit ?";
    // The valve edits live only in the results on show: the program's end loses them.
    if (ResultsHoldValveEdits(state_, session_.analysis.table->ValvesEdited)) {
      question += "\n\nYour valve edits on the analysis results will be lost.";
      return platform_.messages.AskBeforeLoss(ProgramTitle, question);
    }
    return platform_.messages.Ask(ProgramTitle, question);
  }
  return UnsavedChangesSettled(kSaveQuestion, ChangesOnNo::Lost);
}

void MDIProject::mnuExit_Click() {
  if (!QuitAgreed()) return;
  quitAgreed_ = true;
  hide();
  RestoreStartPrinter();
  QCoreApplication::quit();
}

void MDIProject::mnuContents_Click() { ShowHelp(help_topic::kContents); }
void MDIProject::mnuHelpOn_Click() { ShowHelp(help_topic::kContents); }
void MDIProject::mnuFAQ_Click() { ShowHelp(help_topic::kFaq); }
void MDIProject::mnuMethod_Click() { ShowHelp(help_topic::kMethod); }

void MDIProject::sscNew_Click() { mnuNew_Click(); }
void MDIProject::sscOpen_Click() { mnuOpen_Click(); }
void MDIProject::sscSave_Click() { mnuSave_Click(); }
void MDIProject::sscPrint_Click() { mnuPrint_Click(); }
void MDIProject::sscHelp_Click() { ShowHelp(help_topic::kContents); }

void MDIProject::ShowHelp(int topic) { platform_.help.ShowTopic(topic); }
}  // namespace qkiro
