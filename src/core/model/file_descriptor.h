#pragma once
// A file descriptor closed on every road out, and the quoted file name messages carry.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace qkiro {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Takes fd in place of the one held, which is closed.
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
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

inline std::string QuotedFileName(const std::filesystem::path& path) {
  return "\"" + path.string() + "\"";
}

}  // namespace qkiro
