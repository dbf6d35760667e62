/*
 * Text pasted from a spreadsheet is followed on its whole way into the project. ParseImportData
 * splits it into rows of four cells or refuses it; CheckImportHeadings takes the heading chosen
 * for each column, refuses duplicates and unreadable numbers, and hands back a rewritten table
 * with the column of each field; ApplyImportData replaces the profile with that table.
 * ImportDescriptionNotice tells what descriptions lose, and needs the table from before the check.
 * A refusal comes with an empty table, so nothing half checked can be passed on.
 */
#include "core/entry/import_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "core/text/box_number.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace {

ImportTable Table(std::vector<ImportRow> rows) { return ImportTable{std::move(rows)}; }

// Gives a description as the state stores it, filled with blanks to 25 characters. The text may
// have at most 25 bytes, since the unsigned subtraction wraps round for a longer one.
std::string Pad(const std::string& text) { return text + std::string(25 - text.size(), ' '); }

TEST(ParseImportData, RowsEndAtEveryKindOfLineEnd) {
  // Cells the line does not hold become empty texts, because a row has four cells whatever was
  // pasted.
  const ImportTable two = Table({{"A", "1", "", ""}, {"B", "2", "", ""}});
  struct Case {
    const char* name;
    std::string text;
    ImportTable expected;
  };
  // CR LF counts as one line end, and the styles may be mixed in one paste. A TAB after the third
  // cell only opens the fourth, empty one, so that line is not refused.
  const Case cases[] = {
      {"CR LF", "A\t1\r\nB\t2\r\n", two},
      {"LF", "A\t1\nB\t2\n", two},
      {"CR", "A\t1\rB\t2\r", two},
      {"mixed", "A\t1\r\nB\t2\n", two},
      {"mixed CR first", "A\t1\rB\t2\r\n", two},
      {"missing last end", "A\t1\r\nB\t2", two},
      {"trailing TAB of three cells", "A\t1\t2\t\r\n", Table({{"A", "1", "2", ""}})},
      {"four cells", "P1\t0\t100\t200\r\n", Table({{"P1", "0", "100", "200"}})},
  };
  for (const Case& c : cases) {
    const ImportParse parse = ParseImportData(c.text);
    EXPECT_FALSE(parse.refusal.has_value()) << c.name;
    EXPECT_EQ(parse.table, c.expected) << c.name;
  }
}

// A spreadsheet selection often holds empty rows: such a line is no point, wherever it stands.
TEST(ParseImportData, LinesOfBlankCellsAreLeftOut) {
  const ImportTable two = Table({{"A", "1", "", ""}, {"B", "2", "", ""}});
  struct Case {
    const char* name;
    std::string text;
  };
  // Blanks and TABs alone make a line blank, and this wins over the count of cells: the line of
  // five TABs is dropped and not refused for having six cells.
  const Case cases[] = {
      {"blank lines first", "\r\n\t\t\r\n   \r\nA\t1\r\nB\t2\r\n"},
      {"a blank line inside", "A\t1\r\n\r\nB\t2\r\n"},
      {"blanks and TABs inside", "A\t1\n \t \t\t \nB\t2\n"},
      {"blank lines last", "A\t1\rB\t2\r\r\n\t\t\t\r\n"},
      {"blank lines everywhere", "\nA\t1\n\n\nB\t2\n\n"},
      {"more than four blank cells", "A\t1\n\t\t\t\t\t\nB\t2"},
  };
  for (const Case& c : cases) {
    const ImportParse parse = ParseImportData(c.text);
    EXPECT_FALSE(parse.refusal.has_value()) << c.name;
    EXPECT_EQ(parse.table, two) << c.name;
    // Two rows still give the preview its minimum of eight, so the blank lines have not been
    // counted.
    EXPECT_EQ(ImportPreviewRows(parse.table), 8) << c.name;
  }
  // A row with one cell filled is a point; its blank cells read as empty.
  EXPECT_EQ(ParseImportData("\t\t7\n").table, Table({{"", "", "7", ""}}));

  // Only the rows kept count against the 400 points of a profile; a fifth cell is named by its
  // line, blank lines counted.
  std::string full;
  // Each point is followed by an empty line, so 400 points take 800 lines and a limit counted on
  // lines would refuse them.
  for (int i = 1; i <= 400; ++i)
    full += "P" + std::to_string(i) + "\t" + std::to_string(i) + "\n\n";
  const ImportParse kept = ParseImportData("\r\n" + full + "\t\n");
  EXPECT_FALSE(kept.refusal.has_value());
  EXPECT_EQ(kept.table.rows.size(), 400u);
  EXPECT_EQ(kept.table.rows.back()[0], "P400");
  // The lone x is a 401st row with one filled cell and no line end.
  EXPECT_EQ(ParseImportData(full + "x").refusal->text,
            "The pasted data has more than 400 rows; a profile holds at most 400 points.");
  // The line with five cells is the second point but the third line, and the message gives 3.
  EXPECT_EQ(ParseImportData("A\t1\n\nB\t1\t2\t3\t4\n").refusal->text,
            "Row 3 of the pasted data has more than four cells. Select at most four columns and "
            "paste again.");
}

