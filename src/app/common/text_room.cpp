#include "app/common/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "app/common/path_label.h"
#include "app/common/project_form.h"

namespace qkiro {
namespace {

constexpr char kLongestText[] = "qkiroLongestText";
constexpr char kCaptionWraps[] = "qkiroCaptionWraps";
constexpr char kFitsText[] = "qkiroFitsText";
// The pixels a line edit keeps on either side of its text, and the caret's.
constexpr int kLineEditMargin = 2;
constexpr int kCaretWidth = 1;
// Pixels a widened control keeps from its right-hand neighbour or its container's edge.
constexpr int kGap = 4;
// The pixel a control shares with its right-hand neighbour in a table of boxes, whose borders
// overlap.
constexpr int kSharedBorder = 1;

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

int LongestSetText(const QWidget& control) {
  const QString text = control.property(kLongestText).toString();
  return text.isEmpty() ? 0 : WidestLine(control.fontMetrics(), text);
}

// The room a closed drop-down list leaves its text: the edit field less the pixel the label
// keeps on either side.
int ComboTextRoom(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.rect = QRect(QPoint(0, 0), combo.size());
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &combo);
  return field.width() - 2;
}

int ComboWidth(const QComboBox& combo) {
  int widest = LongestSetText(combo);
  const QFontMetrics metrics = combo.fontMetrics();
  for (int i = 0; i < combo.count(); ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(combo.itemText(i)));
  }
  return widest == 0 ? 0 : widest + combo.width() - ComboTextRoom(combo);
}

int ListWidth(const QListWidget& list) {
  int widest = LongestSetText(list);
  const QFontMetrics metrics = list.fontMetrics();
  int rows = 0;
  for (int i = 0; i < list.count(); ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(list.item(i)->text()));
    rows += list.sizeHintForRow(i);
  }
  if (widest == 0) return 0;
  const int itemMargin =
      list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int frame = 2 * list.frameWidth();
  const bool scrolls =
      list.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && rows > list.height() - frame;
  return widest + 2 * itemMargin + frame +
         (scrolls ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0);
}

bool WrapFits(const QFontMetrics& metrics, const QString& text, int width, int height) {
  const QRect used =
      metrics.boundingRect(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap, text);
  return used.width() <= width && used.height() <= height;
}

// The narrowest width at which the text, wrapped at its blanks, fits the height; the width of
// its longest line where even that does not fit.
int WrappedWidth(const QFontMetrics& metrics, const QString& text, int height) {
  int fits = WidestLine(metrics, text);
  if (fits == 0 || !WrapFits(metrics, text, fits, height)) return fits;
  int tooNarrow = 0;
  while (fits - tooNarrow > 1) {
    const int width = (tooNarrow + fits) / 2;
    (WrapFits(metrics, text, width, height) ? fits : tooNarrow) = width;
  }
  return fits;
}

