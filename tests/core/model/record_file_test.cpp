/*
 * Runs the record writer and reader on real files and compares the bytes. The file's length picks
 * the record: RecordNumber turns it into a slot, WriteRecord fills that slot and keeps the other
 * bytes, ReadRecord takes the same slot and sets what is lacking to zero, and RecordLengthNotice
 * words the warning from the read's result. The fixture gives each of its tests a new folder,
 * where patterned files make a wrong offset or a changed byte show up.
 */
#include "core/model/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/deepwell/deep_well_record.h"
#include "core/model/project_record.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The byte-level writer's own tests write any bytes; what the open takes is tested with the
// record kinds' own checks.
const RecordOpenCheck kAnyBytes = [](std::span<const std::uint8_t>) -> std::optional<std::string> {
  return std::nullopt;
};

// The record number is the length divided by the record length, rounded with halves to the even
// side, and at least 1. So 46884 / 31256 = 1.5 and 78140 / 31256 = 2.5 both give 2, while 2520 /
// 720 = 3.5 gives 4.
TEST(RecordNumber, FollowsTheFileLengthWithHalvesToEven) {
  struct Case {
    std::uintmax_t length;
    std::size_t recordLength;
    std::uintmax_t record;
  };
  const Case cases[] = {
      {0, ProjectRecordLength, 1},      // empty or new file
      {15628, ProjectRecordLength, 1},  // 0.5 goes to 0, then 1
      {31256, ProjectRecordLength, 1},  // a file written by this program
      {46884, ProjectRecordLength, 2},  // 1.5 goes to 2
      {62512, ProjectRecordLength, 2},  // two whole records: the second
      {78140, ProjectRecordLength, 2},  // 2.5 goes to 2
      {100, ProjectRecordLength, 1},    //
      {0, DeepWellRecordLength, 1},     //
      {360, DeepWellRecordLength, 1},   // 0.5
      {720, DeepWellRecordLength, 1},   //
      {1080, DeepWellRecordLength, 2},  // 1.5
      {1440, DeepWellRecordLength, 2},  //
      {1800, DeepWellRecordLength, 2},  // 2.5
      {2520, DeepWellRecordLength, 4},  // 3.5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordNumber(c.length, c.recordLength), c.record)
        << c.length << " bytes in records of " << c.recordLength;
  }
}

// A folder of its own for each test, removed afterwards.
class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in the string itself, so it needs a writable buffer, and the
    // folder's real name is known only after the call.
    std::string pattern = (fs::temp_directory_path() / "record_file_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // A folder without its owner's rights could not be emptied, so they are given back first. The
    // error_code overloads report through ec instead of throwing out of the teardown.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder_, ec);
  }

  // Byte i is (i * 7 + seed) % 251, so seed 3 starts 3, 10, 17. The values repeat after 251 bytes,
  // and neither 31256 nor 720 is a multiple of that, so bytes one record apart differ and a read
  // at the wrong record shows. Two unequal seeds less than 251 apart differ at each position.
  static Bytes Pattern(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 251);
    return bytes;
  }
  static void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
  }
  // A missing file reads as no bytes, the same as an empty one.
  static Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Names in the folder other than the ones given: a left-over temporary file shows here.
  std::vector<std::string> Others(const std::vector<std::string>& expected) const {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
        others.push_back(name);
      }
    }
    return others;
  }

  fs::path folder_;
};

TEST_F(RecordFileTest, WriteIntoOneAndAHalfRecordsPlacesRecordTwoAndGrowsTheFile) {
  const fs::path file = folder_ / "pipeline.qla";
  // This is 1.5 records: the number rounds to 2, so the new record goes to offset 31256 and covers
  // the half record there. The file grows to 31256 + 31256 = 62512.
  const Bytes old = Pattern(46884, 3);
  WriteFile(file, old);
  const Bytes record(ProjectRecordLength, 0xAB);

  const RecordWriteResult result = WriteRecord(file, ProjectRecordLength, record, kAnyBytes);

  ASSERT_EQ(result.status, RecordStatus::Ok) << result.message;
  const Bytes now = ReadFile(file);
  ASSERT_EQ(now.size(), 62512u);
  EXPECT_TRUE(std::equal(now.begin(), now.begin() + 31256, old.begin())) << "record 1 untouched";
  EXPECT_TRUE(std::equal(now.begin() + 31256, now.end(), record.begin()));
  EXPECT_TRUE(Others({"pipeline.qla"}).empty());
}

