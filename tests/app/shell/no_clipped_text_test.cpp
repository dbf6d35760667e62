// Every window opened as a user meets it, in the installed fonts, its lists holding the longest
// texts they can hold: each visible drop-down list, list, label (wrapped or not), check box,
// option button, grid column and frame title has the room its texts need, measured in the
// control's own font with its style's frame and arrow; no control crosses the line of a frame
// or a rule it does not sit inside, nor a frame's title; every page of a window's tabs is looked
// at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/entry_host.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/entry/option_button.h"
#include "app/graphs/frmview.h"
#include "app/results/results_fixture.h"
#include "app/results/text_grid_view.h"
#include "core/text/format.h"

namespace qkiro::testing {
namespace {

int Widest(const QFontMetrics& metrics, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
  }
  return widest;
}

// The text room of a closed drop-down list: the style's edit field, less the pixel the label
// keeps on either side.
int Room(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.rect = combo.rect();
  return combo.style()
             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
             .width() -
         2;
}

int Room(const QLabel& label) {
  int indent = label.indent();
  if (indent < 0)
    indent =
        label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  return label.contentsRect().width() - 2 * label.margin() - indent;
}

int Room(const QListWidget& list) {
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  return list.viewport()->width() - 2 * margin;
}

int Room(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
  const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
  return button.style()
      ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                       &option, &button)
      .width();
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

// Whether the text fits the room, wrapped at its blanks where it wraps; "" when it does,
// otherwise what it needs.
std::string Overflow(const QFontMetrics& metrics, const QString& text, const QRect& room,
                     bool wraps) {
  if (text.isEmpty()) return {};
  const QRect used = wraps ? metrics.boundingRect(QRect(QPoint(0, 0), room.size()),
                                                  Qt::AlignCenter | Qt::TextWordWrap, text)
                           : QRect(0, 0, Widest(metrics, {text}), 0);
  if (used.width() <= room.width() && used.height() <= room.height()) return {};
  return "needs " + std::to_string(used.width()) + "x" + std::to_string(used.height()) + ", has " +
         std::to_string(room.width()) + "x" + std::to_string(room.height());
}

bool HeadingWraps(const QHeaderView& header, int section) {
  const QVariant alignment =
      header.model()->headerData(section, header.orientation(), Qt::TextAlignmentRole);
  const Qt::Alignment flags =
      alignment.isValid() ? Qt::Alignment::fromInt(alignment.toInt()) : header.defaultAlignment();
  return (flags.toInt() & Qt::TextWordWrap) != 0;
}

// "grid column: text (needs ..., has ...)" for each heading and cell of a shown column whose
// text does not fit, and for a grid built to show all its columns that cannot.
void CheckGrid(const QTableView& grid, std::vector<std::string>& clipped) {
  const QAbstractItemModel& model = *grid.model();
  const std::string name = grid.objectName().toStdString();
  auto report = [&](const std::string& where, const QString& text, const std::string& overflow) {
    if (overflow.empty()) return;
    clipped.push_back(name + " " + where + ": " + text.left(60).toStdString() + " (" + overflow +
                      ")");
  };
  const QHeaderView& titles = *grid.horizontalHeader();
  const QHeaderView& rows = *grid.verticalHeader();
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  const QFontMetrics cellFont(grid.font());
  int columnsWidth = 0;
  for (int c = 0; c < model.columnCount(); ++c) {
    if (grid.isColumnHidden(c)) continue;
    columnsWidth += grid.columnWidth(c);
    const std::string where = "column " + std::to_string(c);
    if (!titles.isHidden()) {
      const QString heading = model.headerData(c, Qt::Horizontal).toString();
      report(where + " heading", heading,
             Overflow(titles.fontMetrics(), heading,
                      HeaderLabel(titles, c, QSize(titles.sectionSize(c), titles.height())),
                      HeadingWraps(titles, c)));
    }
    // The cell's text keeps a margin on either side; the grid line takes a pixel.
    const QRect room(0, 0, grid.columnWidth(c) - (grid.showGrid() ? 1 : 0) - 2 * margin, 0);
    for (int r = 0; r < model.rowCount(); ++r) {
      const QModelIndex index = model.index(r, c);
      const auto* delegate =
          qobject_cast<const QStyledItemDelegate*>(grid.itemDelegateForIndex(index));
      const QString text = delegate->displayText(index.data(), grid.locale());
      report(where + " row " + std::to_string(r + 1), text, Overflow(cellFont, text, room, false));
    }
  }
  if (!rows.isHidden()) {
    for (int r = 0; r < model.rowCount(); ++r) {
      const QString title = model.headerData(r, Qt::Vertical).toString();
      report("row title " + std::to_string(r + 1), title,
             Overflow(rows.fontMetrics(), title,
                      HeaderLabel(rows, r, QSize(rows.width(), rows.sectionSize(r))),
                      HeadingWraps(rows, r)));
    }
    if (const auto* view = qobject_cast<const TextGridView*>(&grid)) {
      const QString corner = QString::fromStdString(view->Grid().cell(0, 0));
      report("corner", corner,
             Overflow(titles.fontMetrics(), corner,
                      HeaderLabel(titles, 0, QSize(rows.width(), titles.height())), true));
    }
  }
  if (grid.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    const int room = grid.width() - 2 * grid.frameWidth() - (rows.isHidden() ? 0 : rows.width());
    if (columnsWidth > room) {
      clipped.push_back(name + ": columns need " + std::to_string(columnsWidth) + ", has " +
                        std::to_string(room));
    }
  }
}

QStyleOptionGroupBox GroupBoxOption(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame;
  if (!box.title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  if (box.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box.isFlat()) option.features |= QStyleOptionFrame::Flat;
  return option;
}

// Where the frame's title is drawn, in its own pixels; empty without a title.
QRect TitleRect(const QGroupBox& box) {
  if (box.title().isEmpty()) return {};
  const QStyleOptionGroupBox option = GroupBoxOption(box);
  return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// Where the style draws the frame's box line: found on an empty frame of the same size and
// font, with a blank title where it has one, as the outermost rows and columns of its middle
// lines that differ from the ground.
QRect DrawnLine(const QGroupBox& box) {
  QGroupBox twin(box.title().isEmpty() ? QString() : QStringLiteral(" "));
  twin.setFont(box.font());
  twin.resize(box.size());
  const QImage image = twin.grab().toImage().scaled(box.size());
  const int middleX = image.width() / 2;
  const int middleY = image.height() / 2;
  const QRgb ground = image.pixel(middleX, 0);
  int left = 0;
  int right = image.width() - 1;
  int top = 0;
  int bottom = image.height() - 1;
  while (left < right && image.pixel(left, middleY) == ground) ++left;
  while (right > left && image.pixel(right, middleY) == ground) --right;
  while (top < bottom && image.pixel(middleX, top) == ground) ++top;
  while (bottom > top && image.pixel(middleX, bottom) == ground) --bottom;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A line a control may not cross: a frame's box line (with its title) or a rule, in the window's
// pixels; line's edges are the rows and columns the line is drawn on. A rule holds nothing.
struct Border {
  QRect line;
  QRect title;
  bool rule = false;
};

QRect InWindow(const QWidget& control, const QWidget& window, const QRect& rect) {
  return rect.translated(control.mapTo(&window, QPoint(0, 0)));
}

std::optional<Border> BorderOf(const QWidget& control, const QWidget& window) {
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
    if (box->isFlat()) return std::nullopt;
    return Border{InWindow(*box, window, DrawnLine(*box)), InWindow(*box, window, TitleRect(*box)),
                  false};
  }
  const auto* frame = qobject_cast<const QFrame*>(&control);
  // A plain frame's box line or rule; a panel shown over others is passed over, as are the
  // frames other controls draw themselves with.
  if (frame == nullptr || frame->metaObject() != &QFrame::staticMetaObject ||
      frame->autoFillBackground() || frame->frameWidth() == 0) {
    return std::nullopt;
  }
  const QFrame::Shape shape = frame->frameShape();
  const bool rule = shape == QFrame::HLine || shape == QFrame::VLine;
  return Border{InWindow(*frame, window, frame->rect()), QRect(), rule};
}

// Where the letters of a text laid out in room stand: from the top of the highest to the foot of
// the lowest.
QRect Letters(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
  const QRect lines = metrics.boundingRect(room, flags, text);
  const QRect letters = metrics.tightBoundingRect(text);
  return lines.adjusted(0, metrics.ascent() + letters.top(), 0,
                        letters.bottom() + 1 - metrics.descent());
}

// What of the control is seen, in the window's pixels: a frame's line and title, a caption's
// letters, a check box's or option's mark and letters, a label's picture, or the whole control;
// empty for an empty label.
QRect Seen(const QWidget& control, const QWidget& window) {
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
    if (!box->isFlat()) return InWindow(control, window, DrawnLine(*box) | TitleRect(*box));
  }
  if (qobject_cast<const QCheckBox*>(&control) != nullptr ||
      qobject_cast<const QRadioButton*>(&control) != nullptr) {
    const auto& button = static_cast<const QAbstractButton&>(control);
    const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    const QStyle& style = *button.style();
    const QRect mark = style.subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, &button);
    if (button.text().isEmpty()) return InWindow(control, window, mark);
    const QRect room = style.subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
    const bool wraps = qobject_cast<const OptionButton*>(&button) != nullptr;
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    return InWindow(
        control, window,
        mark | Letters(button.fontMetrics(), room,
                       Qt::AlignLeft | Qt::AlignVCenter | (wraps ? Qt::TextWordWrap : 0), caption));
  }
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (label == nullptr) return InWindow(control, window, control.rect());
  const int margin = label->margin();
  const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  const QPixmap picture = label->pixmap();
  if (!picture.isNull()) {
    return InWindow(control, window,
                    QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                        picture.deviceIndependentSize().toSize(), room) &
                        label->rect());
  }
  if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) return {};
  const int flags =
      static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  return InWindow(control, window,
                  Letters(QFontMetrics(label->font()), room, flags, label->text()));
}

