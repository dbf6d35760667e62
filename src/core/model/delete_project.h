#pragma once
// Delete of the open project's file: the rules that refuse it, the confirmation, the outcome
// messages and the file's removal.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/model/notice.h"
#include "core/model/project_state.h"
#include "core/model/project_window.h"

namespace qkiro {

// What the Delete command asks first: a refusal to show (and stop), or else the Yes/No question.
struct DeleteCheck {
  std::optional<Notice> refusal;
  Notice question;  // Yes and No buttons
  friend bool operator==(const DeleteCheck&, const DeleteCheck&) = default;
};

// A pipeline project not saved since its last change or a deep-well project without a file of
// its own is refused; so is a delete with no project open.
[[nodiscard]] DeleteCheck CheckDeleteProject(const ProjectState& state);

struct [[nodiscard]] FileDeleteResult {
  bool ok = false;
  std::string message;  // why it failed; empty when ok
};

// Removes the file. A path that names no file (gone already, a folder, empty) is a failure.
FileDeleteResult DeleteProjectFile(const std::filesystem::path& path);

struct [[nodiscard]] DeleteOutcome {
  bool deleted = false;
  // "The current project was successfully deleted", or "Could not delete the project.".
  Notice message;
  // Deleted: the windows to hide (not unload); the open and saved flags are cleared.
  std::vector<ProjectWindow> hiddenWindows;
  std::string reason;  // why the file could not be deleted, for the log
};

// The answer Yes: deletes the file named by ProjectFileName without surrounding blanks. Only a
// file really removed clears the project flags; a failure leaves flags and windows as they are.
// The working variables, ProjectFileName and ResultsAvailable stay in every case.
DeleteOutcome DeleteProjectConfirmed(ProjectState& state);

}  // namespace qkiro
