/*
 * Decides whether the current project may be deleted, removes its file and reports what the
 * program has to show and hide. CheckDeleteProject comes first and changes nothing;
 * DeleteProjectConfirmed is for after the user has agreed and does not repeat that check. The
 * project flags are cleared only once the file is gone.
 */
#include "core/model/delete_project.h"

#include <system_error>

#include "core/model/message_titles.h"
#include "core/model/pipeline_project.h"
#include "core/text/fixed_text.h"

namespace qkiro {

DeleteCheck CheckDeleteProject(const ProjectState& state) {
  DeleteCheck check;
  check.question = {ProgramTitle, "Are you sure you want to delete the current project ?",
                    NoticeIcon::Question};
  // An unsaved project of either kind is enough to refuse, even when the other kind is open and
  // saved, so this test comes before the one for no open project.
  if ((state.PipelineProjectOpen == 1 && state.PipelineProjectSaved == 0) ||
      (state.DeepWellProjectOpen == 1 && state.DeepWellProjectSaved == 0)) {
    check.refusal =
        Notice{ProjectTitle, "The project has not been saved and thus cannot be deleted",
               NoticeIcon::None};
  } else if (state.PipelineProjectOpen != 1 && state.DeepWellProjectOpen != 1) {
    check.refusal =
        Notice{ProgramTitle, "First open the project that you want to delete", NoticeIcon::Warning};
  }
  return check;
}

FileDeleteResult DeleteProjectFile(const std::filesystem::path& path) {
  if (path.empty()) return {false, "no file name is given"};
  std::error_code error;
  // Looks at a symbolic link itself, not its target, which matches remove: that deletes the link.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error || !std::filesystem::exists(status)) {
    return {false, "\"" + path.string() + "\" does not exist"};
  }
  // Needed because remove would also delete an empty folder.
  if (std::filesystem::is_directory(status)) {
    return {false, "\"" + path.string() + "\" is a folder, not a project file"};
  }
  // Without an error, false means the file vanished after the check above.
  if (!std::filesystem::remove(path, error) || error) {
    return {false, "cannot delete \"" + path.string() +
                       "\": " + (error ? error.message() : std::string("it is gone"))};
  }
  return {true, {}};
}

DeleteOutcome DeleteProjectConfirmed(ProjectState& state) {
  DeleteOutcome outcome;
  const FileDeleteResult removed = DeleteProjectFile(text::Trim(state.ProjectFileName));
  if (!removed.ok) {
    outcome.message = {std::string(InputErrorTitle), "Could not delete the project.",
                       NoticeIcon::None};
    outcome.reason = removed.message;
    return outcome;
  }
  outcome.deleted = true;
  state.PipelineProjectOpen = 0;
  state.PipelineProjectSaved = 0;
  state.DeepWellProjectSaved = 0;
  state.DeepWellProjectOpen = 0;
  outcome.hiddenWindows = {ProjectWindow::General, ProjectWindow::Profile, ProjectWindow::Economic,
                           ProjectWindow::DeepWell};
  if (state.ResultsAvailable == 1) outcome.hiddenWindows.push_back(ProjectWindow::Results);
  outcome.message = {ProgramTitle, "The current project was successfully deleted",
                     NoticeIcon::Warning};
  return outcome;
}

}  // namespace qkiro