// Frames, panels, pages and pictures hold controls the window places; other controls place
// their own parts.
bool HoldsPlacedControls(const QWidget& widget) {
  if (widget.layout() != nullptr) return false;
  for (const char* control :
       {"QAbstractScrollArea", "QAbstractButton", "QAbstractSlider", "QAbstractSpinBox",
        "QComboBox", "QLabel", "QLineEdit", "QProgressBar", "QTabBar", "QTabWidget"}) {
    if (widget.inherits(control)) return false;
  }
  return true;
}

bool IsPanel(const QWidget& widget) {
  return widget.metaObject() == &QFrame::staticMetaObject && widget.autoFillBackground();
}

// Whether the control is shown over others on a panel, or is such a panel.
bool OnPanel(const QWidget& control, const QWidget& window) {
  for (const QWidget* w = &control; w != &window && w != nullptr; w = w->parentWidget()) {
    if (IsPanel(*w)) return true;
  }
  return false;
}

std::string Describe(const QWidget& control, const QRect& seen) {
  std::string name = control.objectName().toStdString();
  if (name.empty()) {
    name = control.metaObject()->className();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
      name += " \"" + label->text().left(30).toStdString() + "\"";
    }
  }
  return name + " (" + std::to_string(seen.left()) + "," + std::to_string(seen.top()) + " " +
         std::to_string(seen.width()) + "x" + std::to_string(seen.height()) + ")";
}

