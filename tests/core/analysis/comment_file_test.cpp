/*
 * Writes comment lists to files in a temporary folder and compares the raw bytes that come back,
 * so line endings and character encoding are part of the check. An empty result from
 * WriteCommentFile means success; a filled one holds the notice for the user. The path tests only
 * build names and touch no disk.
 */
#include "core/analysis/comment_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

using testing::Bytes;
using testing::ReadFileBytes;
using testing::TempFolder;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(WriteCommentFile, WritesEachLineWithCarriageReturnAndLineFeedInTheSingleByteCodePage) {
  TempFolder folder;
  const std::filesystem::path file = folder / "TempV1.rtf";
  EXPECT_FALSE(WriteCommentFile({"1      | 474.41 m³/hour", "", "  last  "}, file));
  // The two-byte UTF-8 "³" must become the single byte B3. Blank lines and outer spaces survive,
  // and the last line is terminated too.
  EXPECT_EQ(ReadFileBytes(file), BytesOf("1      | 474.41 m\xB3/hour\r\n\r\n  last  \r\n"));
}

TEST(WriteCommentFile, AnEmptyListGivesAnEmptyFile) {
  TempFolder folder;
  const std::filesystem::path file = folder / "TempO1.rtf";
  EXPECT_FALSE(WriteCommentFile({}, file));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST(WriteCommentFile, ASecondWritingReplacesTheFile) {
  TempFolder folder;
  const std::filesystem::path file = folder / "TempV1.rtf";
  EXPECT_FALSE(WriteCommentFile({"first", "second", "third"}, file));
  EXPECT_FALSE(WriteCommentFile({"only"}, file));
  EXPECT_EQ(ReadFileBytes(file), BytesOf("only\r\n"));
}

TEST(WriteCommentFile, AFileThatCannotBeWrittenIsNamedInANotice) {
  TempFolder folder;
  // The missing parent folder makes the write fail, since the writer does not create it. The
  // notice gives the bare file name, not the path.
  const std::optional<Notice> refused =
      WriteCommentFile({"line"}, folder / "no such folder" / "TempV1.rtf");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(refused->icon, NoticeIcon::Warning);
  EXPECT_EQ(refused->text, "The comments could not be written to the file TempV1.rtf.");
}

TEST(CommentFilePath, IsTheBareNameInTheCurrentDirectory) {
  EXPECT_EQ(CommentFilePath({}, TheoreticCommentFile), std::filesystem::path("TempV1.rtf"));
  EXPECT_EQ(CommentFilePath("/tmp/run", OptimizedCommentFile),
            std::filesystem::path("/tmp/run/TempO1.rtf"));
}

}  // namespace
}  // namespace qkiro
