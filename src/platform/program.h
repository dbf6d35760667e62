#pragma once
// The running program: where it is installed and which version it is.

#include <string>

namespace qkiro {

struct ProgramVersion {
  int major = 0;
  int minor = 0;
  int revision = 0;
  friend bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

class Program {
 public:
  virtual ~Program() = default;
  // The folder of the program file, without a trailing separator. The help pages, pictures and
  // the default project folder lie beside the program.
  [[nodiscard]] virtual std::string Folder() const = 0;
  [[nodiscard]] virtual ProgramVersion Version() const = 0;
};

}  // namespace qkiro
