#include "platform/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/modifier_keys.h"

namespace qkiro {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

Qt::CursorShape QtCursor(PointerShape shape) {
  switch (shape) {
    case PointerShape::Cross:
      return Qt::CrossCursor;
    case PointerShape::Wait:
      return Qt::WaitCursor;
    case PointerShape::Default:
      break;
  }
  return Qt::ArrowCursor;
}

// The box's keys, judged by QuestionKeyRule at the time each key was pressed: a key the rule
// refuses goes nowhere, with its shortcut and its release (a button pressed with Space clicks
// on the release), and `refused` tells of it once for each press. On a question whose answer
// loses work a button's letter without Alt is typing that went on through the box, not an
// answer: there the letters answer only with Alt.
class QuestionKeys : public QObject {
 public:
  QuestionKeys(QMessageBox& box, KeyClock& clock, bool losesWork, std::function<void()> refused)
      : box_(box),
        clock_(clock),
        rule_(losesWork),
        lettersNeedAlt_(losesWork),
        refused_(std::move(refused)) {
    // Every event, the box's showing too, passes the application's filters once.
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~QuestionKeys() override { QCoreApplication::instance()->removeEventFilter(this); }
  QuestionKeys(const QuestionKeys&) = delete;
  QuestionKeys& operator=(const QuestionKeys&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched == &box_) rule_.Shown(clock_.Now());
        break;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        if (!OnTheBox(watched)) return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        if (IsModifierKey(key.key()) || GoesOn(key, watched)) return false;
        if (Taken(key)) {
          passing_ = {&key, key.type(), key.key(), static_cast<QWidget*>(watched)};
          return false;
        }
        // Taken as the box's own key, so no shortcut (Alt+Y) answers it either.
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return true;
      }
      default:
        break;
    }
    return false;
  }

 private:
  bool OnTheBox(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && (widget == &box_ || box_.isAncestorOf(widget));
  }

  // A key event the box let through goes on from the control it came to, up to the box, until one
  // takes it: it is judged once, where it came first.
  bool GoesOn(const QKeyEvent& key, QObject* watched) {
    const bool goesOn = passing_.event == &key && passing_.type == key.type() &&
                        passing_.key == key.key() && passing_.receiver != nullptr &&
                        static_cast<QWidget*>(watched)->isAncestorOf(passing_.receiver);
    if (goesOn) passing_.receiver = static_cast<QWidget*>(watched);
    return goesOn;
  }

  // Whether the box takes the key, judged once for each press: at its shortcut's turn, which
  // comes first, and again for the press itself only when no shortcut turn came before it. A
  // release goes where its press went: a button pressed down otherwise (the mouse held on it)
  // would click on the release of a key the box refused. A key held down repeats, the window
  // system bringing a release before each press again; the press that went down decides, and
  // its last release ends it.
  bool Taken(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyRelease) {
      if (judged_ == key.key()) judged_ = Qt::Key_unknown;
      if (key.isAutoRepeat()) return taken_.contains(key.key());
      return taken_.remove(key.key());
    }
    if (key.type() == QEvent::KeyPress && judged_ == key.key()) {
      judged_ = Qt::Key_unknown;
      return judgement_;
    }
    const bool taken =
        rule_.Takes(clock_.Arrival(key.timestamp())) && !(lettersNeedAlt_ && ButtonLetter(key));
    if (!key.isAutoRepeat()) {
      if (taken) {
        taken_.insert(key.key());
      } else {
        taken_.remove(key.key());
        refused_();
      }
    }
    judged_ = key.type() == QEvent::ShortcutOverride ? key.key() : Qt::Key_unknown;
    judgement_ = taken;
    return taken;
  }

  // A button's underlined letter typed without Alt, which the box would take as that button.
  bool ButtonLetter(const QKeyEvent& key) const {
    if ((key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0) {
      return false;
    }
    const QList<QAbstractButton*> buttons = box_.buttons();
    return std::any_of(buttons.begin(), buttons.end(), [&key](const QAbstractButton* button) {
      const QKeySequence shortcut = button->shortcut();
      return !shortcut.isEmpty() && shortcut[0].key() == key.key();
    });
  }

  QMessageBox& box_;
  KeyClock& clock_;
  QuestionKeyRule rule_;
  const bool lettersNeedAlt_;
  const std::function<void()> refused_;
  int judged_ = Qt::Key_unknown;  // a key whose shortcut turn was judged, its press to come
  bool judgement_ = false;        // whether the box took it
  QSet<int> taken_;               // keys the box took, down until their release
  struct Passing {
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = Qt::Key_unknown;
    QPointer<QWidget> receiver;
  } passing_;  // the key event last let through, and the control it has reached
};

}  // namespace

