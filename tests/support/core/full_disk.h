#pragma once
// Disks that fill while a file is written, for the tests of writes that must fail whole: a limit
// on the size of any file the process writes, and a small file system of its own.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace qkiro::testing {

// While it lives, a file written by the process takes at most `room` bytes: the write that
// would go further fails, for root too, instead of stopping the process.
class FileRoom {
 public:
  explicit FileRoom(std::size_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    limited_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
    rlimit limit = previous_;
    limit.rlim_cur = std::min<rlim_t>(room, previous_.rlim_max);
    limited_ = limited_ && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!limited_) ADD_FAILURE() << "the size of a file cannot be limited";
  }
  ~FileRoom() {
    if (limited_) (void)::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
  }
  FileRoom(const FileRoom&) = delete;
  FileRoom& operator=(const FileRoom&) = delete;

 private:
  void (*handler_)(int);
  rlimit previous_{};
  bool limited_ = false;
};

// A memory file system of `kilobytes` mounted on a folder, unmounted at the end. Mounting needs
// privileges a test may not have: mounted() says whether it worked, why() why not.
class SmallFileSystem {
 public:
  SmallFileSystem(std::filesystem::path folder, int kilobytes) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) (void)::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  [[nodiscard]] bool mounted() const { return mounted_; }
  [[nodiscard]] const std::string& why() const { return why_; }
  [[nodiscard]] const std::filesystem::path& path() const { return folder_; }

  // Fills the file system with `name` until no byte more fits, then frees `free` bytes of it.
  void Fill(const std::string& name, std::size_t free) {
    const std::filesystem::path filler = folder_ / name;
    {
      std::ofstream out(filler, std::ios::binary);
      const std::string block(1024, 'x');
      while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
      }
    }
    const auto size = std::filesystem::file_size(filler);
    std::filesystem::resize_file(filler, size > free ? size - free : 0);
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace qkiro::testing
