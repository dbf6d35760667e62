#pragma once
// The print window's way into the main window: its state, the print service, the general-data
// window's frame and the project windows it hands back to.

#include "app/reports/print_host.h"

namespace qkiro {

class MDIProject;

class MainPrintHost : public PrintHost {
 public:
  explicit MainPrintHost(MDIProject& main) : main_(main) {}

  Platform& platform() override;
  ProjectState& state() override;
  AnalysisSession& analysis() override;
  HintSink& hints() override;
  PrintService& printing() override;
  void GeneralWindowNormal() override;
  void RestoreProjectForm() override;

 private:
  MDIProject& main_;
};

}  // namespace qkiro
