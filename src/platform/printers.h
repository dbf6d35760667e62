#pragma once
// The installed printers and the program's current printer.

#include <string>
#include <vector>

namespace qkiro {

class Printers {
 public:
  virtual ~Printers() = default;
  [[nodiscard]] virtual std::vector<std::string> InstalledNames() const = 0;
  // The printer the program prints on; the system's default printer at start. Empty when no
  // printer is installed.
  [[nodiscard]] virtual std::string CurrentName() const = 0;
  [[nodiscard]] virtual std::string DefaultName() const = 0;
  // Makes the installed printer of exactly this name (case-sensitive) the current printer;
  // false, and nothing changes, when there is none.
  [[nodiscard]] virtual bool Select(const std::string& name) = 0;
  // Puts back the printer recorded at start-up at the program's end; false when the recorded
  // name is empty or no longer installed.
  [[nodiscard]] virtual bool RestoreDefault(const std::string& recorded_name) = 0;
};

}  // namespace qkiro