// A check box or option button: its caption in the room its style leaves beside the indicator.
int ButtonWidth(const QAbstractButton& button) {
  if (button.text().isEmpty()) return 0;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = QRect(QPoint(0, 0), button.size());
  option.text = button.text();
  const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
  const QRect room = button.style()->subElementRect(
      check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
  const QFontMetrics metrics = button.fontMetrics();
  const int text = button.property(kCaptionWraps).toBool()
                       ? WrappedWidth(metrics, button.text(), room.height())
                       : metrics.size(Qt::TextShowMnemonic, button.text()).width();
  return text + button.width() - room.width();
}

// The room a line edit leaves its text within its frame.
int LineEditTextRoom(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  const QMargins margins = box.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin - kCaretWidth;
}

// A marked number box needs the room of the number the program gave it (SetLongestText), never
// of what the user types or pastes over it: that scrolls within the box.
int LineEditWidth(const QLineEdit& box) {
  const QString given = box.property(kLongestText).toString();
  if (!box.property(kFitsText).toBool() || given.isEmpty()) return 0;
  return box.fontMetrics().horizontalAdvance(given) + box.width() - LineEditTextRoom(box);
}

int LabelWidth(const QLabel& label) {
  // A path keeps the label's room and shortens itself to it.
  if (qobject_cast<const PathLabel*>(&label) != nullptr) return 0;
  if (label.wordWrap() || label.text().isEmpty() || Qt::mightBeRichText(label.text())) {
    return LongestSetText(label) == 0 ? 0
                                      : LongestSetText(label) + label.width() -
                                            label.contentsRect().width() + 2 * label.margin();
  }
  const QFontMetrics metrics = label.fontMetrics();
  int indent = label.indent();
  if (indent < 0)
    indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  const int widest = std::max(WidestLine(metrics, label.text()), LongestSetText(label));
  return widest + label.width() - label.contentsRect().width() + 2 * label.margin() + indent;
}

// The window the control's layout belongs to: its project window or its top-level widget.
QWidget* LayoutWindow(QWidget* control) {
  for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<ProjectForm*>(w) != nullptr || w->isWindow()) return w;
  }
  return nullptr;
}

QList<QWidget*> PlacedChildren(const QWidget& parent) {
  QList<QWidget*> children;
  if (parent.layout() != nullptr) return children;  // the layout places them
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) children << child;
  }
  return children;
}

// Frames, panels and pictures hold controls placed by the window; other controls place their
// own parts.
bool Container(const QWidget& widget) {
  for (const char* control :
       {"QAbstractScrollArea", "QAbstractButton", "QAbstractSlider", "QAbstractSpinBox",
        "QComboBox", "QLabel", "QLineEdit", "QProgressBar", "QTabBar"}) {
    if (widget.inherits(control)) return false;
  }
  return true;
}

// Opens the widget along the vertical line at x (its own pixels) by d pixels: children from the
// line on (a neighbour sharing the border on the line too) move right, children reaching the
// line stretch and are opened in turn.
void OpenAt(QWidget& widget, int x, int d) {
  if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      QWidget* page = tabs->widget(i);
      OpenAt(*page, x - page->mapTo(tabs, QPoint(0, 0)).x(), d);
      page->resize(page->width() + d, page->height());
    }
    return;
  }
  for (QWidget* child : PlacedChildren(widget)) {
    const QRect place = child->geometry();
    // A button keeps its size: it moves along unless it lies wholly left of the line.
    const bool button = child->inherits("QPushButton") || child->inherits("QToolButton");
    if (place.left() >= x - kSharedBorder || (button && place.left() + place.width() > x)) {
      child->move(place.left() + d, place.top());
    } else if (!button && place.left() + place.width() >= x) {
      if (Container(*child)) OpenAt(*child, x - place.left(), d);
      child->resize(place.width() + d, place.height());
    }
  }
}

// The free pixels to the right of the control: up to its nearest neighbour on the same row, or
// to its container's edge.
int FreeRoom(const QWidget& control) {
  const QWidget& parent = *control.parentWidget();
  const QRect place = control.geometry();
  const int right = place.left() + place.width();
  int limit = parent.contentsRect().right() + 1;
  for (const QWidget* other : PlacedChildren(parent)) {
    const QRect o = other->geometry();
    if (other == &control || o.left() < right - kSharedBorder) continue;
    if (o.top() < place.bottom() && place.top() < o.bottom()) limit = std::min(limit, o.left());
  }
  return std::max(0, limit - kGap - right);
}

void GrowWindow(QWidget& window, int d) {
  if (auto* form = qobject_cast<ProjectForm*>(&window)) {
    form->GrowWidth(d);
  } else if (window.minimumWidth() == window.maximumWidth()) {
    window.setFixedWidth(window.width() + d);
  } else {
    window.resize(window.width() + d, window.height());
  }
}

