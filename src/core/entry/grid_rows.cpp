/*
 * Edits the grid texts in place, with the heading row at element 0 so that a row number is also
 * its index. Point numbers in column 0 belong to the position and not to the point, so inserting
 * and removing shift only columns 1 and up, and the number is added or dropped at the end of the
 * grid.
 */
#include "core/entry/grid_rows.h"

#include <cstddef>

#include "core/model/message_titles.h"
#include "core/model/project_state.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

constexpr std::size_t kDiameter = 4;
constexpr std::size_t kKind = 5;
constexpr std::size_t kValue = 6;

std::size_t At(int row) { return static_cast<std::size_t>(row); }

// Starts at column 1 so that the point number survives.
void Blank(ProfileGridRow& row) {
  for (std::size_t c = 1; c < row.size(); ++c) row[c].clear();
}

}  // namespace

int LastGridRow(const ProfileGridRows& grid) {
  return grid.empty() ? 0 : static_cast<int>(grid.size()) - 1;
}

bool GridHasRoom(const ProfileGridRows& grid) { return LastGridRow(grid) < MaxProfilePoints; }

Notice ProfileFullNotice() {
  return {ProgramTitle, "The profile can hold at most 400 points.", NoticeIcon::Warning};
}

bool AppendProfileRow(ProfileGridRows& grid) {
  if (grid.empty() || !GridHasRoom(grid)) return false;
  ProfileGridRow row;
  // The size before the push is the new row's number: a heading and three data rows give 4.
  row[0] = text::IntegerText(grid.size());
  Blank(row);
  // With only the heading row present, the row above would supply its heading text as a diameter.
  if (grid.size() > 1) row[kDiameter] = grid.back()[kDiameter];
  grid.push_back(std::move(row));
  return true;
}

bool InsertProfileRow(ProfileGridRows& grid, int r, std::int16_t systemType) {
  const int last = LastGridRow(grid);
  if (r < 1 || r > last || !GridHasRoom(grid)) return false;
  ProfileGridRow added;
  added[0] = text::IntegerText(last + 1);
  grid.push_back(std::move(added));
  // Works from the bottom up so that each row is copied before it is overwritten. Inserting at 2
  // in a grid of 3 copies row 2 to 3 only after row 3 went to 4.
  for (int i = last + 1; i > r; --i) {
    for (std::size_t c = 1; c < ProfileGridColumns; ++c) grid[At(i)][c] = grid[At(i - 1)][c];
  }
  ProfileGridRow& row = grid[At(r)];
  Blank(row);
  // After the shift the former first row stands at row 2, which is where a new row 1 finds its
  // diameter.
  row[kDiameter] = grid[At(r == 1 ? 2 : r - 1)][kDiameter];
  if (r == 1 && Is(systemType, SystemKind::Pumping)) {
    row[kKind] = ControlKindName(Stored(ControlKind::Pumpstation));
  } else if (r == 1 && Is(systemType, SystemKind::Gravitation)) {
    row[kKind] = ControlKindName(Stored(ControlKind::Reservoir));
    row[kValue] = "0";
  } else {
    row[kKind] = ControlKindName(Stored(ControlKind::Nothing));
  }
  return true;
}

bool RowHoldsData(const ProfileGridRow& row) {
  for (std::size_t c = 1; c < row.size(); ++c) {
    if (!row[c].empty()) return true;
  }
  return false;
}

Notice DeleteRowQuestion(int row) {
  return {
      DeleteRowTitle,
      "There is data in row " + text::IntegerText(row) + " ! Do you want to delete the row anyway?",
      NoticeIcon::Question};
}

// The size includes the heading row, so more than 2 means at least two data rows.
bool GridAllowsDelete(const ProfileGridRows& grid) { return grid.size() > 2; }

void RemoveProfileRow(ProfileGridRows& grid, int r) {
  const int last = LastGridRow(grid);
  if (!GridAllowsDelete(grid) || r < 1 || r > last) return;
  // Works from the top down, the reverse of inserting. Removing row 2 of 4 moves row 3 to 2 and
  // row 4 to 3, and the last element then goes with its number 4.
  for (int i = r; i < last; ++i) {
    for (std::size_t c = 1; c < ProfileGridColumns; ++c) grid[At(i)][c] = grid[At(i + 1)][c];
  }
  grid.pop_back();
}

// lastRow is the count before the removal. Removing row 5 of 5 gives 4; removing row 3 of 5 stays
// at 3, which now shows the former row 4.
int CurrentRowAfterRemoving(int r, int lastRow) { return r == lastRow ? r - 1 : r; }

}  // namespace qkiro
