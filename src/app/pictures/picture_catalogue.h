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

// The pictures the windows show; what the graphs paint are the core's draw::PictureId.
enum class WindowPicture {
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
  PipelineLegend,
  DeepWellInstallation,  // elements 0 and 1 by installation kind: the well, pump and collector
  DeepWellResults,       // elements 0 and 1: the collector with its dimensions A, B and C
  ValveDetail,           // element 0: an air valve on its pipe, close up, in the fluid's colour
  // Picture files under "Graphics".
  IntroFile,
  WizardFile,
  GroupLogoFile,
  ProductLogoFile,
  // Picture files in sets, by installation kind (element 0 and 1): the deep-well window's
  // drawings, our DeepWellInstallation and DeepWellResults saved as files.
  DeepWellInstallationFile,
  DeepWellResultsFile,
};

// The size of the picture in pixels; a picture file's is that of the file we install.
[[nodiscard]] QSize PictureSize(WindowPicture id);

// One of our drawings; in a set, the element and the fluid (water or sewage) choose one. An
// element outside its set, or a picture file, gives a null pixmap.
[[nodiscard]] QPixmap Picture(WindowPicture id, int element = 0, bool sewage = false);

// The drawing as an icon; a glyph drawn at any size also brings a sharp double-size version for
// high-density screens.
[[nodiscard]] QIcon PictureIcon(WindowPicture id);

// A picture file read from the "Graphics" folder of the program folder; a null pixmap when it is
// missing or unreadable, or when the id (or the element of a set) is none of the files.
[[nodiscard]] QPixmap PictureFile(WindowPicture id, const std::string& programFolder,
                                  int element = 0);

// The full path of a picture file: the program folder, "Graphics" and the file's name; empty for
// a drawing or an element outside its set.
[[nodiscard]] std::string PicturePath(WindowPicture id, const std::string& programFolder,
                                      int element = 0);

// The picture a file holds, read by its content; a null pixmap when it is missing or unreadable.
[[nodiscard]] QPixmap LoadPicture(const std::string& path);

// A picture the graphs paint, at its size in pixels: what the painter of display lists and the
// graphs' text metrics ask for.
[[nodiscard]] QImage GraphPicture(draw::PictureId id);

// The tile repeated over a picture of the given size, from the top left corner.
[[nodiscard]] QPixmap Tiled(const QPixmap& tile, const QSize& size);

}  // namespace qkiro