// "control ... frame" for each visible control that touches or crosses the line of the frame
// that holds it, crosses the line of a frame or a rule it does not sit inside, or covers a
// frame's title.
std::vector<std::string> Crossings(const QWidget& window) {
  std::vector<const QWidget*> controls;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisibleTo(&window)) continue;
    if (control->parentWidget() != &window && !HoldsPlacedControls(*control->parentWidget())) {
      continue;
    }
    // A frame that draws nothing is not seen; what it holds is.
    const auto* frame = qobject_cast<const QFrame*>(control);
    if ((control->metaObject() == &QWidget::staticMetaObject ||
         (frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject &&
          frame->frameWidth() == 0)) &&
        !control->autoFillBackground()) {
      continue;
    }
    controls.push_back(control);
  }
  std::vector<std::string> crossings;
  // What a panel, page or picture holds stays within it, where it is not cut off.
  for (const QWidget* control : controls) {
    const QWidget& parent = *control->parentWidget();
    if (qobject_cast<const QGroupBox*>(&parent) != nullptr) continue;  // its line holds them
    const QRect seen = Seen(*control, window);
    const QRect room = InWindow(parent, window, parent.contentsRect());
    if (!seen.isEmpty() && !room.contains(seen)) {
      crossings.push_back(Describe(*control, seen) + " reaches beyond " +
                          (parent.objectName().isEmpty() ? std::string("the window")
                                                         : parent.objectName().toStdString()));
    }
  }
  for (const QWidget* frame : controls) {
    const std::optional<Border> border = BorderOf(*frame, window);
    if (!border) continue;
    const std::string frameName = frame->objectName().toStdString();
    const QRect inside = border->line.adjusted(1, 1, -1, -1);
    for (const QWidget* control : controls) {
      if (control == frame) continue;
      const QRect seen = Seen(*control, window);
      if (seen.isEmpty()) continue;
      if (control->parentWidget() == frame) {
        // A caption's letters keep a pixel clear of the line; a control keeps off it.
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool letters = label != nullptr && label->pixmap().isNull();
        if (!(letters ? inside.adjusted(1, 1, -1, -1) : inside).contains(seen)) {
          crossings.push_back(Describe(*control, seen) + " touches the line of " + frameName +
                              " that holds it");
        } else if (seen.intersects(border->title)) {
          crossings.push_back(Describe(*control, seen) + " covers the title of " + frameName);
        }
        continue;
      }
      if (frame->isAncestorOf(control) || control->isAncestorOf(frame)) continue;
      if (OnPanel(*control, window) != OnPanel(*frame, window)) continue;
      if (border->rule && BorderOf(*control, window).value_or(Border{}).rule) continue;
      if (seen.intersects(border->title)) {
        crossings.push_back(Describe(*control, seen) + " covers the title of " + frameName);
      } else if (seen.intersects(border->line) && !inside.contains(seen) &&
                 !seen.contains(border->line)) {
        crossings.push_back(Describe(*control, seen) + " crosses the line of " + frameName);
      }
    }
  }
  return crossings;
}

