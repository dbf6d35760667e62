#pragma once
// The comment files: a comment list saved as plain text (despite the extension), one line per
// entry followed by CR LF, in the Windows-1252 code page, which the results window then
// loads. They lie in the current working directory and outlive the program.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/analysis/comment_list.h"
#include "core/model/notice.h"

namespace qkiro {

inline constexpr std::string_view TheoreticCommentFile = "TempV1.rtf";
inline constexpr std::string_view OptimizedCommentFile = "TempO1.rtf";

// Creates or replaces the file with every line in list order; an empty list gives an empty
// file. A file that cannot be written gives the notice that names it and keeps what it held.
[[nodiscard]] std::optional<Notice> WriteCommentFile(const CommentList& lines,
                                                     const std::filesystem::path& file);

// The path of a comment file in a folder; an empty folder is the current working directory.
[[nodiscard]] std::filesystem::path CommentFilePath(const std::filesystem::path& folder,
                                                    std::string_view name);

}  // namespace qkiro
