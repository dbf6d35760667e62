/*
 * Answers for a picture id by one of two roads: a drawing made in code, or an image file under the
 * "Graphics" folder. Picture tries the toolbar glyphs first and then the other drawing functions;
 * PictureFile chains the file's name, its path and the loading. An id asked for on the wrong road
 * gives a null pixmap. The sizes also steer the drawing, since toolbar glyphs and the product mark
 * are drawn at the width PictureSize gives.
 */
#include "app/common/picture_catalogue.h"

#include <QImageReader>
#include <QPainter>
#include <array>
#include <optional>
#include <string_view>

#include "app/common/control_point_pictures.h"
#include "app/common/graph_pictures.h"
#include "app/common/picture_drawings.h"
#include "app/common/toolbar_glyphs.h"

namespace qkiro {
namespace {

// The toolbar glyph an id draws, if it is one.
std::optional<ToolbarGlyph> Glyph(PictureId id) {
  switch (id) {
    case PictureId::NewPageGlyph:
      return ToolbarGlyph::NewPage;
    case PictureId::OpenFolderGlyph:
      return ToolbarGlyph::OpenFolder;
    case PictureId::DiskGlyph:
      return ToolbarGlyph::Disk;
    case PictureId::PrinterGlyph:
      return ToolbarGlyph::Printer;
    case PictureId::QuestionGlyph:
      return ToolbarGlyph::Question;
    // The paste, tick and cross glyphs land here too: Picture draws them with functions of their
    // own.
    default:
      return std::nullopt;
  }
}

// The file name under "Graphics" of a picture file; empty for a drawing.
std::string_view FileName(PictureId id, int element) {
  // Only the deep-well pairs look at the element; with element 2 they give an empty name, which
  // PicturePath turns into an empty path and LoadPicture into a null pixmap.
  const bool kind = element == 0 || element == 1;
  switch (id) {
    case PictureId::DeepWellInstallationFile:
      return !kind ? "" : element == 0 ? "dw1.bmp" : "dw2.bmp";
    case PictureId::DeepWellResultsFile:
      return !kind ? "" : element == 0 ? "dw1.jpg" : "dw2.jpg";
    case PictureId::IntroFile:
      return "Quellair intro.gif";
    case PictureId::WizardFile:
      return "Quellair wizard.gif";
    case PictureId::GroupLogoFile:
      return "ktr logo.jpg";
    case PictureId::ProductLogoFile:
      return "quellair logo.bmp";
    default:
      return {};
  }
}

}  // namespace

QSize PictureSize(PictureId id) {
  switch (id) {
    case PictureId::Bubbles:
      return {120, 240};
    case PictureId::ProductLogo:
    case PictureId::ProductLogoFile:
      return {150, 60};
    case PictureId::GroupLogo:
    case PictureId::GroupLogoFile:
      return {90, 60};
    case PictureId::ProductMark:
    case PictureId::NewPageGlyph:
    case PictureId::OpenFolderGlyph:
    case PictureId::DiskGlyph:
    case PictureId::PrinterGlyph:
    case PictureId::QuestionGlyph:
    case PictureId::TickGlyph:
    case PictureId::CrossGlyph:
      return {16, 16};
    case PictureId::ProductIcon:
    case PictureId::WizardHat:
    case PictureId::Loudspeaker:
      return {32, 32};
    case PictureId::PasteGlyph:
      return {24, 24};
    case PictureId::ControlPointLegend:
      return LegendPictureSize;
    case PictureId::PipelineLegend:
      return PipelinePictureSize;
    case PictureId::IntroFile:
      return {284, 281};
    case PictureId::WizardFile:
      return {145, 329};
    case PictureId::DeepWellInstallation:
    case PictureId::DeepWellInstallationFile:
      return DeepWellInstallationSize;
    case PictureId::DeepWellResults:
    case PictureId::DeepWellResultsFile:
      return DeepWellResultsSize;
    case PictureId::ValveDetail:
      return ValveDetailSize;
  }
  // An id without a case gets a default QSize, which is -1 by -1 and invalid, not 0 by 0.
  return {};
}

QPixmap Picture(PictureId id, int element, bool sewage) {
  if (const std::optional<ToolbarGlyph> glyph = Glyph(id)) {
    return ToolbarPixmap(*glyph, PictureSize(id).width());
  }
  switch (id) {
    case PictureId::Bubbles:
      return DrawBubbles();
    case PictureId::ProductLogo:
      return DrawProductLogo();
    case PictureId::GroupLogo:
      return DrawGroupLogo();
    case PictureId::ProductMark:
    case PictureId::ProductIcon:
      return ProductMark(PictureSize(id).width());
    case PictureId::PasteGlyph:
      return DrawPasteGlyph();
    case PictureId::WizardHat:
      return DrawWizardHat();
    case PictureId::Loudspeaker:
      return DrawLoudspeaker();
    case PictureId::TickGlyph:
    case PictureId::CrossGlyph:
      return DrawMark(id == PictureId::TickGlyph);
    case PictureId::ControlPointLegend:
      // The element is checked before the drawing function sees it: 7 passes, -1 and 8 give a null
      // pixmap.
      return element >= 0 && element <= 7 ? ControlPointLegendPicture(element, sewage) : QPixmap();
    case PictureId::PipelineLegend:
      return PipelineLegendPicture(sewage);
    case PictureId::DeepWellInstallation:
      return element == 0 || element == 1 ? DrawDeepWellInstallation(element) : QPixmap();
    case PictureId::DeepWellResults:
      return element == 0 || element == 1 ? DrawDeepWellResults(element) : QPixmap();
    case PictureId::ValveDetail:
      return element == 0 ? DrawValveDetail(sewage) : QPixmap();
    default:
      return {};
  }
}

QIcon PictureIcon(PictureId id) {
  if (const std::optional<ToolbarGlyph> glyph = Glyph(id)) {
    QIcon icon;
    // QIcon picks among its pixmaps by the size and density asked for, so both go into the same
    // icon.
    icon.addPixmap(ToolbarPixmap(*glyph, 16));
    icon.addPixmap(ToolbarPixmap(*glyph, 32));
    return icon;
  }
  return QIcon(Picture(id));
}

std::string PicturePath(PictureId id, const std::string& programFolder, int element) {
  const std::string_view file = FileName(id, element);
  // Without this an id that is no file would give the path of the folder itself, which LoadPicture
  // could not tell from a file's.
  if (file.empty()) return {};
  return programFolder + "/Graphics/" + std::string(file);
}

QPixmap LoadPicture(const std::string& path) {
  if (path.empty()) return {};
  QImageReader reader(QString::fromStdString(path));
  // The format is read from the content, so a file whose ending does not match its data still
  // loads.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap PictureFile(PictureId id, const std::string& programFolder, int element) {
  return LoadPicture(PicturePath(id, programFolder, element));
}

// The first call draws the whole set, whichever picture it asks for; later calls hand out a QImage
// that shares its pixels, so the copy is cheap.
QImage GraphPicture(draw::PictureId id) {
  // Drawn once each: a graph paints the same few pictures at every redraw.
  static const std::array<QImage, draw::PictureIdCount> pictures = [] {
    std::array<QImage, draw::PictureIdCount> all;
    for (int k = 0; k < draw::PictureIdCount; ++k) {
      all[static_cast<std::size_t>(k)] = DrawGraphPicture(static_cast<draw::PictureId>(k));
    }
    return all;
  }();
  // The unsigned cast would turn a negative id into a huge index, so one comparison refuses both
  // ends.
  const auto k = static_cast<std::size_t>(id);
  return k < pictures.size() ? pictures[k] : QImage();
}

QPixmap Tiled(const QPixmap& tile, const QSize& size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  // A null tile cannot be repeated; the caller still gets a picture of the full size, in plain
  // white.
  if (tile.isNull()) return picture;
  QPainter p(&picture);
  p.drawTiledPixmap(picture.rect(), tile);
  return picture;
}

}  // namespace qkiro
