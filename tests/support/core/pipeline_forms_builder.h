#pragma once
// Small, valid pipeline projects as their windows would hold them, for tests of the saves,
// the opens and the input check; and a scratch folder that cleans up after itself.

#include <filesystem>
#include <string>

#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/project_state.h"

namespace qkiro::testing {

// One grid row: the point number is left for the grid to show.
[[nodiscard]] ProfileGridRow GridRow(const std::string& description, const std::string& length,
                                     const std::string& level, const std::string& diameter,
                                     const std::string& kind, const std::string& value = "");

// A metric three-point project that passes every check: a pump station (pumping) or a
// reservoir (gravitation) at point 1, a reservoir at the end, economic data entered. The file
// label names fileLabel.
[[nodiscard]] PipelineForms ValidPipelineForms(SystemKind kind,
                                               const std::string& fileLabel = "project.qla");

// A state ready for those forms: the system type set, economic data switched on, the file
// named.
[[nodiscard]] ProjectState StateFor(SystemKind kind, const std::filesystem::path& file);

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace qkiro::testing