TEST(ParseImportData, CellsAreKeptWholeThenTrimmed) {
  // These 36 characters exceed what a description holds and are still kept: the cut to 25 waits
  // until it is known which column is the description.
  const std::string long36 = "abcdefghijklmnopqrstuvwxyz0123456789";
  // The third cell starts with 30 blanks before 456, so a reader that cut the cell before trimming
  // it would lose the number.
  const ImportParse parse =
      ParseImportData("  Start  \t" + long36 + "\t" + std::string(30, ' ') + "456\t \r\n");
  ASSERT_FALSE(parse.refusal.has_value());
  ASSERT_EQ(parse.table.rows.size(), 1u);
  EXPECT_EQ(parse.table.rows[0], (ImportRow{"Start", long36, "456", ""}));
}

TEST(ParseImportData, RefusesAFifthCellTooManyRowsAndNoRows) {
  auto rows = [](int n, const std::string& end) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "P" + std::to_string(i) + "\t" + std::to_string(i) + end;
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // A TAB after the fourth cell opens a fifth, and that is refused even though it is empty, unlike
  // the TAB after the third.
  const Case cases[] = {
      {"fifth cell", "A\t1\t2\t3\r\nB\t1\t2\t3\t4\r\n",
       "Row 2 of the pasted data has more than four cells. Select at most four columns and paste "
       "again."},
      {"trailing TAB of four cells", "A\t1\t2\t3\t\r\n",
       "Row 1 of the pasted data has more than four cells. Select at most four columns and paste "
       "again."},
      {"LF-only text read as rows", "A\t1\t2\t3\nB\t1\t2\t3\t4\n",
       "Row 2 of the pasted data has more than four cells. Select at most four columns and paste "
       "again."},
      {"401 rows", rows(401, "\r\n"),
       "The pasted data has more than 400 rows; a profile holds at most 400 points."},
      {"401st row without end", rows(400, "\n") + "x",
       "The pasted data has more than 400 rows; a profile holds at most 400 points."},
      {"empty", "", "The pasted data holds no rows. Select the data and paste again."},
      {"blank lines only", "\r\n  \t \n\n",
       "The pasted data holds no rows. Select the data and paste again."},
  };
  for (const Case& c : cases) {
    const ImportParse parse = ParseImportData(c.text);
    ASSERT_TRUE(parse.refusal.has_value()) << c.name;
    EXPECT_EQ(*parse.refusal, (Notice{"Error !", c.message, NoticeIcon::Warning})) << c.name;
    // A refused paste gives no rows at all, not even those before the bad line.
    EXPECT_TRUE(parse.table.rows.empty()) << c.name;
  }
  EXPECT_EQ(ParseImportData(rows(400, "\r\n")).table.rows.size(), 400u);
}

TEST(ImportGridRows, PreviewHasEightRowsAndFinalNineAtLeast) {
  const ImportRow row{"a", "", "", ""};
  // The preview has the larger of 8 and the row count, the final grid the larger of 9 and the row
  // count plus 1: 8 rows give 8 and 9, 9 rows give 9 and 10.
  const struct {
    std::size_t rows;
    int preview;
    int final;
  } cases[] = {{1, 8, 9}, {7, 8, 9}, {8, 8, 9}, {9, 9, 10}, {400, 400, 401}};
  for (const auto& c : cases) {
    const ImportTable table{std::vector<ImportRow>(c.rows, row)};
    EXPECT_EQ(ImportPreviewRows(table), c.preview) << c.rows;
    EXPECT_EQ(ImportFinalRows(table), c.final) << c.rows;
  }
}

