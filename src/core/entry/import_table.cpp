/*
 * Brings pasted text into the profile in stages. ParseImportData splits it into rows of four
 * trimmed cells, CheckImportHeadings turns the chosen headings into column numbers and brings the
 * cells into the form that is kept, and ApplyImportData replaces the profile in the state.
 * ApplyImportData reads a bad number as 0 instead of refusing it, so it should get the table and
 * columns of a check without a refusal. ImportDescriptionNotice needs the table as parsed, since
 * the checked one has already lost the characters it reports.
 */
#include "core/entry/import_table.h"

#include <algorithm>
#include <cstddef>

#include "core/entry/key_filters.h"
#include "core/model/message_titles.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// Column 1 has no Nothing entry, so its list positions are one lower than those of the other
// columns: Diameter is item 3 here and item 4 there.
constexpr std::array<ImportHeading, 4> kColumnOneChoices = {
    ImportHeading::PointDescription, ImportHeading::AccumulatedLength,
    ImportHeading::PipeInvertLevel, ImportHeading::Diameter};
constexpr std::array<ImportHeading, 5> kOtherColumnChoices = {
    ImportHeading::Nothing, ImportHeading::PointDescription, ImportHeading::AccumulatedLength,
    ImportHeading::PipeInvertLevel, ImportHeading::Diameter};
// The heading each column shows when the wizard opens.
constexpr std::array<ImportHeading, ImportColumnCount> kPresets = {
    ImportHeading::PointDescription, ImportHeading::AccumulatedLength,
    ImportHeading::PipeInvertLevel, ImportHeading::Diameter};

// The grid column whose cells the description column becomes.
constexpr int kDescriptionGridColumn = 1;
// The rows the notice of left-out characters names, and the cells the notice of refused cells
// names; each counts the others, so that the notice fits the screen.
constexpr std::size_t kNamedRows = 10;

// The two control ranges and the delete character have no visible shape, so the notice names them
// by code instead of quoting them.
bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string Cell(std::string_view raw) { return text::Trim(raw); }

// What is wrong with a number cell, after "The cell in row R, column C"; nothing when it reads
// as a number a single holds, which `kept` then is in its shortest text. `readsTwoWays` tells a
// cell two readings take for different numbers.
std::optional<std::string> NumberCellFault(const std::string& cell,
                                           const text::NumberFormat& desktop, std::string& kept,
                                           bool& readsTwoWays) {
  if (cell.empty()) return std::string(" is empty");
  const text::OutsideNumber read = text::ReadOutsideNumber(cell, desktop);
  const auto refused = [&](text::NumberRefusal refusal) {
    return " (" + text::QuotedText(cell) + ")" + text::RefusalReason(refusal, cell, read);
  };
  // A missing text is taken as two readings that disagree, as when a separator may mark either
  // thousands or decimals. Choosing one could be wrong by a factor of a thousand, so the user has
  // to rewrite the cell.
  if (!read.text) {
    readsTwoWays = true;
    return refused(text::NumberRefusal::ReadsTwoWays);
  }
  if (const std::optional<float> value = ReadSingle(*read.text)) {
    // The shortest text of the single replaces the cell, so that ApplyImportData can read it later
    // without knowing the desktop's number format. On a fault kept is not written.
    kept = text::ShortestText(*value);
    return std::nullopt;
  }
  // ReadSingle fails both for text that is no number and for a number beyond the single range;
  // this second test lets the message give the right reason.
  if (TooLargeForSingle(*read.text)) return refused(text::NumberRefusal::TooLarge);
  return refused(text::NumberRefusal::NotANumber);
}

bool IsBlankRow(const ImportRow& row) {
  return std::ranges::all_of(row, [](const std::string& cell) { return cell.empty(); });
}

Notice Refusal(std::string text) { return {InputErrorTitle, text, NoticeIcon::Warning}; }

