#include <QApplication>

#include "app/shell/mdiproject.h"
#include "platform/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quellair Kiro"));
  qkiro::QtPlatform platform;
  qkiro::MDIProject window(platform.platform());
  window.show();
  return QApplication::exec();
}
