#pragma once
// A folder of its own for one test, removed with everything in it when the test ends; with the
// small file helpers the file tests share.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qkiro::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "qkiro_test");
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

using Bytes = std::vector<std::uint8_t>;

// Whole-file reads and writes; a write that fails fails the test.
void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes);
[[nodiscard]] Bytes ReadFileBytes(const std::filesystem::path& path);

}  // namespace qkiro::testing