ImportParse Refused(std::string text) {
  ImportParse parse;
  parse.refusal = Refusal(std::move(text));
  return parse;
}

template <typename Choices>
int IndexOf(const Choices& choices, ImportHeading heading) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == heading) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

Notice NothingOnClipboardNotice() {
  return {KiroTitle, "There was nothing on the clipboard to paste", NoticeIcon::Question};
}

Notice NothingPastedNotice() {
  return Refusal("Nothing was pasted.  Select the data and click on the paste button.");
}

Notice WizardPictureNotice() {
  return {ProgramTitle, "Could not load the intro graphics. Please check the graphics folder.",
          NoticeIcon::Warning};
}

// Goes through the text once: a tab ends a cell, while CR, LF or the pair ends a line. Cells a
// short line does not reach stay empty. A line with A and 0, a blank line and a line with B and 50
// give two rows, yet a refusal of the last one would call it row 3, its place in the pasted data.
ImportParse ParseImportData(std::string_view text) {
  ImportParse parse;
  std::vector<ImportRow>& rows = parse.table.rows;
  ImportRow row;
  std::size_t column = 0;
  // The current cell runs from here to the next tab or line end, so this has to move past each
  // separator.
  std::size_t cellStart = 0;
  std::size_t line = 1;     // the pasted line being read, blank lines counted
  bool lineOpen = false;    // characters seen since the last line end
  bool fifthCell = false;   // the line has more than four cells
  bool textBeyond = false;  // and something other than blanks beyond the fourth

  auto tooManyRows = [] {
    return Refused("The pasted data has more than " + text::IntegerText(MaxProfilePoints) +
                   " rows; a profile holds at most " + text::IntegerText(MaxProfilePoints) +
                   " points.");
  };
  // A line whose cells are all blank is no point: it is left out, and only the rows kept count
  // against the size of a profile. Returns the refusal of a line that cannot be kept.
  auto endLine = [&](std::size_t end) -> std::optional<ImportParse> {
    // Once a fifth cell has begun, all four cells were stored at their tabs and column is 4, one
    // past the end of the row, so nothing may be written here.
    if (!fifthCell) row[column] = Cell(text.substr(cellStart, end - cellStart));
    // A line of nothing but blanks and tabs is dropped however many cells it has. A line with text
    // is refused as soon as it has a fifth cell, even an empty one.
    const bool blank = IsBlankRow(row) && !textBeyond;
    if (!blank) {
      if (fifthCell) {
        return Refused("Row " + text::IntegerText(line) +
                       " of the pasted data has more than four cells. Select at most four "
                       "columns and paste again.");
      }
      // Tested only when another row is about to be kept, so exactly 400 rows pass, also with
      // blank lines after them.
      if (rows.size() == MaxProfilePoints) return tooManyRows();
      rows.push_back(row);
    }
    // All state of the line is reset here for the next one, except cellStart, which the loop moves
    // past the line end.
    row = ImportRow{};
    column = 0;
    ++line;
    lineOpen = fifthCell = textBeyond = false;
    return std::nullopt;
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (auto refusal = endLine(i)) return *refusal;
      // The pair counts as one line end. Taken as two, it would add a blank line each time, and
      // the second pasted line would be reported as row 3.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      cellStart = i + 1;
      continue;
    }
    lineOpen = true;
    if (fifthCell) {
      // Beyond the fourth cell the text itself is not kept, only whether there is any, as that
      // decides between dropping and refusing the line.
      textBeyond = textBeyond || (c != ' ' && c != '\t');
    } else if (c == '\t') {
      row[column] = Cell(text.substr(cellStart, i - cellStart));
      cellStart = i + 1;
      // The fourth tab opens a fifth cell.
      if (++column == ImportColumnCount) fifthCell = true;
    }
  }
  // Text that does not finish with a line end still has its last row pending here. After a final
  // line end lineOpen is false, so no extra line is counted.
  if (lineOpen) {
    if (auto refusal = endLine(text.size())) return *refusal;
  }
  // Reached with an empty text as well as with one made up of blank lines.
  if (rows.empty())
    return Refused("The pasted data holds no rows. Select the data and paste again.");
  return parse;
}

