#pragma once
// The small pictures of the main window, drawn in code at any size: the toolbar glyphs and the
// product mark. The windows ask the picture catalogue for them.

#include <QPixmap>

namespace qkiro {

enum class ToolbarGlyph { NewPage, OpenFolder, Disk, Printer, Question };

// The glyph drawn at size x size pixels.
[[nodiscard]] QPixmap ToolbarPixmap(ToolbarGlyph glyph, int size);
// The product mark: an air bubble, drawn at size x size pixels.
[[nodiscard]] QPixmap ProductMark(int size);

}  // namespace qkiro
