/*
 * Drives PageWriter over a RecordingPageSurface, which logs output as strings, so the tests
 * compare whole logs and cursor positions without a printer. Cursor moves log nothing; the first
 * real output opens page 1. A character is 2 mm wide and a line is half its point size, which
 * makes the expected positions plain arithmetic. The last test checks the recorder's own number
 * format, on which those strings rest.
 */
#include "core/reports/page_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text/format.h"
#include "support/core/millimetre_metrics.h"

namespace qkiro::reports {
namespace {

// The surface is built on the metrics and the writer on the surface, so the declaration order
// matters. GoogleTest makes a new fixture per test: the log starts empty and the cursor at 0, 0.
class PageWriterTest : public ::testing::Test {
 protected:
  MillimetreMetrics metrics_;
  RecordingPageSurface surface_{metrics_};
  PageWriter page_{surface_};
  [[nodiscard]] const std::vector<std::string>& Calls() const { return surface_.calls(); }
};

TEST_F(PageWriterTest, PrintStatementsRunFromTheCursorAndEndTheirLine) {
  page_.Print("AB");
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 4);
  page_.Print("C");
  page_.EndLine();
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 6);  // 12 pt
  page_.EndLine();                        // a blank line
  // Both line ends above ran at 12 pt, so D stands at 6 + 6 = 12.0.
  page_.SetFontSize(8);
  page_.SetBold(true);
  page_.SetColour(draw::DarkBlue);
  page_.Print("D");
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "page 1",
                         "text 0.0 0.0 | Times New Roman 12 | &H0 | AB",
                         "text 4.0 0.0 | Times New Roman 12 | &H0 | C",
                         "text 0.0 12.0 | Times New Roman 8 bold | &H800000 | D",
                     }));
}

// Column n stands at 2 (n - 1) mm, so stop 26 is 50 and stop 34 is 66, where eight characters from
// 50 end. Stop 7 is 12, behind 66, and costs a line of 6 mm; stop 1 is 0, behind 12, and costs
// another.
TEST_F(PageWriterTest, AColumnStopBehindTheCursorMovesToTheNextLine) {
  page_.Tab(26);
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 50);
  page_.Print("QUELLAIR");  // to 66 mm
  page_.Tab(34);            // exactly at the cursor: same line
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 0);
  page_.Tab(7);
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 12);
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 6);
  page_.Tab(1);
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 12);
}

TEST_F(PageWriterTest, ARuleRunsRelativeToTheCursorAndLeavesItAtItsEnd) {
  page_.SetCurrentY(241);
  page_.Rule(8, 1, 185, 0);
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 193);
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 242);
  page_.SetColour(draw::DarkBlue);
  // Rule adds its first two arguments to the cursor, which the first rule left at 193, 242. Back
  // at x 0 the second runs from 8, 243; without this reset it would start at 201.
  page_.SetCurrentX(0);
  page_.Rule(8, 1, 185, 0, draw::Black);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"page 1", "line 8.0 242.0 193.0 242.0 | &H0",
                                               "line 8.0 243.0 193.0 243.0 | &H0"}));
}

TEST_F(PageWriterTest, PicturesAndDrawingsGoIntoTheirRectanglesAndLeaveTheCursor) {
  page_.SetCurrentX(3);
  page_.Picture(PagePicture::ProductLogo, {14, 5, 52, 21});
  draw::DisplayList drawing;
  drawing.items.resize(2);
  page_.Drawing(drawing, {10, 60, 190, 100});
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 3);
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"page 1", "picture product logo 14.0 5.0 52.0 21.0",
                                               "drawing 2 items 10.0 60.0 190.0 100.0"}));
  // The log gives just the item count, so the kept drawing is compared as a whole.
  ASSERT_EQ(surface_.drawings().size(), 1U);
  EXPECT_EQ(surface_.drawings().front(), drawing);
}

TEST_F(PageWriterTest, AnEndOfPageActsAtTheNextOutputAndNeverLeavesABlankPage) {
  page_.SetFontSize(21);
  page_.Print("one");
  page_.EndPage();
  EXPECT_EQ(surface_.pages(), 1);
  EXPECT_DOUBLE_EQ(page_.CurrentX(), 0);
  // The page has ended but page 2 has not begun, so this position is kept for it: the next text
  // lands at 241.0 there.
  page_.SetCurrentY(241);
  page_.Print("two");  // the font stays across pages
  page_.EndPage();
  page_.EndDocument();
  EXPECT_EQ(surface_.pages(), 2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "page 1",
                         "text 0.0 0.0 | Times New Roman 21 | &H0 | one",
                         "page 2",
                         "text 0.0 241.0 | Times New Roman 21 | &H0 | two",
                         "end of document",
                     }));
}