int ImportPreviewRows(const ImportTable& table) {
  const int rows = static_cast<int>(table.rows.size());
  // Never fewer than 8: 3 rows give 8 and 20 rows give 20.
  return rows > 7 ? rows : 8;
}

int ImportFinalRows(const ImportTable& table) {
  const int rows = static_cast<int>(table.rows.size());
  // One more than ImportPreviewRows for every table: 3 rows give 9 and 20 rows give 21.
  return rows > 7 ? rows + 1 : 9;
}

std::string_view ImportHeadingText(ImportHeading heading) {
  switch (heading) {
    case ImportHeading::PointDescription:
      return "Point description";
    case ImportHeading::AccumulatedLength:
      return "Accumulated length";
    case ImportHeading::PipeInvertLevel:
      return "Pipe invert level";
    case ImportHeading::Diameter:
      return "Diameter";
    case ImportHeading::Nothing:
      break;
  }
  return "Nothing";
}

// The items come from the same arrays that ImportHeadingAt indexes, so a list position always
// means the heading shown there. A change of order belongs in the arrays.
std::vector<std::string> ImportHeadingItems(int column) {
  std::vector<std::string> items;
  auto add = [&](const auto& choices) {
    for (ImportHeading heading : choices) items.emplace_back(ImportHeadingText(heading));
  };
  if (column == 1) {
    add(kColumnOneChoices);
  } else {
    add(kOtherColumnChoices);
  }
  return items;
}

int ImportHeadingPreset(int column) {
  if (column < 1 || column > ImportColumnCount) return -1;
  const ImportHeading preset = kPresets[static_cast<std::size_t>(column - 1)];
  // The position depends on the column's own list: columns 1 to 4 open at items 0, 2, 3 and 4.
  return column == 1 ? IndexOf(kColumnOneChoices, preset) : IndexOf(kOtherColumnChoices, preset);
}

ImportHeading ImportHeadingAt(int column, int listIndex) {
  // No selection, like a position past the end of the list, counts as Nothing, and
  // CheckImportHeadings then ignores the column.
  if (listIndex < 0) return ImportHeading::Nothing;
  const auto index = static_cast<std::size_t>(listIndex);
  if (column == 1) {
    return index < kColumnOneChoices.size() ? kColumnOneChoices[index] : ImportHeading::Nothing;
  }
  return index < kOtherColumnChoices.size() ? kOtherColumnChoices[index] : ImportHeading::Nothing;
}

