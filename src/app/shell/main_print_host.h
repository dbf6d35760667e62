#pragma once
// The print window's way into the main window: its state, page counter and printed pages, the
// general-data window's file label and frame, the results window's comments and the project
// windows it hands back to.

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
  std::int16_t& PrintPageNumber() override;
  const PrintJobSurfaceFactory& PrintJobSurfaces() override;
  std::string ProjectFileLabel() override;
  std::vector<std::string> ResultsComments(bool optimized) override;
  void GeneralWindowNormal() override;
  void Show(ProjectWindow window) override;
  void RestoreProjectForm() override;

 private:
  MDIProject& main_;
};

}  // namespace qkiro
