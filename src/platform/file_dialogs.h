#pragma once
// The open and save file dialogs.

#include <string>

namespace qkiro {

struct FileDialogRequest {
  std::string title;
  std::string folder;  // where the dialog starts
  // Pairs of description and pattern joined by "|", e.g.
  // "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla"; several patterns of one entry are
  // separated by ";".
  std::string filter;
  int filter_index = 1;           // the entry chosen at the start, counted from 1
  std::string file_name;          // proposed file name, may be empty
  bool overwrite_prompt = false;  // save: ask before an existing file is replaced
  friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Full path of the chosen file; empty when the user cancels.
  [[nodiscard]] virtual std::string GetOpenFileName(const FileDialogRequest& request) = 0;
  [[nodiscard]] virtual std::string GetSaveFileName(const FileDialogRequest& request) = 0;
};

}  // namespace qkiro
