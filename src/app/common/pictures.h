#pragma once
// The program's pictures: the bitmaps it carries in itself, drawn in code, and the picture
// files of the "Graphics" folder beside the program.

#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

namespace qkiro {

// The bitmaps "Bubble" (a background of air bubbles in water), "logo" (the product logo) and
// "KTR" (the group logo). Any other name gives a null pixmap.
[[nodiscard]] QPixmap ResourcePicture(std::string_view name);

// File names of the pictures under "Graphics".
inline constexpr std::string_view IntroPictureFile = "Quellair intro.gif";
inline constexpr std::string_view GroupLogoFile = "ktr logo.jpg";
inline constexpr std::string_view ProductLogoFile = "quellair logo.bmp";

// The full path of a picture file: the program folder, "/Graphics/" and the file name.
[[nodiscard]] QString PicturePath(const std::string& programFolder, std::string_view file);

// The picture of a file; a null pixmap when the file is missing or unreadable.
[[nodiscard]] QPixmap LoadPicture(const QString& path);

// The tile repeated over a picture of the given size, from the top left corner.
[[nodiscard]] QPixmap Tiled(const QPixmap& tile, const QSize& size);

}  // namespace qkiro
