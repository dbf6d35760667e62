/*
 * Draws through Canvas and checks the items it leaves in a DisplayList. The list also holds the
 * pen and the current position, so a later Canvas on the same list carries on from there. Further
 * tests cover failing calls in the two modes, where drawing either goes on or stops for good, and
 * the text and picture tables that Canvas relies on.
 */
#include "core/draw/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"
#include "support/core/missing_picture_metrics.h"

namespace qkiro::draw {
namespace {

using testing::MissingPictureMetrics;

TEST(Canvas, RecordsEachCallWithThePenItWasDrawnWith) {
  DisplayList list;
  const FixedTextMetrics metrics;
  Canvas canvas(list, metrics);
  canvas.Clear(9000, 5000);
  canvas.SetForeColor(0x404040);
  canvas.SetDrawStyle(LineStyle::Dashed);
  canvas.Line(800, 100.5, 900, 200);
  canvas.SetDrawStyle(LineStyle::Solid);
  // Starts where the last line ended, at 900, 200.
  canvas.LineTo(1000, 300);
  // The circle brings its own colour; the pen stays at 0x404040, as the text drawn after it shows.
  canvas.Circle(10, 20, 50, 0xFF0000);
  canvas.SetCurrent(300, 400);
  canvas.Print("12.5");
  canvas.PaintPicture(PictureId::CaptionFeet, 10, 1870);

  // The setters change the pen or the position but add no item, so ten calls leave six items.
  ASSERT_EQ(list.items.size(), 6U);
  EXPECT_EQ(Describe(list.items[0]), "clear 9000 5000 | &HFFFFFF");
  EXPECT_EQ(Describe(list.items[1]), "line 800 100.5 900 200 | &H404040 1 dashed");
  EXPECT_EQ(Describe(list.items[2]), "line 900 200 1000 300 | &H404040 1 solid");
  EXPECT_EQ(Describe(list.items[3]), "circle 10 20 r 50 | &HFF0000 1 solid");
  EXPECT_EQ(Describe(list.items[4]), "text 300 400 | &H404040 MS Sans Serif 8 | \"12.5\"");
  EXPECT_EQ(Describe(list.items[5]), "picture 10 1870 | CaptionFeet");
  // A print goes to the start of the next line.
  EXPECT_EQ(list.currentX, 0);
  // The picture was painted after the print, so this also shows that painting leaves the position
  // alone.
  EXPECT_EQ(list.currentY, 400 + metrics.LineHeight(Font{}));
}

TEST(Canvas, DrawsOnWherePreviousDrawingLeftThePenAndPosition) {
  DisplayList list;
  const FixedTextMetrics metrics;
  {
    Canvas first(list, metrics);
    first.Clear(100, 100);
    first.SetForeColor(0xFF);
    first.SetDrawWidth(2);
    first.Line(1, 2, 3, 4);
  }
  // A copy of the list is a value of its own and must not grow when drawing goes on in the
  // original.
  DisplayList copy = list;
  Canvas later(list, metrics);
  later.LineTo(5, 6);
  ASSERT_EQ(list.items.size(), 3U);
  EXPECT_EQ(Describe(list.items[2]), "line 3 4 5 6 | &HFF 2 solid");
  // The earlier value is untouched.
  EXPECT_EQ(copy.items.size(), 2U);
}

struct BadPosition {
  double x;
  double y;
};

class CanvasRefuses : public ::testing::TestWithParam<BadPosition> {};

TEST_P(CanvasRefuses, APositionThatIsNoSixteenBitTwip) {
  DisplayList list;
  const FixedTextMetrics metrics;
  Canvas canvas(list, metrics);
  canvas.Clear(100, 100);
  canvas.SetCurrent(7, 8);
  EXPECT_FALSE(canvas.LineTo(GetParam().x, GetParam().y));
  EXPECT_FALSE(canvas.Circle(GetParam().x, GetParam().y, 10, 0));
  EXPECT_FALSE(canvas.PaintPicture(PictureId::ValveWater, GetParam().x, GetParam().y));
  // Only the item from Clear remains; a refused call adds nothing but is counted in failures().
  EXPECT_EQ(list.items.size(), 1U);
  EXPECT_EQ(canvas.failures(), 3);
  EXPECT_FALSE(canvas.stopped());
  // The position stays where it was.
  EXPECT_EQ(canvas.CurrentX(), 7);
  EXPECT_TRUE(canvas.LineTo(9, 9));
}

// The range is -32768 to 32767. 32767.6 and -32768.6 would round to 32768 and -32769, one step
// outside at either end; NaN and infinity have no twip at all.
INSTANTIATE_TEST_SUITE_P(Positions, CanvasRefuses,
                         ::testing::Values(BadPosition{32767.6, 0}, BadPosition{0, -32768.6},
                                           BadPosition{std::numeric_limits<double>::quiet_NaN(), 0},
                                           BadPosition{0,
                                                       std::numeric_limits<double>::infinity()}));

TEST(Canvas, AMissingPictureFailsItsCallOnly) {
  DisplayList list;
  const MissingPictureMetrics metrics(PictureId::ValveWater);
  Canvas canvas(list, metrics);
  EXPECT_FALSE(canvas.PaintPicture(PictureId::ValveWater, 0, 0));
  EXPECT_FALSE(canvas.PictureTwips(PictureId::ValveWater).has_value());
  EXPECT_TRUE(canvas.PaintPicture(PictureId::ValveSewage, 0, 0));
  EXPECT_EQ(canvas.PictureTwips(PictureId::ValveSewage), (PixelSize{225, 525}));
}

TEST(Canvas, InTheStoppingModeTheFirstFailureEndsTheDrawing) {
  DisplayList list;
  const FixedTextMetrics metrics;
  Canvas canvas(list, metrics, FailureMode::Stop);
  canvas.Clear(100, 100);
  EXPECT_TRUE(canvas.Line(0, 0, 1, 1));
  EXPECT_FALSE(canvas.Line(0, 0, 1e9, 1));
  EXPECT_TRUE(canvas.stopped());
  // These coordinates are valid; the call fails only because the drawing has stopped. The colour
  // set next is ignored too, so the pen is still black.
  EXPECT_FALSE(canvas.Line(0, 0, 2, 2));
  canvas.SetForeColor(0xFF);
  EXPECT_EQ(list.items.size(), 2U);
  EXPECT_EQ(list.pen.colour, Black);
}

TEST(FixedTextMetrics, CountsCharactersNotBytes) {
  const FixedTextMetrics metrics;
  // The text has four characters but five bytes in UTF-8, since ³ takes two; counting bytes would
  // give 400 instead of 320.
  EXPECT_EQ(metrics.TextWidth("m³/h", Font{}), 4 * 80);
  EXPECT_EQ(metrics.TextWidth("ab", Font{"MS Sans Serif", 8, true}), 2 * 88);
}

TEST(PictureIds, ControlPointSymbolsBySetAndFluid) {
  EXPECT_EQ(ControlPointSymbol(1, false), PictureId::SymbolWater1);
  EXPECT_EQ(ControlPointSymbol(8, true), PictureId::SymbolSewage8);
  // Sets run from 1 to 8, so 0 and 9 are the nearest numbers without a symbol.
  EXPECT_FALSE(ControlPointSymbol(0, false).has_value());
  EXPECT_FALSE(ControlPointSymbol(9, true).has_value());
  EXPECT_EQ(PictureSize(PictureId::SymbolSewage7), (PixelSize{18, 12}));
  EXPECT_EQ(PictureName(PictureId::CaptionMiles), "CaptionMiles");
}

}  // namespace
}  // namespace qkiro::draw