// "control: text (needs N, has M)" for each visible control whose texts do not fit.
std::vector<std::string> Clipped(const QWidget& window) {
  std::vector<std::string> clipped;
  auto check = [&](const QWidget& control, const QStringList& texts, int room) {
    const int needs = Widest(QFontMetrics(control.font()), texts);
    if (needs > room) {
      clipped.push_back(control.objectName().toStdString() + ": " +
                        texts.join(QLatin1Char('|')).left(60).toStdString() + " (needs " +
                        std::to_string(needs) + ", has " + std::to_string(room) + ")");
    }
  };
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
      QStringList items;
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      check(*combo, items, Room(*combo));
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
      QStringList items;
      for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
      check(*list, items, Room(*list));
    } else if (const auto* grid = qobject_cast<const QTableView*>(control)) {
      CheckGrid(*grid, clipped);
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
      if (Qt::mightBeRichText(label->text())) continue;
      if (!label->wordWrap()) {
        check(*label, {label->text()}, Room(*label));
        continue;
      }
      const std::string overflow =
          Overflow(label->fontMetrics(), label->text(),
                   label->contentsRect().adjusted(label->margin(), label->margin(),
                                                  -label->margin(), -label->margin()),
                   true);
      if (!overflow.empty()) {
        clipped.push_back(label->objectName().toStdString() + ": " +
                          label->text().left(60).toStdString() + " (" + overflow + ")");
      }
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
      const QRect title = TitleRect(*frame);
      if (!frame->title().isEmpty() && !frame->rect().contains(title)) {
        clipped.push_back(frame->objectName().toStdString() +
                          " title: " + frame->title().toStdString() + " (needs " +
                          std::to_string(title.right() + 1) + ", has " +
                          std::to_string(frame->width()) + ")");
      }
    } else if (qobject_cast<const OptionButton*>(control) != nullptr) {
      // Its caption wraps within the button.
      const auto& button = static_cast<const QAbstractButton&>(*control);
      QStyleOptionButton option;
      option.initFrom(&button);
      option.rect = button.rect();
      const std::string overflow = Overflow(
          button.fontMetrics(), button.text(),
          button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button), true);
      if (!overflow.empty()) {
        clipped.push_back(button.objectName().toStdString() + ": " + button.text().toStdString() +
                          " (" + overflow + ")");
      }
    } else if (qobject_cast<const QCheckBox*>(control) != nullptr ||
               qobject_cast<const QRadioButton*>(control) != nullptr) {
      const auto& button = static_cast<const QAbstractButton&>(*control);
      QString caption = button.text();
      caption.remove(QLatin1Char('&'));
      check(button, {caption}, Room(button));
    }
  }
  return clipped;
}

