/*
 * Checks that drawing given in twips lands on the right pixels, at 15 twips to the pixel. In the
 * DisplayListImage cases a Canvas records calls into a DisplayList, the painter turns that list
 * into a QImage, and single pixels are read back. The same picture source goes to the metrics and
 * to the painter, so both know the same sizes and the same missing pictures. The remaining cases
 * cover the text metrics, the widget that shows a list and reports the pointer, and a whole pump
 * curve.
 */
#include "app/common/display_list_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "app/common/graph_widget.h"
#include "app/common/qt_text_metrics.h"
#include "app/pictures/picture_catalogue.h"
#include "core/draw/canvas.h"
#include "core/graphs/curve_graphs.h"
#include "support/app/gtest_qt.h"
#include "support/app/patience.h"

namespace qkiro {
namespace {

using draw::Canvas;
using draw::DisplayList;
using draw::PictureId;

// A red square for the feet caption; every other picture is missing.
QImage RedSquare(PictureId id) {
  // A null image is how the source tells its caller that it has no such picture.
  if (id != PictureId::CaptionFeet) return {};
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

// The canvas writes into the list while the callback runs; the metrics and the canvas end with
// this call, and the finished list is what the tests paint.
DisplayList Drawn(const std::function<void(Canvas&)>& draw) {
  DisplayList list;
  const QtTextMetrics metrics(RedSquare);
  Canvas canvas(list, metrics);
  canvas.Clear(1500, 750);  // 100 x 50 pixels
  draw(canvas);
  return list;
}

TEST(DisplayListImage, IsTheSurfaceAtFifteenTwipsAPixelAndNinetySixDpi) {
  const QImage image = DisplayListImage(Drawn([](Canvas&) {}), RedSquare);
  EXPECT_EQ(image.size(), QSize(100, 50));
  // QImage keeps its resolution as whole dots per metre, so 96 dpi is stored as 3780 and reads
  // back as about 96.01: hence the tolerance.
  EXPECT_NEAR(image.logicalDpiX(), 96, 0.5);
  EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::white));
}

TEST(DisplayListImage, PaintsLinesInTheirColourAtTheirPixel) {
  const QImage image = DisplayListImage(Drawn([](Canvas& c) {
                                          c.SetForeColor(0xFF0000);  // blue
                                          // 307.5 / 15 = 20.5, the middle of pixel row 20, so the
                                          // line does not fall between two rows; it runs from x 10
                                          // to x 80.
                                          c.Line(150, 307.5, 1200, 307.5);
                                        }),
                                        RedSquare);
  EXPECT_EQ(image.pixelColor(40, 20), QColor(0, 0, 255));
  // Five rows below the line, then five pixels left of its start: the line is neither thick nor
  // too long.
  EXPECT_EQ(image.pixelColor(40, 25), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(5, 20), QColor(Qt::white));
}

TEST(DisplayListImage, PaintsPicturesAtTheirOwnSizeAndLeavesAMissingOneOut) {
  const QImage image = DisplayListImage(
      Drawn([](Canvas& c) { c.PaintPicture(PictureId::CaptionFeet, 150, 150); }), RedSquare);
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
  // From twip 150 the four pixels are 10 to 13, so 13 is the last red one and 14 the first
  // outside.
  EXPECT_EQ(image.pixelColor(13, 13), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(14, 14), QColor(Qt::white));
  // A list that names a picture the source cannot give paints nothing there.
  DisplayList list = Drawn([](Canvas&) {});
  // Put into the list by hand, so that the painter itself meets the missing picture whatever the
  // canvas would do with it.
  draw::Primitive missing;
  missing.kind = draw::PrimitiveKind::Picture;
  missing.picture = PictureId::ValveWater;
  missing.x1 = 150;
  missing.y1 = 150;
  list.items.push_back(missing);
  EXPECT_EQ(DisplayListImage(list, RedSquare).pixelColor(10, 10), QColor(Qt::white));
}

TEST(DisplayListImage, PrintsTextWithItsTopLeftCornerAtThePosition) {
  const QImage image = DisplayListImage(Drawn([](Canvas& c) {
                                          c.SetCurrent(300, 150);
                                          c.Print("MMMM");
                                        }),
                                        RedSquare);
  // Both start at the image's far edge, so a page without any ink fails the upper bounds below.
  int inkLeft = 100;
  int inkTop = 50;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        inkLeft = std::min(inkLeft, x);
        inkTop = std::min(inkTop, y);
      }
    }
  }
  // 300 / 15 = 20 and 150 / 15 = 10 are the corner; the slack allows for the blank space a font
  // leaves beside and above its capitals.
  EXPECT_GE(inkLeft, 20);
  EXPECT_LE(inkLeft, 22);
  EXPECT_GE(inkTop, 10);
  EXPECT_LE(inkTop, 14);
}

