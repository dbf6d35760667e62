/*
 * Checks the program's pictures, which come from three sources. Picture draws one in code by id,
 * element and fluid, PictureFile loads one from the Graphics folder, and GraphPicture gives the
 * symbols placed on graphs. An id or element that a source does not know yields a null picture
 * rather than an error, so callers have to test for null. The remaining tests cover icons, file
 * paths and tiling.
 */
#include "app/pictures/picture_catalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <utility>

#include "support/app/gtest_qt.h"

namespace qkiro {
namespace {

// The program folder whose Graphics folder holds the picture files we install.
std::string Resources() {
  // The resources are found from the fixtures folder, two levels up, so the tests do not depend on
  // the working directory.
  return QDir::cleanPath(QStringLiteral(QKIRO_FIXTURES "/../../resources")).toStdString();
}

// The id, as the failure messages name it.
int Name(WindowPicture id) { return static_cast<int>(id); }

// Every drawing with the elements of its set (0 for a single picture).
struct Drawing {
  WindowPicture id;
  // Both ends are included: 0 to 7 stands for eight elements.
  int first;
  int last;
};
constexpr Drawing kDrawings[] = {
    {WindowPicture::Bubbles, 0, 0},         {WindowPicture::ProductLogo, 0, 0},
    {WindowPicture::GroupLogo, 0, 0},       {WindowPicture::ProductMark, 0, 0},
    {WindowPicture::ProductIcon, 0, 0},     {WindowPicture::NewPageGlyph, 0, 0},
    {WindowPicture::OpenFolderGlyph, 0, 0}, {WindowPicture::DiskGlyph, 0, 0},
    {WindowPicture::PrinterGlyph, 0, 0},    {WindowPicture::QuestionGlyph, 0, 0},
    {WindowPicture::PasteGlyph, 0, 0},      {WindowPicture::WizardHat, 0, 0},
    {WindowPicture::Loudspeaker, 0, 0},     {WindowPicture::TickGlyph, 0, 0},
    {WindowPicture::CrossGlyph, 0, 0},      {WindowPicture::ControlPointLegend, 0, 7},
    {WindowPicture::PipelineLegend, 0, 0},  {WindowPicture::DeepWellInstallation, 0, 1},
    {WindowPicture::DeepWellResults, 0, 1}, {WindowPicture::ValveDetail, 0, 0},
};
// These ids exist as files alone, so Picture gives null for them. A new file picture belongs here
// and not among the drawings above.
constexpr WindowPicture kFiles[] = {WindowPicture::IntroFile, WindowPicture::WizardFile,
                                    WindowPicture::GroupLogoFile, WindowPicture::ProductLogoFile};

TEST(PictureCatalogue, EveryDrawingComesAtItsCatalogueSizeForBothFluids) {
  for (const Drawing& d : kDrawings) {
    for (int element = d.first; element <= d.last; ++element) {
      for (const bool sewage : {false, true}) {
        const QPixmap picture = Picture(d.id, element, sewage);
        // Asserted, because a null picture would make the size check below meaningless.
        ASSERT_FALSE(picture.isNull()) << Name(d.id) << " " << element;
        EXPECT_EQ(picture.size(), PictureSize(d.id)) << Name(d.id) << " " << element;
      }
    }
  }
}

TEST(PictureCatalogue, TheSetsTakeTheFluidsColoursAndRefuseElementsOutsideThem) {
  // The first entry names std::pair so that the type of the list can be deduced; the others are
  // converted to it.
  for (const auto& [id, element] : {std::pair{WindowPicture::ControlPointLegend, 1},
                                    {WindowPicture::PipelineLegend, 1},
                                    {WindowPicture::ValveDetail, 0}}) {
    // Compared as images, because pixmaps have no equality operator.
    EXPECT_NE(Picture(id, element, false).toImage(), Picture(id, element, true).toImage())
        << Name(id);
  }
  // The legend's elements run from 0 to 7, so 8 and -1 are the nearest values outside at either
  // end.
  EXPECT_TRUE(Picture(WindowPicture::ControlPointLegend, 8).isNull());
  EXPECT_TRUE(Picture(WindowPicture::ControlPointLegend, -1).isNull());
}

TEST(PictureCatalogue, GlyphIconsCarryASharpDoubleSize) {
  const QIcon glyph = PictureIcon(WindowPicture::QuestionGlyph);
  // The question glyph is 16 pixels wide and its icon adds one of 32. The paste glyph, at 24, gets
  // no second size.
  EXPECT_EQ(glyph.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
  // At its own size the icon must give the drawing unchanged, with no scaling in between.
  EXPECT_EQ(glyph.pixmap(QSize(16, 16)).toImage(), Picture(WindowPicture::QuestionGlyph).toImage());
  EXPECT_EQ(PictureIcon(WindowPicture::PasteGlyph).availableSizes(), QList<QSize>{QSize(24, 24)});
}

TEST(PictureCatalogue, PictureFilesLoadAtTheirSizeAndAMissingOneIsNull) {
  for (const WindowPicture id : kFiles) {
    const QPixmap picture = PictureFile(id, Resources());
    ASSERT_FALSE(picture.isNull()) << Name(id);
    EXPECT_EQ(picture.size(), PictureSize(id)) << Name(id);
    // The two sources do not stand in for each other: a file id is no drawing, and a drawing's id,
    // tried after the loop, loads no file.
    EXPECT_TRUE(Picture(id).isNull()) << Name(id) << " is no drawing";
    EXPECT_TRUE(PictureFile(id, "/nonexistent").isNull()) << Name(id);
  }
  EXPECT_TRUE(PictureFile(WindowPicture::ProductLogo, Resources()).isNull())
      << "a drawing, no file";
}

TEST(PictureCatalogue, DeepWellFilesAreOurDrawingsByInstallationKind) {
  // Each file id is paired with the drawing of the same installation, and the kinds 0 and 1 select
  // the element in both.
  const std::pair<WindowPicture, WindowPicture> sets[] = {
      {WindowPicture::DeepWellInstallationFile, WindowPicture::DeepWellInstallation},
      {WindowPicture::DeepWellResultsFile, WindowPicture::DeepWellResults}};
  for (const auto& [file, drawing] : sets) {
    for (const int kind : {0, 1}) {
      const QPixmap picture = PictureFile(file, Resources(), kind);
      ASSERT_FALSE(picture.isNull()) << Name(file) << " " << kind;
      EXPECT_EQ(picture.size(), PictureSize(file));
      // Loading by the path must give the same picture as loading by the id, so the two ways
      // cannot drift apart.
      EXPECT_EQ(LoadPicture(PicturePath(file, Resources(), kind)).toImage(), picture.toImage());
    }
    EXPECT_NE(Picture(drawing, 0).toImage(), Picture(drawing, 1).toImage()) << Name(drawing);
    EXPECT_TRUE(Picture(drawing, 2).isNull());
    // Kind 2 does not exist, and the empty path says so before anything is loaded.
    EXPECT_TRUE(PicturePath(file, Resources(), 2).empty());
  }
  // The number in the name is the kind plus one, so kind 1 gives dw2. Installation pictures are
  // bmp files and results pictures jpg, as the next check shows.
  EXPECT_EQ(PicturePath(WindowPicture::DeepWellInstallationFile, "/opt/q", 1),
            "/opt/q/Graphics/dw2.bmp");
  EXPECT_EQ(PicturePath(WindowPicture::DeepWellResultsFile, "/opt/q", 0),
            "/opt/q/Graphics/dw1.jpg");
  EXPECT_TRUE(LoadPicture("/nonexistent/dw1.bmp").isNull());
}

TEST(PictureCatalogue, ATileCoversThePictureFromTheTopLeft) {
  const QPixmap tile = Picture(WindowPicture::Bubbles);
  const QImage tiled = Tiled(tile, QSize(130, 250)).toImage();
  const QImage source = tile.toImage();
  EXPECT_EQ(tiled.size(), QSize(130, 250));
  EXPECT_EQ(tiled.pixel(5, 5), source.pixel(5, 5));
  // The point lies 120 pixels right and 240 below (5, 5). It has the same colour when both
  // distances are whole numbers of tiles, which shows that the tile repeats from the top left.
  EXPECT_EQ(tiled.pixel(125, 245), source.pixel(5, 5));
  // An empty tile leaves a plain white area rather than undefined pixels.
  EXPECT_EQ(Tiled(QPixmap(), QSize(4, 4)).toImage().pixel(1, 1), QColor(Qt::white).rgb());
}

TEST(PictureCatalogue, EveryGraphPictureAtTheSizeTheGraphsPlaceItBy) {
  // Walks the ids by number, which relies on their values running from 0 without gaps.
  for (int k = 0; k < draw::PictureIdCount; ++k) {
    const auto id = static_cast<draw::PictureId>(k);
    const QImage picture = GraphPicture(id);
    // This size comes from the drawing code, not from the PictureSize used above. The graphs place
    // pictures by it, so the two sides must agree.
    const draw::PixelSize size = draw::PictureSize(id);
    ASSERT_FALSE(picture.isNull()) << k;
    EXPECT_EQ(picture.size(), QSize(size.width, size.height)) << k;
    // Something is drawn on the white.
    bool drawn = false;
    // Both loops stop at the first pixel that is not white.
    for (int y = 0; y < picture.height() && !drawn; ++y) {
      for (int x = 0; x < picture.width() && !drawn; ++x) {
        drawn = picture.pixelColor(x, y) != QColor(Qt::white);
      }
    }
    EXPECT_TRUE(drawn) << k;
  }
  // Water symbols are filled blue, sewage ones dark green.
  EXPECT_EQ(GraphPicture(draw::PictureId::SymbolWater6).pixelColor(8, 10), QColor(0, 0, 255));
  EXPECT_EQ(GraphPicture(draw::PictureId::SymbolSewage6).pixelColor(8, 10), QColor(0, 128, 0));
  // The count is the first number past the last id, so it has no picture.
  EXPECT_TRUE(GraphPicture(static_cast<draw::PictureId>(draw::PictureIdCount)).isNull());
  // A highlighted valve is its valve on a yellow ground with a red body.
  const std::pair<draw::PictureId, draw::PictureId> valves[] = {
      {draw::PictureId::ValveWater, draw::PictureId::ValveWaterSelected},
      {draw::PictureId::ValveWaterSpecial, draw::PictureId::ValveWaterSpecialSelected},
      {draw::PictureId::ValveWaterSmallOrifice, draw::PictureId::ValveWaterSmallOrificeSelected},
      {draw::PictureId::ValveSewage, draw::PictureId::ValveSewageSelected},
      {draw::PictureId::ValveSewageSpecial, draw::PictureId::ValveSewageSpecialSelected},
      {draw::PictureId::ValveSewageSmallOrifice, draw::PictureId::ValveSewageSmallOrificeSelected},
  };
  for (const auto& [valve, selected] : valves) {
    EXPECT_EQ(draw::Highlighted(valve), selected);
    const QImage normal = GraphPicture(valve);
    const QImage highlighted = GraphPicture(selected);
    // The bottom left pixel belongs to the ground and (5, 4) to the valve's body, so one sample of
    // each is enough to tell the two versions apart.
    EXPECT_EQ(normal.pixelColor(0, normal.height() - 1), QColor(Qt::white));
    EXPECT_EQ(highlighted.pixelColor(0, highlighted.height() - 1), QColor(255, 255, 0));
    EXPECT_EQ(highlighted.pixelColor(5, 4), QColor(255, 0, 0)) << static_cast<int>(selected);
  }
}

}  // namespace
}  // namespace qkiro