TEST_F(RecordFileTest, WriteKeepsEveryOtherByteOfALongerFile) {
  struct Case {
    std::size_t oldLength;
    std::size_t offset;  // where the record goes
  };
  // With 78140 bytes, record 2 is written and the last 15628 bytes stay behind it; with 100 bytes,
  // record 1 replaces them and the file grows to 31256.
  for (const Case c : {Case{31256, 0}, Case{62512, 31256}, Case{78140, 31256}, Case{100, 0}}) {
    const fs::path file = folder_ / "project.qla";
    const Bytes old = Pattern(c.oldLength, 11);
    WriteFile(file, old);
    const Bytes record = Pattern(ProjectRecordLength, 200);

    ASSERT_EQ(WriteRecord(file, ProjectRecordLength, record, kAnyBytes).status, RecordStatus::Ok);

    Bytes expected = old;
    expected.resize(std::max(c.oldLength, c.offset + ProjectRecordLength), 0);
    std::copy(record.begin(), record.end(),
              expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_EQ(ReadFile(file), expected) << "old length " << c.oldLength;
  }
}

// A missing file counts as length 0, which gives record 1 at offset 0, so the new file holds the
// record and nothing else.
TEST_F(RecordFileTest, WriteCreatesAMissingFileWithRecordOne) {
  const fs::path file = folder_ / "new.qdw";
  const Bytes record = Pattern(DeepWellRecordLength, 5);

  ASSERT_EQ(WriteRecord(file, DeepWellRecordLength, record, kAnyBytes).status, RecordStatus::Ok);

  EXPECT_EQ(ReadFile(file), record);
  EXPECT_TRUE(Others({"new.qdw"}).empty());
}

// Others() is asked after each row, so a folder made for the missing parent or a temporary file
// beside the target would show up as an unexpected name.
TEST_F(RecordFileTest, WriteThatCannotStartChangesNothing) {
  const fs::path plainFile = folder_ / "plain.txt";
  WriteFile(plainFile, Pattern(50, 4));
  const fs::path directory = folder_ / "folder.qla";
  fs::create_directory(directory);
  struct Case {
    const char* name;
    fs::path target;
  };
  const Case cases[] = {
      {"parent is a regular file", plainFile / "project.qla"},
      {"parent does not exist", folder_ / "missing" / "project.qla"},
      {"target is a folder", directory},
  };
  for (const Case& c : cases) {
    const RecordWriteResult result =
        WriteRecord(c.target, ProjectRecordLength, Bytes(ProjectRecordLength, 1), kAnyBytes);
    EXPECT_EQ(result.status, RecordStatus::FileError) << c.name;
    EXPECT_FALSE(result.message.empty()) << c.name;
    EXPECT_TRUE(Others({"plain.txt", "folder.qla"}).empty()) << c.name;
  }
  EXPECT_EQ(ReadFile(plainFile), Pattern(50, 4));
  EXPECT_TRUE(fs::is_empty(directory));
}

// The bytes offered are zeros and the old ones a pattern, so a write that went through would show.
// The message is searched for its reason, so a general file error is not enough.
TEST_F(RecordFileTest, WriteRefusesAReadOnlyFile) {
  const fs::path file = folder_ / "locked.qla";
  const Bytes old = Pattern(ProjectRecordLength, 6);
  WriteFile(file, old);
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

  const RecordWriteResult result =
      WriteRecord(file, ProjectRecordLength, Bytes(ProjectRecordLength, 0), kAnyBytes);
  EXPECT_EQ(result.status, RecordStatus::FileError);
  EXPECT_NE(result.message.find("the file is read-only"), std::string::npos) << result.message;
  EXPECT_EQ(ReadFile(file), old);
}

// The 100 bytes have to be turned down before the target is created, or a file without a whole
// record would be left.
TEST_F(RecordFileTest, WriteRefusesBytesOfTheWrongLength) {
  const fs::path file = folder_ / "project.qla";
  EXPECT_EQ(WriteRecord(file, ProjectRecordLength, Bytes(100, 0), kAnyBytes).status,
            RecordStatus::FileError);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(RecordFileTest, ReadTakesTheRecordTheLengthPointsAtWithMissingBytesZero) {
  struct Case {
    std::size_t fileLength;
    std::size_t recordLength;
    std::size_t offset;
  };
  const Case cases[] = {
      {100, ProjectRecordLength, 0},        // a partial record 1
      {31256, ProjectRecordLength, 0},      //
      {46884, ProjectRecordLength, 31256},  // record 2, half of it there
      {62512, ProjectRecordLength, 31256},  //
      {1080, DeepWellRecordLength, 720},    //
      {719, DeepWellRecordLength, 0},       //
  };
  for (const Case& c : cases) {
    const fs::path file = folder_ / "read.bin";
    const Bytes content = Pattern(c.fileLength, 17);
    WriteFile(file, content);

    const RecordReadResult result = ReadRecord(file, c.recordLength);

    ASSERT_EQ(result.status, RecordStatus::Ok) << result.message;
    Bytes expected(c.recordLength, 0);
    // For 46884 bytes and offset 31256 this is min(31256, 15628) = 15628, and the rest of expected
    // stays zero. The sizes are unsigned, so a row's offset must not lie past its file length.
    const std::size_t there = std::min(c.recordLength, c.fileLength - c.offset);
    std::copy_n(content.begin() + static_cast<std::ptrdiff_t>(c.offset), there, expected.begin());
    EXPECT_EQ(result.bytes, expected) << c.fileLength << " bytes";
    EXPECT_EQ(fs::file_size(file), c.fileLength) << "a read never changes the file";
  }
}

TEST_F(RecordFileTest, AFileThatIsNotOneWholeRecordIsToldWithItsLength) {
  const std::string zeroed =
      " bytes): the values it lacks were set to zero. Check the data before you save.";
  struct Case {
    std::size_t fileLength;
    std::size_t recordLength;
    std::string text;  // empty: nothing to tell
  };
  const Case cases[] = {
      {0, ProjectRecordLength, "The file is empty: a blank project was opened."},
      {20000, ProjectRecordLength,
       "The file is shorter than a project record (20000 of 31256" + zeroed},
      {31256, ProjectRecordLength, ""},
      {40000, ProjectRecordLength,  // record 1 whole, more bytes after it
       "The file is longer than a project record (40000 bytes for a record of 31256): its "
       "record 1 was opened. Check the data before you save."},
      {46884, ProjectRecordLength,  // one and a half records: record 2, cut
       "The file is longer than a project record (46884 bytes for a record of 31256) and ends "
       "inside its record 2 (15628 of 31256" +
           zeroed},
      {62512, ProjectRecordLength,
       "The file is longer than a project record (62512 bytes for a record of 31256): its "
       "record 2 was opened. Check the data before you save."},
      {0, DeepWellRecordLength, "The file is empty: a blank project was opened."},
      {300, DeepWellRecordLength, "The file is shorter than a project record (300 of 720" + zeroed},
      {720, DeepWellRecordLength, ""},
      {1000, DeepWellRecordLength,
       "The file is longer than a project record (1000 bytes for a record of 720): its record 1 "
       "was opened. Check the data before you save."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fileLength) + " bytes in records of " +
                 std::to_string(c.recordLength));
    const fs::path file = folder_ / "short.bin";
    WriteFile(file, Pattern(c.fileLength, 3));
    // The notice is made from this result alone, without the path, so the read has to carry the
    // file's real length: the bytes are filled up to one record and no longer tell it.
    const RecordReadResult read = ReadRecord(file, c.recordLength);
    ASSERT_EQ(read.status, RecordStatus::Ok) << read.message;

    const std::optional<Notice> notice = RecordLengthNotice(read);

    if (c.text.empty()) {
      EXPECT_FALSE(notice) << notice->text;
      continue;
    }
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, (Notice{"QUELLAIR KIRO PROGRAM", c.text, NoticeIcon::Warning}));
  }
}

