#pragma once
// The small pictures of the main window, drawn in code: the toolbar glyphs and the product
// mark of the status bar.

#include <QIcon>
#include <QPixmap>

namespace qkiro {

enum class ToolbarGlyph { NewPage, OpenFolder, Disk, Printer, Question };

// A 16 x 16 glyph, with a sharp 32 x 32 version for high-density screens.
[[nodiscard]] QIcon ToolbarIcon(ToolbarGlyph glyph);
// The glyph drawn at size x size pixels.
[[nodiscard]] QPixmap ToolbarPixmap(ToolbarGlyph glyph, int size);
// The small mark of the status bar: an air bubble.
[[nodiscard]] QPixmap ProductMark(int size);

}  // namespace qkiro
