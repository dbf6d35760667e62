/*
 * Shows a core text grid as a Qt table whose first row and first column become the headers, so a
 * model index runs one behind its grid index. A new grid passes through the view into the model's
 * reset, after which the corner is repainted and the columns are fitted again. The corner cell
 * belongs to neither header, so the view paints it itself through an event filter.
 */
#include "app/results/text_grid_view.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include "app/common/focus_mark.h"
#include "app/common/fonts.h"
#include "app/common/text_room.h"
#include "app/common/twips.h"

namespace qkiro {
namespace {

// Data rows keep one height, so that the view never measures its rows.
constexpr int kDataRowTwips = 255;

// Gives the #rrggbb form that style sheets read; an alpha value is dropped.
QString Css(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace

Qt::Alignment ToQtAlignment(GridAlignment alignment) {
  switch (alignment) {
    case GridAlignment::LeftCentre:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case GridAlignment::RightCentre:
      return Qt::AlignRight | Qt::AlignVCenter;
    // Leaves the switch for the shared return, so a value outside the enumeration is centred as
    // well.
    case GridAlignment::Centre:
      break;
  }
  return Qt::AlignCenter;
}

void TextGridModel::SetGrid(TextGrid grid) {
  // The swap has to stand between the two reset calls, which make attached views drop their old
  // indexes and read the new row and column counts.
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

void TextGridModel::SetDataAlignments(std::vector<GridAlignment> alignments) {
  alignments_ = std::move(alignments);
  // An empty grid has no valid corner indexes to name in the signal.
  if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::TextAlignmentRole});
  }
}

int TextGridModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, hence 0 under a valid parent. The title row is left out: 5 grid rows
  // give 4 here, and an empty grid gives 0 instead of -1.
  return parent.isValid() ? 0 : std::max(0, grid_.rowCount() - 1);
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, grid_.columns - 1);
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Steps over the fixed column, as the row below steps over the title row: index (0, 0) reads
  // grid cell (1, 1).
  const int column = index.column() + 1;
  if (role == Qt::DisplayRole) {
    return QString::fromStdString(grid_.cell(index.row() + 1, column));
  }
  if (role == Qt::TextAlignmentRole) {
    const auto c = static_cast<std::size_t>(column);
    const GridAlignment alignment = c < alignments_.size() ? alignments_[c] : GridAlignment::Centre;
    return QVariant::fromValue(ToQtAlignment(alignment));
  }
  return {};
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::DisplayRole) {
    return orientation == Qt::Horizontal ? QString::fromStdString(grid_.cell(0, section + 1))
                                         : QString::fromStdString(grid_.cell(section + 1, 0));
  }
  if (role == Qt::TextAlignmentRole) {
    // The first alignment is the fixed column's; data() reads from the second one on.
    if (orientation == Qt::Vertical && !alignments_.empty()) {
      return QVariant::fromValue(ToQtAlignment(alignments_.front()));
    }
    return QVariant(static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap));
  }
  return {};
}

TextGridView::TextGridView(QWidget* parent) : QTableView(parent) {
  setModel(&model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  MarkFocus(*this);
  // Tab goes on to the next control; the arrows move among the cells.
  setTabKeyNavigation(false);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  // The corner stands for a title cell here, so a click on it must not select the table.
  setCornerButtonEnabled(false);
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, 700));

  QHeaderView* rows = verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Lifts the style's own minimum, which may exceed the data row: 255 twips are only 17 pixels at
  // 96 dots per inch.
  rows->setMinimumSectionSize(1);
  rows->setDefaultSectionSize(TwipsToPixels(kDataRowTwips));
  rows->setSectionsClickable(false);
  QHeaderView* titles = horizontalHeader();
  titles->setSectionResizeMode(QHeaderView::Fixed);
  titles->setSectionsClickable(false);
  titles->setHighlightSections(false);
  rows->setHighlightSections(false);
  titles->setFixedHeight(TwipsToPixels(kDataRowTwips));
  rows->setFixedWidth(TwipsToPixels(900));

  // The corner is the title of the fixed column.
  corner_ = findChild<QAbstractButton*>();
  // Qt offers no accessor for the corner button, so it was looked up by its base class. The lookup
  // may give null, which later uses must allow for.
  if (corner_ != nullptr) corner_->installEventFilter(this);
}

void TextGridView::SetGrid(TextGrid grid) {
  model_.SetGrid(std::move(grid));
  // The model's reset reaches the cells and headers, but not this separate button.
  if (corner_ != nullptr) corner_->update();
  FitColumns();
}

void TextGridView::FitColumns() {
  // The corner text is passed along because headerData never returns cell (0, 0).
  WidenColumnsToTexts(*this, QString::fromStdString(model_.grid().cell(0, 0)));
}

void TextGridView::SetColumnWidths(std::span<const int> twips) {
  // An empty list has no front element to read.
  if (twips.empty()) return;
  verticalHeader()->setFixedWidth(TwipsToPixels(twips.front()));
  // Entry c sizes header section c - 1: {900, 1200, 600} gives the fixed column 900 twips and
  // sections 0 and 1 the other two. Sections come from the model's columns, so the grid has to be
  // set before its widths.
  for (std::size_t c = 1; c < twips.size(); ++c) {
    horizontalHeader()->resizeSection(static_cast<int>(c - 1), TwipsToPixels(twips[c]));
  }
  FitColumns();
}

void TextGridView::SetDataAlignments(std::vector<GridAlignment> alignments) {
  model_.SetDataAlignments(std::move(alignments));
}

void TextGridView::SetTitleRowHeight(int twips) {
  horizontalHeader()->setFixedHeight(TwipsToPixels(twips));
  FitColumns();
}

void TextGridView::SetColours(const TextGridColours& c) {
  // The colours bind by position, %1 to %9, and some are used more than once; a change to the list
  // must keep the numbering in step.
  setStyleSheet(
      QStringLiteral("QTableView { background-color: %1; gridline-color: %2; color: %3; }"
                     "QTableView::item { background-color: %4; }"
                     "QTableView::item:selected { background-color: %5; color: %6; }"
                     "QHeaderView { background-color: %1; }"
                     "QHeaderView::section { background-color: %7; color: %8; font-weight: bold;"
                     " border: 0px; border-right: 1px solid %9; border-bottom: 1px solid %9;"
                     " padding: 0px 2px; }")
          .arg(Css(c.outsideBackground), Css(c.gridLines), Css(c.cellText), Css(c.cellBackground),
               Css(c.selectedBackground), Css(c.selectedText), Css(c.fixedBackground),
               Css(c.fixedText), Css(c.fixedGridLines)));
}

bool TextGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    // Painting on the button from outside works only because the filter runs during its paint
    // event.
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    option.text = QString::fromStdString(model_.grid().cell(0, 0));
    option.textAlignment = Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap);
    // Replaces the flags initFrom copied, so hover or focus never alters the corner.
    option.state = QStyle::State_Enabled;
    // Drawn by the header, so the corner takes the fixed cells' look.
    painter.setFont(horizontalHeader()->font());
    horizontalHeader()->style()->drawControl(QStyle::CE_Header, &option, &painter,
                                             horizontalHeader());
    // Stops the event here; otherwise the button would paint itself over the title.
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace qkiro
