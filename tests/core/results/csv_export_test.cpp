/*
 * Checks the export of a text grid as CSV, from the text itself and the test for anything worth
 * exporting, through the save dialog's request and the file name, to the write and the notices
 * that follow it. The text, name and notice tests compare plain values. The two write tests work
 * in a temporary folder and look at the bytes, permissions and file names found there after an
 * attempt. The helpers open files in binary mode, so that CR LF pairs are compared exactly as
 * stored.
 */
#include "core/results/csv_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A file that cannot be opened reads as an empty string, so a missing file fails the comparison
// with the expected bytes.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held; the stream closes on return, so a following read sees all the
// bytes.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Every file in the folder, so that a test sees a temporary file left behind.
std::vector<std::string> Files(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order, so the names are sorted to compare with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CsvExportTest, TheFileHoldsEveryRowQuotedAndTrimmedWithCrLfAfterEachLine) {
  TextGrid grid(3, 3);
  grid.set(0, 0, "Nr");
  grid.set(0, 1, "Point description");
  grid.set(0, 2, "Air valve");
  grid.set(1, 0, "1");
  // The blanks at both ends go, while the comma stays because the quotes enclose it.
  grid.set(1, 1, "  Pump, station  ");
  grid.set(1, 2, "");
  grid.set(2, 0, "2");
  // A quote inside a cell is written twice, which gives "12"" main" in the file.
  grid.set(2, 1, "12\" main");
  grid.set(2, 2, "m³/h ü");
  EXPECT_EQ(CsvText(grid),
            "\"Nr\",\"Point description\",\"Air valve\"\r\n"
            "\"1\",\"Pump, station\",\"\"\r\n"
            "\"2\",\"12\"\" main\",\"m³/h ü\"\r\n");
  // A grid without rows gives no text at all, not even a lone CR LF.
  EXPECT_EQ(CsvText(TextGrid()), "");
}

TEST(CsvExportTest, AGridHoldsResultsWhenItsFirstLengthIsNotBlank) {
  TextGrid grid(2, 9);
  EXPECT_FALSE(GridHasResults(grid));
  // Row 1 is the first below the titles and column 2 holds its length; blanks alone count as no
  // length.
  grid.set(1, 2, "   ");
  EXPECT_FALSE(GridHasResults(grid));
  // The text decides, not the number: a length of zero still counts as a result.
  grid.set(1, 2, "0.000");
  EXPECT_TRUE(GridHasResults(grid));
  EXPECT_FALSE(GridHasResults(TextGrid(1, 9))) << "titles only";
}

TEST(CsvExportTest, TheDialogAsksForAFileInTheProjectsFolder) {
  const FileDialogRequest request = ExportRequest("/opt/quellair");
  EXPECT_EQ(request.title, "SAVE THE CALCULATED RESULTS");
  EXPECT_EQ(request.startFolder, fs::path("/opt/quellair/Projects"));
  EXPECT_EQ(request.filter, "All Files (*.*)|*.*|Text Files (*.csv)|*.csv|");
  // The index counts from one: the filter has two pairs, so 2 selects the *.csv pair.
  EXPECT_EQ(request.filterIndex, 2);
  EXPECT_EQ(request.kind, FileDialogKind::Save);
}

TEST(CsvExportTest, ANameWithoutAnExtensionGetsTheCsvOne) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/data/results", "/data/results.csv"},
      {"/data/results.csv", "/data/results.csv"},
      {"/data/results.CSV", "/data/results.CSV"},
      {"/data/results.txt", "/data/results.txt"},
      {"/data/run.2/results", "/data/run.2/results.csv"},  // a dot in a folder is no extension
      {"/data/pump station 1", "/data/pump station 1.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExportFileName(c.chosen), c.written) << c.chosen;
}

TEST(CsvExportTest, AWriteCreatesOrReplacesTheWholeFileUnderTheNameGiven) {
  TempFolder folder;
  const fs::path target = folder / "results";  // no extension is added
  ASSERT_TRUE(WriteExportFile(target, "a\r\n").ok);
  EXPECT_EQ(Read(target), "a\r\n");

  // The old content is longer than the new, so a write over it that did not cut the file would
  // leave a tail after "b".
  Write(target, "a much longer earlier content\r\n");
  // These are not the permissions a new file gets under the common umask 022 (0644), so a fresh
  // file put in place without copying them would be noticed.
  const auto kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, kept);
  ASSERT_TRUE(WriteExportFile(target, "b\r\n").ok);
  EXPECT_EQ(Read(target), "b\r\n") << "replaced as a whole";
  EXPECT_EQ(fs::status(target).permissions(), kept) << "the replaced file keeps its permissions";
  EXPECT_EQ(Files(folder.path()), std::vector<std::string>{"results"});
}

TEST(CsvExportTest, AFailedWriteLeavesNoPartialFileAndTheOldFileUntouched) {
  TempFolder folder;
  const fs::path target = folder / "old.csv";
  Write(target, "old\r\n");
  // Marked read-only: refused even for a user the system would let write it.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  const SafeFileResult refused = WriteExportFile(target, "new\r\n");
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message.find("the file is read-only"), std::string::npos) << refused.message;
  EXPECT_EQ(Read(target), "old\r\n");
  // The read-only mark sits on the file behind the link, so the check has to follow the link to
  // refuse the write.
  fs::create_symlink(target, folder / "link.csv");
  EXPECT_FALSE(WriteExportFile(folder / "link.csv", "new\r\n").ok) << "read-only behind a link";
  EXPECT_EQ(Read(target), "old\r\n");
  EXPECT_EQ(Files(folder.path()), (std::vector<std::string>{"link.csv", "old.csv"}));

  EXPECT_FALSE(WriteExportFile(folder / "missing" / "x.csv", "new").ok) << "no such folder";
  EXPECT_FALSE(WriteExportFile(folder.path(), "new").ok) << "a folder";
  EXPECT_FALSE(WriteExportFile("", "new").ok);
  EXPECT_FALSE(WriteExportFile("/proc/version", "new").ok) << "not writable by anyone";
  // The same two names as before: the missing folder was not created and no failed attempt left a
  // file.
  EXPECT_EQ(Files(folder.path()), (std::vector<std::string>{"link.csv", "old.csv"}));
}

TEST(CsvExportTest, Messages) {
  EXPECT_EQ(ExportSucceededNotice(ResultTable::Theoretic),
            (Notice{"QUELLAIR KIRO", "The calculated results were successfully exported.",
                    NoticeIcon::Information}));
  EXPECT_EQ(ExportSucceededNotice(ResultTable::Optimized).text,
            "The calculated optimized pipeline results were successfully exported.");
  EXPECT_EQ(
      ExportFailedNotice(ResultTable::Theoretic),
      (Notice{"QUELLAIR KIRO", "Can't export the calculated results !", NoticeIcon::Warning}));
  EXPECT_EQ(ExportFailedNotice(ResultTable::Optimized).text,
            "Can't export the calculated optimized pipeline results !");
  // A reason goes on a line of its own below the fixed sentence; without one, the text ends with
  // no line break.
  EXPECT_EQ(
      ExportFailedNotice(ResultTable::Theoretic, "Cannot write \"x.csv\": No space left").text,
      "Can't export the calculated results !\nCannot write \"x.csv\": No space left");
}

}  // namespace
}  // namespace qkiro
