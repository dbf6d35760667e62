/*
 * Builds the requests for the project file dialogs and runs the save-as and open sequences, each
 * as an object whose methods return the next step for the caller to carry out and report back. In
 * a save-as, Start leads to DialogClosed, which goes to the save directly or by way of a question
 * and Answered, and SaveFinished ends the flow or shows the dialog again. In an open, Start leads
 * to DialogClosed, then to LoadFinished or Kept. Both flows put a chosen name into ProjectFileName
 * on trial and keep the old one in the flow object, so one object has to serve the whole sequence.
 */
#include "core/model/file_dialog.h"

#include <cstddef>
#include <system_error>
#include <utility>

#include "core/model/pipeline_fill_parts.h"
#include "core/text/fixed_text.h"

namespace qkiro {

std::filesystem::path ProjectsFolder(const std::filesystem::path& programFolder) {
  return programFolder / "Projects";
}

FileDialogRequest SaveProjectAsRequest(const std::filesystem::path& programFolder) {
  // The index counts description and pattern pairs from 1, so 2 selects the *.qla entry of
  // SaveFilter; the deep-well request uses 3 for *.qdw.
  return {std::string(SaveProjectTitle), ProjectsFolder(programFolder), std::string(SaveFilter), 2,
          FileDialogKind::Save};
}

FileDialogRequest SaveDeepWellProjectAsRequest(const std::filesystem::path& programFolder) {
  return {std::string(SaveProjectTitle), ProjectsFolder(programFolder), std::string(SaveFilter), 3,
          FileDialogKind::Save};
}

FileDialogRequest OpenProjectRequest(const std::filesystem::path& programFolder) {
  return {std::string(OpenProjectTitle), ProjectsFolder(programFolder), std::string(OpenFilter), 1,
          FileDialogKind::Open};
}

namespace {

// Whether text ends in ending (lower-case letters), in any letter case.
bool EndsWithAnyCase(std::string_view text, std::string_view ending) {
  // Without this test the subtraction below would wrap around for a text shorter than the ending,
  // and substr would throw.
  if (text.size() < ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != ending[i]) return false;
  }
  return true;
}

}  // namespace

std::string ReplaceQuestion(const std::string& path) {
  return std::filesystem::path(path).filename().string() +
         " already exists.\nDo you want to replace it?";
}

std::optional<ProjectKind> ChooseLoader(std::string_view fileName) {
  // The endings carry no dot here, so "myqla" goes to the pipeline loader too, while
  // WithProjectExtension looks for ".qla" and saves that same name as "myqla.qla".
  if (EndsWithAnyCase(fileName, "qla")) return ProjectKind::Pipeline;
  if (EndsWithAnyCase(fileName, "qdw")) return ProjectKind::DeepWell;
  return std::nullopt;
}

std::string WithProjectExtension(std::string_view fileName, ProjectKind kind) {
  const std::string_view extension = kind == ProjectKind::Pipeline ? ".qla" : ".qdw";
  std::string name(fileName);
  if (!EndsWithAnyCase(fileName, extension)) name += extension;
  return name;
}

SaveAsFlow::SaveAsFlow(ProjectKind kind, const std::filesystem::path& programFolder)
    : kind_(kind),
      request_(kind == ProjectKind::Pipeline ? SaveProjectAsRequest(programFolder)
                                             : SaveDeepWellProjectAsRequest(programFolder)) {}

DialogFlowStep SaveAsFlow::ShowDialog() const {
  DialogFlowStep step;
  step.action = DialogFlowAction::ShowDialog;
  step.request = request_;
  step.progress = kind_ == ProjectKind::Pipeline ? std::vector<int>{10, 70} : std::vector<int>{10};
  return step;
}

DialogFlowStep SaveAsFlow::Finish(ProjectState& state, DialogFlowStep step) {
  // The old name is held only after Save has put a chosen one on trial, so a cancel of the first
  // dialog changes nothing here.
  if (fileNameBefore_) state.ProjectFileName = *std::exchange(fileNameBefore_, std::nullopt);
  step.action = DialogFlowAction::Done;
  step.hideProgressLabel = true;
  return step;
}

DialogFlowStep SaveAsFlow::Start() {
  DialogFlowStep step = ShowDialog();
  // Only the first showing resets the bar: a pipeline save runs 0, 10, 70 at the start, but 10, 70
  // when the dialog comes back after a No.
  step.progress.insert(step.progress.begin(), 0);
  return step;
}

