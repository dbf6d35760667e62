#pragma once
// The row operations of the profile grid on its texts. The grid is held as it shows: element
// 0 the heading row, then one element per data row (so row r is element r), columns 0 to 9.
// Adding and inserting are followed by the read and rebuild of the grid (the program's
// ReadProfileGrid and ShowProfileGrid), which put every cell in its canonical text.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/notice.h"
#include "core/model/profile_grid.h"

namespace qkiro {

using ProfileGridRows = std::vector<ProfileGridRow>;

// The last data row of the grid (0 when it has only its heading row).
[[nodiscard]] int LastGridRow(const ProfileGridRows& grid);

// Whether the grid may take another data row: the profile holds at most 400 points.
[[nodiscard]] bool GridHasRoom(const ProfileGridRows& grid);
// The refusal of a row beyond the 400th.
[[nodiscard]] Notice ProfileFullNotice();

// Appends a data row: its number, blank cells, and the pipe diameter of the row above.
// Refused (false, nothing changed) when the grid holds 400 data rows already.
[[nodiscard]] bool AppendProfileRow(ProfileGridRows& grid);

// Inserts a blank data row at row r, which moves down with every row below it. The new row
// takes the pipe diameter of the row above it (of the former first row when r is 1); at row 1
// it is the pump station of a pumping system or the reservoir, at level 0, of a gravitation
// system. Refused (false, nothing changed) when the grid is full or r is not a data row.
[[nodiscard]] bool InsertProfileRow(ProfileGridRows& grid, int r, std::int16_t systemType);

// Whether a row holds data: a cell of columns 1 to 9 that is not empty (hidden columns count,
// the point number does not).
[[nodiscard]] bool RowHoldsData(const ProfileGridRow& row);

// The question before a row with data is deleted (title and text).
[[nodiscard]] Notice DeleteRowQuestion(int row);

// Whether the grid lets a row be deleted: it keeps one data row at least.
[[nodiscard]] bool GridAllowsDelete(const ProfileGridRows& grid);

// Removes data row r: the texts of the rows below move up one row, the point numbers stay,
// and the last row goes. Nothing when r is not a data row or the grid does not allow it.
void RemoveProfileRow(ProfileGridRows& grid, int r);

// The current row once row r of a grid whose last row is lastRow is removed: the row above
// when r was the last row, else r.
[[nodiscard]] int CurrentRowAfterRemoving(int r, int lastRow);

}  // namespace qkiro
