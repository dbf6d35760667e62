// The main window's start and end: its load, the title animation, the pop-up of its client
// area, and the unload that puts the program's printer back.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "app/shell/mdiproject.h"
#include "app/shell/printer_selection.h"
#include "core/shell/main_window_place.h"
#include "core/shell/printer_choice.h"
#include "platform/platform.h"

namespace qkiro {

void MDIProject::MDIForm_Load() {
  SetHint(QStringLiteral("Open a project or start a new project"));
  Welcome = TitleAnimation{};
  DefaultPrinterName = platform_.printers.CurrentName();
  mnuGeneral->setEnabled(true);
  mnuEconomic->setEnabled(true);
  mnuProfile->setEnabled(true);
}

void MDIProject::tmrWelcome_Timer() {
  const TitleTick tick = TickTitle(Welcome, lblWelcome->text().toStdString());
  setWindowTitle(QString::fromStdString(tick.caption));
  if (tick.stopped) tmrWelcome.stop();
}

void MDIProject::StopWelcome() {
  tmrWelcome.stop();
  StopTitle(Welcome);
  setWindowTitle(QString::fromUtf8(ProgramCaption.data(), ProgramCaption.size()));
}

void MDIProject::MDIForm_MouseDown(Qt::MouseButton button, const QPoint& globalPosition) {
  if (button == Qt::RightButton) PopUpFileMenu(globalPosition);
}

bool MDIProject::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the area is asked for its viewport only at a press, never while the area
  // is being destroyed and its viewport sends its last events.
  if (event->type() == QEvent::MouseButtonPress && mdiArea_ != nullptr &&
      watched == mdiArea_->viewport()) {
    const auto* press = static_cast<QMouseEvent*>(event);
    MDIForm_MouseDown(press->button(), press->globalPosition().toPoint());
    return press->button() == Qt::RightButton;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MDIProject::RestoreStartPrinter() {
  if (printerRestored_) return;
  printerRestored_ = true;
  // Only the program's own current printer goes back: the system's default printer is never
  // changed by the program, so there is nothing of the system's to put back.
  if (PrinterRestoreDue(DefaultPrinterName, platform_.printers.CurrentName())) {
    (void)SelectPrinter(platform_.printers, DefaultPrinterName);
  }
}

void MDIProject::MDIForm_Unload() {
  RestoreStartPrinter();
  QCoreApplication::quit();
}

void MDIProject::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 ask what Exit asks.
  if (!quitAgreed_ && !QuitAgreed()) {
    event->ignore();
    return;
  }
  MDIForm_Unload();
  QMainWindow::closeEvent(event);
}

void MDIProject::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QMargins frame;
  if (const QWindow* window = windowHandle()) frame = window->frameMargins();
  const MainWindowPlace place =
      PlaceMainWindow({area.x(), area.y(), area.width(), area.height()},
                      {frame.left(), frame.top(), frame.right(), frame.bottom()},
                      screen->devicePixelRatio(), 1000, 720);
  resize(place.client.width, place.client.height);
  move(place.frame.x, place.frame.y);
}

bool MDIProject::event(QEvent* event) {
  // The frame is known once the window manager has framed the window shown: the status bar
  // and the title bar must both stay on the screen.
  const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (placed && !frameFitted_ && windowHandle() != nullptr &&
      !windowHandle()->frameMargins().isNull()) {
    frameFitted_ = true;
    FitToScreen();
  }
  return QMainWindow::event(event);
}

}  // namespace qkiro