TEST(ImportHeadings, ListsAndPresets) {
  const std::vector<std::string> first = {"Point description", "Accumulated length",
                                          "Pipe invert level", "Diameter"};
  std::vector<std::string> other = first;
  // Columns 2 to 4 offer one more entry in front, so the same list index means different headings:
  // 1 is Accumulated length in column 1 and Point description in column 2.
  other.insert(other.begin(), "Nothing");
  EXPECT_EQ(ImportHeadingItems(1), first);
  for (int column = 2; column <= 4; ++column) EXPECT_EQ(ImportHeadingItems(column), other);

  const ImportHeading presets[] = {ImportHeading::PointDescription,
                                   ImportHeading::AccumulatedLength, ImportHeading::PipeInvertLevel,
                                   ImportHeading::Diameter};
  for (int column = 1; column <= 4; ++column) {
    // Goes from the preset index to the heading, so the presets and the lists have to be changed
    // together.
    EXPECT_EQ(ImportHeadingAt(column, ImportHeadingPreset(column)), presets[column - 1]);
  }
  EXPECT_EQ(ImportHeadingAt(2, 0), ImportHeading::Nothing);
  EXPECT_EQ(ImportHeadingAt(1, 0), ImportHeading::PointDescription);
  // In column 3 an index beyond the list or below zero takes the column out of the import instead
  // of failing.
  EXPECT_EQ(ImportHeadingAt(3, 9), ImportHeading::Nothing);
  EXPECT_EQ(ImportHeadingAt(3, -1), ImportHeading::Nothing);
}

using H = ImportHeading;

TEST(CheckImportHeadings, FirstDuplicateInFieldOrderIsNamed) {
  const ImportTable table = Table({{"a", "1", "2", "3"}});
  struct Case {
    std::array<H, 4> headings;
    const char* named;
  };
  // The search runs over the fields and not the columns: with Diameter in columns 1 and 2 and
  // Point description in 3 and 4, the description is named although it stands further right.
  // Nothing may repeat, so in the first case the two columns left out are not the duplicate.
  const Case cases[] = {
      {{H::AccumulatedLength, H::Nothing, H::AccumulatedLength, H::Nothing}, "Accumulated length"},
      {{H::Diameter, H::Diameter, H::PointDescription, H::PointDescription}, "Point description"},
      {{H::PipeInvertLevel, H::PipeInvertLevel, H::PipeInvertLevel, H::Nothing},
       "Pipe invert level"},
      {{H::Diameter, H::AccumulatedLength, H::Nothing, H::Diameter}, "Diameter"},
  };
  for (const Case& c : cases) {
    const ImportHeadingCheck check = CheckImportHeadings(c.headings, table);
    ASSERT_TRUE(check.refusal.has_value()) << c.named;
    EXPECT_EQ(
        *check.refusal,
        (Notice{"Error !",
                std::string("The same heading was selected for two or more of the columns (") +
                    c.named + ")",
                NoticeIcon::Warning}));
  }
}

TEST(CheckImportHeadings, RecordsTheColumnOfEachField) {
  const ImportTable table = Table({{"1", "2", "3", "4"}});
  struct Case {
    std::array<H, 4> headings;
    ImportColumns columns;
  };
  // The four numbers belong to description, length, level and diameter in that order; each is a
  // column counted from 1, and 0 means the field is not imported. In the last case the description
  // is in column 2, the length in 3 and the level in 1, which gives 2, 3, 1, 0.
  const Case cases[] = {
      {{H::PointDescription, H::AccumulatedLength, H::PipeInvertLevel, H::Diameter}, {1, 2, 3, 4}},
      {{H::AccumulatedLength, H::PointDescription, H::Nothing, H::Nothing}, {2, 1, 0, 0}},
      {{H::Diameter, H::Nothing, H::Nothing, H::Nothing}, {0, 0, 0, 1}},
      {{H::PipeInvertLevel, H::PointDescription, H::AccumulatedLength, H::Nothing}, {2, 3, 1, 0}},
  };
  for (const Case& c : cases) {
    const ImportHeadingCheck check = CheckImportHeadings(c.headings, table);
    EXPECT_FALSE(check.refusal.has_value());
    EXPECT_EQ(check.columns, c.columns);
  }
}

