#include "app/common/text_room.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>

#include "app/common/project_form.h"

namespace qkiro {
namespace {

constexpr char kLongestText[] = "qkiroLongestText";
// Pixels a widened control keeps from its right-hand neighbour or its container's edge.
constexpr int kGap = 4;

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

int LabelWidth(const QLabel& label) {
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
// line on move right, children reaching the line stretch and are opened in turn.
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
    if (place.left() >= x || (button && place.left() + place.width() > x)) {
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
    if (other == &control || o.left() < right) continue;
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

}  // namespace

void SetLongestText(QWidget* control, const QString& text) {
  control->setProperty(kLongestText, text);
}

int WidthForTexts(const QWidget& control) {
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return ComboWidth(*combo);
  if (const auto* list = qobject_cast<const QListWidget*>(&control)) return ListWidth(*list);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelWidth(*label);
  return 0;
}

int WidenToTexts(QWidget* control) {
  QWidget* parent = control->parentWidget();
  QWidget* window = LayoutWindow(control);
  if (parent == nullptr || window == nullptr || window == control || parent->layout() != nullptr) {
    return 0;
  }
  int missing = WidthForTexts(*control) - control->width();
  if (missing <= 0) return 0;
  const int free = std::min(missing, FreeRoom(*control));
  control->resize(control->width() + free, control->height());
  missing -= free;
  if (missing <= 0) return 0;
  const int line = control->mapTo(window, QPoint(control->width(), 0)).x();
  OpenAt(*window, line, missing);
  GrowWindow(*window, missing);
  return missing;
}

int WidenAllToTexts(QWidget& window) {
  int grown = 0;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    if (qobject_cast<QComboBox*>(control) != nullptr ||
        qobject_cast<QListWidget*>(control) != nullptr ||
        qobject_cast<QLabel*>(control) != nullptr) {
      grown += WidenToTexts(control);
    }
  }
  return grown;
}

}  // namespace qkiro
