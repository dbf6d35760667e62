#pragma once
// The project file dialogs: what each asks the platform's file dialog, which loader a chosen
// name goes to, and the save-as and open sequences as small state machines the program drives
// with the dialog, the saves and the loaders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/pipeline_project.h"
#include "core/model/project_state.h"

namespace qkiro {

enum class FileDialogKind { Open, Save };

// One showing of the file dialog. The filter is "description|pattern|..." and the filter index
// 1-based; the read-only box is always hidden. A cancel comes back as an empty path.
struct FileDialogRequest {
  std::string title;
  std::filesystem::path startFolder;
  std::string filter;
  int filterIndex = 1;
  bool overwritePrompt = false;
  FileDialogKind kind = FileDialogKind::Open;
  friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

inline constexpr std::string_view SaveProjectTitle = "SAVE THE QUELLAIR KIRO PROJECT";
inline constexpr std::string_view OpenProjectTitle = "OPEN AN EXISTING QUELLAIR KIRO PROJECT";
inline constexpr std::string_view SaveFilter =
    "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla|Quellair Deep Well Files (*.qdw)|*.qdw";
// The open dialog's deep-well entry has no blank before its bracket.
inline constexpr std::string_view OpenFilter =
    "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla|Quellair Deep Well Files(*.qdw)|*.qdw";

// The folder the dialogs start in: "Projects" in the program's folder.
[[nodiscard]] std::filesystem::path ProjectsFolder(const std::filesystem::path& programFolder);

[[nodiscard]] FileDialogRequest SaveProjectAsRequest(const std::filesystem::path& programFolder);
[[nodiscard]] FileDialogRequest SaveDeepWellProjectAsRequest(
    const std::filesystem::path& programFolder);
[[nodiscard]] FileDialogRequest OpenProjectRequest(const std::filesystem::path& programFolder);

enum class ProjectKind { Pipeline, DeepWell };

// The loader of a chosen file, by the last three characters of its name, letter case counting:
// "qla" a pipeline project, "qdw" a deep-well project, anything else none.
[[nodiscard]] std::optional<ProjectKind> ChooseLoader(std::string_view fileName);

enum class DialogFlowAction {
  ShowDialog,  // show request, then report the chosen path (empty on cancel)
  Save,        // save the project of the flow's kind, then report how it went
  Load,        // open the file with the loader of kind, then report how it went
  Done,
};

// What the program does next, after setting the main window's progress bar to each value of
// progress in turn.
struct DialogFlowStep {
  DialogFlowAction action = DialogFlowAction::Done;
  std::vector<int> progress;
  FileDialogRequest request;                 // ShowDialog
  ProjectKind kind = ProjectKind::Pipeline;  // Load
  // Done: hide the progress label lblProgessBar and empty its caption (a cancel).
  bool hideProgressLabel = false;
  // Done: frmGeneral's file label takes this caption and frmGeneral is made visible at top 0,
  // left 0 of the main window.
  std::optional<std::string> generalFileLabel;
  friend bool operator==(const DialogFlowStep&, const DialogFlowStep&) = default;
};

// Save As of a pipeline (SaveProjectAs) or deep-well project (SaveDeepWellProjectAs). The chosen
// path becomes ProjectFileName for the save; when the save stores nothing and the flow ends,
// ProjectFileName goes back to what it was, so it always names the file the project came from.
// A deep-well save that fails shows the dialog again; a refusal ends the flow (the save showed
// its message).
class SaveAsFlow {
 public:
  SaveAsFlow(ProjectKind kind, const std::filesystem::path& programFolder);

  [[nodiscard]] DialogFlowStep Start();
  [[nodiscard]] DialogFlowStep DialogClosed(ProjectState& state, const std::string& chosenPath);
  // Written once the file holds the project, whatever its re-open did.
  [[nodiscard]] DialogFlowStep SaveFinished(ProjectState& state, SaveStatus status);

 private:
  [[nodiscard]] DialogFlowStep ShowDialog() const;
  [[nodiscard]] DialogFlowStep Finish(ProjectState& state, DialogFlowStep step);

  ProjectKind kind_;
  FileDialogRequest request_;
  std::optional<std::string> fileNameBefore_;  // while a chosen path is on trial
};

// The Open command's dialog (OpenProjectDialog). The caller has cleared both open flags.
class OpenFlow {
 public:
  explicit OpenFlow(const std::filesystem::path& programFolder);

  [[nodiscard]] DialogFlowStep Start() const;
  // Sets ProjectFileName to the chosen path and picks its loader; a name of another ending
  // loads nothing and says nothing.
  [[nodiscard]] DialogFlowStep DialogClosed(ProjectState& state,
                                            const std::string& chosenPath) const;
  // A pipeline file that could not be loaded brings the dialog back; a deep-well open that
  // failed has shown its message and hidden its window, and the flow ends.
  [[nodiscard]] DialogFlowStep LoadFinished(ProjectKind kind, bool loaded) const;

 private:
  FileDialogRequest request_;
};

}  // namespace qkiro
