#pragma once
// The result grids of the results window as text: one row per point side of a table, row 0 the
// titles. The theoretic and the optimized table take the same rule. The window shows the text,
// and the export and the printed tables read the same text, never the widget.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/grid_alignment.h"
#include "core/model/project_state.h"

namespace qkiro {

// A grid of texts, row by row; row 0 and column 0 are the grid's fixed title row and column.
struct TextGrid {
  int columns = 0;
  std::vector<std::string> cells;  // rowCount() x columns, row after row

  TextGrid() = default;
  TextGrid(int rows, int columnCount)
      : columns(columnCount),
        cells(static_cast<std::size_t>(rows > 0 && columnCount > 0 ? rows * columnCount : 0)) {}

  [[nodiscard]] int rowCount() const {
    return columns > 0 ? static_cast<int>(cells.size()) / columns : 0;
  }
  // The text of a cell; empty outside the grid.
  [[nodiscard]] const std::string& cell(int row, int column) const;
  // Writes a cell; nothing happens outside the grid.
  void set(int row, int column, std::string text);

  friend bool operator==(const TextGrid&, const TextGrid&) = default;
};

// The nine columns of a results grid.
inline constexpr int ResultsGridColumns = 9;

struct ResultsGridColumn {
  std::string_view title;
  int width = 0;  // twips
  GridAlignment alignment = GridAlignment::Centre;
  // Data cells of the column, where they differ from the column (the two distances).
  GridAlignment dataAlignment = GridAlignment::Centre;
};

inline constexpr std::array<ResultsGridColumn, ResultsGridColumns> ResultsGridLayout{{
    {"Nr", 450, GridAlignment::Centre, GridAlignment::Centre},
    {"Point description", 1700, GridAlignment::LeftCentre, GridAlignment::LeftCentre},
    {"Accumulated length", 1200, GridAlignment::Centre, GridAlignment::RightCentre},
    {"Pipe invert level", 1200, GridAlignment::Centre, GridAlignment::RightCentre},
    {"Air valve", 3900, GridAlignment::LeftCentre, GridAlignment::LeftCentre},
    {"Size", 1000, GridAlignment::Centre, GridAlignment::Centre},
    {"Valve class", 900, GridAlignment::Centre, GridAlignment::Centre},
    {"Model number", 1500, GridAlignment::Centre, GridAlignment::Centre},
    {"Max pressure rating", 1400, GridAlignment::Centre, GridAlignment::Centre},
}};
inline constexpr int ResultsGridTitleRowHeight = 500;  // twips

// Rows of the optimized grid before the first optimisation: empty, the first of them fixed.
inline constexpr int ResultsGridDesignRows = 16;

// The grid of a table (the analysis table or the optimized table), distances and levels
// divided by the display unit factors (metres per unit). Row 1 is the downstream side of the
// first point, the last row the upstream side of the last point; every interior point takes
// one row for its upstream side, and an isolating, isolating + drainage or non-return point a
// second row for its downstream side. Texts lose their blanks at both ends; numbers read
// "##0.000". A point count outside 0..1000 is taken to its nearer end.
[[nodiscard]] TextGrid ResultsGridText(const AnalysisTable& table, float distanceFactor,
                                       float levelFactor);

// The cells of the data rows (1 onwards), row after row, as the printed tables take them.
[[nodiscard]] std::vector<std::vector<std::string>> GridDataRows(const TextGrid& grid);

// The grid as the window is designed, before any fill: 16 empty rows of nine columns.
[[nodiscard]] TextGrid ResultsGridDesignState();

}  // namespace qkiro
