#pragma once
// What one showing of the file dialog asks: a small value the platform's dialogs take without
// knowing the project.

#include <filesystem>
#include <string>

namespace qkiro {

enum class FileDialogKind { Open, Save };

// One showing of the file dialog. The filter is "description|pattern|..." and the filter index
// 1-based; the read-only box is always hidden. A cancel comes back as an empty path. The dialog
// never asks before a file is replaced: the program asks that itself, by its own question whose
// Yes loses work, about the file it will write.
struct FileDialogRequest {
  std::string title;
  std::filesystem::path startFolder;
  std::string filter;
  int filterIndex = 1;
  FileDialogKind kind = FileDialogKind::Open;
  friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

}  // namespace qkiro