TEST_F(PageWriterTest, ADocumentWithNothingWrittenHasNoPage) {
  page_.Tab(10);
  page_.EndLine();
  page_.EndDocument();
  EXPECT_EQ(surface_.pages(), 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"end of document"}));
}

}  // namespace
}  // namespace qkiro::reports

namespace qkiro::reports {
namespace {

// The recorded millimetres read as the "0.0" pattern writes them, halves away from zero.
// Every character 2 mm wide: a room of 20 mm holds ten.
TEST_F(PageWriterTest, ATextTooWideForItsRoomBreaksAfterItsLastBlankThatFits) {
  // 20 mm hold ten characters: "Scour valve" has eleven, so the break falls after Scour. The first
  // case is 16 characters, 32 mm in a room of 40, and keeps its outer blanks because it is not
  // broken.
  const struct {
    const char* text;
    double room;
    std::vector<std::string_view> pieces;
  } cases[] = {
      {"  fits as it is ", 40, {"  fits as it is "}},
      {"", 20, {""}},
      {"Scour valve chamber", 20, {"Scour", "valve", "chamber"}},
      {"Scour  valve chamber", 20, {"Scour", "valve", "chamber"}},  // the blanks at a break go
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXY"}},
      {"ab\u00e9\u00e9\u00e9", 8, {"ab\u00e9", "\u00e9\u00e9"}},  // 2 mm a byte, whole characters
      {"abc", 1, {"a", "b", "c"}},  // a room too narrow still takes a character a line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(page_.Broken(c.text, c.room), c.pieces) << c.text;
  }
}

// Each cell in its room, a blank before the next stop; a long one goes on under itself while
// the others print on the row's first line only, empty cells included.
TEST_F(PageWriterTest, ARowBreaksACellTooWideForItsColumnOntoMoreLinesOfTheRow) {
  // Stops 1, 9 and 18 stand at 0, 16 and 34 mm. Less the blank before the next stop, the first
  // cell has 14 mm, seven characters, and takes three lines; the second has 16 mm, which 4700.000
  // fills exactly.
  const std::vector<RowCell> cells{{1, "Scour valve chamber"}, {9, "4700.000"}, {18, ""}};
  EXPECT_EQ(RowLines(page_, cells), 3);
  EXPECT_EQ(PrintRow(page_, cells), 3);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "page 1",
                         "text 0.0 0.0 | Times New Roman 12 | &H0 | Scour",
                         "text 16.0 0.0 | Times New Roman 12 | &H0 | 4700.000",
                         "text 34.0 0.0 | Times New Roman 12 | &H0 | ",
                         "text 0.0 6.0 | Times New Roman 12 | &H0 | valve",
                         "text 0.0 12.0 | Times New Roman 12 | &H0 | chamber",
                     }));
  EXPECT_DOUBLE_EQ(page_.CurrentY(), 18);
}

TEST(RecordedMillimetres, ReadAsTheOneDecimalPattern) {
  std::vector<double> values{0,   0.04,  0.05,  0.25,   0.75,   12.25, 12.75,
                             193, -0.25, -1.75, 1e-300, 999.95, 1e12,  0.1 + 0.2};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> millimetres(-50, 400);
  for (int i = 0; i < 2000; ++i) values.push_back(millimetres(random));
  // Quarters are exact in binary, so 0.25 and 0.75 are true halves at one decimal: 0.25 must read
  // 0.3, where rounding to even would give 0.2.
  for (int quarter = 0; quarter < 2000; ++quarter) values.push_back(quarter / 4.0);
  const MillimetreMetrics metrics;
  RecordingPageSurface surface(metrics);
  for (const double value : values) {
    surface.Line(value, 0, 0, 0, 0);
    EXPECT_EQ(surface.calls().back(), "line " + text::Format(value, "0.0") + " 0.0 0.0 0.0 | &H0")
        << value;
  }
}

}  // namespace
}  // namespace qkiro::reports