DialogFlowStep SaveAsFlow::DialogClosed(ProjectState& state, const std::string& chosenPath) {
  if (chosenPath.empty()) return Finish(state, {});
  std::string path = WithProjectExtension(chosenPath, kind_);
  std::error_code error;
  // The error_code overload keeps a path that cannot be examined from throwing; exists then
  // returns false and the flow goes on to the save.
  if (std::filesystem::exists(path, error)) {
    asked_ = path;
    DialogFlowStep ask;
    ask.action = DialogFlowAction::Ask;
    ask.question = ReplaceQuestion(path);
    return ask;
  }
  return Save(state, std::move(path));
}

DialogFlowStep SaveAsFlow::Answered(ProjectState& state, bool yes) {
  if (!yes) return ShowDialog();
  return Save(state, std::exchange(asked_, {}));
}

DialogFlowStep SaveAsFlow::Save(ProjectState& state, std::string path) {
  // Only the first trial stores the old name. After a failed deep-well save ProjectFileName still
  // holds the trial name, and a second choice must not take that for the project's own.
  if (!fileNameBefore_) fileNameBefore_ = state.ProjectFileName;
  state.ProjectFileName = std::move(path);
  DialogFlowStep step;
  step.action = DialogFlowAction::Save;
  if (kind_ == ProjectKind::Pipeline) step.progress = {80};
  return step;
}

DialogFlowStep SaveAsFlow::SaveFinished(ProjectState& state, SaveStatus status) {
  switch (status) {
    case SaveStatus::Written: {
      // Dropping the held name makes the chosen one permanent.
      fileNameBefore_.reset();
      DialogFlowStep done;
      done.hideProgressLabel = true;
      if (kind_ == ProjectKind::Pipeline) {
        done.progress = {100};
        state.GeneralFileLabel = text::Trim(state.ProjectFileName);
        FillBuilder fill(done.fill);
        pipeline_fill::FileLabel(fill, state);
        done.showGeneral = true;
      }
      return done;
    }
    case SaveStatus::Failed:
      if (kind_ == ProjectKind::DeepWell) return ShowDialog();
      [[fallthrough]];
    case SaveStatus::Refused:
    case SaveStatus::Declined:
      return Finish(state, {});
  }
  return Finish(state, {});
}

OpenFlow::OpenFlow(const std::filesystem::path& programFolder)
    : request_(OpenProjectRequest(programFolder)) {}

DialogFlowStep OpenFlow::ShowDialog() const {
  DialogFlowStep step;
  step.action = DialogFlowAction::ShowDialog;
  step.request = request_;
  return step;
}

DialogFlowStep OpenFlow::GiveBack(ProjectState& state) const {
  state.ProjectFileName = held_.ProjectFileName;
  state.PipelineProjectOpen = held_.PipelineProjectOpen;
  state.DeepWellProjectOpen = held_.DeepWellProjectOpen;
  DialogFlowStep step;
  step.hideProgressLabel = true;
  step.restoreProject = true;
  return step;
}

DialogFlowStep OpenFlow::Start(ProjectState& state) {
  // The snapshot has to come before the flags are cleared, or GiveBack would restore zeros.
  held_ = {state.ProjectFileName, state.PipelineProjectOpen, state.DeepWellProjectOpen};
  state.PipelineProjectOpen = 0;
  state.DeepWellProjectOpen = 0;
  return ShowDialog();
}

DialogFlowStep OpenFlow::DialogClosed(ProjectState& state, const std::string& chosenPath) {
  if (chosenPath.empty()) return GiveBack(state);
  state.ProjectFileName = chosenPath;
  const auto kind = ChooseLoader(state.ProjectFileName);
  if (!kind) return GiveBack(state);
  DialogFlowStep step;
  step.action = DialogFlowAction::Load;
  step.kind = *kind;
  return step;
}

DialogFlowStep OpenFlow::Kept(ProjectState& state) { return GiveBack(state); }

DialogFlowStep OpenFlow::LoadFinished(ProjectState& state, ProjectKind kind, bool loaded) {
  if (loaded) {
    DialogFlowStep done;
    done.hideProgressLabel = true;
    return done;
  }
  // Going back through ShowDialog rather than Start keeps held_ as it was; Start would capture the
  // cleared flags and the name that failed to load.
  if (kind == ProjectKind::Pipeline) return ShowDialog();
  return GiveBack(state);
}

}  // namespace qkiro
