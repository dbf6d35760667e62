#pragma once
// The project procedures that sequence the core's new, open, save and delete with the windows
// and the platform: snapshots of the windows go in, fills and messages come out.

#include <string>

namespace qkiro {

class MDIProject;

class ProjectProcedures {
 public:
  explicit ProjectProcedures(MDIProject& main) : main_(main) {}

  // A new pumping or gravitation project by SystemType.
  void NewPipelineProject();
  // A new deep-well project.
  void NewDeepWellProject();
  // The open dialog and the opening of the chosen file by its ending.
  void OpenProjectDialog();
  // Opens a file as if it had been chosen in the open dialog.
  void OpenProjectFile(const std::string& path);
  // Saves the pipeline project into ProjectFileName and opens it again.
  void SaveProject();
  // The save dialog, then SaveProject into the chosen file.
  void SaveProjectAs();
  // The deep-well saves: into the project's file, or through the save dialog.
  void SaveDeepWell();
  void SaveDeepWellAs();
  void DeleteProject();

 private:
  MDIProject& main_;
};

}  // namespace qkiro
