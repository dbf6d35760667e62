#include "core/model/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace qkiro {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor on every road out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Closes now and reports the failure a late write error can show up as.
  [[nodiscard]] bool Close() {
    const int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::string Failure(std::string_view what, const fs::path& path, int error) {
  return std::string(what) + " " + Quoted(path) + ": " + std::generic_category().message(error);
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

// Writes all of data; false with errno set on failure.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Follows symbolic links to the file they name, so a save replaces the file and keeps the link.
fs::path ResolveLinks(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// A new name beside the target, taken exclusively. mode applies to a new file (the umask
// narrows it). Returns the descriptor, or -1 with errno set.
int CreateTemporary(const fs::path& target, mode_t mode, fs::path& created) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // Keep the name well inside the file-name limit, whatever the target's name.
  const std::string base = target.filename().string().substr(0, 100);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = folder / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter.fetch_add(1)));
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      created = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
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
    return ReadFailure(RecordStatus::FileError, "Not a file: " + Quoted(path));
  }
  const auto length = static_cast<std::uintmax_t>(info.st_size);
  const std::uintmax_t offset = (RecordNumber(length, recordLength) - 1) * recordLength;

  RecordReadResult result;
  result.bytes.assign(recordLength, 0);  // what the file does not hold stays zero
  if (ReadAt(file.get(), result.bytes.data(), recordLength, offset) < 0) {
    return ReadFailure(RecordStatus::FileError, Failure("Cannot read", path, errno));
  }
  return result;
}

RecordWriteResult WriteRecord(const fs::path& path, std::size_t recordLength,
                              std::span<const std::uint8_t> bytes) {
  if (recordLength == 0 || bytes.size() != recordLength) {
    return WriteFailure("Record of " + std::to_string(bytes.size()) + " bytes, expected " +
                        std::to_string(recordLength) + ", not written to " + Quoted(path));
  }
  const fs::path target = ResolveLinks(path);

  // The old file, opened for writing as well, so a file the user may not change is refused
  // here rather than replaced.
  FileDescriptor old(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  std::uintmax_t oldLength = 0;
  if (old.valid()) {
    if (::fstat(old.get(), &info) != 0) return WriteFailure(Failure("Cannot read", path, errno));
    if (!S_ISREG(info.st_mode)) return WriteFailure("Not a file: " + Quoted(path));
    oldLength = static_cast<std::uintmax_t>(info.st_size);
  } else if (errno != ENOENT) {
    return WriteFailure(Failure("Cannot open", path, errno));
  }

  const std::uintmax_t offset = (RecordNumber(oldLength, recordLength) - 1) * recordLength;
  const std::uintmax_t recordEnd = offset + recordLength;

  fs::path temporary;
  FileDescriptor out(CreateTemporary(target, old.valid() ? 0600 : 0666, temporary));
  if (!out.valid()) return WriteFailure(Failure("Cannot create a file beside", path, errno));

  // From here on every failure removes the temporary file.
  auto fail = [&](std::string_view what, int error) {
    (void)out.Close();
    ::unlink(temporary.c_str());
    return WriteFailure(Failure(what, path, error));
  };

  std::vector<std::uint8_t> chunk(std::size_t{1} << 16);
  // Copies old bytes [from, to), zeros where the old file ends.
  auto copyOld = [&](std::uintmax_t from, std::uintmax_t to) -> int {
    while (from < to) {
      const auto size = static_cast<std::size_t>(std::min<std::uintmax_t>(chunk.size(), to - from));
      std::fill_n(chunk.begin(), size, std::uint8_t{0});
      if (from < oldLength && ReadAt(old.get(), chunk.data(), size, from) < 0) return errno;
      if (!WriteAll(out.get(), chunk.data(), size)) return errno;
      from += size;
    }
    return 0;
  };

  if (const int error = copyOld(0, offset); error != 0) return fail("Cannot copy", error);
  if (!WriteAll(out.get(), bytes.data(), bytes.size())) return fail("Cannot write", errno);
  if (const int error = copyOld(recordEnd, std::max(oldLength, recordEnd)); error != 0) {
    return fail("Cannot copy", error);
  }

  if (old.valid()) {
    // Keep the old file's owner where allowed, and its permissions.
    if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
      if (::fchown(out.get(), info.st_uid, info.st_gid) != 0) {
        // Changing the owner needs privileges; without them the saver becomes the owner.
      }
    }
    if (::fchmod(out.get(), info.st_mode & 07777) != 0) {
      return fail("Cannot set the permissions of", errno);
    }
  }
  if (::fsync(out.get()) != 0) return fail("Cannot flush", errno);
  if (!out.Close()) return fail("Cannot write", errno);
  (void)old.Close();

  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("Cannot replace", errno);

  // Make the rename itself durable; the new content is already on disk.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.valid()) (void)::fsync(directory.get());
  return {};
}

}  // namespace qkiro
