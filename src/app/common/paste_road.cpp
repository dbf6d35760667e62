#include "app/common/paste_road.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/common/desktop_number_format.h"
#include "app/common/typed_keys.h"
#include "core/text/format.h"
#include "core/text/number_format.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"

namespace qkiro {
namespace {

Platform* bound = nullptr;

// Where a refused number came from, as its reason names it.
constexpr std::string_view kPastedText = "The pasted text";

Clipboard& ClipboardInUse() {
  static QtClipboard desktop;
  return bound != nullptr ? bound->clipboard : desktop;
}

Modal& MenusInUse() {
  static QtModal desktop;
  return bound != nullptr ? bound->modal : desktop;
}

enum class From { Clipboard, Selection };

// The one read of the clipboard or the selection: their text, as plain text, once.
QString OutsideText(From from) {
  const Clipboard& clipboard = ClipboardInUse();
  return QString::fromStdString(from == From::Clipboard ? clipboard.Text()
                                                        : clipboard.SelectionText());
}

// The one read of a drop from elsewhere: its text, once.
QString DroppedText(const QMimeData* data) { return data != nullptr ? data->text() : QString(); }

bool Editable(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return !line->isReadOnly();
  const auto* lines = qobject_cast<const QPlainTextEdit*>(&box);
  return lines != nullptr && !lines->isReadOnly();
}

// Why a number box refuses a text from outside, in the words of the import's notice: a text
// the box cannot hold for its length (it refuses a run of digits as long), one that is no
// number; nothing where the box refuses a number for its own rule (a sign it takes none of),
// which what the box takes says.
QString NumberRefusal(const QLineEdit& box, const QString& whole, std::string_view pasted,
                      const std::string& number, const text::OutsideNumber& read) {
  QString digits(whole.size(), QLatin1Char('1'));
  int at = 0;
  std::optional<text::NumberRefusal> refusal;
  if (box.validator() != nullptr && box.validator()->validate(digits, at) == QValidator::Invalid) {
    refusal = text::NumberRefusal::TooLong;
  } else if (!text::ParseNumber(number)) {
    refusal = text::NumberRefusal::NotANumber;
  }
  if (!refusal) return {};
  return QString::fromStdString(text::RefusedNumberText(kPastedText, pasted, *refusal, read));
}

// The text goes in over the selection or at the caret, through the box's own checks, as one
// edit the box can undo. A number box takes a number in the program's form, and one that reads
// one way only: a decimal comma is its point ("0,5"), and one the program's form and the
// desktop's read as two numbers ("1.750" on a decimal-comma desktop) is refused whole, as a key
// the box refuses, naming both readings.
void PutIn(QLineEdit& box, QString text) {
  const bool number = ChecksUserEdits(box);
  const std::string pasted = text.toStdString();
  text::OutsideNumber read;
  if (number) {
    read = text::ReadOutsideNumber(pasted, DesktopNumberFormat());
    if (!read.text) {
      SignalRefused(box, QString::fromStdString(text::RefusedNumberText(
                             kPastedText, pasted, text::NumberRefusal::ReadsTwoWays, read)));
      return;
    }
    text = QString::fromStdString(*read.text);
  }
  const QString kept = TextWithInsert(box, QString());
  const QString whole =
      TextWithInsert(box, text.left(std::max<qsizetype>(box.maxLength() - kept.size(), 0)));
  box.insert(text);
  if (box.text() == whole) return;
  SignalRefused(box, number ? NumberRefusal(box, whole, pasted, *read.text, read) : QString());
}

// A box of several lines signals what its field leaves out where it leaves it out
// (KeepFileText); each line end of the text is one line break.
void PutIn(QPlainTextEdit& box, QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.insertPlainText(text);
}

void PutIn(QWidget& box, const QString& text) {
  if (text.isEmpty() || !Editable(box)) return;
  if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    PutIn(*line, text);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&box)) {
    PutIn(*lines, text);
  }
}

