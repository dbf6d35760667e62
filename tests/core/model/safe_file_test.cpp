/*
 * Runs ReplaceFileSafely and CheckFileReplaceable against real files, links, pipes and folders
 * inside a temporary folder that each test makes for itself. A test prepares the disk, makes the
 * call, then looks at the result's flag and message, the bytes on disk and the names left in the
 * folder. A refused or failed write has to leave the old bytes and add no name. The umask and the
 * file-size limit belong to the whole process, so the tests that change them put them back before
 * they look at the result.
 */
#include "core/model/safe_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// Byte i is (7i + seed) mod 251, so seed 5 gives 5, 12, 19 and so on. The sequence repeats every
// 251 bytes, which does not divide a block size such as 4096, so a misplaced block shows up as a
// difference.
Bytes Pattern(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 251);
  return bytes;
}

// Every name in the folder, so that a test sees a temporary file left behind.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives its entries in no fixed order; sorting lets the tests compare
  // against a written list.
  std::sort(names.begin(), names.end());
  return names;
}

mode_t PermissionsOf(const fs::path& path) {
  // stat follows symbolic links, so a link would report the mode of the file it names. The
  // structure starts zeroed, so a failed call does not lead to reading uninitialised memory.
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // st_mode also holds the file type; the mask turns 0100640 into 0640.
  return info.st_mode & 07777;
}

TEST(ReplaceFileSafely, CreatesAMissingFileWithTheUmaskPermissions) {
  TempFolder folder;
  const fs::path file = folder / "new.qdw";
  // The umask can only be read by setting it, so 022 goes in for a moment and the next line puts
  // the process's own mask back before any file is written.
  const mode_t mask = ::umask(022);
  ::umask(mask);

  const SafeFileResult result = ReplaceFileSafely(file, Pattern(720, 5));

  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.message.empty());
  EXPECT_EQ(ReadFileBytes(file), Pattern(720, 5));
  // A new file gets the mode a plain open with 0666 would give it, 0644 under a mask of 022. A
  // file from mkstemp starts at 0600, so such a mode must not simply carry over.
  EXPECT_EQ(PermissionsOf(file), 0666 & ~mask);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"new.qdw"});
}

TEST(ReplaceFileSafely, ReplacesTheWholeFileAndKeepsItsPermissions) {
  TempFolder folder;
  const fs::path file = folder / "results";
  WriteFileBytes(file, Pattern(5000, 1));
  // 0640 differs from the 0644 that a new file gets under the usual umask of 022, so the check
  // below can tell kept permissions from fresh ones.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

  ASSERT_TRUE(ReplaceFileSafely(file, std::string_view("b\r\n")).ok);

  EXPECT_EQ(ReadFileBytes(file), (Bytes{'b', '\r', '\n'})) << "nothing of the longer file stays";
  EXPECT_EQ(PermissionsOf(file), 0640u);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"results"});

  // A default string_view has a null data pointer as well as size 0, so this also covers a write
  // without any buffer.
  ASSERT_TRUE(ReplaceFileSafely(file, std::string_view()).ok);
  EXPECT_EQ(fs::file_size(file), 0u) << "empty content gives an empty file";
}

TEST(ReplaceFileSafely, ThroughASymbolicLinkReplacesTheFileItNamesAndKeepsTheLink) {
  TempFolder folder;
  struct Case {
    const char* name;
    fs::path linkText;
  };
  // The relative text has to be resolved against the link's own folder, not against the working
  // directory of the test program.
  const Case cases[] = {
      {"relative link", "real.qla"},
      {"absolute link", folder / "real.qla"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder / "real.qla";
    const fs::path link = folder / "link.qla";
    // Writing the file afresh in each pass keeps the second case from passing on the 300 bytes the
    // first one left.
    WriteFileBytes(file, Pattern(100, 1));
    fs::create_symlink(c.linkText, link);

    ASSERT_TRUE(ReplaceFileSafely(link, Pattern(300, 9)).ok) << c.name;

    // is_symlink looks at the link itself. A rename onto the link's path would have put a regular
    // file there, and this would be false.
    EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    EXPECT_EQ(ReadFileBytes(file), Pattern(300, 9)) << c.name;
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"link.qla", "real.qla"})) << c.name;
    // remove deletes the link and not the file it names; create_symlink would throw in the next
    // pass if the link were still there.
    fs::remove(link);
  }
}

