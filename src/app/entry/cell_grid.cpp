/*
 * Keeps a table widget's current cell, texts, colours and column widths under one-based data rows,
 * with row 0 standing for the headings, and passes its events to a single listener. Key presses
 * and Qt's own current-cell changes end in currentChanged, while code and mouse presses go through
 * SetCell, which relies on currentChanged for the announcing unless the cell stays the same. Both
 * roads use Announce, which alone fixes when row_ and col_ move relative to the leave and enter
 * calls. Cell items are made only when something is written or coloured, so readers must cope with
 * cells that have none.
 */
#include "app/entry/cell_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "app/common/text_room.h"
#include "app/common/twips.h"

namespace qkiro {
namespace {

// Draws a cell's text without its trailing blanks: the kind names and descriptions are held
// padded to their field, which would push a centred name off the middle of its cell.
class TrimmedTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Only the drawn text is cut: "ab" with two blanks goes from end 4 to 2, while the item keeps
  // its padding for TextMatrix and Content. A text of blanks alone draws as empty.
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    QString text = QStyledItemDelegate::displayText(value, locale);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
  }
};

}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(ProfileGridColumns);
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setItemDelegate(new TrimmedTextDelegate(this));
  // SetTextMatrix writes a heading only when its item exists, so all are made here.
  for (int c = 0; c < ProfileGridColumns; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (listener_ != nullptr) listener_->GridScroll();
    });
  }
}

// The count includes the heading: 5 gives 4 data rows, and 0 or 1 gives none.
void CellGrid::SetRows(int rows) { setRowCount(std::max(rows, 1) - 1); }

// Makes the item on first use, so call it to write, not to read. Row 1 is model row 0; the heading
// row and anything out of range give null.
QTableWidgetItem* CellGrid::Item(int row, int col) {
  if (row < 1 || row > rowCount() || col < 0 || col >= columnCount()) return nullptr;
  QTableWidgetItem* cell = item(row - 1, col);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    cell->setTextAlignment(col == ProfileLeftAlignedColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignCenter);
    if (col == 0) {
      // The point numbers are fixed cells: never current, shaded like the headings.
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setBackground(palette().color(QPalette::Button));
    } else {
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    {
      // An empty cell given its item, to be coloured or written, changes no text: the model
      // does not report it as an edit of the profile.
      const QSignalBlocker blocker(model());
      setItem(row - 1, col, cell);
    }
    // The blocked model could not tell the view about the new item, so the repaint is asked for
    // here.
    update(model()->index(row - 1, col));
  }
  return cell;
}

QString CellGrid::TextMatrix(int row, int col) const {
  if (row == 0) {
    const QTableWidgetItem* heading =
        col >= 0 && col < columnCount() ? horizontalHeaderItem(col) : nullptr;
    return heading != nullptr ? heading->text() : QString();
  }
  if (row < 1 || row > rowCount() || col < 0 || col >= columnCount()) return {};
  const QTableWidgetItem* cell = item(row - 1, col);
  return cell != nullptr ? cell->text() : QString();
}

// The text is set after Item has lifted its signal block, so the model does report a write as an
// edit.
void CellGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row == 0) {
    if (QTableWidgetItem* heading = horizontalHeaderItem(col)) heading->setText(text);
    return;
  }
  if (QTableWidgetItem* cell = Item(row, col)) cell->setText(text);
}

void CellGrid::ClearTexts() {
  for (int c = 0; c < columnCount(); ++c) SetTextMatrix(0, c, QString());
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      // Cells without an item are already empty and get none; colours stay.
      if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
    }
  }
}

int CellGrid::ColWidth(int col) const {
  if (col < 0 || col >= ProfileGridColumns) return 0;
  return widths_[static_cast<std::size_t>(col)];
}

void CellGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= ProfileGridColumns) return;
  // ColWidth answers from this stored request, not from the pixels on screen. A negative width is
  // held as 0 and hides the column.
  widths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
  setColumnHidden(col, twips <= 0);
  if (twips > 0) {
    setColumnWidth(col, TwipsToPixels(twips));
    WidenColumnsToTexts(*this);
  }
}

void CellGrid::SetRowHeights(int headingTwips, int dataTwips) {
  horizontalHeader()->setFixedHeight(TwipsToPixels(headingTwips));
  // Lowered first, so that the header's own minimum cannot stand above the asked row height.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(TwipsToPixels(dataTwips));
}

QColor CellGrid::CellBackColor(int row, int col) const {
  if (row < 1 || row > rowCount()) return palette().color(QPalette::Button);
  const QTableWidgetItem* cell = item(row - 1, col);
  if (cell == nullptr || cell->background().style() == Qt::NoBrush) {
    return palette().color(QPalette::Base);
  }
  return cell->background().color();
}

void CellGrid::SetCellBackColor(int row, int col, const QColor& colour) {
  if (col == 0) return;  // the point numbers keep their shade
  if (QTableWidgetItem* cell = Item(row, col)) cell->setBackground(colour);
}