// The tab widgets inside scope that no other tab widget inside scope holds.
std::vector<QTabWidget*> OuterTabs(QWidget& scope) {
  std::vector<QTabWidget*> outer;
  for (QTabWidget* tabs : scope.findChildren<QTabWidget*>()) {
    bool nested = false;
    for (QWidget* w = tabs->parentWidget(); w != &scope && w != nullptr; w = w->parentWidget()) {
      nested = nested || qobject_cast<QTabWidget*>(w) != nullptr;
    }
    if (!nested) outer.push_back(tabs);
  }
  return outer;
}

// Clipped for the window as it is and with every page of its tabs in front, each once.
void ClippedOnEveryPage(QWidget& window, QWidget& scope, std::set<std::string>& clipped) {
  for (const std::string& control : Clipped(window)) clipped.insert(control);
  for (const std::string& crossing : Crossings(window)) clipped.insert(crossing);
  for (QTabWidget* tabs : OuterTabs(scope)) {
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      ClippedOnEveryPage(window, *tabs->widget(i), clipped);
    }
    tabs->setCurrentIndex(shown);
  }
}

class NoClippedTextTest : public ResultsTest {
 protected:
  void ExpectNothingClipped(QWidget& window) {
    // Shown, so that the window's frame and tabs pass their sizes on as on the screen.
    if (!window.isVisible()) window.window()->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::set<std::string> clipped;
    ClippedOnEveryPage(window, window, clipped);
    for (const std::string& control : clipped) ADD_FAILURE() << control;
    checked_ = true;
  }
  ProjectForm& Form(ProjectWindow which) {
    ProjectForm* form = window_.FormIfLoaded(which);
    EXPECT_NE(form, nullptr);
    return *form;
  }
  // A modal window opened by a command, checked while it is open.
  void CheckDialog(const char* name, void (MDIProject::*command)()) {
    scripted_.QueueDialog(name, [this](QDialog& dialog) {
      ExpectNothingClipped(dialog);
      // Closed past the windows' own handlers, some of which ignore Escape.
      dialog.QDialog::done(QDialog::Rejected);
    });
    (window_.*command)();
  }
  bool checked_ = false;
};