TEST(ReplaceFileSafely, AWriteThatCannotStartChangesNothing) {
  TempFolder folder;
  const fs::path plainFile = folder / "plain.txt";
  WriteFileBytes(plainFile, Pattern(50, 4));
  const fs::path directory = folder / "folder.qla";
  fs::create_directory(directory);
  const fs::path pipe = folder / "pipe.qla";
  // A blocking open of a pipe for writing waits until a reader comes, so a call that opened it
  // that way would hang the test rather than fail it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    const char* name;
    fs::path target;
  };
  const Case cases[] = {
      {"no name", ""},
      {"parent is a regular file", plainFile / "project.qla"},
      {"parent does not exist", folder / "missing" / "project.qla"},
      {"target is a folder", directory},
      {"target is a named pipe without a reader", pipe},
  };
  for (const Case& c : cases) {
    const SafeFileResult result = ReplaceFileSafely(c.target, Pattern(10, 1));
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_FALSE(result.message.empty()) << c.name;
    // An empty path has no file name the message could mention, so that case only needs some
    // message.
    if (!c.target.empty()) {
      EXPECT_NE(result.message.find(c.target.filename().string()), std::string::npos)
          << c.name << ": " << result.message;
    }
    // The list also shows that the absent parent folder was not created on the way to the refusal.
    EXPECT_EQ(Names(folder.path()),
              (std::vector<std::string>{"folder.qla", "pipe.qla", "plain.txt"}))
        << c.name;
  }
  EXPECT_EQ(ReadFileBytes(plainFile), Pattern(50, 4));
  // Names does not descend into subfolders, so a file left inside the target folder is looked for
  // here.
  EXPECT_TRUE(fs::is_empty(directory));
}

TEST(ReplaceFileSafely, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const fs::path file = folder / "project.qla";
  const Bytes old = Pattern(62512, 8);
  // The old file has to be written before the limit is set, because its 62512 bytes are over the
  // limit themselves.
  WriteFileBytes(file, old);

  // A file-size limit stops the write partway, even for root.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limit = previous;
  // Lowering only the soft limit lets the process raise it again without privilege. At most 40000
  // of the 62512 new bytes fit; with SIGXFSZ ignored, the write beyond them fails with EFBIG
  // instead of ending the process.
  limit.rlim_cur = 40000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  const SafeFileResult result = ReplaceFileSafely(file, Bytes(62512, 0xEE));
  // The limit holds for every file the process writes, the test runner's own output included, so
  // it goes back before the result is judged.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("project.qla"), std::string::npos) << result.message;
  // Old and new content have the same length, so only comparing the bytes can show that the old
  // file survived.
  EXPECT_EQ(ReadFileBytes(file), old);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"project.qla"});
}

// Also under root, who could open the file and could rename over it: the owner's write bit
// decides.
TEST(ReplaceFileSafely, RefusesAReadOnlyFileWhoeverSaves) {
  TempFolder folder;
  const fs::path file = folder / "locked.qla";
  WriteFileBytes(file, Pattern(100, 6));
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const fs::path link = folder / "link.qla";
  fs::create_symlink(file, link);

  // The link leads to the same read-only file, so the refusal has to come from the mode of the
  // file behind it.
  for (const fs::path& target : {file, link}) {
    const SafeFileResult result = ReplaceFileSafely(target, Pattern(10, 0));
    EXPECT_FALSE(result.ok) << target;
    EXPECT_NE(result.message.find("the file is read-only"), std::string::npos) << result.message;
  }
  EXPECT_EQ(ReadFileBytes(file), Pattern(100, 6));
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"link.qla", "locked.qla"}));
}