// Every number cell the import cannot take is named in one notice, quoted with its reason, so
// that the user mends them all before pasting again.
TEST(CheckImportHeadings, NamesEveryNumberCellThatIsNoNumberOrEmpty) {
  // The cell 12,5 in row 2 is not listed below: without three digits after the comma it reads only
  // as 12.5.
  const ImportTable table =
      Table({{"A", "0", "100", "200"}, {"B", "5", "abc", "12,5"}, {"C", "1.2.3", "", "1 204,50"}});
  const std::array<H, 4> all = {H::PointDescription, H::AccumulatedLength, H::PipeInvertLevel,
                                H::Diameter};
  ImportHeadingCheck check = CheckImportHeadings(all, table);
  ASSERT_TRUE(check.refusal.has_value());
  // Cells are listed row by row and within a row by column, and the heading in brackets tells
  // which field asked for the number.
  EXPECT_EQ(check.refusal->text,
            "The cell in row 2, column 3 (\"abc\") is not a number (Pipe invert level).\n"
            "The cell in row 3, column 2 (\"1.2.3\") is not a number (Accumulated length).\n"
            "The cell in row 3, column 3 is empty (Pipe invert level).\n"
            "The cell in row 3, column 4 (\"1 204,50\") is not a number: a blank between "
            "thousands (Diameter).");
  EXPECT_EQ(check.refusal->title, "Error !");
  EXPECT_TRUE(check.table.rows.empty());
  // The columns go back to their defaults with the refusal, so neither half of the result can be
  // used by mistake.
  EXPECT_EQ(check.columns, ImportColumns{});

  // Columns taken as descriptions or not taken are not read as numbers.
  check = CheckImportHeadings({H::PointDescription, H::AccumulatedLength, H::Nothing, H::Nothing},
                              table);
  ASSERT_TRUE(check.refusal.has_value());
  EXPECT_EQ(check.refusal->text,
            "The cell in row 3, column 2 (\"1.2.3\") is not a number (Accumulated length).");
  // With just the description taken no number is asked for, so the same table passes.
  check = CheckImportHeadings({H::PointDescription, H::Nothing, H::Nothing, H::Nothing}, table);
  EXPECT_FALSE(check.refusal.has_value());
}

// A German block of whole numbers written with a point between thousands: each cell reads two
// ways on a desktop that writes a decimal point, and each is named.
TEST(CheckImportHeadings, NamesEveryCellThatReadsTwoWays) {
  // The third row mixes in a cell refused for another reason. It keeps its own place in the list,
  // and the advice about separators comes once at the end instead of after each cell.
  const ImportTable table =
      Table({{"A", "1.208", "", ""}, {"B", "2.416", "", ""}, {"C", "1e39", "", ""}});
  // The desktop here writes a comma as its decimal sign and a point between thousands, which makes
  // 1.208 readable as 1.208 and as 1208.
  const ImportHeadingCheck check =
      CheckImportHeadings({H::PointDescription, H::AccumulatedLength, H::Nothing, H::Nothing},
                          table, text::NumberFormat{",", "."});
  ASSERT_TRUE(check.refusal.has_value());
  EXPECT_EQ(check.refusal->text,
            "The cell in row 1, column 2 (\"1.208\") reads as 1.208 with a decimal point and a "
            "comma between thousands, and as 1208 in the desktop's number format (Accumulated "
            "length).\n"
            "The cell in row 2, column 2 (\"2.416\") reads as 2.416 with a decimal point and a "
            "comma between thousands, and as 2416 in the desktop's number format (Accumulated "
            "length).\n"
            "The cell in row 3, column 2 (\"1e39\") is too large (Accumulated length).\n"
            "Write the numbers that read two ways without a separator between thousands.");
}

