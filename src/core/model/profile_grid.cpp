/*
 * Turns the profile grid's cell texts into the working profile arrays and builds the grid's texts
 * back from them. Reading goes through a separate ProfileReading, which then replaces the arrays
 * and the point count together and clears the profile part of the record image. A save has to copy
 * the state into that image afterwards, as StoreForms does. Points count from 1 on both sides, so
 * grid row 0 can be the heading and array entry 0 stays unused.
 */
#include "core/model/profile_grid.h"

#include <algorithm>
#include <optional>

#include "core/model/control_kind_captions.h"
#include "core/text/box_number.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

const std::string& BlankPointText() {
  static const std::string blank(PointTextWidth, ' ');
  return blank;
}

// An optional cell: no characters, or a text that is no number, is the column's marker.
float OptionalCell(const std::string& cell, float marker) {
  if (cell.empty()) return marker;
  return ReadSingle(cell).value_or(marker);
}

// The inverse of OptionalCell: a value equal to the marker gives an empty cell, so an empty cell
// survives being read and shown again.
std::string OptionalCellText(float value, float marker) {
  return value == marker ? std::string() : text::ShortestText(value);
}

}  // namespace

std::string_view ControlKindName(int kind) {
  // Tested before the caption lookup, so a stored kind such as -1 shows as Nothing.
  const bool known = kind >= 0 && kind < ControlKindCount;
  return ControlKindCaption(known ? kind : Stored(ControlKind::Nothing), KindSpelling::Grid);
}

std::optional<std::int16_t> MatchControlKind(std::string_view text) {
  const std::string name = text::Trim(text);
  // The grid's names, and "Off-take", the listed name of supply/demand.
  for (int kind = 0; kind < ControlKindCount; ++kind) {
    // Either spelling gives the same kind, so a cell may hold the grid's name or the listed one.
    if (name == ControlKindCaption(kind, KindSpelling::Grid) ||
        name == ControlKindCaption(kind, KindSpelling::Listed)) {
      return static_cast<std::int16_t>(kind);
    }
  }
  return std::nullopt;
}

std::int16_t ControlKindFromText(std::string_view cell) {
  return MatchControlKind(cell).value_or(Stored(ControlKind::Nothing));
}

ProfileReading ReadProfileRows(const std::vector<ProfileGridRow>& rows) {
  ProfileReading r;
  // Whole arrays are filled, so entries past the last row hold blanks and markers, not leftovers.
  r.PointDescription.fill(BlankPointText());
  r.ExistingValveDescription.fill(BlankPointText());
  r.ControlPointValue.fill(EmptyControlValue);
  r.OutletSize.fill(EmptyOutletSize);
  r.IntakeSize.fill(EmptyIntakeSize);

  // Rows beyond the arrays' capacity are dropped: 405 rows give a count of 400.
  const std::size_t count = std::min<std::size_t>(rows.size(), MaxProfilePoints);
  r.PointCount = static_cast<std::int16_t>(count);
  for (std::size_t i = 1; i <= count; ++i) {
    const ProfileGridRow& row = rows[i - 1];
    r.PointDescription[i] = text::FixedWidth(text::Trim(row[1]), PointTextWidth);
    // An empty or unreadable length, level or diameter becomes 0, indistinguishable from a typed
    // 0; CheckProfileCells refuses such cells of a point with data before a save gets here.
    r.AccumulatedLength[i] = ReadSingle(row[2]).value_or(0.0f);
    r.InvertLevel[i] = ReadSingle(row[3]).value_or(0.0f);
    r.PipeDiameter[i] = ReadSingle(row[4]).value_or(0.0f);
    r.ControlPointKind[i] = ControlKindFromText(row[5]);
    r.ControlPointValue[i] = OptionalCell(row[6], EmptyControlValue);
    // Unlike the point description, this text is not trimmed before it is fitted to the width.
    r.ExistingValveDescription[i] = text::FixedWidth(row[7], PointTextWidth);
    r.OutletSize[i] = OptionalCell(row[8], EmptyOutletSize);
    r.IntakeSize[i] = OptionalCell(row[9], EmptyIntakeSize);
  }
  return r;
}

void ApplyProfileReading(const ProfileReading& reading, ProjectState& state,
                         ProjectRecord& record) {
  state.PointDescription = reading.PointDescription;
  state.AccumulatedLength = reading.AccumulatedLength;
  state.InvertLevel = reading.InvertLevel;
  state.PipeDiameter = reading.PipeDiameter;
  state.ControlPointKind = reading.ControlPointKind;
  state.ControlPointValue = reading.ControlPointValue;
  state.ExistingValveDescription = reading.ExistingValveDescription;
  state.OutletSize = reading.OutletSize;
  state.IntakeSize = reading.IntakeSize;
  state.PointCount = reading.PointCount;

  // Optional columns become 0 here, not the markers the working arrays use.
  record.PointDescription = BlankPointTexts();
  record.AccumulatedLength = {};
  record.InvertLevel = {};
  record.PipeDiameter = {};
  record.ControlPointKind = {};
  record.ControlPointValue = {};
  record.OutletSize = {};
  record.IntakeSize = {};
  record.ExistingValveDescription = BlankPointTexts();
}

void ReadProfileGrid(const std::vector<ProfileGridRow>& rows, ProjectState& state,
                     ProjectRecord& record) {
  ApplyProfileReading(ReadProfileRows(rows), state, record);
}

const ProfileGridRow& ProfileGridHeadings() {
  static const ProfileGridRow headings = {
      "Nr",
      "Point description",
      "Accumulated length",
      "Pipe invert level",
      "Pipe diameter",
      "Control point",
      "Control point description",
      "Existing valve description",
      "Air valve outlet size",
      "Air valve intake size",
  };
  return headings;
}

ProfileGridContent ShowProfileGrid(const ProjectState& state) {
  ProfileGridContent grid;
  // The widths only hide columns; the loop below fills hidden cells too, so reading the grid back
  // keeps their values.
  grid.columnWidths =
      state.ExistingPipeline == 0 ? NewPipelineColumnWidths : ExistingPipelineColumnWidths;
  const int count = std::clamp<int>(state.PointCount, 0, MaxProfilePoints);
  // A project with one point gets two data rows, three with the heading, the last left blank.
  const int dataRows = count >= 2 ? count : 2;
  grid.rows.assign(static_cast<std::size_t>(dataRows) + 1, ProfileGridRow{});
  grid.rows[0] = ProfileGridHeadings();
  for (int i = 1; i <= count; ++i) {
    const auto p = static_cast<std::size_t>(i);
    ProfileGridRow& row = grid.rows[p];
    row[0] = text::IntegerText(i);
    row[1] = text::FixedWidth(state.PointDescription[p], PointTextWidth);
    row[2] = text::ShortestText(state.AccumulatedLength[p]);
    row[3] = text::ShortestText(state.InvertLevel[p]);
    row[4] = text::ShortestText(state.PipeDiameter[p]);
    // The padding does no harm on reading back, since MatchControlKind trims the cell before
    // comparing.
    row[5] = text::FixedWidth(ControlKindName(state.ControlPointKind[p]), PointTextWidth);
    row[6] = OptionalCellText(state.ControlPointValue[p], EmptyControlValue);
    row[7] = text::FixedWidth(state.ExistingValveDescription[p], PointTextWidth);
    row[8] = OptionalCellText(state.OutletSize[p], EmptyOutletSize);
    row[9] = OptionalCellText(state.IntakeSize[p], EmptyIntakeSize);
  }
  return grid;
}

}  // namespace qkiro