TEST(ReplaceFileSafely, AFolderThatCannotTakeANewFileFailsTheWrite) {
  TempFolder folder;
  const fs::path locked = folder / "locked";
  fs::create_directory(locked);
  WriteFileBytes(locked / "old.csv", Pattern(20, 3));
  // Without write permission on the folder no entry can be added or renamed in it, though old.csv
  // could still be opened and overwritten in place. The expected failure rules out such an
  // overwrite as a fallback.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Root passes this check whatever the mode bits say, and the folder would then take the new file
  // after all.
  if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "running with every permission";

  const SafeFileResult result = ReplaceFileSafely(locked / "old.csv", Pattern(10, 0));

  // Removing old.csv needs write permission on its folder, so the permission returns before the
  // checks and the clean-up.
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("old.csv"), std::string::npos) << result.message;
  EXPECT_EQ(ReadFileBytes(locked / "old.csv"), Pattern(20, 3));
  EXPECT_EQ(Names(locked), std::vector<std::string>{"old.csv"});
}

// The check ahead of a replacement changes nothing and answers as the replacement itself
// would, in the same words: a program can refuse at once what it could never write.
TEST(CheckFileReplaceable, AnswersAsTheReplacementWouldAndChangesNothing) {
  TempFolder folder;
  const fs::path plain = folder / "plain.pdf";
  WriteFileBytes(plain, Pattern(40, 2));
  const fs::path locked = folder / "locked.pdf";
  WriteFileBytes(locked, Pattern(60, 3));
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  fs::create_symlink("locked.pdf", folder / "link.pdf");
  fs::create_directory(folder / "folder.pdf");
  ASSERT_EQ(::mkfifo((folder / "pipe.pdf").c_str(), 0600), 0);
  struct Case {
    const char* name;
    fs::path target;
    const char* refusal;  // a part of the message; nullptr: replaceable
  };
  const Case cases[] = {
      {"a new file", folder / "new.pdf", nullptr},
      {"a file the user may write", plain, nullptr},
      {"a read-only file, whoever prints", locked, "locked.pdf\": the file is read-only"},
      {"a link to a read-only file", folder / "link.pdf", "link.pdf\": the file is read-only"},
      {"no name", "", "No file named"},
      {"a missing folder", folder / "missing" / "new.pdf", "Cannot create a file beside"},
      {"a folder", folder / "folder.pdf", "folder.pdf"},
      {"a named pipe without a reader", folder / "pipe.pdf", "pipe.pdf"},
  };
  // One snapshot serves all cases, because none of them may add or remove a name.
  const std::vector<std::string> before = Names(folder.path());
  for (const Case& c : cases) {
    const SafeFileResult checked = CheckFileReplaceable(c.target);
    EXPECT_EQ(checked.ok, c.refusal == nullptr) << c.name << ": " << checked.message;
    EXPECT_EQ(Names(folder.path()), before) << c.name;
    EXPECT_EQ(ReadFileBytes(plain), Pattern(40, 2)) << c.name;
    // The replaceable cases stop here: a real replacement would create new.pdf or change plain.pdf
    // and spoil the comparisons of the later passes.
    if (c.refusal == nullptr) continue;
    EXPECT_NE(checked.message.find(c.refusal), std::string::npos)
        << c.name << ": " << checked.message;
    const SafeFileResult replaced = ReplaceFileSafely(c.target, Pattern(10, 7));
    EXPECT_FALSE(replaced.ok) << c.name;
    // The whole messages are compared, not just the expected part, so the two functions cannot
    // drift apart in wording.
    EXPECT_EQ(replaced.message, checked.message) << c.name;
  }
  // By now a replacement has been tried on this file both directly and through its link.
  EXPECT_EQ(ReadFileBytes(locked), Pattern(60, 3));
}

}  // namespace
}  // namespace qkiro
