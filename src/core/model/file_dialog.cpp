#include "core/model/file_dialog.h"

#include <utility>

#include "core/text/fixed_text.h"

namespace qkiro {

std::filesystem::path ProjectsFolder(const std::filesystem::path& programFolder) {
  return programFolder / "Projects";
}

FileDialogRequest SaveProjectAsRequest(const std::filesystem::path& programFolder) {
  return {std::string(SaveProjectTitle),
          ProjectsFolder(programFolder),
          std::string(SaveFilter),
          2,
          true,
          FileDialogKind::Save};
}

FileDialogRequest SaveDeepWellProjectAsRequest(const std::filesystem::path& programFolder) {
  return {std::string(SaveProjectTitle),
          ProjectsFolder(programFolder),
          std::string(SaveFilter),
          3,
          true,
          FileDialogKind::Save};
}

FileDialogRequest OpenProjectRequest(const std::filesystem::path& programFolder) {
  return {std::string(OpenProjectTitle),
          ProjectsFolder(programFolder),
          std::string(OpenFilter),
          1,
          false,
          FileDialogKind::Open};
}

std::optional<ProjectKind> ChooseLoader(std::string_view fileName) {
  if (fileName.ends_with("qla")) return ProjectKind::Pipeline;
  if (fileName.ends_with("qdw")) return ProjectKind::DeepWell;
  return std::nullopt;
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
  if (fileNameBefore_) state.ProjectFileName = *std::exchange(fileNameBefore_, std::nullopt);
  step.action = DialogFlowAction::Done;
  return step;
}

DialogFlowStep SaveAsFlow::Start() {
  DialogFlowStep step = ShowDialog();
  step.progress.insert(step.progress.begin(), 0);
  return step;
}

DialogFlowStep SaveAsFlow::DialogClosed(ProjectState& state, const std::string& chosenPath) {
  if (chosenPath.empty()) {
    DialogFlowStep cancelled;
    cancelled.hideProgressLabel = true;
    return Finish(state, cancelled);
  }
  if (!fileNameBefore_) fileNameBefore_ = state.ProjectFileName;
  state.ProjectFileName = chosenPath;
  DialogFlowStep step;
  step.action = DialogFlowAction::Save;
  if (kind_ == ProjectKind::Pipeline) step.progress = {80};
  return step;
}

DialogFlowStep SaveAsFlow::SaveFinished(ProjectState& state, SaveStatus status) {
  switch (status) {
    case SaveStatus::Written: {
      fileNameBefore_.reset();
      DialogFlowStep done;
      if (kind_ == ProjectKind::Pipeline) {
        done.progress = {100};
        done.generalFileLabel = text::Trim(state.ProjectFileName);
      }
      return done;
    }
    case SaveStatus::Failed:
      if (kind_ == ProjectKind::DeepWell) return ShowDialog();
      [[fallthrough]];
    case SaveStatus::Refused:
      return Finish(state, {});
  }
  return Finish(state, {});
}

OpenFlow::OpenFlow(const std::filesystem::path& programFolder)
    : request_(OpenProjectRequest(programFolder)) {}

DialogFlowStep OpenFlow::Start() const {
  DialogFlowStep step;
  step.action = DialogFlowAction::ShowDialog;
  step.request = request_;
  return step;
}

DialogFlowStep OpenFlow::DialogClosed(ProjectState& state, const std::string& chosenPath) const {
  DialogFlowStep step;
  if (chosenPath.empty()) {
    step.hideProgressLabel = true;
    return step;
  }
  state.ProjectFileName = chosenPath;
  if (const auto kind = ChooseLoader(state.ProjectFileName)) {
    step.action = DialogFlowAction::Load;
    step.kind = *kind;
  }
  return step;
}

DialogFlowStep OpenFlow::LoadFinished(ProjectKind kind, bool loaded) const {
  if (!loaded && kind == ProjectKind::Pipeline) return Start();
  return {};
}

}  // namespace qkiro
