/*
 * Prints result tables and comment pages onto a recording surface and checks page breaks, repeated
 * headings and the placing of wrapped text, then tests the line fitting for comments by itself.
 * The page tests pass rows or lines to PrintResultsTable or PrintComments and read the surface's
 * calls back through At and TextCalls. A head passed by reference carries the page number through
 * the pages. The FitCommentLines tests need no surface: they hand over a predicate that says
 * whether a line fits, and compare the resulting lines.
 */
#include "core/reports/results_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/fixed_text.h"
#include "support/core/millimetre_metrics.h"
#include "support/core/sample_page.h"

namespace qkiro::reports {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `count` data rows of nine cells numbered in column 0.
ResultRows Rows(int count) {
  // The eight other cells stay empty, and a count of 0 gives a grid without rows. The numbers get
  // leading blanks below, so a test that finds "1" also shows that cells are trimmed.
  ResultRows rows(static_cast<std::size_t>(count), std::vector<std::string>(9));
  for (int r = 1; r <= count; ++r)
    rows[static_cast<std::size_t>(r - 1)][0] = "  " + std::to_string(r);
  return rows;
}

// Characters are 2 mm wide, so column n stands at 2 (n - 1) mm.
class ResultsPagesTest : public ::testing::Test {
 protected:
  // The surface is built from metrics_ and the writer from surface_, so the order of these members
  // matters.
  MillimetreMetrics metrics_;
  RecordingPageSurface surface_{metrics_};
  PageWriter page_{surface_};

  // The texts each page prints at x (mm), page by page.
  [[nodiscard]] std::vector<std::vector<std::string>> At(const std::string& x) const {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& call : surface_.calls()) {
      // A page gets its list even when nothing on it starts at x, so index 1 is the second page
      // for whichever x is asked.
      if (call.starts_with("page ")) pages.emplace_back();
      if (call.starts_with("text " + x + " ")) pages.back().push_back(TextOf(call));
    }
    return pages;
  }
  // Every text call of the document whole.
  [[nodiscard]] std::vector<std::string> TextCalls() const {
    std::vector<std::string> texts;
    for (const std::string& call : surface_.calls()) {
      if (call.starts_with("text ")) texts.push_back(call);
    }
    return texts;
  }
};

TEST_F(ResultsPagesTest, ResultRowsRunTwentyNineToAPageAndAnEmptyGridPrintsNothing) {
  const struct { int rows, pages; } cases[] = {{0, 0}, {1, 1}, {29, 1}, {30, 2}, {58, 2}, {59, 3}};
  for (const auto& c : cases) {
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    PageHead head = Head(5);
    PrintResultsTable(page, head, Foot, NewResultsTitle, Rows(c.rows), "Analyses");
    EXPECT_EQ(surface.pages(), c.pages) << c.rows;
    EXPECT_EQ(head.pageNumber, 5 + c.pages) << c.rows;
    // An empty grid must not even open a page, which would leave a head and foot around nothing.
    if (c.pages == 0) {
      EXPECT_THAT(surface.calls(), IsEmpty());
    }
  }
}

TEST_F(ResultsPagesTest, EveryResultsPageCarriesTheHeadingsAndTheRowsOfItsPage) {
  PageHead head = Head(0);
  PrintResultsTable(page_, head, Foot, OptimizedResultsTitle, Rows(30), " Filling, draining ");
  const auto numbers = At("14.0");  // column 8: the point numbers, the headings, the foot's lines
  ASSERT_EQ(numbers.size(), 2U);
  EXPECT_EQ(numbers[0][0], "Analyses performed: Filling, draining");
  EXPECT_EQ(numbers[0][1], "Nr");
  EXPECT_EQ(numbers[0][2], "1");
  // The caption and "Nr" take indices 0 and 1, so row n stands at n + 1 and the page's last row,
  // 29, at 30.
  EXPECT_EQ(numbers[0][30], "29");
  // Only the first three texts are compared, because the foot's lines follow at the same x.
  EXPECT_THAT(std::vector(numbers[1].begin(), numbers[1].begin() + 3),
              ElementsAre("Analyses performed: Filling, draining", "Nr", "30"));
  for (const auto& titles : At("12.0")) {
    EXPECT_THAT(titles, Contains("ANALYSED RESULTS OF OPTIMIZED PIPELINE:"));
  }
  EXPECT_THAT(At("72.0")[1], ElementsAre("length"));
  // The foot starts at 241 mm also on the page of one row.
  EXPECT_THAT(surface_.calls(), Contains("line 8.0 242.0 193.0 242.0 | &H0"));
}