QRect CellGrid::CurrentCellRect() {
  const QModelIndex index = model()->index(row_ - 1, col_);
  if (!index.isValid()) return {};
  // Must come before visualRect, whose answer depends on the scroll position. If it moves a scroll
  // bar, the listener gets GridScroll during this call.
  scrollTo(index);
  QRect rect = visualRect(index);
  if (isColumnHidden(col_)) rect.setWidth(0);
  // From viewport coordinates to the grid's own, which differ by the headings' height.
  rect.translate(viewport()->pos());
  return rect;
}

std::vector<ProfileGridRow> CellGrid::Content() const {
  std::vector<ProfileGridRow> grid(static_cast<std::size_t>(Rows()));
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < ProfileGridColumns; ++c) {
      grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          TextMatrix(r, c).toStdString();
    }
  }
  return grid;
}

std::vector<ProfileGridRow> CellGrid::DataRows() const {
  std::vector<ProfileGridRow> grid = Content();
  // Rows() is at least 1, so there is always a heading element to erase.
  grid.erase(grid.begin());
  return grid;
}

void CellGrid::SetContent(const std::vector<ProfileGridRow>& grid) {
  SetRows(static_cast<int>(grid.size()));
  for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
    for (int c = 0; c < ProfileGridColumns; ++c) {
      const std::string& text = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const QString cell = QString::fromStdString(text);
      // Equal texts are skipped, so they raise no edit signal, and an empty text creates no item
      // in a blank cell.
      if (cell != TextMatrix(r, c)) SetTextMatrix(r, c, cell);
    }
  }
  WidenColumnsToTexts(*this);
}

void CellGrid::Announce(int row, int col, bool leave) {
  if (leave) {
    if (listener_ != nullptr) listener_->GridLeaveCell();
    return;
  }
  // Moved only after the leave branch has returned, so a listener told of leaving still reads the
  // old cell.
  row_ = row;
  col_ = col;
  if (listener_ != nullptr) listener_->GridEnterCell();
}

void CellGrid::SetCell(int row, int col) {
  // With 5 data rows, (9, 0) becomes (5, 1). With no data rows the index below is invalid and
  // nothing is announced.
  row = std::clamp(row, 1, std::max(rowCount(), 1));
  col = std::clamp(col, 1, ProfileGridColumns - 1);
  const QModelIndex index = model()->index(row - 1, col);
  if (!index.isValid()) return;
  // Qt signals no change when the index is already current, so the leave and enter pair is raised
  // by hand.
  if (row == row_ && col == col_ && currentIndex() == index) {
    Announce(row, col, true);
    Announce(row, col, false);
    return;
  }
  // Makes currentChanged announce a leave even when Qt had no previous current cell.
  setting_ = true;
  setCurrentIndex(index);
  setting_ = false;
  // Needed when Qt already had this index as current but row_ and col_ differed: no currentChanged
  // comes then.
  row_ = row;
  col_ = col;
}

void CellGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  // Losing the current cell altogether is not announced; row_ and col_ keep their last values.
  if (!current.isValid()) return;
  if (previous.isValid() || setting_) Announce(row_, col_, true);
  Announce(current.row() + 1, current.column(), false);
}

QModelIndex CellGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
  // Keeps the keyboard off the point numbers: moving left from column 1 lands on 0 and is sent
  // back to 1.
  if (to.isValid() && to.column() == 0) return model()->index(to.row(), 1);
  return to;
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
  if (listener_ != nullptr && listener_->GridKeyPress(*event)) return;
  // Return and Escape carry text too, so they stop here unless the listener took them. Arrow keys
  // carry none and go on to moveCursor; Tab is let through to move the focus.
  if (!event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
    event->accept();  // typed characters are the window's; no search by typing
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void CellGrid::keyReleaseEvent(QKeyEvent* event) {
  if (listener_ != nullptr) listener_->GridKeyRelease(*event);
  QTableWidget::keyReleaseEvent(event);
}

// The base handler is not called, so Qt neither selects nor moves the current cell itself; SetCell
// does the moving, after the listener has heard of the press.
void CellGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int column = columnAt(at.x());
  const int dataRow = rowAt(at.y());
  if (listener_ != nullptr) {
    listener_->GridMouseDown(event->button(), dataRow < 0 ? -1 : dataRow + 1, column,
                             event->globalPosition().toPoint());
  }
  // Other buttons, and presses below the last row, leave the focus and the current cell alone.
  if (event->button() != Qt::LeftButton || dataRow < 0) {
    event->accept();
    return;
  }
  setFocus(Qt::MouseFocusReason);
  // A click on a point number makes the row's first cell current.
  SetCell(dataRow + 1, column <= 0 ? 1 : column);
  event->accept();
}

// The first press of the pair has already gone through mousePressEvent, so a left double click on
// a data row finds that cell current.
void CellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (listener_ != nullptr) listener_->GridDoubleClick();
}

void CellGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  if (listener_ != nullptr) listener_->GridLostFocus();
}

}  // namespace qkiro
