/*
 * Turns a result grid into CSV text and writes it so that the target keeps its old content until
 * the new content is complete. WriteExportFile follows links, checks that an existing target may
 * be changed, fills a temporary file in the same folder and renames it over the target; a failure
 * on the way removes the temporary file and returns false. The other functions supply the save
 * dialog's settings, the check for results and the messages.
 */
#include "core/analysis/csv_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "core/text/fixed_text.h"

namespace qkiro {
namespace fs = std::filesystem;
namespace {

// Closes the descriptor on every road out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  [[nodiscard]] bool Close() {
    const int fd = fd_;
    // Given up before closing, so the destructor does not close it again. The result matters to
    // the caller, since the destructor has no way to report a failed close.
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t size = bytes.size();
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked; the loop goes on with the rest.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A symbolic link keeps pointing at the file it names; that file is replaced.
fs::path ResolveLinks(fs::path path) {
  // The limit ends a circle of links.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    // A relative link counts from the folder that holds it, not from the working directory:
    // /a/x.csv naming b/y.csv gives /a/b/y.csv.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// A new file beside the target, taken exclusively; -1 when none could be made.
int CreateTemporary(const fs::path& target, mode_t mode, fs::path& created) {
  static std::atomic<unsigned> counter{0};
  // The temporary file has to share the target's folder, because rename cannot move a file across
  // file systems.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string base = target.filename().string().substr(0, 100);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = folder / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter.fetch_add(1)));
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      created = candidate;
      return fd;
    }
    // Only a name already taken is worth another try with the next counter value.
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

FileDialogRequest ExportRequest(const fs::path& programFolder) {
  FileDialogRequest request;
  request.title = std::string(ExportTitle);
  request.startFolder = ProjectsFolder(programFolder);
  request.filter = std::string(ExportFilter);
  request.filterIndex = 2;
  request.overwritePrompt = true;
  request.kind = FileDialogKind::Save;
  return request;
}

bool GridHasResults(const TextGrid& grid) { return !text::Trim(grid.cell(1, 2)).empty(); }

std::string CsvText(const TextGrid& grid) {
  std::string csv;
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (c > 0) csv += ',';
      csv += '"';
      for (const char ch : text::Trim(grid.cell(r, c))) {
        // A quote inside a cell is doubled, so 2" is written as "2""".
        if (ch == '"') csv += '"';
        csv += ch;
      }
      csv += '"';
    }
    csv += "\r\n";
  }
  return csv;
}

bool WriteExportFile(const fs::path& path, std::string_view bytes) {
  if (path.empty()) return false;
  const fs::path target = ResolveLinks(path);

  // An existing file is opened for writing without truncating it, so a file the user may not
  // change is refused here rather than replaced behind its back.
  Descriptor old(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  // The errno of the open above is tested below, so no call that could change it may come in
  // between.
  struct stat info {};
  if (old.valid()) {
    if (::fstat(old.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // A file marked read-only stays as it is, even for a user the system would let write it.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  } else if (errno != ENOENT) {
    return false;
  }

  fs::path temporary;
  // For an existing target the file stays private to its owner until fchmod copies the old mode; a
  // new one gets 0666 less the umask.
  Descriptor out(CreateTemporary(target, old.valid() ? 0600 : 0666, temporary));
  if (!out.valid()) return false;
  auto fail = [&] {
    (void)out.Close();
    ::unlink(temporary.c_str());
    return false;
  };
  if (!WriteAll(out.get(), bytes)) return fail();
  if (old.valid() && ::fchmod(out.get(), info.st_mode & 07777) != 0) return fail();
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (::fsync(out.get()) != 0) return fail();
  if (!out.Close()) return fail();
  (void)old.Close();
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

Notice ExportSucceededNotice(ResultTable table) {
  return {"QUELLAIR KIRO",
          table == ResultTable::Theoretic
              ? "The calculated results were successfully exported."
              : "The calculated optimized pipeline results were successfully exported.",
          NoticeIcon::Information};
}

Notice ExportFailedNotice(ResultTable table) {
  return {"QUELLAIR KIRO",
          table == ResultTable::Theoretic
              ? "Can't export the calculated results !"
              : "Can't export the calculated optimized pipeline results !",
          NoticeIcon::Warning};
}

}  // namespace qkiro