// Widens the control to width: into the free room to its right where it may take it, then by
// opening its window.
int WidenTo(QWidget* control, int width, bool intoFreeRoom = true) {
  QWidget* parent = control->parentWidget();
  QWidget* window = LayoutWindow(control);
  if (parent == nullptr || window == nullptr || window == control || parent->layout() != nullptr) {
    return 0;
  }
  int missing = width - control->width();
  if (missing <= 0) return 0;
  const int free = intoFreeRoom ? std::min(missing, FreeRoom(*control)) : 0;
  control->resize(control->width() + free, control->height());
  missing -= free;
  if (missing <= 0) return 0;
  const int line = control->mapTo(window, QPoint(control->width(), 0)).x();
  OpenAt(*window, line, missing);
  GrowWindow(*window, missing);
  return missing;
}

// The label room of a header section of the given size.
QRect HeaderLabel(const QHeaderView& header, int section, const QSize& size) {
  QStyleOptionHeader option;
  option.initFrom(&header);
  option.rect = QRect(QPoint(0, 0), size);
  option.orientation = header.orientation();
  option.section = section;
  return header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
}

// The width a header section of the given height needs for the text, wrapped where the
// alignment wraps it.
int HeadingWidth(const QHeaderView& header, int section, const QString& text,
                 Qt::Alignment alignment, int height) {
  if (text.isEmpty()) return 0;
  const QSize size(std::max(header.sectionSize(section), 1), height);
  const QRect label = HeaderLabel(header, section, size);
  const QFontMetrics metrics = header.fontMetrics();
  const int width = (alignment.toInt() & Qt::TextWordWrap) != 0
                        ? WrappedWidth(metrics, text, label.height())
                        : WidestLine(metrics, text);
  return width + size.width() - label.width();
}

Qt::Alignment HeadingAlignment(const QHeaderView& header, int section) {
  const QVariant alignment =
      header.model()->headerData(section, header.orientation(), Qt::TextAlignmentRole);
  return alignment.isValid() ? Qt::Alignment::fromInt(alignment.toInt())
                             : header.defaultAlignment();
}

QString DisplayText(const QTableView& grid, const QModelIndex& index) {
  const QVariant value = index.data(Qt::DisplayRole);
  const auto* delegate = qobject_cast<const QStyledItemDelegate*>(grid.itemDelegateForIndex(index));
  return delegate != nullptr ? delegate->displayText(value, grid.locale()) : value.toString();
}

// The width a column needs for its heading and its cells' texts.
int ColumnWidth(const QTableView& grid, int column) {
  const QAbstractItemModel& model = *grid.model();
  const QHeaderView& titles = *grid.horizontalHeader();
  int width = titles.isHidden() ? 0
                                : HeadingWidth(titles, column,
                                               model.headerData(column, Qt::Horizontal).toString(),
                                               HeadingAlignment(titles, column), titles.height());
  // The cell lays its text out at fractional widths: a text rounded down would not fit.
  const QFontMetricsF metrics(grid.font());
  int widest = 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    const qreal advance = metrics.horizontalAdvance(DisplayText(grid, model.index(row, column)));
    widest = std::max(widest, static_cast<int>(std::ceil(advance)));
  }
  if (widest > 0) {
    // The cell's text keeps a margin on either side and the grid line its pixel.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    width = std::max(width, widest + 2 * margin + (grid.showGrid() ? 1 : 0));
  }
  return width;
}

// The width the row-title column needs for its titles and the corner's heading.
int RowTitlesWidth(const QTableView& grid, const QString& cornerText) {
  const QHeaderView& rows = *grid.verticalHeader();
  const QHeaderView& titles = *grid.horizontalHeader();
  int width = 0;
  if (!cornerText.isEmpty() && !titles.isHidden()) {
    const QSize size(std::max(rows.width(), 1), titles.height());
    const QRect label = HeaderLabel(titles, 0, size);
    width = WrappedWidth(titles.fontMetrics(), cornerText, label.height()) + size.width() -
            label.width();
  }
  for (int row = 0; row < grid.model()->rowCount(); ++row) {
    width = std::max(width,
                     HeadingWidth(rows, row, grid.model()->headerData(row, Qt::Vertical).toString(),
                                  HeadingAlignment(rows, row), rows.sectionSize(row)));
  }
  return width;
}

