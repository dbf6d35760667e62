/*
 * Lets the data-entry and graph windows act on the main window through host interfaces. Most calls
 * pass straight on to main_; the rest choose between creating and merely finding a window, reduce
 * a save status to a bool, or run the opening and closing of the two graph views. The views
 * receive this object as their host, so it must outlive them.
 */
#include "app/shell/main_entry_host.h"

#include <QMenu>

#include "app/common/hints.h"
#include "app/common/project_form.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/graphs/frmpumpview.h"
#include "app/graphs/frmview.h"
#include "app/shell/mdiproject.h"
#include "app/shell/project_procedures.h"
#include "core/model/project_state.h"
#include "platform/platform.h"

namespace qkiro {

Platform& MainEntryHost::platform() { return main_.platform(); }
ProjectState& MainEntryHost::state() { return main_.state(); }
RecordImages& MainEntryHost::images() { return main_.images(); }
// The kind is fixed, so an edit reported here marks the pipeline project and goes on to discard
// its results.
void MainEntryHost::DataEdited() { main_.DataEdited(ProjectKind::Pipeline); }
bool MainEntryHost::DiscardResults(const std::function<void()>& beforeQuestion) {
  return main_.DiscardResults(beforeQuestion);
}


RefusedKeySignal& MainEntryHost::refusedKeys() { return main_.refusedKeys(); }

// The qualified name reaches the free function, which this member would otherwise hide.
void MainEntryHost::HintOnPointer(QWidget& control) { qkiro::HintOnPointer(control, main_); }

void MainEntryHost::HintOnBackground(QWidget& window, const QString& text) {
  qkiro::HintOnBackground(window, main_, text);
}

void MainEntryHost::PopUpFileMenu(const QPoint& screenPosition) {
  main_.PopUpFileMenu(screenPosition);
}

void MainEntryHost::PopUpGridRowsMenu(const QPoint& screenPosition) {
  main_.PopUpGridRowsMenu(screenPosition);
}

frmProfile& MainEntryHost::Profile() { return main_.Profile(); }

// DataForm creates the General, Profile or Economic window if needed and gives null for any other,
// so a call with Results does nothing.
void MainEntryHost::Show(ProjectWindow window) {
  if (ProjectForm* form = main_.DataForm(window)) form->ShowForm();
}

void MainEntryHost::ShowAtTopLeft(ProjectWindow window) {
  if (ProjectForm* form = main_.DataForm(window)) form->ShowAtTopLeft();
}

// FormIfLoaded never creates a window, so hiding one that is not loaded has no effect.
void MainEntryHost::Hide(ProjectWindow window) {
  if (ProjectForm* form = main_.FormIfLoaded(window)) form->HideForm();
}

void MainEntryHost::ShowResultsWindow() {
  if (ProjectForm* results = main_.FormIfLoaded(ProjectWindow::Results)) results->ShowForm();
}

void MainEntryHost::ShowAnalysisWindow() { main_.ShowAnalysisWindow(); }

// Only Written counts as success; any other outcome comes back as false.
bool MainEntryHost::SaveProject() {
  return main_.procedures().SaveProject() == SaveStatus::Written;
}
bool MainEntryHost::SaveProjectAs() {
  return main_.procedures().SaveProjectAs() == SaveStatus::Written;
}
// The View button leaves the user at the field to correct.
void MainEntryHost::ValidateAnalysisInput() {
  (void)main_.procedures().ValidateAnalysisInput();
}
void MainEntryHost::CloseProfileView() { main_.UnloadForm(ProjectWindow::ProfileView); }

// A fresh view each time: both gradelines shown, its set-up on the timer's first tick.
bool MainEntryHost::OpenProfileView() {
  // An open view has to be closed first: SetForm overwrites the slot without unloading what it
  // held.
  auto* view = new frmView(*main_.mdiArea(), *this);
  main_.SetForm(ProjectWindow::ProfileView, view);
  view->Form_Load();
  return true;
}

// Records the view as the window that RestoreProjectForm goes by.
void MainEntryHost::ProfileViewLoaded() {
  main_.VisibleProjectForm = static_cast<std::int16_t>(ProjectWindow::ProfileView);
}

void MainEntryHost::UnloadProfileView() { main_.UnloadForm(ProjectWindow::ProfileView); }

void MainEntryHost::ShowProfileWindow() { main_.Profile().ShowForm(); }
PrintService& MainEntryHost::printing() { return main_.printing(); }

// A second View draws the open view again.
void MainEntryHost::ShowPumpView() {
  // Null for an empty slot too, so the first View builds and registers the window and a later one
  // reuses it.
  auto* view = dynamic_cast<frmPumpView*>(main_.FormIfLoaded(ProjectWindow::PumpView));
  if (view == nullptr) {
    view = new frmPumpView(*main_.mdiArea(), *this);
    main_.SetForm(ProjectWindow::PumpView, view);
    view->Form_Load();
  }
  // If drawing fails, even a view that was already open is unloaded; view must not be touched
  // after that.
  if (!view->DrawPumpCurve()) {
    ClosePumpView();
    return;
  }
  view->ShowAtTopLeft();
}

void MainEntryHost::PumpViewLoaded() {
  main_.VisibleProjectForm = static_cast<std::int16_t>(ProjectWindow::PumpView);
}

void MainEntryHost::ClosePumpView() {
  main_.UnloadForm(ProjectWindow::PumpView);
  main_.PG().ShowForm();
}

}  // namespace qkiro
