#pragma once
// The comment files: a comment list saved as plain text (despite the extension), one line per
// entry followed by CR LF, in the Windows-1252 code page, which the results window then
// loads. They lie in the current working directory and outlive the program.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/comment_list.h"
#include "core/model/notice.h"

namespace qkiro {

inline constexpr std::string_view TheoreticCommentFile = "TempV1.rtf";
inline constexpr std::string_view OptimizedCommentFile = "TempO1.rtf";

// The bytes of a comment file: every line in list order, each followed by CR LF, in the code
// page; an empty list gives no bytes.
[[nodiscard]] std::string CommentFileBytes(const CommentList& lines);

// Puts the bytes of a comment file in place; false when they could not be written. The
// program replaces the file on disk; a run kept in memory (the fuzz target) passes its own.
using CommentFileWriter =
    std::function<bool(const std::filesystem::path& file, std::string_view bytes)>;

// Creates or replaces the file with CommentFileBytes, through `writer` when one is given. A
// file that cannot be written gives the notice that names it and keeps what it held.
[[nodiscard]] std::optional<Notice> WriteCommentFile(const CommentList& lines,
                                                     const std::filesystem::path& file,
                                                     const CommentFileWriter& writer = {});

// The path of a comment file in a folder; an empty folder is the current working directory.
[[nodiscard]] std::filesystem::path CommentFilePath(const std::filesystem::path& folder,
                                                    std::string_view name);

}  // namespace qkiro
