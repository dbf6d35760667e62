#include "core/model/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "core/model/file_descriptor.h"

namespace qkiro {
namespace {

namespace fs = std::filesystem;

SafeFileResult Failure(std::string message) { return {false, std::move(message)}; }

SafeFileResult Failure(std::string_view what, const fs::path& path, int error) {
  return Failure(std::string(what) + " " + QuotedFileName(path) + ": " +
                 std::generic_category().message(error));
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

fs::path FolderOf(const fs::path& target) {
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// A new name beside the target, taken exclusively. mode applies to a new file (the umask
// narrows it). Returns the descriptor, or -1 with errno set.
int CreateTemporary(const fs::path& target, mode_t mode, fs::path& created) {
  static std::atomic<unsigned> counter{0};
  // Keep the name well inside the file-name limit, whatever the target's name.
  const std::string base = target.filename().string().substr(0, 100);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        FolderOf(target) / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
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

// A file its owner may not write is read-only for everyone, the superuser too: renaming a new
// file over it would replace it all the same, so it is refused.
bool ReadOnly(const fs::path& target) {
  struct stat info {};
  return ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         (info.st_mode & S_IWUSR) == 0;
}

SafeFileResult ReadOnlyFailure(const fs::path& path) {
  return Failure("Cannot write " + QuotedFileName(path) + ": the file is read-only");
}

// The old file, opened for writing without truncating it, so a file the user may not change
// is refused here rather than replaced behind its back. Non-blocking, so a named pipe cannot
// stall the open. A missing file is no failure: old stays invalid.
SafeFileResult OpenOldFile(const fs::path& path, const fs::path& target, FileDescriptor& old,
                           struct stat& info) {
  if (ReadOnly(target)) return ReadOnlyFailure(path);
  old.Reset(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (old.valid()) {
    if (::fstat(old.get(), &info) != 0) return Failure("Cannot read", path, errno);
    if (!S_ISREG(info.st_mode)) return Failure("Not a file: " + QuotedFileName(path));
  } else if (errno != ENOENT) {
    return Failure("Cannot open", path, errno);
  }
  return {};
}

}  // namespace

SafeFileResult CheckFileReplaceable(const fs::path& path) {
  if (path.empty()) return Failure("No file named");
  const fs::path target = ResolveLinks(path);
  {
    FileDescriptor old;
    struct stat info {};
    if (SafeFileResult opened = OpenOldFile(path, target, old, info); !opened.ok) return opened;
  }
  fs::path temporary;
  FileDescriptor probe(CreateTemporary(target, 0600, temporary));
  if (!probe.valid()) return Failure("Cannot create a file beside", path, errno);
  (void)probe.Close();
  ::unlink(temporary.c_str());
  return {};
}

SafeFileResult ReplaceFileSafely(const fs::path& path, std::span<const std::uint8_t> bytes,
                                 FileDurability durability) {
  const bool flushed = durability == FileDurability::Flushed;
  if (path.empty()) return Failure("No file named");
  const fs::path target = ResolveLinks(path);

  FileDescriptor old;
  struct stat info {};
  if (SafeFileResult opened = OpenOldFile(path, target, old, info); !opened.ok) return opened;

  fs::path temporary;
  FileDescriptor out(CreateTemporary(target, old.valid() ? 0600 : 0666, temporary));
  if (!out.valid()) return Failure("Cannot create a file beside", path, errno);

  // From here on every failure removes the temporary file.
  auto fail = [&](std::string_view what, int error) {
    (void)out.Close();
    ::unlink(temporary.c_str());
    return Failure(what, path, error);
  };

  if (!WriteAll(out.get(), bytes.data(), bytes.size())) return fail("Cannot write", errno);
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
  if (flushed && ::fsync(out.get()) != 0) return fail("Cannot flush", errno);
  if (!out.Close()) return fail("Cannot write", errno);
  (void)old.Close();

  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("Cannot replace", errno);

  if (!flushed) return {};
  // Make the rename itself durable; the new content is already on disk.
  FileDescriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) (void)::fsync(folder.get());
  return {};
}

}  // namespace qkiro
