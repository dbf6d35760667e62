#pragma once
// The picture catalogue: every picture the windows show, by id, at its size in pixels. Most are
// our own drawings, made in code; a few are picture files in the "Graphics" folder beside the
// program. A window asks the catalogue whenever it shows a picture, so that no window keeps
// pictures for another to read.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

#include "core/draw/picture_id.h"

namespace qkiro {

enum class PictureId {
  // Our drawings.
  Bubbles,      // water with air bubbles, a tile that repeats without a seam
  ProductLogo,  // the logos the printed pages carry
  GroupLogo,
  ProductMark,  // an air bubble: the status bar's mark
  ProductIcon,  // the same, as the program's icon
  NewPageGlyph,
  OpenFolderGlyph,
  DiskGlyph,
  PrinterGlyph,
  QuestionGlyph,
  PasteGlyph,   // a clipboard, on the import wizard's Paste
  WizardHat,    // the import wizard's small picture
  Loudspeaker,  // the preferences' sound
  TickGlyph,    // the agreement's buttons
  CrossGlyph,
  // Our drawings in sets, by element and fluid.
  ControlPointLegend,  // elements 0 to 7: the control-point kinds on a piece of pipe
  PlotSymbol,          // elements 1 to 8: kinds 1 to 7, then the air valve
  PipelineLegend,
  CombinationValve,  // the air valves of the results legend
  ReleaseValve,
  // Picture files under "Graphics".
  IntroFile,
  WizardFile,
  GroupLogoFile,
  ProductLogoFile,
};

// The size of the picture in pixels; a picture file's is that of the file we install.
[[nodiscard]] QSize PictureSize(PictureId id);

// One of our drawings; in a set, the element and the fluid (water or sewage) choose one. An
// element outside its set, or a picture file, gives a null pixmap.
[[nodiscard]] QPixmap Picture(PictureId id, int element = 0, bool sewage = false);

// The drawing as an icon; a glyph drawn at any size also brings a sharp double-size version for
// high-density screens.
[[nodiscard]] QIcon PictureIcon(PictureId id);

// A picture file read from the "Graphics" folder of the program folder; a null pixmap when it is
// missing or unreadable, or when the id is none of the files.
[[nodiscard]] QPixmap PictureFile(PictureId id, const std::string& programFolder);

// A picture the graphs paint, at its size in pixels: what the painter of display lists and the
// graphs' text metrics ask for.
[[nodiscard]] QImage GraphPicture(draw::PictureId id);

// The tile repeated over a picture of the given size, from the top left corner.
[[nodiscard]] QPixmap Tiled(const QPixmap& tile, const QSize& size);

}  // namespace qkiro