TEST_F(ResultsPagesTest, CellsAreTrimmedAndNeverCut) {
  const ResultRows rows{{
      "     12",
      "  A description of more than thirty characters",
      "   1234.567   ",
      "      98.25",
      "Double orifice",
      "           50",  // more blanks than its column's characters: the size still prints
      "PN16",
      "QA-123-456-789",  // longer than ten characters, whole
      "16 Bar",
  }};
  PageHead head = Head(0);
  PrintResultsTable(page_, head, Foot, NewResultsTitle, rows, "");
  std::vector<std::string> row;
  std::vector<std::string> heights;  // each text's y
  std::vector<std::string> xs;
  bool inRow = false;
  for (const std::string& call : TextCalls()) {
    if (TextOf(call) == "12") inRow = true;
    // Eight of the nine cells are printed; the last, "16 Bar", is not. The ninth text collected is
    // therefore the second line of the description, drawn after the row's other cells.
    if (inRow && row.size() < 9) {
      row.push_back(TextOf(call));
      std::istringstream position(call);
      std::string word, x, y;
      position >> word >> x >> y;
      heights.push_back(y);
      xs.push_back(x);
    }
  }
  // The description is wider than its column (on a page every character is as wide as the
  // average one: 21 before the next column, less a blank): it goes on in the next lines of its
  // row under itself, broken at blanks, and loses nothing.
  ASSERT_EQ(row.size(), 9U);
  // A line of the description holds 20 characters. "A description of" has 16, and with "more" it
  // would have 21, so the break falls before that word. "more than thirty" has 16 again, and
  // "characters" goes to a third line.
  EXPECT_THAT(row, ElementsAre("12", "A description of", "1234.567", "98.25", "Double orifice",
                               "50", "PN16", "QA-123-456-789", "more than thirty"));
  EXPECT_THAT(TextCalls(), Contains(::testing::HasSubstr("characters")));
  EXPECT_EQ(std::set<std::string>(heights.begin(), heights.begin() + 8).size(), 1U)
      << "the row's cells begin on one line";
  EXPECT_NE(heights[8], heights[0]);
  EXPECT_EQ(xs[8], xs[1]);
  EXPECT_THAT(TextCalls(), ::testing::Not(Contains(::testing::HasSubstr("16 Bar"))));
}

TEST_F(ResultsPagesTest, CommentLinesRunThirtySixToAPageInCourierUntrimmed) {
  const struct { int lines, pages; } cases[] = {{0, 0}, {1, 1}, {36, 1}, {37, 2}, {72, 2}};
  for (const auto& c : cases) {
    RecordingPageSurface surface(metrics_);
    PageWriter page(surface);
    PageHead head = Head(2);
    PrintComments(page, head, Foot, NewCommentsTitle,
                  std::vector<std::string>(static_cast<std::size_t>(c.lines), "x"));
    EXPECT_EQ(surface.pages(), c.pages) << c.lines;
    EXPECT_EQ(head.pageNumber, 2 + c.pages) << c.lines;
  }
}

TEST_F(ResultsPagesTest, ACommentLineKeepsItsBlanksAndBreaksAtTheFrame) {
  // From column 6 (10 mm) to the frame's 193 mm: 91 characters of 2 mm.
  const std::vector<std::string> lines{"  Air valve at point 4 ", "", std::string(120, 'x')};
  PageHead head = Head(0);
  PrintComments(page_, head, Foot, OptimizedCommentsTitle, lines);
  std::vector<std::string> courier;
  for (const std::string& call : TextCalls()) {
    if (call.find("| Courier New 9 | ") != std::string::npos) courier.push_back(call);
  }
  ASSERT_EQ(courier.size(), 4U);
  // "text 10.0 " is 10 characters long, so the substr takes y from the call itself. The check
  // leaves the height open and fixes x, font, colour and the text with its outer blanks.
  EXPECT_EQ(courier[0], "text 10.0 " + courier[0].substr(10, courier[0].find(" |") - 10) +
                            " | Courier New 9 | &H0 |   Air valve at point 4 ");
  EXPECT_EQ(TextOf(courier[1]), "");
  EXPECT_EQ(TextOf(courier[2]), std::string(91, 'x'));
  EXPECT_EQ(TextOf(courier[3]), std::string(29, 'x'));
  EXPECT_THAT(TextCalls(),
              Contains(::testing::HasSubstr("| COMMENTS ON PIPELINE OPTIMIZATION PERFORMED:")));
}