// The caret at a point of the box (of its viewport, for a box of several lines), nothing
// selected.
void PlaceCaret(QWidget& box, const QPoint& at) {
  if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    line->deselect();
    line->setCursorPosition(line->cursorPositionAt(at));
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&box)) {
    lines->setTextCursor(lines->cursorForPosition(at));
  }
}

// What the box's edit menu offers, and its commands.
struct EditCommands {
  bool undo = false;
  bool redo = false;
  bool selection = false;
  bool text = false;
  std::function<void()> doUndo;
  std::function<void()> doRedo;
  std::function<void()> doCut;
  std::function<void()> doCopy;
  std::function<void()> doDelete;
  std::function<void()> doSelectAll;
};

EditCommands CommandsOf(QLineEdit& box) {
  const bool shown = box.echoMode() == QLineEdit::Normal;
  return {.undo = box.isUndoAvailable(),
          .redo = box.isRedoAvailable(),
          .selection = shown && box.hasSelectedText(),
          .text = !box.text().isEmpty(),
          .doUndo = [&box] { box.undo(); },
          .doRedo = [&box] { box.redo(); },
          .doCut = [&box] { box.cut(); },
          .doCopy = [&box] { box.copy(); },
          .doDelete = [&box] { box.del(); },
          .doSelectAll = [&box] { box.selectAll(); }};
}

EditCommands CommandsOf(QPlainTextEdit& box) {
  return {.undo = box.document()->isUndoAvailable(),
          .redo = box.document()->isRedoAvailable(),
          .selection = box.textCursor().hasSelection(),
          .text = !box.document()->isEmpty(),
          .doUndo = [&box] { box.undo(); },
          .doRedo = [&box] { box.redo(); },
          .doCut = [&box] { box.cut(); },
          .doCopy = [&box] { box.copy(); },
          .doDelete = [&box] { box.textCursor().removeSelectedText(); },
          .doSelectAll = [&box] { box.selectAll(); }};
}

void AddEntry(QMenu& menu, const char* name, const QString& caption, QKeySequence::StandardKey key,
              bool enabled, std::function<void()> command) {
  QString text = caption;
  const QKeySequence shortcut(key);
  if (!shortcut.isEmpty()) text += QLatin1Char('\t') + shortcut.toString(QKeySequence::NativeText);
  QAction* action = menu.addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  QObject::connect(action, &QAction::triggered, &menu, std::move(command));
}

// The box's edit menu: its Paste puts in the clipboard's text read once as the menu opens, and
// is offered only when there is text to put in.
void PopUpEditMenu(QWidget& box, const QPoint& at) {
  const bool editable = Editable(box);
  const QString pasted = editable ? OutsideText(From::Clipboard) : QString();
  EditCommands commands;
  if (auto* line = qobject_cast<QLineEdit*>(&box)) commands = CommandsOf(*line);
  if (auto* lines = qobject_cast<QPlainTextEdit*>(&box)) commands = CommandsOf(*lines);
  QPointer<QMenu> menu = new QMenu(&box);
  menu->setObjectName(QStringLiteral("editMenu"));
  AddEntry(*menu, "edit-undo", QObject::tr("&Undo"), QKeySequence::Undo, editable && commands.undo,
           commands.doUndo);
  AddEntry(*menu, "edit-redo", QObject::tr("&Redo"), QKeySequence::Redo, editable && commands.redo,
           commands.doRedo);
  menu->addSeparator();
  AddEntry(*menu, "edit-cut", QObject::tr("Cu&t"), QKeySequence::Cut,
           editable && commands.selection, commands.doCut);
  AddEntry(*menu, "edit-copy", QObject::tr("&Copy"), QKeySequence::Copy, commands.selection,
           commands.doCopy);
  AddEntry(*menu, "edit-paste", QObject::tr("&Paste"), QKeySequence::Paste,
           editable && !pasted.isEmpty(), [&box, pasted] { PutIn(box, pasted); });
  AddEntry(*menu, "edit-delete", QObject::tr("Delete"), QKeySequence::UnknownKey,
           editable && commands.selection, commands.doDelete);
  menu->addSeparator();
  AddEntry(*menu, "select-all", QObject::tr("Select All"), QKeySequence::SelectAll, commands.text,
           commands.doSelectAll);
  MenusInUse().PopUp(*menu, at);
  delete menu;  // gone already when the box went while the menu was up
}

