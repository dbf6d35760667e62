/*
 * Checks how a file request in the "description|pattern" notation becomes a Qt file dialog.
 * QtFileFilter translates the filter text, PrepareFileDialog puts it and the other settings into a
 * dialog, and QtFileDialogs runs the dialog and gives back the chosen name. The last of these
 * blocks until the dialog closes, so its test first starts a timer that will operate the dialog
 * from inside its own event loop.
 */
#include "platform/qt_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "support/app/gtest_qt.h"

namespace qkiro {
namespace {

// Description and pattern alternate between the bars, and Qt's entries are joined by two
// semicolons. The pattern *.* becomes *, because Qt would otherwise leave out names without a dot.
TEST(QtFileFilter, KeepsEachDescriptionAndAddsThePatternsQtMatches) {
  struct Case {
    const char* filter;
    const char* qt;
  };
  // The edge cases: "*.bmp; *.jpg" becomes two patterns with a blank between, an empty description
  // is replaced by its pattern, and a description with no pattern, or an empty one, gives no
  // entry.
  const Case cases[] = {
      {"All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla|Quellair Deep Well Files (*.qdw)|*.qdw",
       "All Files (*.*) (*);;Quellair Files (*.qla) (*.qla);;"
       "Quellair Deep Well Files (*.qdw) (*.qdw)"},
      // The open dialog's entry without a blank before the bracket.
      {"Quellair Deep Well Files(*.qdw)|*.qdw", "Quellair Deep Well Files(*.qdw) (*.qdw)"},
      // A trailing separator ends no entry.
      {"All Files (*.*)|*.*|Text Files (*.csv)|*.csv|",
       "All Files (*.*) (*);;Text Files (*.csv) (*.csv)"},
      {"Pictures|*.bmp; *.jpg", "Pictures (*.bmp *.jpg)"},
      {"|*.csv", "*.csv (*.csv)"},
      {"All Files (*.*)|*.*|Dangling", "All Files (*.*) (*)"},
      {"Nothing to match|", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QtFileFilter(c.filter).toStdString(), c.qt) << c.filter;
  }
}

// The filter entries as the dialog lists them, and the one it has chosen.
struct ShownFilters {
  std::vector<std::string> entries;
  // Stays at -1 when the dialog has no such list, which no expected position matches.
  int chosen = -1;
};

ShownFilters Shown(const QFileDialog& dialog) {
  ShownFilters shown;
  // Finds the list by the object name Qt gives it inside its own dialog, so this works on Qt's
  // widget dialog and not on a native one. It reads what the user sees, which can differ from the
  // name filters.
  const auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (combo == nullptr) return shown;
  for (int i = 0; i < combo->count(); ++i)
    shown.entries.push_back(combo->itemText(i).toStdString());
  shown.chosen = combo->currentIndex();
  return shown;
}

TEST(PrepareFileDialog, ShowsTheDescriptionsAsGivenAndPicksTheEntryByItsNumber) {
  FileDialogRequest request;
  request.title = "SAVE THE QUELLAIR KIRO PROJECT";
  request.startFolder = "/tmp";
  request.filter =
      "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla|Quellair Deep Well Files (*.qdw)|*.qdw";
  // The request counts entries from 1 and the list from 0, so 3 must choose position 2.
  request.filterIndex = 3;
  QFileDialog dialog;
  PrepareFileDialog(dialog, request, true);

  EXPECT_EQ(dialog.windowTitle().toStdString(), request.title);
  EXPECT_EQ(Shown(dialog).entries,
            (std::vector<std::string>{"All Files (*.*)", "Quellair Files (*.qla)",
                                      "Quellair Deep Well Files (*.qdw)"}));
  EXPECT_EQ(Shown(dialog).chosen, 2);
  // The stored filter still carries the translated pattern that the list hides from the user.
  EXPECT_EQ(dialog.nameFilters().first().toStdString(), "All Files (*.*) (*)");
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite))
      << "the program asks before a file is replaced, not the dialog";
  EXPECT_TRUE(dialog.defaultSuffix().isEmpty()) << "the file gets exactly the name typed";
}

TEST(PrepareFileDialog, OpensExistingFilesAndTakesAnEntryNumberOutOfRangeAsTheNearest) {
  FileDialogRequest request;
  request.title = "OPEN AN EXISTING QUELLAIR KIRO PROJECT";
  request.filter = "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla";
  // There are two entries, so 9 is taken as the last one, position 1.
  request.filterIndex = 9;
  QFileDialog dialog;
  PrepareFileDialog(dialog, request, false);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(Shown(dialog).chosen, 1);

  // Below the range the first entry is taken. The same dialog is prepared a second time, so the
  // earlier choice must give way.
  request.filterIndex = 0;
  PrepareFileDialog(dialog, request, false);
  EXPECT_EQ(Shown(dialog).chosen, 0);
}

// Once the dialog is up, `act` works it as the user would.
void WhenTheDialogShows(std::function<void(QFileDialog&)> act) {
  // Call this before the call that opens the dialog, since that one blocks. The timer keeps firing
  // in the dialog's event loop and tries every 5 ms until a file dialog is the active modal
  // window.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      // Stopped before acting, so that the action runs once even if it processes events. Deletion
      // is put off because the timer is still delivering its signal.
      timer->stop();
      timer->deleteLater();
      act(*dialog);
    }
  });
  timer->start();
}

// Picks a file as typed into the name field. The dialog leaves the field alone while it has the
// keyboard focus, which it can get first on a busy machine, so the focus goes elsewhere first.
void ChooseFile(QFileDialog& dialog, const QString& file) {
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  dialog.selectFile(file);
}

TEST(QtFileDialogs, AnswerTheChosenFileOrNothingOnCancel) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("Hill line.qla"));
  // The file must exist, since the open dialog accepts existing files alone.
  QFile project(file);
  ASSERT_TRUE(project.open(QIODevice::WriteOnly));
  project.close();
  FileDialogRequest request;
  request.title = "OPEN AN EXISTING QUELLAIR KIRO PROJECT";
  request.startFolder = folder.path().toStdString();
  request.filter = "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla";
  request.filterIndex = 2;
  QtFileDialogs dialogs;

  QString title;
  WhenTheDialogShows([&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    ChooseFile(dialog, file);
    // Called through QDialog because accept is protected in QFileDialog; the virtual call still
    // reaches the override.
    static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept, as the Open button
  });
  EXPECT_EQ(dialogs.GetOpenFileName(request), file.toStdString());
  EXPECT_EQ(title.toStdString(), request.title);

  WhenTheDialogShows([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(dialogs.GetOpenFileName(request), "") << "a cancel is an empty name";

  // This file does not exist, and saving accepts it all the same. The name comes back exactly as
  // given.
  const QString saved = folder.filePath(QStringLiteral("New line.qla"));
  WhenTheDialogShows([&](QFileDialog& dialog) {
    ChooseFile(dialog, saved);
    static_cast<QDialog&>(dialog).accept();  // as the Save button
  });
  EXPECT_EQ(dialogs.GetSaveFileName(request), saved.toStdString());
}

}  // namespace
}  // namespace qkiro
