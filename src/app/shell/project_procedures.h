#pragma once
// The project procedures: they read the data windows into snapshots, hand them to the project
// model, show the messages it returns and apply its fills to the windows, in order.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/model/file_dialog.h"
#include "core/model/input_failure.h"
#include "core/model/pipeline_project.h"

namespace qkiro {

class MDIProject;
struct FillStep;
struct FormFill;

class ProjectProcedures {
 public:
  explicit ProjectProcedures(MDIProject& main) : main_(main) {}

  // A new pumping or gravitation project by SystemType, in place of the project that was open:
  // the windows filled with the defaults, the general-data window shown, the project open and
  // not saved.
  void NewPipelineProject();
  // A new deep-well project, in place of the project that was open: the deep-well window filled
  // with the defaults and shown.
  void NewDeepWellProject();
  // The open dialog and the opening of the chosen file by its ending; true when a file opened.
  // Otherwise the project that was open is open again.
  bool OpenProjectDialog();
  // Opens a file as if it had been chosen in the open dialog, without the dialog.
  void OpenProjectFile(const std::string& path);
  // Reads the pipeline project of ProjectFileName into the windows, discarding the results of
  // the project before; a file that lacks part of its record says so before the windows show.
  // False, with nothing changed, when the file is refused: its one message says why. Nothing
  // when the user kept the results' valve edits: the file was not read.
  [[nodiscard]] std::optional<bool> OpenProject();
  // Saves the pipeline project into ProjectFileName and, outside an analysis run, opens it
  // again; the results go once the file is written. A refused box shows its message, its window
  // and the box; nothing is written. A failure says why and puts the progress label away; the
  // project stays as it was, results and all. Declined when the user kept the results' valve
  // edits: nothing is stored.
  SaveStatus SaveProject();
  // The save dialog, then SaveProject into the chosen file; nothing when the dialog was
  // cancelled.
  std::optional<SaveStatus> SaveProjectAs();
  // The deep-well saves: into the project's file (then opened again), or through the save
  // dialog. A refused box shows its message, the window and the box; nothing is written. A
  // failure says why and puts the progress label away.
  SaveStatus SaveDeepWell();
  std::optional<SaveStatus> SaveDeepWellAs();
  // Whether each number box of the deep-well window holds a number, read as the save reads it;
  // the first that does not shows its message, the window and the box.
  [[nodiscard]] bool DeepWellBoxesHoldNumbers();
  // Deletes the open project's file after the user confirmed; a project that is not saved, or
  // none, is refused.
  void DeleteProject();
  // The check of every input before an analysis; the first failure shows its message and the
  // window of its group, with the failed field focused.
  [[nodiscard]] bool ValidateAnalysisInput();

  // What the three data windows hold.
  [[nodiscard]] PipelineForms Snapshot();
  // Every step of a fill, in order, on the windows and the flags. Answers the positions of the
  // steps whose window or control does not exist; they change nothing, and the program goes on
  // without them as it would without the control.
  [[nodiscard]] std::vector<std::size_t> ApplyFill(const FormFill& fill);

 private:
  // One step on its window; false when the window or the control does not exist.
  [[nodiscard]] bool ApplyFillStep(const FillStep& step);
  // The refusal's message, then its window with the refused box or cell focused.
  void ShowInputFailure(const InputFailure& failure);
  // What a save that wrote nothing shows: a refused box with its message, window and focus, or
  // the failure's message; the progress label goes either way.
  void ShowSaveRefusal(SaveStatus status, const std::optional<InputFailure>& failure,
                       const std::optional<Notice>& notice);
  void BlankDescription(ProjectWindow window);
  // The project that was open, closed for a new one: its windows hidden, its results gone.
  void CloseFormerProject();
  // The save dialog and the save of the project of that kind, until one is stored or given up.
  std::optional<SaveStatus> SaveAs(ProjectKind kind);
  // The main window's progress bar through the values of a dialog step, and the end of a flow.
  void Progress(const DialogFlowStep& step);
  void FinishFlow(const DialogFlowStep& step);
  // Loads ProjectFileName with the loader of its kind; false when it could not, after the one
  // message that says why; nothing when the user kept the results' valve edits.
  [[nodiscard]] std::optional<bool> Load(ProjectKind kind);
  // The pipeline open, and why it refused the file (not shown here: a save's re-open says it
  // its own way); nothing when the user kept the results' valve edits. Afresh, a file that opens
  // closes the notes of the project before and its windows start in their first boxes; a save's
  // re-open keeps the user where they were.
  [[nodiscard]] std::optional<OpenOutcome> OpenPipeline(bool afresh);

  MDIProject& main_;
};

}  // namespace qkiro