TEST(QtTextMetrics, MeasuresAsTheTextPaintsAndKnowsMissingPictures) {
  const QtTextMetrics metrics(RedSquare);
  const draw::Font font;
  EXPECT_GT(metrics.TextWidth("1000", font), 0);
  // Twice the digits, twice the width, give or take 16 twips, about one pixel of rounding.
  EXPECT_NEAR(metrics.TextWidth("1000", font), 2 * metrics.TextWidth("10", font), 16);
  // 120 to 300 twips is a line of 8 to 20 pixels.
  EXPECT_GT(metrics.LineHeight(font), 120);
  EXPECT_LT(metrics.LineHeight(font), 300);
  EXPECT_EQ(metrics.PictureSize(PictureId::CaptionFeet), (draw::PixelSize{4, 4}));
  EXPECT_FALSE(metrics.PictureSize(PictureId::ValveWater).has_value());
}

TEST(GraphWidget, ReportsThePointerInTwipsAndKeepsItsLaidOutSize) {
  GraphWidget widget;
  widget.PlaceInTwips(0, 0, 1500, 750);
  EXPECT_EQ(widget.innerWidthTwips(), 1500);
  EXPECT_EQ(widget.innerHeightTwips(), 750);
  QSignalSpy moved(&widget, &GraphWidget::pointerMoved);
  QSignalSpy pressed(&widget, &GraphWidget::pointerPressed);
  QSignalSpy released(&widget, &GraphWidget::pointerReleased);
  widget.show();
  ASSERT_TRUE(testing::WaitUntilExposed(widget));
  QTest::mouseMove(&widget, QPoint(10, 20));
  QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
  QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(30, 40));
  // At least one, since the window system may add moves of its own; the last one is read, and the
  // assertion keeps last() off an empty list.
  ASSERT_GE(moved.count(), 1);
  EXPECT_DOUBLE_EQ(moved.last().at(0).toDouble(), 150);
  EXPECT_DOUBLE_EQ(moved.last().at(1).toDouble(), 300);
  ASSERT_EQ(pressed.count(), 1);
  // Pixel (30, 40) is twip (450, 600): x is checked on the press, y on the release.
  EXPECT_DOUBLE_EQ(pressed.first().at(0).toDouble(), 450);
  EXPECT_EQ(pressed.first().at(2).value<Qt::MouseButton>(), Qt::RightButton);
  ASSERT_EQ(released.count(), 1);
  EXPECT_DOUBLE_EQ(released.first().at(1).toDouble(), 600);
}

TEST(GraphWidget, ShowsItsDisplayList) {
  GraphWidget widget;
  widget.PlaceInTwips(0, 0, 1500, 750);
  widget.setPictures(RedSquare);
  widget.setDisplayList(Drawn([](Canvas& c) { c.PaintPicture(PictureId::CaptionFeet, 150, 150); }));
  // grab() renders the widget without its being shown on screen.
  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixelColor(11, 11), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(30, 30), QColor(Qt::white));
}

}  // namespace
// The pump view's drawing replayed: a point's marker is a blue disc, its grid grey.
TEST(DisplayListPainterTest, ThePumpCurveShowsItsMarkersAndGrid) {
  // Index 0 of each array is a filler; the curve's first point is at index 1.
  PumpCurveInput in;
  in.PumpFlow = {0, 0, 20, 40, 60, 80, 100};
  in.PumpHead = {0, 50, 48, 45, 40, 33, 25};
  in.PumpEfficiency = {0, 0, 40, 60, 70, 72, 65};
  in.width = 8115;
  in.height = 5175;
  const PumpCurveResult r = DrawPumpCurve(in, QtTextMetrics(GraphPicture));
  ASSERT_TRUE(r.drawn());
  const QImage image = DisplayListImage(r.list, GraphPicture);
  // The first point (flow 0, head 50) at twips (1020, 1039); the grid's lowest line at y 4485.
  EXPECT_EQ(image.pixelColor(1020 / 15, 1039 / 15), QColor(0, 0, 255));
  // 4485 / 15 is row 299 exactly; x 2000, column 133, is just a spot along the line.
  EXPECT_EQ(image.pixelColor(2000 / 15, 4485 / 15), QColor(192, 192, 192));
}

}  // namespace qkiro
