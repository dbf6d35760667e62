#pragma once
// The profile grid as text and the nine profile arrays: reading the grid's cells into the
// arrays, and the grid's content built from them. The grid has ten columns: 0 the point
// number, 1 to 9 the arrays in record order (description, length, level, diameter, control
// kind, control value, existing-valve description, outlet size, intake size).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/project_record.h"
#include "core/model/project_state.h"

namespace qkiro {

inline constexpr int ProfileGridColumns = 10;

// One grid row as cell texts (UTF-8), columns 0 to 9, hidden columns included.
using ProfileGridRow = std::array<std::string, ProfileGridColumns>;

// The grid's texts of a stored control kind ("Nothing" to "Pumpstation"); a value that is no
// ControlKind has the text of Nothing.
[[nodiscard]] std::string_view ControlKindName(int kind);
// The kind a control-point text names: blanks around it are dropped, the comparison is exact
// and case-sensitive, "Off-take" is SupplyDemand; nothing for any other text.
[[nodiscard]] std::optional<std::int16_t> MatchControlKind(std::string_view text);
// The kind of a control-point cell: MatchControlKind, and Nothing for any other text.
[[nodiscard]] std::int16_t ControlKindFromText(std::string_view cell);

// The nine profile arrays as read from the grid, with the point count.
struct ProfileReading {
  std::int16_t PointCount = 0;
  ProfileArray<std::string> PointDescription{};  // 25 characters each
  ProfileArray<float> AccumulatedLength{};
  ProfileArray<float> InvertLevel{};
  ProfileArray<float> PipeDiameter{};
  ProfileArray<std::int16_t> ControlPointKind{};
  ProfileArray<float> ControlPointValue{};
  ProfileArray<std::string> ExistingValveDescription{};  // 25 characters each
  ProfileArray<float> OutletSize{};
  ProfileArray<float> IntakeSize{};
};

// Reads the data rows (the grid without its heading row). Every entry starts cleared (blank
// texts, zeros, the empty-cell markers), the point count is the number of rows (at most 400;
// further rows are not read), and each cell that does not convert keeps its cleared value.
// Never fails.
[[nodiscard]] ProfileReading ReadProfileRows(const std::vector<ProfileGridRow>& rows);

// Puts a reading into the working profile arrays and PointCount, and clears the profile part
// of the record image (blank texts and zeros for all 400 points).
void ApplyProfileReading(const ProfileReading& reading, ProjectState& state, ProjectRecord& record);

// ReadProfileRows, then ApplyProfileReading.
void ReadProfileGrid(const std::vector<ProfileGridRow>& rows, ProjectState& state,
                     ProjectRecord& record);

// Column widths in twips; a width of 0 hides the column.
inline constexpr std::array<int, ProfileGridColumns> NewPipelineColumnWidths = {
    400, 1600, 1200, 1200, 1100, 1900, 1300, 0, 0, 0};
inline constexpr std::array<int, ProfileGridColumns> ExistingPipelineColumnWidths = {
    400, 1600, 1200, 1200, 0, 0, 0, 1700, 1300, 1300};
inline constexpr int ProfileHeadingRowHeight = 500;  // twips
inline constexpr int ProfileDataRowHeight = 350;     // twips
// Column 1 is left-aligned; every other column is centred.
inline constexpr int ProfileLeftAlignedColumn = 1;

[[nodiscard]] const ProfileGridRow& ProfileGridHeadings();

// The whole grid: row 0 the headings, then PointCount data rows (two at least; rows without a
// point are blank), with the widths of the layout.
struct ProfileGridContent {
  std::vector<ProfileGridRow> rows;
  std::array<int, ProfileGridColumns> columnWidths{};
  friend bool operator==(const ProfileGridContent&, const ProfileGridContent&) = default;
};

// The grid built from the working arrays, PointCount and ExistingPipeline: numbers in their
// general text, kind names padded to 25 characters, marker cells empty.
[[nodiscard]] ProfileGridContent ShowProfileGrid(const ProjectState& state);

}  // namespace qkiro
