/*
 * Turns an analysis table into a grid of display texts. ResultsGridText counts the rows it needs,
 * sizes the grid once and then fills it from the top, with WriteRow formatting one side of one
 * point per row. The count and the fill must apply the same test for doubled points: TextGrid
 * silently drops a write outside its bounds, so too low a count would lose the last rows.
 */
#include "core/results/results_grid.h"

#include <algorithm>

#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// cell returns a reference, so its answer for a place outside the grid must outlive the call.
const std::string kEmpty;

// An interior point of these kinds shows both its sides.
bool ShowsBothSides(std::int16_t kind) {
  return IsOneOf(kind,
                 {ControlKind::Isolating, ControlKind::IsolatingDrainage, ControlKind::NonReturn});
}

// A length in metres shown in a display unit: the quotient in single precision.
std::string DisplayLength(float metres, float factor) {
  const auto shown = static_cast<float>(static_cast<double>(metres) / static_cast<double>(factor));
  return text::Format(shown, "##0.000");
}

void WriteRow(TextGrid& grid, int row, const AnalysisTable& t, int point, int side,
              float distanceFactor, float levelFactor) {
  const auto i = static_cast<std::size_t>(point);
  // Points and sides count from 1 and index the arrays unshifted; side 1 is upstream, side 2
  // downstream.
  const auto s = static_cast<std::size_t>(side);
  grid.set(row, 0, text::IntegerText(point));
  grid.set(row, 1, text::Trim(t.AnalysisDescription[i]));
  grid.set(row, 2, DisplayLength(t.AnalysisChainage[i][s], distanceFactor));
  grid.set(row, 3, DisplayLength(t.AnalysisLevel[i][s], levelFactor));
  grid.set(row, 4, text::Trim(t.ValveDescription[i][s]));
  grid.set(row, 5, text::Trim(t.ValveSizeText[i][s]));
  grid.set(row, 6, text::Trim(t.ValveClassText[i][s]));
  grid.set(row, 7, text::Trim(t.ValveModelText[i][s]));
  grid.set(row, 8, text::Trim(t.StaticClassText[i][s]));
}

}  // namespace

const std::string& TextGrid::cell(int row, int column) const {
  if (row < 0 || column < 0 || column >= columns || row >= rowCount()) return kEmpty;
  // Cells lie row after row: with nine columns, row 2, column 3 is index 2 * 9 + 3 = 21.
  return cells[static_cast<std::size_t>(row * columns + column)];
}

void TextGrid::set(int row, int column, std::string text) {
  if (row < 0 || column < 0 || column >= columns || row >= rowCount()) return;
  cells[static_cast<std::size_t>(row * columns + column)] = std::move(text);
}

TextGrid ResultsGridText(const AnalysisTable& table, float distanceFactor, float levelFactor) {
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  int doubled = 0;
  for (int i = 2; i <= n - 1; ++i) {
    if (ShowsBothSides(table.AnalysisControlKind[static_cast<std::size_t>(i)])) ++doubled;
  }
  // The first and the last point take one row each, even when they are one and the same.
  const int dataRows = n == 1 ? 1 : n + doubled;
  // Five points, one interior point of them doubled, give 6 data rows and a grid of 7 with the
  // titles.
  TextGrid grid(1 + dataRows, ResultsGridColumns);
  for (int c = 0; c < ResultsGridColumns; ++c) {
    grid.set(0, c, std::string(ResultsGridLayout[static_cast<std::size_t>(c)].title));
  }
  // No points leaves the title row alone, since point 1 is written unconditionally below.
  if (n == 0) return grid;

  int row = 1;
  WriteRow(grid, row++, table, 1, 2, distanceFactor, levelFactor);
  for (int i = 2; i <= n - 1; ++i) {
    WriteRow(grid, row++, table, i, 1, distanceFactor, levelFactor);
    if (ShowsBothSides(table.AnalysisControlKind[static_cast<std::size_t>(i)])) {
      WriteRow(grid, row++, table, i, 2, distanceFactor, levelFactor);
    }
  }
  // A single point already has its downstream row, so only two or more points have a separate last
  // one.
  if (n >= 2) WriteRow(grid, row, table, n, 1, distanceFactor, levelFactor);
  return grid;
}

TextGrid ResultsGridDesignState() { return TextGrid(ResultsGridDesignRows, ResultsGridColumns); }

std::vector<std::vector<std::string>> GridDataRows(const TextGrid& grid) {
  std::vector<std::vector<std::string>> rows;
  // Starts below the titles, so a grid with only its title row gives an empty list.
  for (int r = 1; r < grid.rowCount(); ++r) {
    auto& row = rows.emplace_back();
    for (int c = 0; c < grid.columns; ++c) row.push_back(grid.cell(r, c));
  }
  return rows;
}

}  // namespace qkiro