constexpr const char* kRoadName = "pasteRoad";

class PasteRoad : public QObject {
 public:
  // `holder`: the box around the text control that takes its keys and its menu key, or none.
  PasteRoad(QWidget& box, QWidget* holder) : QObject(holder != nullptr ? holder : &box), box_(box) {
    setObjectName(kRoadName);
    box.installEventFilter(this);
    if (holder != nullptr) {
      holder_ = holder;
      holder_->installEventFilter(this);
    }
    // A box of several lines takes the mouse and drops on its viewport.
    if (auto* lines = qobject_cast<QPlainTextEdit*>(&box)) {
      area_ = lines->viewport();
      area_->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_ && watched != area_ && watched != holder_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        return watched != area_ && Key(*static_cast<QKeyEvent*>(event));
      case QEvent::ContextMenu:
        PopUpEditMenu(box_, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return OwnPress(watched, *static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease:
        return MiddleClick(*static_cast<QMouseEvent*>(event));
      case QEvent::Drop:
        return Drop(*static_cast<QWidget*>(watched), *static_cast<QDropEvent*>(event));
      default:
        return false;
    }
  }

 private:
  bool Key(const QKeyEvent& key) {
    // Ctrl+Shift+Insert pastes the selection, as the boxes of the desktop do.
    const bool selection =
        key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!selection && !key.matches(QKeySequence::Paste)) return false;
    if (Editable(box_)) PutIn(box_, OutsideText(selection ? From::Selection : From::Clipboard));
    return true;
  }

  bool OwnPress(const QObject* watched, const QMouseEvent& press) const {
    // The middle button only pastes: it neither moves the caret nor drops the selection.
    if (press.button() == Qt::MiddleButton) return Editable(box_);
    // The right button opens the box's menu, not its window's: the text control leaves the
    // press to the window beneath.
    return press.button() == Qt::RightButton && watched == area_;
  }

  // The desktop's paste of its selection, at the point clicked.
  bool MiddleClick(const QMouseEvent& click) {
    if (click.button() != Qt::MiddleButton) return false;
    if (!Editable(box_)) return true;
    const QString text = OutsideText(From::Selection);
    if (text.isEmpty()) return true;
    PlaceCaret(box_, click.position().toPoint());
    PutIn(box_, text);
    return true;
  }

  bool Drop(QWidget& watched, QDropEvent& drop) {
    // A move within the box is the box's own and brings in nothing from outside.
    if (drop.source() == &box_ || (area_ != nullptr && drop.source() == area_)) return false;
    if (!Editable(box_)) return false;
    const QString text = DroppedText(drop.mimeData());
    PlaceCaret(box_, drop.position().toPoint());
    PutIn(box_, text);
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    // The box's drop caret goes, as after any drop.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&watched, &leave);
    return true;
  }

  QWidget& box_;
  QWidget* area_ = nullptr;
  QWidget* holder_ = nullptr;
};

}  // namespace

PastesThrough::PastesThrough(Platform& platform) : previous_(bound) { bound = &platform; }

PastesThrough::~PastesThrough() { bound = previous_; }

void PasteClipboard(QWidget& box) {
  if (Editable(box)) PutIn(box, OutsideText(From::Clipboard));
}

void TakePastes(QWidget& box) {
  if (box.findChild<QObject*>(kRoadName, Qt::FindDirectChildrenOnly) != nullptr) return;
  // A spin box passes its keys to its line on its own, past the line's event filters.
  if (qobject_cast<QAbstractSpinBox*>(&box) != nullptr) {
    if (auto* line = box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
      new PasteRoad(*line, &box);
    }
    return;
  }
  new PasteRoad(box, nullptr);
}

}  // namespace qkiro
