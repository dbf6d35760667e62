#pragma once
// The open and save file dialogs.

#include <string>

// The request (FileDialogRequest): title, start folder, "desc|pattern|..." filter, 1-based
// filter index, overwrite question.
#include "core/model/file_dialog_request.h"

namespace qkiro {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Full path of the chosen file; empty when the user cancels.
  [[nodiscard]] virtual std::string GetOpenFileName(const FileDialogRequest& request) = 0;
  [[nodiscard]] virtual std::string GetSaveFileName(const FileDialogRequest& request) = 0;
};

}  // namespace qkiro
