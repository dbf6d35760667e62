#pragma once
// One fixed-length record of a project file, read or written at the record number that the
// file's length gives. No file stays open between calls.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model/notice.h"

namespace qkiro {

// Refused: a record the open would refuse, not written.
enum class RecordStatus { Ok, NotFound, FileError, Refused };

struct [[nodiscard]] RecordReadResult {
  RecordStatus status = RecordStatus::Ok;
  std::string message;              // why it failed; empty when Ok
  std::vector<std::uint8_t> bytes;  // exactly the record length when Ok, empty otherwise
  std::uintmax_t fileLength = 0;    // Ok: the file's length in bytes
  std::size_t held = 0;             // Ok: the bytes of the record the file holds; the rest are zero
};

struct [[nodiscard]] RecordWriteResult {
  RecordStatus status = RecordStatus::Ok;
  std::string message;  // why it failed; empty when Ok
};

// The record a file of fileLength bytes is read and written at: fileLength / recordLength
// taken to the nearest whole number, an exact half to the even one; 0 becomes 1. Record n lies
// at byte offset (n - 1) * recordLength.
[[nodiscard]] std::uintmax_t RecordNumber(std::uintmax_t fileLength, std::size_t recordLength);

// Reads the record the file's length points at. Bytes of the record that lie beyond the end
// of the file read as zero. A missing file is NotFound and is not created.
RecordReadResult ReadRecord(const std::filesystem::path& path, std::size_t recordLength);

// What the user is told, before the windows show, about a file that is not one whole record:
// an empty file opened as a blank project; a short one with the count of bytes it held and the
// values set to zero; a longer one with its length and the record opened (and, where the file
// ends inside it, what it held). None for a file of exactly one record.
[[nodiscard]] std::optional<Notice> RecordLengthNotice(const RecordReadResult& read);

// The open's own validation of a record's bytes: why it would refuse them, nothing when it
// would open them.
using RecordOpenCheck =
    std::function<std::optional<std::string>(std::span<const std::uint8_t> bytes)>;

// Writes bytes (recordLength of them) as the record the file's current length points at (a
// missing file gets record 1 and is created), keeping every other byte of the file. Bytes the
// open would refuse (`opens`) are not written: Refused, naming the open's reason, the file as
// it was. The new content goes to a temporary file beside the target, which replaces the
// target only once it is complete and on disk, so a failed write leaves the old file as it was.
RecordWriteResult WriteRecord(const std::filesystem::path& path, std::size_t recordLength,
                              std::span<const std::uint8_t> bytes, const RecordOpenCheck& opens);

}  // namespace qkiro
