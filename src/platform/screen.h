#pragma once
// Size of the screen the program runs on.

namespace qkiro {

struct ScreenSize {
  int width = 0;  // logical pixels
  int height = 0;
  double logical_dpi = 96;  // logical pixels per inch
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Screen {
 public:
  virtual ~Screen() = default;
  [[nodiscard]] virtual ScreenSize Size() const = 0;
};

}  // namespace qkiro
