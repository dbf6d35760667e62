#include <QApplication>

#include "app/shell/mdiproject.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quellair Kiro"));
  qkiro::MDIProject window;
  window.show();
  return QApplication::exec();
}
