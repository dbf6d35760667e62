/*
 * Declares one object that can be handed to the data-entry windows, the profile view and the pump
 * view alike. It holds nothing but a reference to the main window, from which its answers come.
 */
#pragma once
// The data-entry windows' way into the main window: its state, hint panel, menus, project
// windows and project procedures.

#include "app/entry/entry_host.h"
#include "app/graphs/pump_view_host.h"
#include "app/graphs/view_host.h"

namespace qkiro {

class MDIProject;

class MainEntryHost : public EntryHost, public ViewHost, public PumpViewHost {
 public:
  // Only binds the reference: MDIProject creates this host inside its own constructor, so the main
  // window must not be called from here.
  explicit MainEntryHost(MDIProject& main) : main_(main) {}

  Platform& platform() override;
  ProjectState& state() override;
  RecordImages& images() override;
  void DataEdited() override;
  // beforeQuestion runs just before the user is asked, not when there is nothing to ask, and may
  // be empty.
  bool DiscardResults(const std::function<void()>& beforeQuestion) override;
  RefusedKeySignal& refusedKeys() override;
  void HintOnPointer(QWidget& control) override;
  void HintOnBackground(QWidget& window, const QString& text) override;
  void PopUpFileMenu(const QPoint& screenPosition) override;
  void PopUpGridRowsMenu(const QPoint& screenPosition) override;
  frmProfile& Profile() override;
  void Show(ProjectWindow window) override;
  void ShowAtTopLeft(ProjectWindow window) override;
  void Hide(ProjectWindow window) override;
  void ShowResultsWindow() override;
  void ShowAnalysisWindow() override;
  bool SaveProject() override;
  bool SaveProjectAs() override;
  void ValidateAnalysisInput() override;
  void CloseProfileView() override;
  bool OpenProfileView() override;
  void ProfileViewLoaded() override;
  // Does the same as CloseProfileView; both do nothing when no view is loaded.
  void UnloadProfileView() override;
  void ShowProfileWindow() override;
  PrintService& printing() override;
  void ShowPumpView() override;
  void PumpViewLoaded() override;
  void ClosePumpView() override;

 private:
  MDIProject& main_;
};

}  // namespace qkiro
