#include "platform/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <algorithm>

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

// Keys that reach the box before it has been up for the pause were typed before the user could
// read it (a quick typist's next digits and Enter): they go nowhere. On a question whose Yes
// loses work a button's letter without Alt is typing that went on through the box, not an
// answer: there the letters answer only with Alt.
class QuestionKeys : public QObject {
 public:
  QuestionKeys(QMessageBox& box, bool lettersNeedAlt) : box_(box), lettersNeedAlt_(lettersNeedAlt) {
    box_.installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~QuestionKeys() override { QCoreApplication::instance()->removeEventFilter(this); }
  QuestionKeys(const QuestionKeys&) = delete;
  QuestionKeys& operator=(const QuestionKeys&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (watched == &box_) shown_.start();
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        if (!OnTheBox(watched)) return false;
        if (!shown_.isValid() || shown_.elapsed() < QuestionKeyPauseMs) {
          // Taken as the box's own key, so no shortcut (Alt+Y) answers it either.
          if (event->type() == QEvent::ShortcutOverride) event->accept();
          return true;
        }
        return lettersNeedAlt_ && event->type() == QEvent::KeyPress &&
               ButtonLetter(static_cast<const QKeyEvent&>(*event));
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
  const bool lettersNeedAlt_;
  QElapsedTimer shown_;
};

}  // namespace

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
    box.setDefaultButton(message.noByDefault ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(escape);
  }
  const QuestionKeys keys(box, message.noByDefault);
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
      platform_{messages_, files_,  printing_, clipboard_, help_,   shell_,
                printers_, screen_, modal_,    pointer_,   program_, bell_} {}

}  // namespace qkiro
