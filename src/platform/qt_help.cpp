/*
 * Shows numbered topics in one reused text browser: the first request builds the window, later
 * ones load their page into it and bring it to the front. The page is looked up on disk at each
 * request, and a topic without one gets a plain notice instead.
 */
#include "platform/qt_help.h"

#include <QFileInfo>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace qkiro {

QtHelp::QtHelp(std::string folder) : folder_(std::move(folder)) {}

// The window has no parent to delete it. If it is already gone, the QPointer reads null and the
// delete does nothing.
QtHelp::~QtHelp() { delete window_; }

std::string QtHelp::PagePath(int topic) const {
  const QString path =
      QString::fromStdString(folder_) + u'/' + QString::number(topic) + QStringLiteral(".html");
  return QFileInfo(path).isFile() ? path.toStdString() : std::string();
}

void QtHelp::ShowTopic(int topic) {
  if (window_ == nullptr) {
    window_ = new QTextBrowser;
    window_->setWindowTitle(QStringLiteral("QUELLAIR KIRO HELP"));
    window_->setOpenExternalLinks(true);
    // The help window never keeps the program alive once the main window is closed.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    window_->resize(640, 560);
  }
  const std::string path = PagePath(topic);
  if (path.empty()) {
    window_->clear();
    window_->setPlainText(QStringLiteral("There is no help page for topic %1.").arg(topic));
  } else {
    window_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace qkiro
