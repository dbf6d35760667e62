#pragma once
// The analysis and results windows' way into the main window: its state, MDI area, hint panel,
// data windows, project procedures and the results window's place among the project windows.

#include "app/results/results_host.h"

namespace qkiro {

class MDIProject;

class MainResultsHost : public ResultsHost {
 public:
  explicit MainResultsHost(MDIProject& main) : main_(main) {}

  Platform& platform() override;
  ProjectState& state() override;
  AnalysisSession& analysis() override;
  QMdiArea& mdiArea() override;
  void ShowNotice(const Notice& notice) override;
  HintSink& hints() override;
  void ShowAtTopLeft(ProjectWindow window) override;
  void Show(ProjectWindow window) override;
  GeneralFormData GeneralSnapshot() override;
  ProfileFormData ProfileSnapshot() override;
  SaveStatus SaveProject() override;
  std::optional<SaveStatus> SaveProjectAs() override;
  bool ValidateAnalysisInput() override;
  void SetResultsWindow(ProjectForm& window) override;
  ProjectForm* ResultsWindowIfLoaded() override;
  std::unique_ptr<ResultsDrawings> CreateResultsDrawings() override;
  PrintService& printing() override;

 private:
  MDIProject& main_;
};

}  // namespace qkiro