// The Begin and End lists hold the project's chainages and the longest one they can show.
void FillChainages(QComboBox* begin, QComboBox* end, const ProjectState& state) {
  QStringList items;
  for (int i = 1; i <= state.PointCount; ++i) {
    items << QString::fromStdString(
        text::Format(state.AccumulatedLength[static_cast<std::size_t>(i)], "#0.000"));
  }
  items << QString::fromStdString(text::Format(1000000.0F, "#0.000"));
  for (QComboBox* list : {begin, end}) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(list->count() - 1);
  }
}

struct WindowCase {
  const char* name;
  const char* example;
  std::function<void(NoClippedTextTest&)> open;
};

class EveryWindow : public NoClippedTextTest, public ::testing::WithParamInterface<WindowCase> {
 public:
  using NoClippedTextTest::AnalyseAndContinue;
  using NoClippedTextTest::CheckDialog;
  using NoClippedTextTest::ExpectNothingClipped;
  using NoClippedTextTest::Form;
  using NoClippedTextTest::Results;
  using NoClippedTextTest::window_;
  ProjectState& state() { return state_; }
  // Opens a copy of the deep-well fixture, its window's pictures installed beside the program.
  void OpenDeepWell() {
    const std::filesystem::path graphics = Path("Graphics");
    std::filesystem::create_directories(graphics);
    for (const char* name : {"dw1.bmp", "dw2.bmp", "dw1.jpg", "dw2.jpg"}) {
      std::filesystem::copy_file(
          std::filesystem::path(QKIRO_FIXTURES) / "../../resources/Graphics" / name,
          graphics / name);
    }
    const std::filesystem::path copy = Path("project.qdw");
    std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / "deep-well.qdw", copy);
    window_.procedures().OpenProjectFile(copy.string());
    ASSERT_EQ(state_.DeepWellProjectOpen, 1);
  }
};

const WindowCase kWindows[] = {
    {"GeneralData", "Gravitation example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuGeneral_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::General));
     }},
    {"ProfileView", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.General().HideForm();
       ASSERT_TRUE(e.window_.entryHost().OpenProfileView());
       auto& view = static_cast<frmView&>(e.Form(ProjectWindow::ProfileView));
       view.tmrView.stop();
       FillChainages(view.comBegin, view.comEnd, e.state());
       e.ExpectNothingClipped(view);
     }},
    {"ProfileData", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuProfile_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::Profile));
     }},
    {"ControlPointPanel", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuProfile_Click();
       auto& profile = static_cast<frmProfile&>(e.Form(ProjectWindow::Profile));
       profile.msgProfile->SetCell(1, 5);
       profile.msgProfile_DblClick();
       ASSERT_FALSE(profile.sspControlPoint->isHidden());
       // Each kind shows its own value box and heading, in the panel's narrow or wide width.
       for (QRadioButton* kind : profile.optCP) {
         kind->setChecked(true);
         SCOPED_TRACE(kind->text().toStdString());
         e.ExpectNothingClipped(profile);
       }
     }},
    {"EconomicData", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuEconomic_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::Economic));
     }},
    {"PumpView", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.window_.mnuEconomic_Click();
       e.window_.PG().sscView_Click();
       e.ExpectNothingClipped(e.Form(ProjectWindow::PumpView));
     }},
    {"Preferences", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmPref", &MDIProject::mnuPreferences_Click);
     }},
    {"Information", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmInfo", &MDIProject::mnuInfo_Click);
     }},
    {"About", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmAbout", &MDIProject::mnuAbout_Click);
     }},
    {"Converter", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmConverter", &MDIProject::mnuConverter_Click);
     }},
    {"Calculator", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmCalculator", &MDIProject::mnuCalculator_Click);
     }},
    {"SystemType", nullptr,
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmType", &MDIProject::mnuNew_Click);
     }},
    {"Print", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmPrint", &MDIProject::mnuPrint_Click);
     }},
    {"Results", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.AnalyseAndContinue(true, true, true);
       frmResults* results = e.Results();
       ASSERT_NE(results, nullptr);
       FillChainages(results->comBegin, results->comEnd, e.state());
       e.ExpectNothingClipped(*results);
     }},
    {"DeepWell", nullptr,
     [](NoClippedTextTest& t) {
       auto& e = static_cast<EveryWindow&>(t);
       e.OpenDeepWell();
       frmDeepWell& well = e.window_.DeepWell();
       well.sscResults->click();
       e.ExpectNothingClipped(well);
     }},
    {"Analysis", "Pumping example.qla",
     [](NoClippedTextTest& t) {
       static_cast<EveryWindow&>(t).CheckDialog("frmAnalyse", &MDIProject::mnuAnalyse_Click);
     }},
};

