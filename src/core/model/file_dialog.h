#pragma once
// The project file dialogs: what each asks the platform's file dialog, which loader a chosen
// name goes to, and the save-as and open sequences as small state machines the program drives
// with the dialog, the saves and the loaders.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/file_dialog_request.h"
#include "core/model/form_fill.h"
#include "core/model/pipeline_project.h"
#include "core/model/project_state.h"

namespace qkiro {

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

// The loader of a chosen file, by the last three characters of its name in any letter case:
// "qla" a pipeline project, "qdw" a deep-well project, anything else none.
[[nodiscard]] std::optional<ProjectKind> ChooseLoader(std::string_view fileName);

// The question before a save replaces a file, about the name written (the name chosen with its
// extension); the save dialogs ask none of their own, as they know only the name typed.
[[nodiscard]] std::string ReplaceQuestion(const std::string& path);

// The name a project of kind is saved under: the chosen name, with ".qla" or ".qdw" added
// unless it ends in it (any letter case), so the open finds its loader again.
[[nodiscard]] std::string WithProjectExtension(std::string_view fileName, ProjectKind kind);

enum class DialogFlowAction {
  ShowDialog,  // show request, then report the chosen path (empty on cancel)
  Save,        // save the project of the flow's kind, then report how it went
  Load,        // open the file with the loader of kind, then report how it went
  Ask,         // ask question (Yes/No) under the dialog's title, then report the answer
  Done,
};

// What the program does next, after setting the main window's progress bar to each value of
// progress in turn.
struct DialogFlowStep {
  DialogFlowAction action = DialogFlowAction::Done;
  std::vector<int> progress;
  FileDialogRequest request;                 // ShowDialog
  ProjectKind kind = ProjectKind::Pipeline;  // Load
  std::string question;                      // Ask
  // Done: hide the progress label lblProgessBar and empty its caption (every end of a flow).
  bool hideProgressLabel = false;
  // Done: the project that was open before the Open command is open again, unchanged; the
  // program shows the window it was working in again.
  bool restoreProject = false;
  // Done: what the windows take from the flow's end (frmGeneral's file label after a pipeline
  // project was saved as a new file), applied before showGeneral.
  FormFill fill;
  // Done: frmGeneral is made visible at top 0, left 0 of the main window.
  bool showGeneral = false;
  friend bool operator==(const DialogFlowStep&, const DialogFlowStep&) = default;
};

// Save As of a pipeline (SaveProjectAs) or deep-well project (SaveDeepWellProjectAs). The chosen
// path, with the extension of the kind added when it lacks it, becomes ProjectFileName for the
// save; when the save stores nothing and the flow ends, ProjectFileName goes back to what it
// was, so it always names the file the project came from. A name, its extension added, that
// names a file already there asks before replacing it; No shows the dialog again. A deep-well save
// that fails shows the dialog again; a refusal ends the flow (the save showed its message).
class SaveAsFlow {
 public:
  SaveAsFlow(ProjectKind kind, const std::filesystem::path& programFolder);

  [[nodiscard]] DialogFlowStep Start();
  [[nodiscard]] DialogFlowStep DialogClosed(ProjectState& state, const std::string& chosenPath);
  [[nodiscard]] DialogFlowStep Answered(ProjectState& state, bool yes);
  // Written once the file holds the project, whatever its re-open did.
  [[nodiscard]] DialogFlowStep SaveFinished(ProjectState& state, SaveStatus status);

 private:
  [[nodiscard]] DialogFlowStep ShowDialog() const;
  [[nodiscard]] DialogFlowStep Save(ProjectState& state, std::string path);
  [[nodiscard]] DialogFlowStep Finish(ProjectState& state, DialogFlowStep step);

  ProjectKind kind_;
  FileDialogRequest request_;
  std::optional<std::string> fileNameBefore_;  // while a chosen path is on trial
  std::string asked_;                          // the name the question is about
};

// The Open command's dialog (OpenProjectDialog). Start holds the project that is open and
// clears both open flags; only a file that opens replaces it. A cancel, a name of another
// ending (which loads nothing and says nothing) and a deep-well open that failed give the held
// project back: its open flags and ProjectFileName, so a later save writes its own file.
class OpenFlow {
 public:
  explicit OpenFlow(const std::filesystem::path& programFolder);

  [[nodiscard]] DialogFlowStep Start(ProjectState& state);
  // Sets ProjectFileName to the chosen path and picks its loader.
  [[nodiscard]] DialogFlowStep DialogClosed(ProjectState& state, const std::string& chosenPath);
  // A pipeline file that could not be loaded brings the dialog back; a deep-well open that
  // failed has shown its message and hidden its window, and the flow ends.
  [[nodiscard]] DialogFlowStep LoadFinished(ProjectState& state, ProjectKind kind, bool loaded);
  // The user kept the open project's results (asked before the chosen file is read): the held
  // project comes back as on a cancel.
  [[nodiscard]] DialogFlowStep Kept(ProjectState& state);

 private:
  struct Held {
    std::string ProjectFileName;
    std::int16_t PipelineProjectOpen = 0;
    std::int16_t DeepWellProjectOpen = 0;
  };
  [[nodiscard]] DialogFlowStep ShowDialog() const;
  [[nodiscard]] DialogFlowStep GiveBack(ProjectState& state) const;

  FileDialogRequest request_;
  Held held_;
};

}  // namespace qkiro
