/*
 * Checks the legend that pairs a picture with a caption for the kinds of control point.
 * AddControlPointLegend builds the entries as children of a frame, indexed by kind, and
 * LegendPictures takes the picture labels out in the same order. PlaceLegendEntry then sets the
 * geometry from twips, and ShowControlPointPictures fills the labels. Placing must come before a
 * fit to the holder, since that fit goes by the label's size.
 */
#include "app/pictures/control_point_legend.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "app/pictures/picture_catalogue.h"
#include "support/app/gtest_qt.h"

namespace qkiro {
namespace {

// Kind 0 keeps its slot in the array but has null pointers unless it is asked for, so code that
// walks the legend starts at 1 or checks for null.
TEST(ControlPointLegend, NamesEachKindsHolderAndCaptionsItInTheWindowsSpelling) {
  QWidget frame;
  const ControlPointLegend legend = AddControlPointLegend(frame, KindSpelling::ResultsLegend);
  EXPECT_EQ(legend[0].picture, nullptr);
  EXPECT_EQ(legend[0].caption, nullptr);
  for (int kind = 1; kind < ControlKindCount; ++kind) {
    const LegendEntry& entry = legend[static_cast<std::size_t>(kind)];
    ASSERT_NE(entry.picture, nullptr) << kind;
    ASSERT_NE(entry.caption, nullptr) << kind;
    EXPECT_EQ(entry.picture->objectName(), QStringLiteral("imgCP(%1)").arg(kind));
    EXPECT_EQ(entry.caption->text(), ControlKindText(kind, KindSpelling::ResultsLegend));
    EXPECT_EQ(entry.picture->parent(), &frame);
    EXPECT_EQ(LegendPictures(legend)[static_cast<std::size_t>(kind)], entry.picture);
  }
  // The results spelling has a blank after the slash, which the grid spelling in the next test
  // lacks.
  EXPECT_EQ(legend[5].caption->text(), QStringLiteral("Supply/ Demand"));
  EXPECT_TRUE(legend[1].picture->toolTip().isEmpty());
}

// The profile window's legend shows Nothing as well, and each picture names its kind in its tip.
TEST(ControlPointLegend, ExtrasAddNothingAndTipsThatNameEachKind) {
  QWidget frame;
  const ControlPointLegend legend =
      AddControlPointLegend(frame, KindSpelling::Grid, {.nothing = true, .tips = true});
  // With nothing set, slot 0 is filled too, so this loop starts at 0.
  for (int kind = 0; kind < ControlKindCount; ++kind) {
    const LegendEntry& entry = legend[static_cast<std::size_t>(kind)];
    ASSERT_NE(entry.picture, nullptr) << kind;
    EXPECT_EQ(entry.picture->objectName(), QStringLiteral("imgCP(%1)").arg(kind));
    EXPECT_EQ(entry.picture->toolTip(), ControlKindText(kind, KindSpelling::Listed)) << kind;
    EXPECT_EQ(entry.caption->text(), ControlKindText(kind, KindSpelling::Grid)) << kind;
  }
  // Tip and caption use different spellings of the same kind: the tip takes the listed one
  // whatever spelling the captions were given.
  EXPECT_EQ(legend[5].picture->toolTip(), QStringLiteral("Off-take"));
  EXPECT_EQ(legend[5].caption->text(), QStringLiteral("Supply/demand"));

  const std::array<QLabel*, ControlKindCount> holders = LegendPictures(legend);
  ShowControlPointPictures(holders, false, LegendFit::OwnSize);
  EXPECT_EQ(holders[0]->pixmap().toImage(),
            Picture(WindowPicture::ControlPointLegend, 0, false).toImage());
}

TEST(ControlPointLegend, AnEntryWithoutCaptionHasOnlyItsPicture) {
  QWidget frame;
  const LegendEntry entry = AddLegendEntry(frame, QStringLiteral("imgAirvalveE"), QString());
  EXPECT_EQ(entry.caption, nullptr);
  // At 15 twips a pixel, 90 and 240 become 6 and 16. The missing caption has to be tolerated here,
  // and its width of 1500 goes unused.
  PlaceLegendEntry(entry, 90, 240, 1500);
  EXPECT_EQ(entry.picture->geometry(), QRect(6, 16, 27, 19));
}

TEST(ControlPointLegend, PlacesTheCaptionBesideThePictureInTwips) {
  QWidget frame;
  const LegendEntry entry =
      AddLegendEntry(frame, QStringLiteral("imgPipeline"), QStringLiteral("Profile"));
  // The caption clear of the holder, which the samples fill.
  PlaceLegendEntry(entry, 90, 240, 1980);
  EXPECT_EQ(entry.picture->geometry(), QRect(6, 16, 27, 19));
  // The width is 1980 / 15 = 132. The caption starts 5 pixels right of the picture, at 6 + 27 + 5
  // = 38, and one pixel below its top.
  EXPECT_EQ(entry.caption->geometry(), QRect(38, 17, 132, 17));
  // A lower picture.
  PlaceLegendEntry(entry, 90, 285, 1920, {.pictureHeight = 270});
  // Here 285 / 15 = 19 gives the top and 270 / 15 = 18 the height; the caption moves down with the
  // picture to 20.
  EXPECT_EQ(entry.picture->geometry(), QRect(6, 19, 27, 18));
  EXPECT_EQ(entry.caption->geometry(), QRect(38, 20, 128, 17));
}

TEST(ControlPointLegend, PicturesKeepTheirSizeOrShrinkToTheirHolder) {
  QWidget frame;
  const ControlPointLegend legend = AddControlPointLegend(frame, KindSpelling::Listed);
  std::array<QLabel*, ControlKindCount> holders = LegendPictures(legend);
  for (int kind = 1; kind < ControlKindCount; ++kind) {
    // Gives the holders their 27 by 19 pixels, which the fit to the holder below depends on.
    PlaceLegendEntry(legend[static_cast<std::size_t>(kind)], 0, 0, 900);
  }
  const QPixmap own = Picture(WindowPicture::ControlPointLegend, 6, true);
  ShowControlPointPictures(holders, true, LegendFit::OwnSize);
  EXPECT_EQ(holders[6]->pixmap().toImage(), own.toImage());
  ShowControlPointPictures(holders, true, LegendFit::HolderSize);
  const QSize shrunk = holders[6]->pixmap().size();
  EXPECT_TRUE(shrunk.width() <= 27 && shrunk.height() <= 19) << shrunk.width() << shrunk.height();
  // One side has to reach the holder's edge, so the picture is shrunk no further than needed: 54
  // by 30 would become 27 by 15.
  EXPECT_TRUE(shrunk.width() == 27 || shrunk.height() == 19);
}

}  // namespace
}  // namespace qkiro
