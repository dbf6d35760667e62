#include "core/analysis/comment_file.h"

#include <string>

#include "core/model/safe_file.h"
#include "core/text/fixed_text.h"

namespace qkiro {

std::optional<Notice> WriteCommentFile(const CommentList& lines,
                                       const std::filesystem::path& file) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += text::Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  if (!ReplaceFileSafely(file, bytes, FileDurability::Scratch).ok) {
    return Notice{"QUELLAIR KIRO PROGRAM",
                  "The comments could not be written to the file " + file.filename().string() + ".",
                  NoticeIcon::Warning};
  }
  return std::nullopt;
}

std::filesystem::path CommentFilePath(const std::filesystem::path& folder, std::string_view name) {
  return folder.empty() ? std::filesystem::path(name) : folder / name;
}

}  // namespace qkiro
