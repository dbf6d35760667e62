#pragma once
// A read-only grid over a core text grid: row 0 is the fixed title row (the horizontal header),
// column 0 the fixed column (the vertical header), cell (0, 0) the corner. The model holds the
// core's grid as it is and converts only the cells on show, so a fill of thousands of rows is
// one reset. The export and the printed tables read the grid back from here, never the cells.

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <span>
#include <vector>

#include "core/results/results_grid.h"

namespace qkiro {

// Qt alignment flags of a grid alignment code.
[[nodiscard]] Qt::Alignment ToQtAlignment(GridAlignment alignment);

class TextGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Replaces the whole grid in one reset.
  void SetGrid(TextGrid grid);
  [[nodiscard]] const TextGrid& grid() const { return grid_; }
  // Alignment of the data cells of each column (column 0 included); others are centred.
  void SetDataAlignments(std::vector<GridAlignment> alignments);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 private:
  TextGrid grid_;
  std::vector<GridAlignment> alignments_;
};

// Colours of a grid, as numbers the platform's colours stand in for.
struct TextGridColours {
  QColor cellBackground;
  QColor cellText;
  QColor fixedBackground;
  QColor fixedText;
  QColor selectedBackground;
  QColor selectedText;
  QColor outsideBackground;
  QColor gridLines;
  QColor fixedGridLines;
};

class TextGridView : public QTableView {
  Q_OBJECT
 public:
  explicit TextGridView(QWidget* parent = nullptr);

  void SetGrid(TextGrid grid);
  [[nodiscard]] const TextGrid& Grid() const { return model_.grid(); }
  [[nodiscard]] TextGridModel& model() { return model_; }

  // Widths of columns 0 to n - 1 in twips; column 0 is the fixed column. A column too narrow
  // for its texts is widened to them, here and whenever the grid or its title row changes.
  void SetColumnWidths(std::span<const int> twips);
  // Alignment of the data cells of each column.
  void SetDataAlignments(std::vector<GridAlignment> alignments);
  void SetTitleRowHeight(int twips);
  void SetColours(const TextGridColours& colours);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitColumns();

  TextGridModel model_;
  QWidget* corner_ = nullptr;
};

}  // namespace qkiro
