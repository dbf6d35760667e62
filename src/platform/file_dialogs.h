#pragma once
// The open and save file dialogs.

#include <string>

// The request (FileDialogRequest): title, start folder, "desc|pattern|..." filter, 1-based
// filter index, overwrite question.
#include "core/model/file_dialog_request.h"
#include "platform/keyboard_return.h"

namespace qkiro {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Full path of the chosen file; empty when the user cancels.
  [[nodiscard]] std::string GetOpenFileName(const FileDialogRequest& request) {
    const KeyboardReturn back;
    return AskOpenFileName(request);
  }
  [[nodiscard]] std::string GetSaveFileName(const FileDialogRequest& request) {
    const KeyboardReturn back;
    return AskSaveFileName(request);
  }

 protected:
  virtual std::string AskOpenFileName(const FileDialogRequest& request) = 0;
  virtual std::string AskSaveFileName(const FileDialogRequest& request) = 0;
};

}  // namespace qkiro
