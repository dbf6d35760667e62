#pragma once
// Size of the screen the program runs on.

namespace qkiro {

struct ScreenSize {
  int width = 0;  // pixels
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Screen {
 public:
  virtual ~Screen() = default;
  [[nodiscard]] virtual ScreenSize Size() const = 0;
};

}  // namespace qkiro
