#pragma once
// The profile import: a table pasted from a spreadsheet read into at most four columns of
// cells, the profile field chosen for each column, and the table written into the profile.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/notice.h"
#include "core/model/project_state.h"
#include "core/text/number_format.h"

namespace qkiro {

inline constexpr int ImportColumnCount = 4;
// The preview and final grids: every column this wide; the final grid's heading row this high.
inline constexpr int ImportGridColumnWidth = 1750;  // twips
inline constexpr int ImportHeadingRowHeight = 500;  // twips

using ImportRow = std::array<std::string, ImportColumnCount>;

// The pasted rows; every cell whole, trimmed of blanks.
struct ImportTable {
  std::vector<ImportRow> rows;
  friend bool operator==(const ImportTable&, const ImportTable&) = default;
};

[[nodiscard]] Notice NothingOnClipboardNotice();
[[nodiscard]] Notice NothingPastedNotice();
[[nodiscard]] Notice WizardPictureNotice();

struct ImportParse {
  std::optional<Notice> refusal;
  ImportTable table;
};

// Reads clipboard text: TAB between cells, a row ends at CR LF, LF or CR, and a last row
// without a line end counts. A line whose cells are all blank is left out. Refuses a row with a
// fifth cell (naming its line), more rows kept than a profile holds, and a text without rows or
// with blank lines only; a refused parse has no rows.
[[nodiscard]] ImportParse ParseImportData(std::string_view text);

// Rows of the preview grid (8 at least) and of the final grid with its heading row (9 at least).
[[nodiscard]] int ImportPreviewRows(const ImportTable& table);
[[nodiscard]] int ImportFinalRows(const ImportTable& table);

// The profile field a pasted column is taken as.
enum class ImportHeading {
  Nothing,
  PointDescription,
  AccumulatedLength,
  PipeInvertLevel,
  Diameter,
};

[[nodiscard]] std::string_view ImportHeadingText(ImportHeading heading);
// The heading box of a column (1 to 4): its items in list order, the item selected when the
// wizard opens, and the heading at a list index (Nothing outside the list). Column 1 has no
// "Nothing".
[[nodiscard]] std::vector<std::string> ImportHeadingItems(int column);
[[nodiscard]] int ImportHeadingPreset(int column);
[[nodiscard]] ImportHeading ImportHeadingAt(int column, int listIndex);

// The pasted column (1 to 4) of each field; 0 where no column was chosen.
struct ImportColumns {
  int description = 0;
  int length = 0;
  int level = 0;
  int diameter = 0;
  friend bool operator==(const ImportColumns&, const ImportColumns&) = default;
};

struct ImportHeadingCheck {
  std::optional<Notice> refusal;
  ImportColumns columns;
  // The table as Finish keeps it: each number cell the shortest text that reads back to the
  // value it reads as, the description column as ImportTableAsKept keeps it.
  ImportTable table;
};

// Refuses the first field (description, length, level, diameter in this order) chosen for two
// or more columns; then every cell of a length, level or diameter column that is empty, holds
// no number (quoted with its reason: a blank between thousands, too large) or reads as two
// numbers (quoted with both readings), all in one notice: the first ten each naming its row and
// column, then how many more, so that the notice fits the screen (text::RefusalReason). A
// number cell is read as a number pasted into a number box is (text::ReadOutsideNumber), under
// the desktop's number format. "Nothing" may be chosen any number of times.
[[nodiscard]] ImportHeadingCheck CheckImportHeadings(
    const std::array<ImportHeading, ImportColumnCount>& headings, const ImportTable& table,
    const text::NumberFormat& desktop = text::PointFormat);

// The table as the import keeps it, for the user to see before Finish: each cell of the
// description column as the grid's description cell keeps it (KeptGridText: the characters of
// the file's code page, no control character, at most 25 of them).
[[nodiscard]] ImportTable ImportTableAsKept(const ImportTable& table, const ImportColumns& columns);

// What the import leaves out of the descriptions, naming each row: the control characters, the
// letters the file's code page cannot hold and the end cut off beyond the 25 characters a
// point keeps. Nothing when every character is kept.
[[nodiscard]] std::optional<Notice> ImportDescriptionNotice(const ImportTable& table,
                                                            const ImportColumns& columns);

// Replaces the profile with the table: all 400 points cleared, PointCount the rows,
// descriptions as ImportTableAsKept keeps them, numbers as they stand (an empty cell 0), point 1 a
// pump station (pumping) or a reservoir, the last point a reservoir, the optional cells empty.
// Nothing else changes. A table without rows or with more than the profile holds is refused
// and changes nothing.
[[nodiscard]] bool ApplyImportData(const ImportTable& table, const ImportColumns& columns,
                                   ProjectState& state);

}  // namespace qkiro