QtMessageBox::QtMessageBox() : QtMessageBox(steady_) {}

QtMessageBox::QtMessageBox(KeyClock& clock) : clock_(&clock) {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->installEventFilter(this);
}

QtMessageBox::~QtMessageBox() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
}

bool QtMessageBox::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Only keys teach the key clock: Qt makes pointer events of its own (hover, enter), stamped
  // on its own clock, which would be odd stamps among the window system's.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    (void)clock_->Arrival(static_cast<QKeyEvent&>(*event).timestamp());
  }
  return false;
}

MessageAnswer QtMessageBox::Present(const Message& message) {
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (message.buttons) {
    case MessageButtons::YesNo:
      buttons = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    case MessageButtons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case MessageButtons::Ok:
      break;
  }
  QMessageBox box(QtIcon(message.icon), QString::fromStdString(message.title),
                  QString::fromStdString(message.text), buttons, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  if (message.buttons != MessageButtons::Ok) {
    // Enter never gives the answer that loses work.
    box.setDefaultButton(message.losingAnswer == MessageAnswer::Yes ? QMessageBox::No
                                                                    : QMessageBox::Yes);
    box.setEscapeButton(escape);
  }
  const QuestionKeys keys(box, *clock_, message.losingAnswer.has_value(), [this] { KeyRefused(); });
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    default:
      break;
  }
  // An OK box answers OK however it was closed.
  return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// One read of the text alone: the clipboard's data of a program that has gone holds no formats.
std::string QtClipboard::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

std::string QtClipboard::SelectionText() const {
  const QClipboard& clipboard = *QGuiApplication::clipboard();
  if (!clipboard.supportsSelection()) return {};
  return clipboard.text(QClipboard::Selection).toStdString();
}

void QtClipboard::SetPicture(const QImage& picture) {
  QGuiApplication::clipboard()->setImage(picture);
}

QImage QtClipboard::Picture() const { return QGuiApplication::clipboard()->image(); }

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

bool QtShell::OpenAddress(const std::string& address) {
  const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
  return url.isValid() && QDesktopServices::openUrl(url);
}

ScreenSize QtScreen::Size() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return {screen->size().width(), screen->size().height(), screen->logicalDotsPerInch()};
}

int QtModal::RunDialog(QDialog& dialog) { return dialog.exec(); }

QAction* QtModal::RunPopUp(QMenu& menu, const QPoint& screen_position) {
  return menu.exec(screen_position);
}

QtPointer::~QtPointer() { Set(PointerShape::Default); }

void QtPointer::Set(PointerShape shape) {
  if (shape == shape_) return;
  if (shape == PointerShape::Default) {
    QGuiApplication::restoreOverrideCursor();
  } else if (shape_ == PointerShape::Default) {
    QGuiApplication::setOverrideCursor(QCursor(QtCursor(shape)));
  } else {
    QGuiApplication::changeOverrideCursor(QCursor(QtCursor(shape)));
  }
  shape_ = shape;
}

std::string QtProgram::Folder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

ProgramVersion QtProgram::Version() const {
  return {QKIRO_VERSION_MAJOR, QKIRO_VERSION_MINOR, QKIRO_VERSION_REVISION};
}

void QtBell::Ring() { QApplication::beep(); }

QtPlatform::QtPlatform(PdfFileStore pdfFiles)
    : QtPlatform(QtProgram().Folder() + "/Help", std::move(pdfFiles)) {}

QtPlatform::QtPlatform(std::string help_folder, PdfFileStore pdfFiles)
    : printing_(printers_, std::move(pdfFiles)),
      help_(std::move(help_folder)),
      platform_{messages_, files_,  printing_, clipboard_, help_,    shell_,
                printers_, screen_, modal_,    pointer_,   program_, bell_} {}

}  // namespace qkiro
