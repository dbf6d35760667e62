#pragma once
// Hands a mail or web address to the user's mail program or browser.

#include <string>

namespace qkiro {

class Shell {
 public:
  virtual ~Shell() = default;
  // "mailto:..." or a web address; false when nothing could open it.
  [[nodiscard]] virtual bool OpenAddress(const std::string& address) = 0;
};

}  // namespace qkiro