// The grid's width less what its columns may take: frame, row titles and a shown scroll bar.
int GridChrome(const QTableView& grid) {
  int chrome = 2 * grid.frameWidth();
  if (!grid.verticalHeader()->isHidden()) chrome += grid.verticalHeader()->width();
  const Qt::ScrollBarPolicy policy = grid.verticalScrollBarPolicy();
  const int rowsRoom =
      grid.height() - 2 * grid.frameWidth() -
      (grid.horizontalHeader()->isHidden() ? 0 : grid.horizontalHeader()->height());
  if (policy == Qt::ScrollBarAlwaysOn ||
      (policy == Qt::ScrollBarAsNeeded && grid.verticalHeader()->length() > rowsRoom)) {
    chrome += grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  }
  return chrome;
}

}  // namespace

void SetLongestText(QWidget* control, const QString& text) {
  control->setProperty(kLongestText, text);
}

void FitToText(QWidget* box) { box->setProperty(kFitsText, true); }

int WidthForTexts(const QWidget& control) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return LineEditWidth(*box);
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return ComboWidth(*combo);
  if (const auto* list = qobject_cast<const QListWidget*>(&control)) return ListWidth(*list);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelWidth(*label);
  if (qobject_cast<const QCheckBox*>(&control) != nullptr ||
      qobject_cast<const QRadioButton*>(&control) != nullptr) {
    return ButtonWidth(static_cast<const QAbstractButton&>(control));
  }
  return 0;
}

int WidenToTexts(QWidget* control) { return WidenTo(control, WidthForTexts(*control)); }

int OpenToTexts(QWidget* control) { return WidenTo(control, WidthForTexts(*control), false); }

int WidenAllToTexts(QWidget& window) {
  int grown = 0;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    if (qobject_cast<QComboBox*>(control) != nullptr ||
        qobject_cast<QListWidget*>(control) != nullptr ||
        qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QCheckBox*>(control) != nullptr ||
        qobject_cast<QRadioButton*>(control) != nullptr ||
        control->property(kFitsText).toBool()) {
      grown += WidenToTexts(control);
    }
  }
  return grown;
}

void SetCaptionWraps(QWidget* control) { control->setProperty(kCaptionWraps, true); }

int ColumnWidthForTexts(const QTableView& grid, int column) {
  if (grid.model() == nullptr || column < 0 || column >= grid.model()->columnCount()) return 0;
  return ColumnWidth(grid, column);
}

void WidenColumnsToTexts(QTableView& grid, const QString& cornerText) {
  if (grid.model() == nullptr) return;
  grid.ensurePolished();
  const auto columnsWidth = [&grid] {
    int width = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c) {
      if (!grid.isColumnHidden(c)) width += grid.columnWidth(c);
    }
    return width;
  };
  const bool showedAll = columnsWidth() <= grid.width() - GridChrome(grid);
  QHeaderView& rows = *grid.verticalHeader();
  if (!rows.isHidden()) {
    const int width = RowTitlesWidth(grid, cornerText);
    if (width > rows.width()) rows.setFixedWidth(width);
  }
  for (int c = 0; c < grid.model()->columnCount(); ++c) {
    if (grid.isColumnHidden(c)) continue;
    const int width = ColumnWidth(grid, c);
    if (width > grid.columnWidth(c)) grid.setColumnWidth(c, width);
  }
  if (showedAll) WidenTo(&grid, columnsWidth() + GridChrome(grid));
}

}  // namespace qkiro