TEST_F(ResultsPagesTest, BrokenCommentLinesCountAsPrintedLinesOfTheirPage) {
  // 30 lines of two printed lines each: 60 printed lines, two pages of 36 at most.
  const std::vector<std::string> lines(30, std::string(60, 'a') + " " + std::string(60, 'b'));
  PageHead head = Head(0);
  PrintComments(page_, head, Foot, NewCommentsTitle, lines);
  EXPECT_EQ(surface_.pages(), 2);
  const std::vector<std::vector<std::string>> pages = At("10.0");
  ASSERT_EQ(pages.size(), 2U);
  EXPECT_EQ(pages[0].size(), 36U);
  EXPECT_EQ(pages[1].size(), 24U);
  EXPECT_EQ(pages[0][0], std::string(60, 'a'));
  EXPECT_EQ(pages[0][1], std::string(60, 'b'));
}

// Lines fit when they have at most 24 characters.
bool Fits24(std::string_view line) { return line.size() <= 24; }

TEST(FitCommentLines, TablesNarrowAndLongLinesBreakAtTheFrame) {
  using Lines = std::vector<std::string>;
  // "The velocity is greater" has 23 characters, so "than" is left over. It joins a next line that
  // begins in lower case, giving "than the critical velocity.", which is broken again. Before a
  // capital or a table bar it stays on a line of its own.
  const struct {
    const char* name;
    Lines lines;
    // In the first table too wide, the widest cells have 2, 8 and 6 characters, and two separators
    // of 3 make 22, so it fits and its rule shrinks to 22 dashes. If the narrowed table is still
    // too wide, its rows break at a blank like other lines, but the rule is cut.
    Lines printed;
  } cases[] = {
      {"lines that fit stay as written",
       {"  short  ", "", "a | b       "},
       {"  short  ", "", "a | b       "}},
      {"a line breaks at its last blank that fits",
       {"The velocity is greater than the critical velocity"},
       {"The velocity is greater", "than the critical", "velocity"}},
      {"what a broken line leaves goes on in the line that goes on with its sentence",
       {"The velocity is greater than", "the critical velocity.", "New sentence"},
       {"The velocity is greater", "than the critical", "velocity.", "New sentence"}},
      {"a line that begins a sentence takes nothing over",
       {"The velocity is greater than", "Valve 4", "| table"},
       {"The velocity is greater", "than", "Valve 4", "| table"}},
      {"a word longer than the frame breaks at the frame",
       {"Air 123456789012345678901234567890"},
       {"Air", "123456789012345678901234", "567890"}},
      {"leading blanks stay on the first piece",
       {"    indented text that runs on and on"},
       {"    indented text that", "runs on and on"}},
      {"a table too wide narrows every column to its widest cell",
       {"Nr     | Distance     | Action", "------------------------------",
        "1      | 12.5         | Valve", "22     | 3100.000     | -"},
       {"Nr | Distance | Action", "----------------------", "1  | 12.5     | Valve",
        "22 | 3100.000 | -"}},
      {"a table that fits is left as it is",
       {"Nr   | Action", "-------------", "1    | Valve"},
       {"Nr   | Action", "-------------", "1    | Valve"}},
      {"a narrowed table still too wide breaks too",
       {"Number | Begin distance | End", "------------------------------"},
       {"Number | Begin distance", "| End", std::string(24, '-')}},
      {"a narrowed table drops the bar that closes its rows",
       {"Nr     | Action     |", std::string(27, '-'), "1      | Valve      |"},
       {"Nr | Action", "-----------", "1  | Valve"}},
      {"a rule too long is cut at the frame", {std::string(30, '-')}, {std::string(24, '-')}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitCommentLines(c.lines, Fits24), c.printed) << c.name;
  }
}

TEST(FitCommentLines, CharactersStayWhole) {
  // "m³" is three bytes and two characters: the table pads by characters.
  const std::vector<std::string> lines{"Flow      | Unit       x", "1         | m³/h"};
  const auto fits = [](std::string_view line) { return text::CharacterCount(line) <= 20; };
  // The first line has 24 characters against a limit of 20. Its columns narrow to 4 and 12, which
  // with the separator make 19; blanks inside a cell stay.
  EXPECT_EQ(FitCommentLines(lines, fits),
            (std::vector<std::string>{"Flow | Unit       x", "1    | m³/h"}));
  // Each ³ takes two bytes, so the first piece is 20 characters in 40 bytes.
  const std::vector<std::string> broken = FitCommentLines({"³³³³³³³³³³³³³³³³³³³³³³"}, fits);
  EXPECT_EQ(broken, (std::vector<std::string>{"³³³³³³³³³³³³³³³³³³³³", "³³"}));
}

}  // namespace
}  // namespace qkiro::reports