// However many cells are refused, the notice names the first ten with their reasons and counts
// the rest, so that it fits the screen; a long cell is quoted by its start.
TEST(CheckImportHeadings, NamesTenRefusedCellsAndCountsTheRest) {
  ImportTable table;
  // Both number columns of all 250 rows are refused, 500 cells together. Ten are named, which
  // takes rows 1 to 5, and 500 - 10 gives the 490 that are counted.
  for (int r = 0; r < 250; ++r) table.rows.push_back({"A", "x", "1,750", ""});
  table.rows[0][1] = std::string(1000, 'y');
  const ImportHeadingCheck check = CheckImportHeadings(
      {H::PointDescription, H::AccumulatedLength, H::PipeInvertLevel, H::Nothing}, table);
  ASSERT_TRUE(check.refusal.has_value());
  const std::string& text = check.refusal->text;
  // Ten cells, the count and the advice make twelve lines, and so eleven breaks.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11) << text;
  // Only the first 30 of the 1000 characters are quoted, followed by three points.
  EXPECT_EQ(text.substr(0, text.find('\n')), "The cell in row 1, column 2 (\"" +
                                                 std::string(30, 'y') +
                                                 "...\") is not a number (Accumulated length).");
  EXPECT_NE(text.find("\nThe cell in row 5, column 3 (\"1,750\") reads as 1750 with a decimal "
                      "point and a comma between thousands, and as 1.75 with its comma as the "
                      "decimal point (Pipe invert level).\n... and 490 more cells.\n"
                      "Write the numbers that read two ways without a separator between "
                      "thousands."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("row 6"), std::string::npos);
  EXPECT_LT(text.size(), 2000U);

  // Ten cells are named whole, without a count.
  table.rows.resize(5);
  // Five rows with two refused cells each meet the limit exactly, so there is no rest to count.
  const std::string ten =
      CheckImportHeadings(
          {H::PointDescription, H::AccumulatedLength, H::PipeInvertLevel, H::Nothing}, table)
          .refusal->text;
  EXPECT_EQ(ten.find("more cells"), std::string::npos);
  EXPECT_NE(ten.find("row 5, column 3"), std::string::npos);
}

struct ApplyCase {
  const char* name;
  SystemKind system;
  std::size_t rows;
};

// Builds a state full of values the import must clear, in all 400 places and not just in the five
// points in use, so that a place left alone shows up. The last three fields are outside the
// profile and must survive.
ProjectState StateWithOldProfile(SystemKind system) {
  ProjectState state;
  state.SystemType = Stored(system);
  state.PointCount = 5;
  for (std::size_t i = 1; i <= 400; ++i) {
    state.PointDescription[i] = Pad("old");
    state.AccumulatedLength[i] = 9;
    state.ControlPointKind[i] = Stored(ControlKind::IsolatingDrainage);
    state.ControlPointValue[i] = 4;
    state.ExistingValveDescription[i] = Pad("old valve");
    state.OutletSize[i] = 5;
    state.IntakeSize[i] = 6;
  }
  state.DiscountRate = 7;
  state.OperatingFlowRate = 11;
  state.ExistingPipeline = 1;
  return state;
}

// A number cell is read whole, however long, as a paste into a number box reads it: in the
// program's form, in the desktop's and with its comma typed as the point; it is taken when it
// reads one way only, and Finish stores that number.
TEST(CheckImportHeadings, ReadsEachNumberCellOneWayUnderEitherDesktop) {
  const text::NumberFormat decimalComma{",", "."};
  struct Case {
    std::string cell;
    // Held by reference, so both formats must outlive the table of cases.
    const text::NumberFormat& desktop;
    std::string kept;     // the cell as the final grid shows it, empty when refused
    std::string refusal;  // what follows "The cell in row 1, column 2"
  };
  const std::string zeros(30, '0');
  // A comma between thousands needs three digits behind it, so 350,25 has one reading and 1,750
  // has two on either desktop. A point is different: 1.750 is plain 1.75 where the desktop writes
  // a point, and doubtful only where it writes a comma. When both signs appear, as in 1,000.5,
  // their order leaves one reading at most.
  const Case cases[] = {
      {zeros + "123", text::PointFormat, "123", ""},
      {zeros + "123", decimalComma, "123", ""},
      {"0.000000000000000000000000000001750", text::PointFormat, "1.75E-30", ""},
      {"1,234,567,890,123,456,789,012,345.5", text::PointFormat, "1.234568E+24", ""},
      {"1.234.567.890.123.456.789.012.345,5", decimalComma, "1.234568E+24", ""},
      {"350,25", text::PointFormat, "350.25", ""},
      {"350,25", decimalComma, "350.25", ""},
      {"350.25", decimalComma, "350.25", ""},
      {"1,750", text::PointFormat, "",
       " (\"1,750\") reads as 1750 with a decimal point and a comma between thousands, and as "
       "1.75 with its comma as the decimal point (Accumulated length). Write it without a "
       "separator between thousands."},
      {"1.750", text::PointFormat, "1.75", ""},
      {"1.750", decimalComma, "",
       " (\"1.750\") reads as 1.75 with a decimal point and a comma between thousands, and as "
       "1750 in the desktop's number format (Accumulated length). Write it without a separator "
       "between thousands."},
      {"1,750", decimalComma, "",
       " (\"1,750\") reads as 1750 with a decimal point and a comma between thousands, and as "
       "1.75 in the desktop's number format (Accumulated length). Write it without a separator "
       "between thousands."},
      {"1,000.5", decimalComma, "1000.5", ""},
      {"1.000,5", decimalComma, "1000.5", ""},
      {"1.000,5", text::PointFormat, "", " (\"1.000,5\") is not a number (Accumulated length)."},
      {"12.5.1", decimalComma, "", " (\"12.5.1\") is not a number (Accumulated length)."},
      {"1 204,50", decimalComma, "",
       " (\"1 204,50\") is not a number: a blank between thousands (Accumulated length)."},
      {"-12,5", decimalComma, "-12.5", ""},
      {"1e39", text::PointFormat, "", " (\"1e39\") is too large (Accumulated length)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell + (c.desktop == decimalComma ? " on a decimal-comma desktop" : ""));
    const ImportTable table = Table({{"Pump", c.cell, "", ""}});
    const ImportHeadingCheck check = CheckImportHeadings(
        {H::PointDescription, H::AccumulatedLength, H::Nothing, H::Nothing}, table, c.desktop);
    if (!c.refusal.empty()) {
      ASSERT_TRUE(check.refusal.has_value());
      EXPECT_EQ(check.refusal->text, "The cell in row 1, column 2" + c.refusal);
      EXPECT_TRUE(check.table.rows.empty());
      continue;
    }
    // The message is built only when the assertion fails, that is when there is a refusal to read.
    ASSERT_FALSE(check.refusal.has_value()) << check.refusal->text;
    // The kept text is the number written anew, not the pasted cell: 30 zeros and 123 become 123,
    // and the long grouped number becomes 1.234568E+24.
    EXPECT_EQ(check.table.rows.at(0)[1], c.kept);
    ProjectState state = StateWithOldProfile(SystemKind::Pumping);
    ASSERT_TRUE(ApplyImportData(check.table, check.columns, state));
    // The expected value is read from the kept text, so what is stored is the number the grid
    // shows and not the longer one that was pasted.
    EXPECT_EQ(state.AccumulatedLength[1], ReadSingle(c.kept).value());
  }
}

// The table Finish keeps is the one the final grid shows: descriptions as the file holds them.
TEST(CheckImportHeadings, TheTableKeptHoldsDescriptionsAsTheFileWill) {
  // The six Greek letters are left out and the blank behind them is trimmed too, which leaves
  // Greek. The second text has 30 characters and loses the last five.
  const ImportTable table = Table({{"\u0393\u03AD\u03C6\u03C5\u03C1\u03B1 Greek", "1"},
                                   {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "2"}});
  const ImportHeadingCheck check = CheckImportHeadings(
      {H::PointDescription, H::AccumulatedLength, H::Nothing, H::Nothing}, table);
  ASSERT_FALSE(check.refusal.has_value());
  EXPECT_EQ(check.table, Table({{"Greek", "1"}, {"ABCDEFGHIJKLMNOPQRSTUVWXY", "2"}}));
  ProjectState state = StateWithOldProfile(SystemKind::Pumping);
  ASSERT_TRUE(ApplyImportData(check.table, check.columns, state));
  EXPECT_EQ(state.PointDescription[1], Pad("Greek"));
  // A text of exactly 25 characters fills the place and gets no blanks.
  EXPECT_EQ(state.PointDescription[2], "ABCDEFGHIJKLMNOPQRSTUVWXY");

  // The notice names the cut end as it names the characters left out.
  const std::optional<Notice> notice = ImportDescriptionNotice(table, check.columns);
  // The pasted table goes in here and not check.table, where the characters to report are already
  // gone.
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->text.find(
                "out:\n"
                "Row 1: \"\u0393\", \"\u03AD\", \"\u03C6\", \"\u03C5\", \"\u03C1\", \"\u03B1\"\n"
                "Row 2: \"Z0123\" beyond 25 characters"),
            std::string::npos)
      << notice->text;
  // The control character goes first and does not count towards the length: 30 characters remain,
  // 25 of the x are kept, and the last x with the blank and the word makes up the five reported.
  const ImportTable both = Table({{"\v" + std::string(26, 'x') + " end", "1"}});
  EXPECT_NE(ImportDescriptionNotice(both, check.columns)
                ->text.find("\nRow 1: control character 11, and \"x end\" beyond 25 characters"),
            std::string::npos);
}

TEST(ApplyImportData, ReplacesTheProfileWithKindsAtBothEnds) {
  const ApplyCase cases[] = {
      {"pumping, one row", SystemKind::Pumping, 1},
      {"gravitation, one row", SystemKind::Gravitation, 1},
      {"pumping, two", SystemKind::Pumping, 2},
      {"gravitation, two", SystemKind::Gravitation, 2},
      {"pumping, twenty", SystemKind::Pumping, 20},
      {"gravitation, many", SystemKind::Gravitation, 400},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ImportTable table;
    for (std::size_t r = 1; r <= c.rows; ++r) {
      table.rows.push_back(
          {"P" + std::to_string(r), std::to_string(r * 10), std::to_string(r) + ".5", "200"});
    }
    ProjectState state = StateWithOldProfile(c.system);
    // The columns are given by hand, which skips the heading check; ApplyImportData reads the
    // number cells itself.
    ASSERT_TRUE(ApplyImportData(table, {1, 2, 3, 4}, state));

    EXPECT_EQ(state.PointCount, static_cast<std::int16_t>(c.rows));
    for (std::size_t i = 1; i <= c.rows; ++i) {
      EXPECT_EQ(state.PointDescription[i], Pad("P" + std::to_string(i)));
      EXPECT_EQ(state.AccumulatedLength[i], static_cast<float>(i * 10));
      EXPECT_EQ(state.InvertLevel[i], static_cast<float>(i) + 0.5f);
      EXPECT_EQ(state.PipeDiameter[i], 200.0f);
      ControlKind kind = ControlKind::Nothing;
      if (i == 1) {
        kind = c.system == SystemKind::Pumping ? ControlKind::Pumpstation : ControlKind::Reservoir;
      }
      // Has to come second: with one row, point 1 is both first and last, and it must end as a
      // Reservoir even in a pumping system.
      if (i == c.rows) kind = ControlKind::Reservoir;
      EXPECT_EQ(state.ControlPointKind[i], Stored(kind)) << i;
    }
    // Every point, imported or not, has no control value, existing valve or sizes.
    for (std::size_t i = 1; i <= 400; ++i) {
      EXPECT_EQ(state.ControlPointValue[i], EmptyControlValue);
      EXPECT_EQ(state.ExistingValveDescription[i], Pad(""));
      EXPECT_EQ(state.OutletSize[i], EmptyOutletSize);
      EXPECT_EQ(state.IntakeSize[i], EmptyIntakeSize);
    }
    // With 400 rows there is no point behind the last one to look at.
    if (c.rows < 400) {
      EXPECT_EQ(state.PointDescription[c.rows + 1], Pad(""));
      EXPECT_EQ(state.AccumulatedLength[c.rows + 1], 0.0f);
      EXPECT_EQ(state.ControlPointKind[c.rows + 1], Stored(ControlKind::Nothing));
    }
    // General and economic data and the grid mode stay.
    EXPECT_EQ(state.DiscountRate, 7.0f);
    EXPECT_EQ(state.OperatingFlowRate, 11.0f);
    EXPECT_EQ(state.ExistingPipeline, 1);
  }
}

TEST(ApplyImportData, ColumnsLeftOutGiveBlanksAndZeros) {
  // Read with columns 2, 0, 1, 0, the second cell is the description and the first the level,
  // while length and diameter have no column. The x in the fourth cell is thus not read as a
  // number.
  const ImportTable table = Table({{"  12 ", "A description of twenty-eight", "", "x"},
                                   {"", "B", "", ""},
                                   {"-3.5", "C", "", ""}});
  ProjectState state = StateWithOldProfile(SystemKind::Pumping);
  ASSERT_TRUE(ApplyImportData(table, {2, 0, 1, 0}, state));
  EXPECT_EQ(state.PointCount, 3);
  EXPECT_EQ(state.PointDescription[1], "A description of twenty-e");
  EXPECT_EQ(state.PointDescription[1].size(), 25u);
  EXPECT_EQ(state.InvertLevel[1], 12.0f);
  // The heading check would refuse this cell; without that check an empty one counts as zero.
  EXPECT_EQ(state.InvertLevel[2], 0.0f);  // an empty cell
  EXPECT_EQ(state.InvertLevel[3], -3.5f);
  for (std::size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(state.AccumulatedLength[i], 0.0f);
    EXPECT_EQ(state.PipeDiameter[i], 0.0f);
  }
  EXPECT_EQ(state.PointDescription[3], Pad("C"));
}

// What Finish keeps is what the final grid shows: a description longer than a point holds is
// cut there, and only there.
TEST(ImportTableAsKept, CutsTheDescriptionColumnToWhatAPointHolds) {
  const std::string long41 = "Air valve chamber near old farm gate road";
  const std::string long30 = "Scour valve at the river cross";
  // The text in column 3 has 30 characters and must stay whole, since the cut goes by the column
  // chosen as the description and not by the length of any text.
  const ImportTable table =
      Table({{"12", long41, long30, "0"}, {"13", "Short", "x", "1"}, {"14", "", "", "2"}});
  ImportTable expected = table;
  expected.rows[0][1] = "Air valve chamber near ol";
  EXPECT_EQ(ImportTableAsKept(table, {2, 1, 0, 4}), expected);
  EXPECT_EQ(ImportTableAsKept(table, {0, 1, 4, 0}), table);  // no description column

  ProjectState state = StateWithOldProfile(SystemKind::Pumping);
  // Gets the uncut table and must still cut in the same way, so the two functions have to agree on
  // the rule.
  ASSERT_TRUE(ApplyImportData(table, {2, 1, 0, 4}, state));
  EXPECT_EQ(state.PointDescription[1], expected.rows[0][1]);
  // Characters, not bytes.
  const ImportTable units = Table({{std::string(24, 'x') + "³³", "", "", ""}});
  // The sign takes two bytes in UTF-8, so the kept text has 25 characters but 26 bytes; a cut at
  // 25 bytes would split it.
  EXPECT_EQ(ImportTableAsKept(units, {1, 0, 0, 0}).rows[0][0], std::string(24, 'x') + "³");
}

// A pasted description enters the profile by the grid's description cell rule: the file's code
// page, no control character, 25 characters; what it leaves out is said, naming the row.
TEST(ImportTableAsKept, TakesADescriptionByTheGridCellsRule) {
  struct Case {
    std::string pasted;
    std::string kept;
  };
  // Characters are left out first and the length is cut afterwards: a form feed and 30 x give 25
  // x, not 24.
  const Case cases[] = {
      {"Line one\vLine two", "Line oneLine two"},            // a word processor's line break
      {"Valve \u0081pit", "Valve pit"},                      // a byte the code page leaves out
      {"\u0141\u00F3d\u017A crossing", "\u00F3d crossing"},  // letters it has no byte for
      {"Stra\u00DFe \u20AC5 \u0160", "Stra\u00DFe \u20AC5 \u0160"},  // letters it has
      {"\f" + std::string(30, 'x'), std::string(25, 'x')},           // 25 kept after the left-outs
      {"Plain", "Plain"},
  };
  ImportTable table;
  for (std::size_t r = 0; r < std::size(cases); ++r) {
    table.rows.push_back({std::to_string(r * 10), cases[r].pasted, "1", "200"});
  }
  const ImportColumns columns{2, 1, 3, 4};
  const ImportTable kept = ImportTableAsKept(table, columns);
  ProjectState state = StateWithOldProfile(SystemKind::Pumping);
  ASSERT_TRUE(ApplyImportData(table, columns, state));
  for (std::size_t r = 0; r < std::size(cases); ++r) {
    SCOPED_TRACE(cases[r].kept);
    EXPECT_EQ(kept.rows[r][1], cases[r].kept);
    // The state fills descriptions with blanks, which are taken off to compare them with the kept
    // text.
    EXPECT_EQ(text::TrimRight(state.PointDescription[r + 1]), cases[r].kept);
  }

  const std::optional<Notice> notice = ImportDescriptionNotice(table, columns);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->title, "QUELLAIR KIRO");
  EXPECT_EQ(notice->icon, NoticeIcon::Information);
  EXPECT_EQ(notice->text,
            "A point description keeps only the characters a project file holds, no control "
            "character, and at most 25 of them. The import leaves out:\n"
            "Row 1: control character 11\n"
            "Row 2: control character 129\n"
            "Row 3: \"\u0141\", \"\u017A\"\n"
            "Row 5: control character 12, and \"xxxxx\" beyond 25 characters");
  // Nothing left out, or no description column: nothing to say.
  table.rows.resize(1);
  table.rows[0][1] = "Pump station";
  EXPECT_FALSE(ImportDescriptionNotice(table, columns));
  // The vertical tab stands in a column that is not imported, so there is nothing to report.
  EXPECT_FALSE(ImportDescriptionNotice(Table({{"\v", "", "", ""}}), {0, 2, 3, 4}));
}

