/*
 * Assembles the application, whose start-up ends either in the main window or in quitting.
 */
#include "app/shell/main_program.h"

#include <QIcon>

#include "app/common/focus_mark.h"
#include "app/pictures/picture_catalogue.h"
#include "app/reports/safe_pdf_files.h"
#include "app/shell/mdiproject.h"

namespace qkiro {

// Members are built in declaration order, so QApplication exists before the platform services, and
// the window is destroyed before the session and platform it refers to.
MainProgram::MainProgram(int& argc, char** argv)
    : application_(argc, argv),
      platform_(SafePdfFiles()),
      startUp_(
          platform_.platform(), [this] { (void)ShowMainWindow(); },
          [] { QCoreApplication::quit(); }) {
  QApplication::setApplicationName(QStringLiteral("Quellair Kiro"));
  QApplication::setWindowIcon(PictureIcon(WindowPicture::ProductIcon));
  MarkFocusHoweverItCame(application_);
}

// Defined here because unique_ptr needs the complete MDIProject to delete it.
MainProgram::~MainProgram() = default;

void MainProgram::BeginStartUp() { startUp_.Begin(); }

MDIProject& MainProgram::ShowMainWindow() {
  window_ = std::make_unique<MDIProject>(platform_.platform(), session_);
  window_->show();
  return *window_;
}

int MainProgram::Run() { return QApplication::exec(); }

}  // namespace qkiro
