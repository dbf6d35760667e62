#include "app/shell/mdiproject.h"

#include <QMdiArea>

namespace qkiro {

MDIProject::MDIProject(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("  QUELLAIR KIRO PROGRAM"));
  mdiArea_ = new QMdiArea(this);
  setCentralWidget(mdiArea_);
  resize(1000, 720);
}

}  // namespace qkiro
