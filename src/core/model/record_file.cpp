#include "core/model/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/model/file_descriptor.h"
#include "core/model/message_titles.h"
#include "core/model/safe_file.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;

std::string Failure(std::string_view what, const fs::path& path, int error) {
  return std::string(what) + " " + QuotedFileName(path) + ": " +
         std::generic_category().message(error);
}

RecordReadResult ReadFailure(RecordStatus status, std::string message) {
  return {status, std::move(message), {}};
}

RecordWriteResult WriteFailure(std::string message) {
  return {RecordStatus::FileError, std::move(message)};
}

// Reads up to size bytes at offset; fewer only at the end of the file. Returns the count, or
// -1 with errno set.
ssize_t ReadAt(int fd, std::uint8_t* data, std::size_t size, std::uintmax_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

std::uintmax_t RecordNumber(std::uintmax_t fileLength, std::size_t recordLength) {
  if (recordLength == 0) return 1;
  const double quotient = static_cast<double>(fileLength) / static_cast<double>(recordLength);
  double whole = std::floor(quotient);
  const double fraction = quotient - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole < 1.0) return 1;
  // Only a length near the top of the range can get here; keep the cast defined.
  if (whole >= 18446744073709551616.0) return UINTMAX_MAX / recordLength;
  return static_cast<std::uintmax_t>(whole);
}

RecordReadResult ReadRecord(const fs::path& path, std::size_t recordLength) {
  if (recordLength == 0) return ReadFailure(RecordStatus::FileError, "Empty record length");
  // Non-blocking, so a named pipe cannot stall the open; it is refused below.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) {
    const int error = errno;
    const RecordStatus status =
        (error == ENOENT || error == ENOTDIR) ? RecordStatus::NotFound : RecordStatus::FileError;
    return ReadFailure(status, Failure("Cannot open", path, error));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    return ReadFailure(RecordStatus::FileError, Failure("Cannot read", path, errno));
  }
  if (!S_ISREG(info.st_mode)) {
    return ReadFailure(RecordStatus::FileError, "Not a file: " + QuotedFileName(path));
  }
  const auto length = static_cast<std::uintmax_t>(info.st_size);
  const std::uintmax_t offset = (RecordNumber(length, recordLength) - 1) * recordLength;

  RecordReadResult result;
  result.bytes.assign(recordLength, 0);  // what the file does not hold stays zero
  const ssize_t got = ReadAt(file.get(), result.bytes.data(), recordLength, offset);
  if (got < 0) return ReadFailure(RecordStatus::FileError, Failure("Cannot read", path, errno));
  result.fileLength = length;
  result.held = static_cast<std::size_t>(got);
  return result;
}

std::optional<Notice> RecordLengthNotice(const RecordReadResult& read) {
  const std::size_t recordLength = read.bytes.size();
  if (read.status != RecordStatus::Ok || recordLength == 0) return std::nullopt;
  if (read.fileLength == recordLength) return std::nullopt;
  const auto number = [](std::uintmax_t n) { return text::IntegerText(static_cast<long long>(n)); };
  const auto warning = [](std::string text) {
    return Notice{ProgramTitle, std::move(text) + " Check the data before you save.",
                  NoticeIcon::Warning};
  };
  if (read.fileLength == 0) {
    return Notice{ProgramTitle, "The file is empty: a blank project was opened.",
                  NoticeIcon::Warning};
  }
  const std::string lacking = " (" + number(read.held) + " of " + number(recordLength) +
                              " bytes): the values it lacks were set to zero.";
  if (read.fileLength < recordLength) {
    return warning("The file is shorter than a project record" + lacking);
  }
  // A longer file is read at the record its length points at, and a save writes there.
  const std::string longer = "The file is longer than a project record (" +
                             number(read.fileLength) + " bytes for a record of " +
                             number(recordLength) + ")";
  const std::string record = "record " + number(RecordNumber(read.fileLength, recordLength));
  if (read.held < recordLength) return warning(longer + " and ends inside its " + record + lacking);
  return warning(longer + ": its " + record + " was opened.");
}

RecordWriteResult WriteRecord(const fs::path& path, std::size_t recordLength,
                              std::span<const std::uint8_t> bytes, const RecordOpenCheck& opens) {
  if (recordLength == 0 || bytes.size() != recordLength) {
    return WriteFailure("Record of " + text::IntegerText(bytes.size()) + " bytes, expected " +
                        text::IntegerText(recordLength) + ", not written to " +
                        QuotedFileName(path));
  }
  // A file the program then refuses to open is no save.
  if (const std::optional<std::string> refused = opens(bytes)) {
    return {RecordStatus::Refused, "The file would not open again (" + *refused + ")."};
  }

  // The old file, read for the records it keeps; whether it may be replaced is the safe
  // replacement's to decide, the same way for every file the program writes.
  FileDescriptor old(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  std::vector<std::uint8_t> content;
  if (old.valid()) {
    struct stat info {};
    if (::fstat(old.get(), &info) != 0) return WriteFailure(Failure("Cannot read", path, errno));
    if (!S_ISREG(info.st_mode)) return WriteFailure("Not a file: " + QuotedFileName(path));
    content.resize(static_cast<std::size_t>(info.st_size));
    const ssize_t got = ReadAt(old.get(), content.data(), content.size(), 0);
    if (got < 0) return WriteFailure(Failure("Cannot read", path, errno));
    content.resize(static_cast<std::size_t>(got));
    (void)old.Close();
  } else if (errno != ENOENT) {
    return WriteFailure(Failure("Cannot open", path, errno));
  }

  // Every other byte stays; where the old file ends short of the record, zeros fill the gap.
  const std::uintmax_t offset = (RecordNumber(content.size(), recordLength) - 1) * recordLength;
  const auto at = static_cast<std::size_t>(offset);
  content.resize(std::max(content.size(), at + recordLength), 0);
  std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(at));

  const SafeFileResult replaced = ReplaceFileSafely(path, content);
  if (!replaced.ok) return WriteFailure(replaced.message);
  return {};
}

}  // namespace qkiro