// Works in two passes: first every heading is tied to at most one column, then the cells of the
// number columns are read. A refusal from either pass clears the columns again and leaves
// check.table unfilled.
ImportHeadingCheck CheckImportHeadings(const std::array<ImportHeading, ImportColumnCount>& headings,
                                       const ImportTable& table,
                                       const text::NumberFormat& desktop) {
  ImportHeadingCheck check;
  // Ties a heading to the member of check.columns that receives its column number, counted from 1.
  // A 0 there means that the heading was not chosen.
  struct Field {
    ImportHeading heading;
    int* column;
    bool number;
  };
  const std::array<Field, 4> fields = {{
      {ImportHeading::PointDescription, &check.columns.description, false},
      {ImportHeading::AccumulatedLength, &check.columns.length, true},
      {ImportHeading::PipeInvertLevel, &check.columns.level, true},
      {ImportHeading::Diameter, &check.columns.diameter, true},
  }};
  for (const Field& field : fields) {
    int count = 0;
    for (int c = 1; c <= ImportColumnCount; ++c) {
      if (headings[static_cast<std::size_t>(c - 1)] != field.heading) continue;
      ++count;
      *field.column = c;
    }
    // Nothing is not among the fields, so several columns may carry it. The first repeated heading
    // in the order of the fields ends the check before any cell is read.
    if (count >= 2) {
      check.refusal = Refusal("The same heading was selected for two or more of the columns (" +
                              std::string(ImportHeadingText(field.heading)) + ")");
      check.columns = {};
      return check;
    }
  }
  // A number column is read as a number; an empty cell or text that is none would silently
  // become 0, and one of two readings could be the wrong one. Every such cell is named at once,
  // so that the user mends them all before pasting again.
  ImportTable read = table;
  std::string refused;
  std::size_t cells = 0;
  int twoWays = 0;
  // Rows form the outer loop, so the faults are listed row by row as the user sees them; within a
  // row they follow the order of the fields, not of the columns.
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (const Field& field : fields) {
      if (!field.number || *field.column == 0) continue;
      const auto c = static_cast<std::size_t>(*field.column - 1);
      bool readsTwoWays = false;
      // Reads from the pasted table and writes to the copy, so the message quotes the cell as it
      // was pasted.
      const std::optional<std::string> fault =
          NumberCellFault(table.rows[r][c], desktop, read.rows[r][c], readsTwoWays);
      if (!fault) continue;
      twoWays += readsTwoWays ? 1 : 0;
      // Counting goes on after the tenth cell so that the total is right: 13 refused cells give
      // ten lines and a note of 3 more. The two-way count is raised before this for the same
      // reason, so its advice appears even if no such cell is named.
      if (++cells > kNamedRows) continue;
      if (!refused.empty()) refused += '\n';
      refused += "The cell in row " + text::IntegerText(r + 1) + ", column " +
                 text::IntegerText(*field.column) + *fault + " (" +
                 std::string(ImportHeadingText(field.heading)) + ").";
    }
  }
  if (cells > kNamedRows) {
    refused += "\n... and " + text::IntegerText(cells - kNamedRows) + " more cells.";
  }
  if (!refused.empty()) {
    if (twoWays > 0) {
      // The advice follows on the same line when it concerns the only refused cell; otherwise it
      // gets a line of its own.
      refused += twoWays == 1 && cells == 1
                     ? " Write it without a separator between thousands."
                     : "\nWrite the numbers that read two ways without a separator between "
                       "thousands.";
    }
    check.refusal = Refusal(std::move(refused));
    check.columns = {};
    return check;
  }
  // Uses the copy with the rewritten numbers. Columns set to Nothing stay as pasted.
  check.table = ImportTableAsKept(read, check.columns);
  return check;
}

ImportTable ImportTableAsKept(const ImportTable& table, const ImportColumns& columns) {
  ImportTable kept = table;
  if (columns.description < 1 || columns.description > ImportColumnCount) return kept;
  const auto c = static_cast<std::size_t>(columns.description - 1);
  // Only the description column is reduced to what the grid keeps; without such a column the copy
  // is returned unchanged above.
  for (ImportRow& row : kept.rows) row[c] = KeptGridText(kDescriptionGridColumn, row[c]).text;
  return kept;
}

