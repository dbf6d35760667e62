#pragma once
// File dialogs on QFileDialog.

#include <QString>
#include <string_view>

#include "platform/file_dialogs.h"

class QFileDialog;

namespace qkiro {

// Turns a "description|pattern|description|pattern" filter into Qt's form, entries joined by
// ";;". Each description is kept as it stands and followed by its patterns in brackets, which
// the dialog uses to match and does not show; "*.*" becomes "*" so that it matches every file,
// also one without an extension. A description without a pattern is dropped.
[[nodiscard]] QString QtFileFilter(std::string_view filter);

// Sets a dialog up for a request: title, start folder, filter and chosen entry, file name,
// open or save mode and the overwrite question.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

class QtFileDialogs : public FileDialogs {
 protected:
  std::string AskOpenFileName(const FileDialogRequest& request) override;
  std::string AskSaveFileName(const FileDialogRequest& request) override;
};

}  // namespace qkiro
