// A pasted profile on arbitrary bytes, through the whole import: the parse either refuses with
// no rows or gives 1 to 400 rows of trimmed cells; the heading check and
// the apply then keep the profile within its 400 points, every description one the project file
// takes back when it is opened.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entry/import_table.h"
#include "core/model/profile_grid.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qkiro;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ImportParse parse = ParseImportData(bytes);
  if (parse.refusal) {
    if (!parse.table.rows.empty()) __builtin_trap();
    return 0;
  }
  if (parse.table.rows.empty() || parse.table.rows.size() > MaxProfilePoints) __builtin_trap();
  for (const ImportRow& row : parse.table.rows) {
    for (const std::string& cell : row) {
      if (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ')) __builtin_trap();
    }
  }

  // Headings from the first byte: two bits a column.
  const int pick = size > 0 ? data[0] : 0;
  std::array<ImportHeading, ImportColumnCount> headings{};
  for (int c = 1; c <= ImportColumnCount; ++c) {
    headings[static_cast<std::size_t>(c - 1)] = ImportHeadingAt(c, (pick >> (2 * (c - 1))) & 3);
  }
  // A desktop with a decimal comma for inputs of odd length.
  const text::NumberFormat desktop =
      size % 2 == 1 ? text::NumberFormat{",", "."} : text::PointFormat;
  const ImportHeadingCheck check = CheckImportHeadings(headings, parse.table, desktop);
  if (check.refusal) return 0;
  for (const ImportRow& row : check.table.rows) {
    for (const int column : {check.columns.length, check.columns.level, check.columns.diameter}) {
      if (column > 0 && !ReadSingle(row[static_cast<std::size_t>(column - 1)])) __builtin_trap();
    }
  }
  ProjectState state;
  if (!ApplyImportData(check.table, check.columns, state)) __builtin_trap();
  if (state.PointCount < 1 || state.PointCount > MaxProfilePoints) __builtin_trap();
  (void)ImportDescriptionNotice(parse.table, check.columns);
  for (int n = 1; n <= state.PointCount; ++n) {
    const std::string& description = state.PointDescription[static_cast<std::size_t>(n)];
    if (text::CharacterCount(description) != PointTextWidth) __builtin_trap();
    if (text::ForeignTextByte(text::Utf8ToCp1252(description))) __builtin_trap();
  }
  (void)ShowProfileGrid(state);
  return 0;
}
