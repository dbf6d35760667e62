/*
 * Answers for a picture id how large it is, how it is drawn and which file holds it. Picture and
 * PictureIcon produce drawings, while PictureFile goes through PicturePath and LoadPicture to the
 * disk. The two routes do not stand in for each other: Picture gives a null pixmap for a file id
 * and PictureFile one for a drawing id, so the caller picks the route. GraphPicture has ids of its
 * own and keeps its images for the life of the program.
 */
#include "app/pictures/picture_catalogue.h"

#include <QImageReader>
#include <QPainter>
#include <array>
#include <optional>
#include <string_view>

#include "app/pictures/control_point_pictures.h"
#include "app/pictures/graph_pictures.h"
#include "app/pictures/picture_drawings.h"
#include "app/pictures/toolbar_glyphs.h"

namespace qkiro {
namespace {

// The toolbar glyph an id draws, if it is one.
std::optional<ToolbarGlyph> Glyph(WindowPicture id) {
  // The tick, cross and paste glyphs are not among these; Picture draws them by functions of their
  // own.
  switch (id) {
    case WindowPicture::NewPageGlyph:
      return ToolbarGlyph::NewPage;
    case WindowPicture::OpenFolderGlyph:
      return ToolbarGlyph::OpenFolder;
    case WindowPicture::DiskGlyph:
      return ToolbarGlyph::Disk;
    case WindowPicture::PrinterGlyph:
      return ToolbarGlyph::Printer;
    case WindowPicture::QuestionGlyph:
      return ToolbarGlyph::Question;
    default:
      return std::nullopt;
  }
}

// The file name under "Graphics" of a picture file; empty for a drawing.
std::string_view FileName(WindowPicture id, int element) {
  // Only the two deep-well pictures come in a pair chosen by element, and another element has no
  // file. The remaining names ignore it.
  const bool kind = element == 0 || element == 1;
  switch (id) {
    case WindowPicture::DeepWellInstallationFile:
      return !kind ? "" : element == 0 ? "dw1.bmp" : "dw2.bmp";
    case WindowPicture::DeepWellResultsFile:
      return !kind ? "" : element == 0 ? "dw1.jpg" : "dw2.jpg";
    case WindowPicture::IntroFile:
      return "Quellair intro.gif";
    case WindowPicture::WizardFile:
      return "Quellair wizard.gif";
    case WindowPicture::GroupLogoFile:
      return "ktr logo.jpg";
    case WindowPicture::ProductLogoFile:
      return "quellair logo.bmp";
    default:
      return {};
  }
}

}  // namespace

// A file id that has a drawn counterpart shares its size, so a layout holds whichever of the two
// is shown. These are fixed figures, not read from the files, and a value outside the list gives
// an invalid QSize.
QSize PictureSize(WindowPicture id) {
  switch (id) {
    case WindowPicture::Bubbles:
      return {120, 240};
    case WindowPicture::ProductLogo:
    case WindowPicture::ProductLogoFile:
      return {150, 60};
    case WindowPicture::GroupLogo:
    case WindowPicture::GroupLogoFile:
      return {90, 60};
    case WindowPicture::ProductMark:
    case WindowPicture::NewPageGlyph:
    case WindowPicture::OpenFolderGlyph:
    case WindowPicture::DiskGlyph:
    case WindowPicture::PrinterGlyph:
    case WindowPicture::QuestionGlyph:
    case WindowPicture::TickGlyph:
    case WindowPicture::CrossGlyph:
      return {16, 16};
    case WindowPicture::ProductIcon:
    case WindowPicture::WizardHat:
    case WindowPicture::Loudspeaker:
      return {32, 32};
    case WindowPicture::PasteGlyph:
      return {24, 24};
    case WindowPicture::ControlPointLegend:
      return LegendPictureSize;
    case WindowPicture::PipelineLegend:
      return PipelinePictureSize;
    case WindowPicture::IntroFile:
      return {284, 281};
    case WindowPicture::WizardFile:
      return {145, 329};
    case WindowPicture::DeepWellInstallation:
    case WindowPicture::DeepWellInstallationFile:
      return DeepWellInstallationSize;
    case WindowPicture::DeepWellResults:
    case WindowPicture::DeepWellResultsFile:
      return DeepWellResultsSize;
    case WindowPicture::ValveDetail:
      return ValveDetailSize;
  }
  return {};
}

QPixmap Picture(WindowPicture id, int element, bool sewage) {
  // Toolbar glyphs are settled first, at the width PictureSize gives them, so the switch below
  // need not list them.
  if (const std::optional<ToolbarGlyph> glyph = Glyph(id)) {
    return ToolbarPixmap(*glyph, PictureSize(id).width());
  }
  switch (id) {
    case WindowPicture::Bubbles:
      return DrawBubbles();
    case WindowPicture::ProductLogo:
      return DrawProductLogo();
    case WindowPicture::GroupLogo:
      return DrawGroupLogo();
    case WindowPicture::ProductMark:
    case WindowPicture::ProductIcon:
      // One drawing serves both ids, at 16 pixels for the mark and 32 for the icon.
      return ProductMark(PictureSize(id).width());
    case WindowPicture::PasteGlyph:
      return DrawPasteGlyph();
    case WindowPicture::WizardHat:
      return DrawWizardHat();
    case WindowPicture::Loudspeaker:
      return DrawLoudspeaker();
    case WindowPicture::TickGlyph:
    case WindowPicture::CrossGlyph:
      return DrawMark(id == WindowPicture::TickGlyph);
    case WindowPicture::ControlPointLegend:
      // The element is the control-point kind here; outside 0 to 7 the result is a null pixmap,
      // not the bare pipe that ControlPointLegendPicture would draw.
      return element >= 0 && element <= 7 ? ControlPointLegendPicture(element, sewage) : QPixmap();
    case WindowPicture::PipelineLegend:
      return PipelineLegendPicture(sewage);
    case WindowPicture::DeepWellInstallation:
      return element == 0 || element == 1 ? DrawDeepWellInstallation(element) : QPixmap();
    case WindowPicture::DeepWellResults:
      return element == 0 || element == 1 ? DrawDeepWellResults(element) : QPixmap();
    case WindowPicture::ValveDetail:
      return element == 0 ? DrawValveDetail(sewage) : QPixmap();
    // The ids of picture files end here with a null pixmap.
    default:
      return {};
  }
}

QIcon PictureIcon(WindowPicture id) {
  if (const std::optional<ToolbarGlyph> glyph = Glyph(id)) {
    QIcon icon;
    // The glyph is drawn separately for each size because QIcon does not enlarge a pixmap: with
    // the small one alone, a 32-pixel button would show it at 16.
    icon.addPixmap(ToolbarPixmap(*glyph, 16));
    icon.addPixmap(ToolbarPixmap(*glyph, 32));
    return icon;
  }
  return QIcon(Picture(id));
}

std::string PicturePath(WindowPicture id, const std::string& programFolder, int element) {
  const std::string_view file = FileName(id, element);
  // An empty name must not become a path to the folder itself; LoadPicture takes the empty path as
  // nothing to load.
  if (file.empty()) return {};
  return programFolder + "/Graphics/" + std::string(file);
}

QPixmap LoadPicture(const std::string& path) {
  if (path.empty()) return {};
  QImageReader reader(QString::fromStdString(path));
  // The format is told from the file's content, so a picture whose extension does not match its
  // data still loads.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  // A missing or unreadable file gives a null pixmap and no other sign of failure.
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap PictureFile(WindowPicture id, const std::string& programFolder, int element) {
  return LoadPicture(PicturePath(id, programFolder, element));
}

QImage GraphPicture(draw::PictureId id) {
  // Drawn once each: a graph paints the same few pictures at every redraw.
  static const std::array<QImage, draw::PictureIdCount> pictures = [] {
    // This runs at the first call, which has to come after the QApplication is created because the
    // captions are painted with fonts.
    std::array<QImage, draw::PictureIdCount> all;
    for (int k = 0; k < draw::PictureIdCount; ++k) {
      // Ids that DrawGraphPicture does not know keep a null image in their slot.
      all[static_cast<std::size_t>(k)] = DrawGraphPicture(static_cast<draw::PictureId>(k));
    }
    return all;
  }();
  // As an unsigned number a negative id becomes very large, so the single comparison turns away
  // values on both sides of the range.
  const auto k = static_cast<std::size_t>(id);
  return k < pictures.size() ? pictures[k] : QImage();
}

QPixmap Tiled(const QPixmap& tile, const QSize& size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  // Without a tile the result is still a white picture of the full size.
  if (tile.isNull()) return picture;
  QPainter p(&picture);
  // The tiles start at the top left and are cut off at the far edges: a tile of 120 by 240 on 300
  // by 300 fits two and a half times across and one and a quarter times down.
  p.drawTiledPixmap(picture.rect(), tile);
  return picture;
}

}  // namespace qkiro
