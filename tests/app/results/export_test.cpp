/*
 * Drives the export of calculated results through the results window and compares the file on disk
 * with the CSV text built from the grid on screen. Each test first queues the file dialog answers
 * and expected messages in scripted_, then starts the export by a button click or a direct call,
 * and last checks the recorded dialogs, messages and bytes. The script must be filled before the
 * export starts, because the dialogs are answered while that call runs. The dialog and message
 * records grow over a whole test, so counts and indexes span several exports.
 */
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/results/text_grid_view.h"
#include "core/results/csv_export.h"
#include "results_fixture.h"

namespace qkiro::testing {
namespace {

namespace fs = std::filesystem;

const char kExported[] = "The calculated results were successfully exported.";

std::string Read(const fs::path& path) {
  // Binary mode keeps "\r\n" as two bytes on platforms that translate line ends. A file that can't
  // be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportTest : public ResultsTest {
 protected:
  void SetUp() override {
    Open();
    AnalyseAndContinue();
    // A fatal failure here keeps the test body from running, so the tests can dereference
    // Results() without a check.
    ASSERT_NE(Results(), nullptr);
  }
};

TEST_F(ExportTest, TheTheoreticGridIsWrittenAsItShowsWithTheTitlesFirst) {
  const fs::path file = Path("results.csv");
  scripted_.QueueSaveFile(Path("results").string());  // typed without an extension
  scripted_.ExpectMessage(kExported);
  Results()->sscExportNewToFile->click();

  // Fatal, because the next lines index the first dialog.
  ASSERT_EQ(scripted_.file_dialogs().size(), 1u);
  const FileDialogRequest& request = scripted_.file_dialogs()[0].request;
  EXPECT_EQ(request, ExportRequest(folder_.path().toStdString()));
  EXPECT_EQ(request.startFolder, Path("Projects"));
  EXPECT_EQ(scripted_.file_dialogs()[0].kind, FileDialogKind::Save);
  EXPECT_EQ(scripted_.messages().back(),
            (Message{"QUELLAIR KIRO", kExported, MessageIcon::Information}));

  // The typed name must gain its extension before anything is written, so no bare "results" may
  // appear beside results.csv.
  EXPECT_FALSE(fs::exists(Path("results")));
  const std::string bytes = Read(file);
  EXPECT_EQ(bytes, CsvText(Results()->msgResultsNew->Grid()));
  // The three quoted titles take 4, 19 and 20 characters and the two commas 2, which makes 45.
  EXPECT_EQ(bytes.substr(0, 45), "\"Nr\",\"Point description\",\"Accumulated length\"");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = std::count(bytes.begin(), bytes.end(), '\n');
  // The title line counts as a grid row here, and a line feed inside a cell would break the
  // equality.
  EXPECT_EQ(lines, Results()->msgResultsNew->Grid().rowCount());
}

TEST_F(ExportTest, AnExistingFileIsReplacedAsAWhole) {
  const fs::path file = Path("old.csv");
  // The temporary stream closes at the end of the statement, so the filler is on disk before the
  // export. An overwrite without truncation would leave a tail of x after shorter CSV text.
  std::ofstream(file) << std::string(100000, 'x');
  scripted_.QueueSaveFile(file.string());
  scripted_.ExpectMessage("old.csv already exists.\nDo you want to replace it?",
                          MessageAnswer::Yes);
  scripted_.ExpectMessage(kExported);
  Results()->ExportNewResults();
  EXPECT_EQ(Read(file), CsvText(Results()->msgResultsNew->Grid()));
}

// A name that exists, as typed or completed with ".csv", is replaced only after a Yes to the
// export's own question; No brings the dialog back.
TEST_F(ExportTest, ACompletedNameThatExistsIsReplacedOnlyAfterAYes) {
  const fs::path file = Path("report.csv");
  std::ofstream(file) << "old\r\n";
  const std::string question = "report.csv already exists.\nDo you want to replace it?";
  scripted_.QueueSaveFile(Path("report").string());
  scripted_.ExpectMessage(question, MessageAnswer::No);
  scripted_.QueueSaveFile("");
  Results()->ExportNewResults();
  // The No led to the second dialog, whose answer ended the export with the old content intact.
  EXPECT_EQ(scripted_.file_dialogs().size(), 2u);
  EXPECT_EQ(Read(file), "old\r\n");

  scripted_.QueueSaveFile(Path("report").string());
  scripted_.ExpectMessage(question, MessageAnswer::Yes);
  scripted_.ExpectMessage(kExported);
  Results()->ExportNewResults();
  // Index 0 is still the question answered No in the first export.
  EXPECT_EQ(scripted_.messages()[0].title, "SAVE THE CALCULATED RESULTS");
  EXPECT_EQ(Read(file), CsvText(Results()->msgResultsNew->Grid()));
}

TEST_F(ExportTest, NoResultsOrACancelEndTheExportSilently) {
  // The optimized grid holds no results before the first optimisation: no dialog at all.
  Results()->sscExportOptimizeToFile->click();
  EXPECT_TRUE(scripted_.file_dialogs().empty());

  scripted_.QueueSaveFile("");
  Results()->sscExportNewToFile->click();
  // Still one in total, since the click on the optimized export added none.
  EXPECT_EQ(scripted_.file_dialogs().size(), 1u);
  EXPECT_TRUE(scripted_.messages().empty());
  EXPECT_FALSE(fs::exists(Path("Projects")));
}

TEST_F(ExportTest, AFailedWriteKeepsTheOldFileAndTheDialogComesBack) {
  const fs::path locked = Path("locked.csv");
  std::ofstream(locked) << "old\r\n";
  // The permissions are replaced, not added to, so the owner loses the right to write.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
  const fs::path other = Path("other.csv");
  // The failure says why on a second line.
  const std::string refused = "Can't export the calculated results !\nCannot write \"" +
                              locked.string() + "\": the file is read-only";
  const std::string replace = "locked.csv already exists.\nDo you want to replace it?";
  scripted_.QueueSaveFile(locked.string());
  scripted_.ExpectMessage(replace, MessageAnswer::Yes);
  scripted_.ExpectMessage(refused);
  scripted_.QueueSaveFile(other.string());
  scripted_.ExpectMessage(kExported);
  Results()->ExportNewResults();

  EXPECT_EQ(Read(locked), "old\r\n");
  // Index 0 is the replace question, 1 the refusal and 2 the success message for other.csv.
  EXPECT_EQ(scripted_.messages()[1], (Message{"QUELLAIR KIRO", refused, MessageIcon::Warning}));
  ASSERT_EQ(scripted_.file_dialogs().size(), 2u);
  EXPECT_EQ(scripted_.file_dialogs()[1].request, scripted_.file_dialogs()[0].request)
      << "the same empty request again";
  EXPECT_EQ(Read(other), CsvText(Results()->msgResultsNew->Grid()));

  // A failure and then a cancel: nothing more.
  scripted_.QueueSaveFile(locked.string());
  scripted_.ExpectMessage(replace, MessageAnswer::Yes);
  scripted_.ExpectMessage(refused);
  scripted_.QueueSaveFile("");
  Results()->ExportNewResults();
  EXPECT_EQ(Read(locked), "old\r\n");
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder_.path().toStdString())) {
    files.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting by byte value puts the capital T first.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"TempV1.rtf", "locked.csv", "other.csv", "project.qla"}))
      << "no partial file left";
}

}  // namespace
}  // namespace qkiro::testing
