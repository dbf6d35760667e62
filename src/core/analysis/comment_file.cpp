#include "core/analysis/comment_file.h"

#include <string>

#include "core/model/message_titles.h"
#include "core/model/safe_file.h"
#include "core/text/fixed_text.h"

namespace qkiro {

std::string CommentFileBytes(const CommentList& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  // Converted once for the whole file: a malformed byte never takes the line end with it, so
  // this is the same as converting line by line.
  text::ConvertToCp1252(bytes);
  return bytes;
}

std::optional<Notice> WriteCommentFile(const CommentList& lines, const std::filesystem::path& file,
                                       const CommentFileWriter& writer) {
  const std::string bytes = CommentFileBytes(lines);
  const bool written =
      writer ? writer(file, bytes) : ReplaceFileSafely(file, bytes, FileDurability::Scratch).ok;
  if (!written) {
    return Notice{ProgramTitle,
                  "The comments could not be written to the file " + file.filename().string() + ".",
                  NoticeIcon::Warning};
  }
  return std::nullopt;
}

std::filesystem::path CommentFilePath(const std::filesystem::path& folder, std::string_view name) {
  return folder.empty() ? std::filesystem::path(name) : folder / name;
}

}  // namespace qkiro