// Compares nothing itself: KeptGridText returns the characters left out and the part cut off, and
// each row with either gets one line. Without a description column, or with nothing lost, there is
// no notice.
std::optional<Notice> ImportDescriptionNotice(const ImportTable& table,
                                              const ImportColumns& columns) {
  if (columns.description < 1 || columns.description > ImportColumnCount) return std::nullopt;
  const auto c = static_cast<std::size_t>(columns.description - 1);
  std::string lines;
  std::size_t rows = 0;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const KeptCellText kept = KeptGridText(kDescriptionGridColumn, table.rows[r][c]);
    if (kept.left.empty() && kept.cut.empty()) continue;
    if (++rows > kNamedRows) continue;
    std::vector<char32_t> named;
    std::string line = "\nRow " + text::IntegerText(r + 1) + ": ";
    for (const char32_t left : kept.left) {
      // A character lost several times in a row is named once, at its first place.
      if (std::ranges::find(named, left) != named.end()) continue;
      if (!named.empty()) line += ", ";
      named.push_back(left);
      line += IsControlCharacter(left)
                  ? "control character " + text::IntegerText(static_cast<long long>(left))
                  : "\"" + text::Utf8Character(left) + "\"";
    }
    if (!kept.cut.empty()) {
      // The part cut off follows the characters left out, joined by "and" if there were any.
      line += (named.empty() ? "\"" : ", and \"") + kept.cut + "\" beyond " +
              text::IntegerText(PointTextWidth) + " characters";
    }
    lines += line;
  }
  if (rows == 0) return std::nullopt;
  if (rows > kNamedRows) {
    lines += "\n... and " + text::IntegerText(rows - kNamedRows) + " more rows.";
  }
  return Notice{KiroTitle,
                "A point description keeps only the characters a project file holds, no "
                "control character, and at most " +
                    text::IntegerText(PointTextWidth) + " of them. The import leaves out:" + lines,
                NoticeIcon::Information};
}

// Refuses an empty or oversized table before touching the state; past that point it cannot fail,
// and the old profile is replaced entirely.
bool ApplyImportData(const ImportTable& table, const ImportColumns& columns, ProjectState& state) {
  const std::size_t count = table.rows.size();
  if (count == 0 || count > MaxProfilePoints) return false;

  const std::string blank(PointTextWidth, ' ');
  // The arrays are cleared over their whole length, not just for the imported rows, so that
  // nothing of a longer earlier profile remains beyond the new last point.
  state.PointDescription.fill(blank);
  state.AccumulatedLength.fill(0);
  state.InvertLevel.fill(0);
  state.PipeDiameter.fill(0);
  state.ControlPointKind.fill(Stored(ControlKind::Nothing));
  state.ControlPointValue.fill(EmptyControlValue);
  state.ExistingValveDescription.fill(blank);
  state.OutletSize.fill(EmptyOutletSize);
  state.IntakeSize.fill(EmptyIntakeSize);
  // The count was limited above, so it fits 16 bits.
  state.PointCount = static_cast<std::int16_t>(count);

  // Takes a row counted from 0 and a column counted from 1. A heading that was not chosen has
  // column 0 and yields an empty cell, which becomes a blank description or the number 0.
  auto cell = [&](std::size_t row, int column) -> std::string_view {
    if (column < 1 || column > ImportColumnCount) return {};
    return table.rows[row][static_cast<std::size_t>(column - 1)];
  };
  auto number = [&](std::size_t row, int column) {
    const std::string_view text = cell(row, column);
    return text.empty() ? 0.0f : ReadSingle(text).value_or(0.0f);
  };
  const auto firstKind =
      Is(state.SystemType, SystemKind::Pumping) ? ControlKind::Pumpstation : ControlKind::Reservoir;
  for (std::size_t i = 1; i <= count; ++i) {
    // The text is reduced to its kept form before it is padded, so characters that are left out do
    // not take up any of the stored width.
    state.PointDescription[i] = text::FixedWidth(
        KeptGridText(kDescriptionGridColumn, cell(i - 1, columns.description)).text,
        PointTextWidth);
    state.AccumulatedLength[i] = number(i - 1, columns.length);
    state.InvertLevel[i] = number(i - 1, columns.level);
    state.PipeDiameter[i] = number(i - 1, columns.diameter);
    ControlKind kind = ControlKind::Nothing;
    if (i == 1) kind = firstKind;
    // Comes after the test for the first point, so a table of one row gets a reservoir in either
    // system. Three rows in a pumping system give pump station, nothing, reservoir. The control
    // values stay at EmptyControlValue, as the import carries none.
    if (i == count) kind = ControlKind::Reservoir;
    state.ControlPointKind[i] = Stored(kind);
  }
  return true;
}

}  // namespace qkiro
