#pragma once
// The display grid of the profile: cell texts by row and column, a fixed heading row (row 0)
// and a fixed point-number column (column 0), column widths in twips where 0 hides a column,
// and a current cell. Editing is the window's own: the grid reports its events to a listener.
// Setting the current cell from code raises leave-cell and enter-cell before the setting code
// goes on, also when the cell stays the same.

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <array>
#include <vector>

#include "core/model/profile_grid.h"

namespace qkiro {

class CellGridListener {
 public:
  virtual ~CellGridListener() = default;
  virtual void GridLeaveCell() = 0;  // Row() and Col() still name the cell being left
  virtual void GridEnterCell() = 0;
  virtual void GridLostFocus() = 0;
  // A key press: true when the listener handled it; otherwise the grid moves its current cell
  // by the navigation keys.
  virtual bool GridKeyPress(QKeyEvent& event) = 0;
  virtual void GridKeyRelease(QKeyEvent& event) = 0;
  virtual void GridDoubleClick() = 0;
  // A mouse button going down over a data row (from 1) and a column (-1 outside the rows or the
  // columns), before the grid acts on it.
  virtual void GridMouseDown(Qt::MouseButton button, int row, int column,
                             const QPoint& screenPosition) = 0;
  virtual void GridScroll() = 0;
};

class CellGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit CellGrid(QWidget* parent = nullptr);

  void SetListener(CellGridListener* listener) { listener_ = listener; }

  // Rows, the heading row included.
  [[nodiscard]] int Rows() const { return rowCount() + 1; }
  void SetRows(int rows);
  [[nodiscard]] int LastRow() const { return rowCount(); }

  [[nodiscard]] int Row() const { return row_; }
  [[nodiscard]] int Col() const { return col_; }
  void SetRow(int row) { SetCell(row, col_); }
  void SetCol(int col) { SetCell(row_, col); }
  void SetCell(int row, int col);

  [[nodiscard]] QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  // The current cell's text.
  [[nodiscard]] QString Text() const { return TextMatrix(row_, col_); }
  void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
  // Every text emptied, headings included.
  void ClearTexts();

  // Widths in twips; 0 hides the column, whose texts stay. A shown column too narrow for its
  // texts is widened to them, here and when the content is put in.
  [[nodiscard]] int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  // Data rows and the heading row, in twips.
  void SetRowHeights(int headingTwips, int dataTwips);

  [[nodiscard]] QColor CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, const QColor& colour);

  // The current cell in the grid's own coordinates; reading it scrolls the cell into view.
  [[nodiscard]] QRect CurrentCellRect();

  // The grid as texts: element 0 the heading row, then the data rows.
  [[nodiscard]] std::vector<ProfileGridRow> Content() const;
  // The data rows only.
  [[nodiscard]] std::vector<ProfileGridRow> DataRows() const;
  // Puts the texts in without touching the current cell; the row count follows.
  void SetContent(const std::vector<ProfileGridRow>& grid);

  // The general-purpose text the window keeps with the grid.
  QString Tag;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QTableWidgetItem* Item(int row, int col);
  void Announce(int row, int col, bool leave);

  CellGridListener* listener_ = nullptr;
  int row_ = 1;
  int col_ = 1;
  std::array<int, ProfileGridColumns> widths_{};
  // While the current cell is being set by code: the change is announced there.
  bool setting_ = false;
};

}  // namespace qkiro
