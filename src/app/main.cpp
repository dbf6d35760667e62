/*
 * Sets up the application, the platform and the session, then has the main window opened either at
 * once for a screen test or by the start-up sequence through a callback.
 */
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <memory>

#include "app/pictures/picture_catalogue.h"
#include "app/screen_test.h"
#include "app/shell/mdiproject.h"
#include "app/shell/start_up.h"
#include "core/shell/session.h"
#include "platform/qt_platform.h"

// The program: the platform services, the one session, the start-up (splash and agreement)
// and then the main window.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quellair Kiro"));
  QApplication::setWindowIcon(qkiro::PictureIcon(qkiro::WindowPicture::ProductIcon));
  const qkiro::ScreenTestOptions tests = qkiro::ReadScreenTestOptions(app);

  // The platform and the session come before window and startUp, which are built from them; locals
  // are destroyed in reverse order, so both outlast their users.
  qkiro::QtPlatform platform;
  qkiro::Session session;
  std::unique_ptr<qkiro::MDIProject> window;
  auto showMainWindow = [&] {
    window = std::make_unique<qkiro::MDIProject>(platform.platform(), session);
    window->show();
  };
  qkiro::StartUp startUp(platform.platform(), showMainWindow, [] { QCoreApplication::quit(); });

  if (tests.skipStartUp) {
    showMainWindow();
    // A zero timer fires once exec() is running, so the test finds a live event loop.
    QTimer::singleShot(0, [&] { qkiro::RunScreenTest(*window, tests); });
  } else {
    startUp.Begin();
    qkiro::MarkStartUpReady(tests);
  }
  return QApplication::exec();
}