TEST_P(EveryWindow, ShowsEveryTextOfItsListsAndLabelsInFull) {
  if (GetParam().example != nullptr) Open(Example(GetParam().example).string());
  GetParam().open(*this);
  EXPECT_TRUE(checked_);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.name);
                         });

// The check itself, on a small window with one frame: what it finds for each planted fault.
QWidget* Place(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
  return control;
}
QWidget* Wrap(QWidget* label) {
  static_cast<QLabel*>(label)->setWordWrap(true);
  return label;
}

struct PlantedCase {
  const char* name;
  std::function<void(QWidget& window, QGroupBox& frame)> plant;
  bool found;
};

TEST(EveryWindowCheck, FindsTextsAndControlsOnAFramesLine) {
  const PlantedCase cases[] = {
      {"a button well inside",
       [](QWidget&, QGroupBox& frame) {
         Place(new QPushButton(QStringLiteral("OK"), &frame), 10, 30, 60, 25);
       },
       false},
      {"a button on the top line",
       [](QWidget&, QGroupBox& frame) {
         Place(new QPushButton(QStringLiteral("OK"), &frame), 10, 10, 60, 25);
       },
       true},
      {"a caption whose letters touch the top line",
       [](QWidget&, QGroupBox& frame) {
         const QRect line = DrawnLine(frame);
         const QFontMetrics metrics(frame.font());
         auto* label = new QLabel(QStringLiteral("(A) Cost"), &frame);
         label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         label->setGeometry(
             10, line.top() + 1 - metrics.ascent() - metrics.tightBoundingRect(label->text()).top(),
             100, 20);
       },
       true},
      {"a button of the window across the bottom line",
       [](QWidget& window, QGroupBox&) {
         Place(new QPushButton(QStringLiteral("OK"), &window), 30, 90, 60, 25);
       },
       true},
      {"a caption of the window on the title",
       [](QWidget& window, QGroupBox&) {
         Place(new QLabel(QStringLiteral("Over"), &window), 12, 5, 60, 15);
       },
       true},
      {"a button of the window beside the frame",
       [](QWidget& window, QGroupBox&) {
         Place(new QPushButton(QStringLiteral("OK"), &window), 210, 40, 60, 25);
       },
       false},
      {"a wrapped caption too low for its lines",
       [](QWidget&, QGroupBox& frame) {
         Wrap(Place(new QLabel(QStringLiteral("Select and enter the required data"), &frame), 10,
                    30, 90, 16));
       },
       true},
      {"a title wider than its frame",
       [](QWidget&, QGroupBox& frame) {
         frame.setTitle(QStringLiteral("A title far wider than the frame that holds it"));
       },
       true},
  };
  for (const PlantedCase& c : cases) {
    QWidget window;
    window.resize(300, 150);
    auto* frame = new QGroupBox(QStringLiteral("Legend"), &window);
    frame->setGeometry(5, 5, 190, 100);
    c.plant(window, *frame);
    std::set<std::string> found;
    ClippedOnEveryPage(window, window, found);
    EXPECT_EQ(!found.empty(), c.found) << c.name << ": " << (found.empty() ? "" : *found.begin());
  }
}

}  // namespace
}  // namespace qkiro::testing