TEST(ImportDescriptionNotice, NamesTenRowsAndCountsTheRest) {
  ImportTable table;
  // Thirteen rows with one loss each: ten are named and three counted.
  for (int r = 0; r < 13; ++r) table.rows.push_back({"A\vB", "1", "", ""});
  const std::optional<Notice> notice = ImportDescriptionNotice(table, {1, 2, 0, 0});
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->text.find("\nRow 10: control character 11\n... and 3 more rows."),
            std::string::npos)
      << notice->text;
  EXPECT_EQ(notice->text.find("Row 11"), std::string::npos);
}

TEST(ApplyImportData, TableWithoutRowsOrTooManyChangesNothing) {
  ProjectState state = StateWithOldProfile(SystemKind::Gravitation);
  const ProjectState before = state;
  EXPECT_FALSE(ApplyImportData(ImportTable{}, {1, 2, 3, 4}, state));
  EXPECT_FALSE(
      ApplyImportData(ImportTable{std::vector<ImportRow>(401, ImportRow{})}, {1, 2, 3, 4}, state));
  // Both calls must refuse before they clear anything, so the old point count of 5 and the old
  // texts and kinds are still there.
  EXPECT_EQ(state.PointCount, before.PointCount);
  EXPECT_EQ(state.PointDescription, before.PointDescription);
  EXPECT_EQ(state.ControlPointKind, before.ControlPointKind);
}

TEST(ImportNotices, TextsTitlesAndIcons) {
  EXPECT_EQ(NothingOnClipboardNotice(),
            (Notice{"QUELLAIR KIRO", "There was nothing on the clipboard to paste",
                    NoticeIcon::Question}));
  EXPECT_EQ(
      NothingPastedNotice(),
      (Notice{"Error !", "Nothing was pasted.  Select the data and click on the paste button.",
              NoticeIcon::Warning}));
  EXPECT_EQ(WizardPictureNotice(),
            (Notice{"QUELLAIR KIRO PROGRAM",
                    "Could not load the intro graphics. Please check the graphics folder.",
                    NoticeIcon::Warning}));
}

}  // namespace
}  // namespace qkiro
