/*
 * Open and save share one path: a QFileDialog over the active window is set up from the request,
 * run modally and read back as one path, with an empty string standing for no choice. The
 * request's filter goes through QtFileFilter, and the joined result is split again into the
 * entries the dialog lists.
 */
#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <algorithm>

namespace qkiro {
namespace {

std::string RunFileDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(QApplication::activeWindow());
  PrepareFileDialog(dialog, request, save);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? std::string() : files.first().toStdString();
}

}  // namespace

QString QtFileFilter(std::string_view filter) {
  const QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split(u'|');
  QStringList entries;
  // Parts are taken in pairs: "Text|*.txt|Odd" splits into three, so the loop ends after i = 0 and
  // "Odd" is never read.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& item : parts[i + 1].split(u';')) {
      const QString pattern = item.trimmed();
      if (pattern.isEmpty()) continue;
      patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty()) continue;
    // An empty description borrows the raw pattern text: "|*.txt;*.log" becomes "*.txt;*.log
    // (*.txt *.log)".
    const QString description = parts[i].isEmpty() ? parts[i + 1].trimmed() : parts[i];
    entries << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return entries.join(QStringLiteral(";;"));
}

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
  // Qt's own dialog on every desktop, so the descriptions read exactly as the program gives them.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setWindowTitle(QString::fromStdString(request.title));
  if (!request.startFolder.empty()) {
    dialog.setDirectory(QString::fromStdString(request.startFolder.string()));
  }
  const QString filter = QtFileFilter(request.filter);
  if (!filter.isEmpty()) {
    const QStringList filters = filter.split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    // filterIndex counts from 1 and the list from 0. With three entries, 2 picks filters[1], and 9
    // is clamped to filters[2].
    const auto index = std::clamp<qsizetype>(request.filterIndex - 1, 0, filters.size() - 1);
    dialog.selectNameFilter(filters[index]);
  }
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets a save name a file that does not exist yet.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
}

std::string QtFileDialogs::AskOpenFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::string QtFileDialogs::AskSaveFileName(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

}  // namespace qkiro
