#pragma once
// The deep-well window's pictures in a program folder's Graphics, as the program is installed
// with them: the window shows them, and a missing one would be told in a message.

#include <filesystem>

namespace qkiro::testing {

inline void InstallDeepWellPictures(const std::filesystem::path& programFolder) {
  const std::filesystem::path graphics = programFolder / "Graphics";
  std::filesystem::create_directories(graphics);
  for (const char* name : {"dw1.bmp", "dw2.bmp", "dw1.jpg", "dw2.jpg"}) {
    std::filesystem::copy_file(
        std::filesystem::path(QKIRO_FIXTURES) / "../../resources/Graphics" / name, graphics / name,
        std::filesystem::copy_options::skip_existing);
  }
}

}  // namespace qkiro::testing