// A missing file has a status of its own, apart from FileError, and gives no zero-filled record,
// which could pass for the content of an empty file.
TEST_F(RecordFileTest, ReadOfAMissingFileIsNotFoundAndCreatesNothing) {
  const fs::path file = folder_ / "absent.qla";
  const RecordReadResult result = ReadRecord(file, ProjectRecordLength);
  EXPECT_EQ(result.status, RecordStatus::NotFound);
  EXPECT_TRUE(result.bytes.empty());
  EXPECT_FALSE(fs::exists(file));
}

// On POSIX a folder can be opened for reading and only the read itself fails, so a successful open
// does not prove there is a record.
TEST_F(RecordFileTest, ReadOfAFolderIsAFileError) {
  const RecordReadResult result = ReadRecord(folder_, ProjectRecordLength);
  EXPECT_EQ(result.status, RecordStatus::FileError);
  EXPECT_FALSE(result.message.empty());
}

TEST_F(RecordFileTest, WrittenRecordReadsBack) {
  ProjectRecord record;
  record.ProjectName = "Read back";
  record.PointDescription[400] = "Last point";
  record.AccumulatedLength[400] = 12345.5f;
  const fs::path file = folder_ / "roundtrip.qla";

  ASSERT_EQ(WriteRecord(file, ProjectRecordLength, EncodeProjectRecord(record), kAnyBytes).status,
            RecordStatus::Ok);
  const RecordReadResult read = ReadRecord(file, ProjectRecordLength);

  // Has to stop the test on failure: the fixed-size span below requires exactly
  // ProjectRecordLength bytes.
  ASSERT_EQ(read.status, RecordStatus::Ok);
  const ProjectRecord back =
      DecodeProjectRecord(std::span<const std::uint8_t, ProjectRecordLength>(read.bytes));
  // Texts come back padded with blanks to the width of their field: 9 + 71 = 80 here and 10 + 15 =
  // 25 for the point. The float can be compared exactly because 12345.5 has an exact binary form.
  EXPECT_EQ(back.ProjectName, "Read back" + std::string(71, ' '));
  EXPECT_EQ(back.PointDescription[400], "Last point" + std::string(15, ' '));
  EXPECT_EQ(back.AccumulatedLength[400], 12345.5f);
}

}  // namespace
}  // namespace qkiro
