/*
 * Checks the Qt side of the program's platform services: clipboard, help, program folder, desktop
 * addresses, screen, modal dialogs, pointer, printers, print jobs and message boxes. Calls that
 * block, such as a dialog or a message box, are given their user input beforehand, by a timer or a
 * helper that acts once the window is up. The print tests follow a job from Begin through its
 * pages to End and look at the file left behind. The message box tests type keys at set times and
 * compare the answer and the refusals.
 */
#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/reports/safe_pdf_files.h"
#include "platform/qt_printing.h"
#include "support/app/gtest_qt.h"
#include "support/app/keys_on_a_box.h"
#include "support/core/full_disk.h"
#include "support/core/temp_folder.h"

namespace qkiro {
namespace {

// The text has tabs, line ends of two characters and a character outside ASCII, the things a table
// pasted from a spreadsheet would lose first.
TEST(QtClipboard, TextAndPictureComeBackAsTheyWentIn) {
  QtClipboard clipboard;
  clipboard.SetText("1\tPump station\t0\t1250.5\r\n2\tm³/h\t100\t1248\r\n");
  EXPECT_EQ(clipboard.Text(), "1\tPump station\t0\t1250.5\r\n2\tm³/h\t100\t1248\r\n");

  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  clipboard.SetPicture(picture);
  // Setting the picture replaces the whole clipboard, so the earlier text must be gone.
  EXPECT_EQ(clipboard.Text(), "") << "a picture is no text to paste";
  const QImage back = clipboard.Picture();
  EXPECT_EQ(back.size(), picture.size());
  // Size and one pixel are compared instead of the whole image, so a change of pixel format on the
  // way does no harm.
  EXPECT_EQ(back.pixelColor(5, 5), QColor(Qt::blue));

  clipboard.Clear();
  EXPECT_EQ(clipboard.Text(), "");
  EXPECT_TRUE(clipboard.Picture().isNull());
}

// Gives the help a folder with a single page, for topic 3050, so that any other number, such as
// 4711, is a topic without a page.
class QtHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QFile page(folder_.filePath(QStringLiteral("3050.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h2>General data</h2><p>Enter the flow rate.</p></body></html>");
  }
  QTemporaryDir folder_;
};

TEST_F(QtHelpTest, ShowsTheTopicsPageInOneReusedWindow) {
  QtHelp help(folder_.path().toStdString());
  // No window is made until a topic is asked for, so callers of window() must expect null.
  EXPECT_EQ(help.window(), nullptr);
  help.ShowTopic(3050);
  QTextBrowser* window = help.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Enter the flow rate.")));
  // An open help window must not keep the program running after its main window has closed.
  EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));

  help.ShowTopic(3050);
  // The same pointer shows that the window was reused and no second one opened.
  EXPECT_EQ(help.window(), window);
}

TEST_F(QtHelpTest, TopicWithoutAPageSaysSoAndThePageComesBackAfterwards) {
  QtHelp help(folder_.path().toStdString());
  EXPECT_EQ(help.PagePath(4711), "");
  help.ShowTopic(3050);
  help.ShowTopic(4711);
  EXPECT_EQ(help.window()->toPlainText().toStdString(), "There is no help page for topic 4711.");
  // The same topic is asked for again after the message. A window that believed it still showed
  // 3050 would leave the message standing.
  help.ShowTopic(3050);
  EXPECT_TRUE(help.window()->toPlainText().contains(QStringLiteral("Enter the flow rate.")));
}

TEST(HelpPages, EveryTopicOfTheProgramHasAPageAndEveryLinkLeadsToOne) {
  const QString folder = QDir::cleanPath(QStringLiteral(QKIRO_FIXTURES "/../../resources/Help"));
  QtHelp help(folder.toStdString());
  // Captures what stands between the quotes of each link.
  const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  for (int topic :
       {1000, 10000, 7000, 3000, 3020, 3030, 3050, 3060, 3070, 4000, 5000, 6000, 9000}) {
    // An empty path means that there is no page, and the check stops here because the file could
    // not be opened.
    const std::string path = help.PagePath(topic);
    ASSERT_FALSE(path.empty()) << "no page for topic " << topic;
    QFile page(QString::fromStdString(path));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (const auto& match : link.globalMatch(html)) {
      // A link is looked up as a file name in the help folder, so the pages must link by plain
      // names; one with a # part would not be found.
      EXPECT_TRUE(QFileInfo::exists(folder + u'/' + match.captured(1)))
          << topic << ".html links to " << match.captured(1).toStdString();
    }
  }
}

TEST(QtProgram, FolderIsTheProgramsOwnFolder) {
  const QtProgram program;
  EXPECT_EQ(program.Folder(), QCoreApplication::applicationDirPath().toStdString());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(program.Folder())).isDir());
  // Without a slash at the end, callers can append "/name" without doubling it.
  EXPECT_FALSE(program.Folder().ends_with('/'));
}

// Takes the addresses the desktop would hand to a mail program or browser.
class AddressCatcher : public QObject {
  Q_OBJECT
 public:
  QStringList addresses;
 public slots:
  // Qt calls this by its name, given as text when the handler is set, so it has to remain a slot
  // that takes one QUrl.
  void Open(const QUrl& url) { addresses << url.toString(); }
};

TEST(QtShell, HandsMailAndWebAddressesToTheDesktop) {
  AddressCatcher catcher;
  for (const char* scheme : {"mailto", "http", "https"}) {
    // With a handler for each scheme used here, the addresses arrive at the catcher and no mail
    // program or browser starts.
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "Open");
  }
  QtShell shell;
  EXPECT_TRUE(shell.OpenAddress("mailto:info@example.org"));
  EXPECT_TRUE(shell.OpenAddress("http://www.example.org"));
  EXPECT_TRUE(shell.OpenAddress("www.example.org/help"));
  EXPECT_FALSE(shell.OpenAddress("")) << "nothing to open";
  // The handlers point at a local object, so they are taken off before it goes out of scope.
  for (const char* scheme : {"mailto", "http", "https"}) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  // Four addresses were tried but three arrived, so the empty one was refused without reaching the
  // desktop.
  EXPECT_EQ(catcher.addresses, (QStringList{QStringLiteral("mailto:info@example.org"),
                                            QStringLiteral("http://www.example.org"),
                                            QStringLiteral("http://www.example.org/help")}));
}

TEST(QtScreen, ReportsARealSize) {
  const ScreenSize size = QtScreen().Size();
  EXPECT_GT(size.width, 0);
  EXPECT_GT(size.height, 0);
}

TEST(QtModal, RunsTheDialogUntilItClosesAndAnswersItsResult) {
  QtModal modal;
  for (const int result : {int{QDialog::Accepted}, int{QDialog::Rejected}}) {
    QDialog dialog;
    bool shown = false;
    // The timer can fire only once Exec runs its event loop, so this acts on a dialog that is
    // already up. Calling done closes it and lets Exec return.
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.isVisible();
      dialog.done(result);
    });
    EXPECT_EQ(modal.Exec(dialog), result);
    EXPECT_TRUE(shown) << "the dialog is on the screen while it runs";
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST(QtModal, PopUpAnswersTheEntryChosenOrNothingWhenDismissed) {
  QtModal modal;
  QMenu menu;
  menu.addAction(QStringLiteral("Remove valve"));
  QAction* move = menu.addAction(QStringLiteral("Move valve"));
  int triggered = 0;
  QObject::connect(move, &QAction::triggered, [&] { ++triggered; });

  // Chooses the second entry as a user would, by making it active and pressing Enter. The key goes
  // straight to the menu, so keyboard focus does not matter.
  QTimer::singleShot(0, &menu, [&] {
    menu.setActiveAction(move);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&menu, &enter);
  });
  EXPECT_EQ(modal.PopUp(menu, QPoint(20, 20)), move);
  EXPECT_EQ(triggered, 1) << "the entry is triggered before the pop-up returns";

  QTimer::singleShot(0, &menu, [&] { menu.close(); });
  // A closed menu gives null, which callers must check before using the answer. The count stays at
  // 1, so nothing was triggered.
  EXPECT_EQ(modal.PopUp(menu, QPoint(20, 20)), nullptr);
  EXPECT_EQ(triggered, 1);
}

TEST(QtPointer, GuardsPutThePointerBackOnEveryRoadOut) {
  QtPointer pointer;
  // The checks below take null as the starting point, so a cursor left over from an earlier test
  // would spoil them.
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    PointerGuard wait(pointer, PointerShape::Wait);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      // Guards nest: the end of the inner one must bring back the wait cursor of the outer one,
      // not the default.
      PointerGuard cross(pointer, PointerShape::Cross);
      EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(pointer.shape(), PointerShape::Default);

  // The exception leaves the function while the guard is alive, so the pointer is restored by the
  // guard's destructor alone.
  const auto failing = [&] {
    PointerGuard wait(pointer, PointerShape::Wait);
    throw std::runtime_error("file error");
  };
  EXPECT_THROW(failing(), std::runtime_error);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtPrinters, SelectTakesOnlyAnInstalledNameAndKeepsTheCurrentOtherwise) {
  QtPrinters printers;
  const std::string before = printers.CurrentName();
  EXPECT_FALSE(printers.Select("No Such Printer 4711"));
  // An empty name is refused like an unknown one, and neither changes the current printer.
  EXPECT_FALSE(printers.RestoreDefault(""));
  EXPECT_EQ(printers.CurrentName(), before);
  // On a machine without printers the loop does nothing, and the refusals above are what remains
  // of the test.
  for (const std::string& name : printers.InstalledNames()) {
    EXPECT_TRUE(printers.Select(name));
    EXPECT_EQ(printers.CurrentName(), name);
  }
}

TEST(QtPrintJob, PrintsItsPagesIntoAPdfFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("report.pdf"));
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  // The job takes over the printer. The target is named twice, in the printer and in the choice,
  // and both must agree.
  QtPrintJob job(std::move(printer), PrintChoice{1, "", file.toStdString()}, SafePdfFiles());
  // The count is 0 before Begin. Begin opens page 1, so a single NewPage brings it to 2.
  EXPECT_EQ(job.page(), 0);
  QPainter* painter = job.Begin();
  ASSERT_NE(painter, nullptr);
  painter->drawText(100, 100, QStringLiteral("GENERAL DATA"));
  ASSERT_TRUE(job.NewPage());
  painter->drawText(100, 100, QStringLiteral("PROFILE DATA"));
  EXPECT_EQ(job.page(), 2);
  // The file is read only after End, which completes it.
  EXPECT_TRUE(job.End());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
  EXPECT_FALSE(job.NewPage()) << "an ended job opens no more pages";
}

// A PDF job keeps its document away from the target: the target changes only when the job
// ends, an aborted or dropped job leaves the old file as it was and nothing beside it, and a
// folder that takes no file refuses the job at its beginning.
TEST(QtPrintJob, APdfFileIsReplacedOnlyByAFinishedJob) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("report.pdf"));
  const auto job = [&file](const QString& target) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(target);
    return std::make_unique<QtPrintJob>(std::move(printer),
                                        PrintChoice{1, "", target.toStdString()}, SafePdfFiles());
  };
  const auto contents = [&file] {
    QFile pdf(file);
    // A file that cannot be opened gives empty contents, which match neither the old text nor a
    // PDF.
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
  };
  const auto entries = [&folder] {
    // Hidden files are counted as well, so a temporary file whose name starts with a dot would be
    // noticed.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size();
  };
  {
    // The inner block closes the file, so the old text is on disk before the first job starts.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
  }
  enum class End { Abort, Drop, Finish };
  // Finish has to come last, because it replaces the old text that the two rounds before it check
  // for.
  for (const End end : {End::Abort, End::Drop, End::Finish}) {
    auto printing = job(file);
    QPainter* painter = printing->Begin();
    ASSERT_NE(painter, nullptr);
    painter->drawText(100, 100, QStringLiteral("GENERAL DATA"));
    EXPECT_EQ(contents(), QByteArray("old report")) << "nothing reaches the target while printing";
    if (end == End::Abort) printing->Abort();
    if (end == End::Finish) {
      EXPECT_TRUE(printing->End());
    }
    // For Drop this is the only ending: the job is destroyed without Abort or End, and its
    // destructor has to clean up.
    printing.reset();
    EXPECT_EQ(entries(), 1) << "no file is left beside the target";
    // Both sides are truth values: the file is a PDF after Finish and is not one after Abort or
    // Drop.
    EXPECT_EQ(contents().startsWith("%PDF"), end == End::Finish);
  }
  const auto missing = job(folder.filePath(QStringLiteral("missing/report.pdf")));
  // The folder does not exist, so Begin gives no painter. Callers must test for null before
  // painting and can take the reason from failure().
  EXPECT_EQ(missing->Begin(), nullptr);
  EXPECT_NE(missing->failure().find("Cannot create a file beside"), std::string::npos)
      << missing->failure();
}

// A PDF job on its own file: the pages painted, then End, under the file room given (0: none).
struct PdfRun {
  // Null when Begin refused the job. The job is gone by the time the caller gets this, so the
  // pointer may be compared with null but not used for painting.
  QPainter* painter = nullptr;
  // Stays false for a refused job too, since End is then not called.
  bool ended = false;
  std::string failure;
};
// Leaves the judgement to the caller: a refused or failed job is reported in the result, so the
// function serves for both good and bad runs.
PdfRun PrintPdfPages(const std::filesystem::path& file, int pages, std::size_t room = 0) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(file.string()));
  QtPrintJob job(std::move(printer), PrintChoice{1, "", file.string()}, SafePdfFiles());
  PdfRun run;
  run.painter = job.Begin();
  if (run.painter != nullptr) {
    for (int page = 1; page <= pages; ++page) {
      // Begin has already opened the first page, so three pages need two calls of NewPage.
      if (page > 1) {
        EXPECT_TRUE(job.NewPage());
      }
      // Sixty lines give the document its bulk; the last stands at 200 + 59 * 180 = 10820. With
      // too little text the file might fit into the room meant to stop it.
      for (int line = 0; line < 60; ++line) {
        run.painter->drawText(
            200, 200 + line * 180,
            QStringLiteral("PAGE %1 LINE %2 OF THE ANALYSED RESULTS").arg(page).arg(line));
      }
    }
    // The limit is set after the pages are painted and lifted at the end of this block, so it
    // covers End and not the painting. The optional lets a run without a limit create none.
    std::optional<testing::FileRoom> limit;
    if (room > 0) limit.emplace(room);
    run.ended = job.End();
  }
  run.failure = job.failure();
  return run;
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A folder is listed in no particular order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// A write that fails, be it on the only page or the last of several, leaves the old file byte
// for byte and nothing beside it, and says why; a read-only file is refused before its first
// page, whoever prints.
TEST(QtPrintJob, AFailedPdfFileKeepsTheOldOneAndSaysWhy) {
  struct Case {
    const char* name;
    int pages;
    std::size_t room;  // 0: no limit
    bool readOnly;
    // The start of the expected message, with %1 for the file's path. For a full disk the system's
    // own words follow and are not compared.
    const char* reason;
  };
  const Case cases[] = {
      {"the disk fills on the only page", 1, 4096, false, "Cannot write \"%1\": "},
      {"the disk fills on the last of three pages", 3, 12288, false, "Cannot write \"%1\": "},
      {"a read-only file", 1, 0, true, "Cannot write \"%1\": the file is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "report.pdf";
    // The whole document is longer than the room, so the write stops inside it.
    {
      // The probe prints the same pages without a limit in a folder of its own. It shows that the
      // job can succeed and how long its file is, and it leaves nothing in the folder whose
      // contents are checked below.
      testing::TempFolder probe;
      ASSERT_TRUE(PrintPdfPages(probe / "report.pdf", c.pages).ended);
      if (c.room > 0) {
        ASSERT_GT(std::filesystem::file_size(probe / "report.pdf"), c.room);
      }
    }
    testing::Bytes old(39391);
    // Numbered bytes reveal a partly overwritten or shifted file. Since 251 does not divide the
    // usual block sizes, blocks look different: the byte at 4096 is 80, not 0 as at the start.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i % 251);
    testing::WriteFileBytes(file, old);
    if (c.readOnly) {
      // The given rights replace the old ones entirely, so nobody has the right to write.
      std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    }

    const PdfRun run = PrintPdfPages(file, c.pages, c.room);

    // The read-only case fails in Begin, the full disk not before End, and the painter tells the
    // two apart.
    EXPECT_EQ(run.painter == nullptr, c.readOnly) << "a read-only file refuses the job at once";
    EXPECT_FALSE(run.ended);
    const std::string reason =
        QString::fromLatin1(c.reason).arg(QString::fromStdString(file.string())).toStdString();
    // A search that may match at position 0 alone, which tests that the failure begins with the
    // reason.
    EXPECT_EQ(run.failure.rfind(reason, 0), 0u) << run.failure;
    EXPECT_EQ(testing::ReadFileBytes(file), old);
    EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{"report.pdf"});
  }
}

// The same on a small file system that fills while the document is written, where the tests
// may mount one.
TEST(QtPrintJob, AFullFileSystemKeepsTheOldPdfFile) {
  testing::TempFolder folder;
  // Here the system itself reports the full disk, where the test above sets a limit on the file's
  // size.
  testing::SmallFileSystem disk(folder / "disk", 256);
  if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here: " << disk.why();
  constexpr std::size_t Free = 8192;
  for (const int pages : {1, 3}) {
    SCOPED_TRACE(pages);
    // The probe goes to the ordinary folder, so it takes none of the small disk's space.
    ASSERT_TRUE(PrintPdfPages(folder / "probe.pdf", pages).ended);
    ASSERT_GT(std::filesystem::file_size(folder / "probe.pdf"), Free)
        << "the document is longer than the room left";
    const std::filesystem::path file = disk.path() / "report.pdf";
    testing::Bytes old(39391);
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i % 241);
    testing::WriteFileBytes(file, old);
    // Filled after the old file is written, which leaves 8192 bytes, less than the new document
    // needs.
    disk.Fill("filler", Free);

    const PdfRun run = PrintPdfPages(file, pages);

    // The job may begin on a nearly full disk; it is End that reports the failure.
    EXPECT_NE(run.painter, nullptr);
    EXPECT_FALSE(run.ended);
    // The check starts at the file's name, because the path before it differs from run to run.
    EXPECT_NE(run.failure.find("report.pdf\": No space left on device"), std::string::npos)
        << run.failure;
    EXPECT_EQ(testing::ReadFileBytes(file), old);
    EXPECT_EQ(FolderNames(disk.path()), (std::vector<std::string>{"filler", "report.pdf"}));
    // Makes room for the next round, which writes the old file and fills the disk again.
    std::filesystem::remove(disk.path() / "filler");
  }
}

TEST(QtPrintJob, PagesAreA4PortraitInColour) {
  QPrinter printer(QPrinter::HighResolution);
  // The printer starts with the opposite of what is wanted in all three settings, so a setting
  // that is left alone fails the test.
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setColorMode(QPrinter::GrayScale);
  SetUpPrinterPages(printer);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(printer.colorMode(), QPrinter::Color);
}

using testing::KeysOnABox;
using testing::TimedKey;
using testing::TypeOnTheBox;
using testing::WhenABoxShows;

TEST(QtMessageBox, ShowsTitleTextAndIconAsGivenAndAnswersWithTheButtonPressed) {
  struct Case {
    Message message;
    QMessageBox::Icon icon;
    // The button pressed for the user. The same question appears with different buttons, so the
    // answer is seen to follow the press.
    QMessageBox::StandardButton press;
    MessageAnswer answer;
  };
  const Case cases[] = {
      {{"QUELLAIR KIRO PROGRAM", "Are you sure you want to quit ?", MessageIcon::Question,
        MessageButtons::YesNo},
       QMessageBox::Question,
       QMessageBox::Yes,
       MessageAnswer::Yes},
      {{"QUELLAIR KIRO PROGRAM", "Do you want to save the project ?", MessageIcon::Question,
        MessageButtons::YesNo},
       QMessageBox::Question,
       QMessageBox::No,
       MessageAnswer::No},
      {{"QUELLAIR KIRO PROGRAM", "Do you want to save the project ?", MessageIcon::Question,
        MessageButtons::YesNoCancel},
       QMessageBox::Question,
       QMessageBox::Cancel,
       MessageAnswer::Cancel},
      {{"QUELLAIR KIRO PROGRAM", "Do you want to save the project ?", MessageIcon::Question,
        MessageButtons::YesNoCancel},
       QMessageBox::Question,
       QMessageBox::Yes,
       MessageAnswer::Yes},
      {{"QUELLAIR KIRO PROJECT", "First open an existing project or start a new project",
        MessageIcon::Warning, MessageButtons::Ok},
       QMessageBox::Warning,
       QMessageBox::Ok,
       MessageAnswer::Ok},
      {{"Error !", "<b>not markup</b>", MessageIcon::None, MessageButtons::Ok},
       QMessageBox::NoIcon,
       QMessageBox::Ok,
       MessageAnswer::Ok},
      {{"QUELLAIR KIRO", "The screen is small.", MessageIcon::Information, MessageButtons::Ok},
       QMessageBox::Information,
       QMessageBox::Ok,
       MessageAnswer::Ok},
  };
  QtMessageBox messages;
  for (const Case& c : cases) {
    // Filled while the box is up, because the box can no longer be asked once Show has returned.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool plain = false;
    // Arranged before Show, which blocks until a button is pressed.
    WhenABoxShows([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      // Plain text keeps the tags in "<b>not markup</b>" visible instead of turning them into bold
      // type.
      plain = box.textFormat() == Qt::PlainText;
      box.button(c.press)->click();
    });
    EXPECT_EQ(messages.Show(c.message), c.answer) << c.message.text;
    EXPECT_EQ(title.toStdString(), c.message.title);
    EXPECT_EQ(text.toStdString(), c.message.text);
    EXPECT_EQ(icon, c.icon) << c.message.text;
    EXPECT_TRUE(plain);
  }
}

// Escape typed once the box has been up long enough to be read.
const std::vector<TimedKey> kEscapeOnceRead = {{QuestionKeyPauseMs + 100, Qt::Key_Escape}};

// Ask answers true or false, so leaving the box by Escape has to count as No, the answer that does
// nothing.
TEST(QtMessageBox, YesNoBoxClosedWithEscapeAnswersNo) {
  const KeysOnABox seen = TypeOnTheBox(
      [](MessageBox& messages) {
        return messages.Ask("QUELLAIR KIRO PROGRAM", "Do you want to save the project ?")
                   ? MessageAnswer::Yes
                   : MessageAnswer::No;
      },
      kEscapeOnceRead);
  // Checked apart from the answer, so that a box which was never answered cannot pass for one
  // answered No.
  EXPECT_TRUE(seen.answered);
  EXPECT_EQ(seen.answer, MessageAnswer::No);
}

TEST(QtMessageBox, YesNoCancelBoxOffersThreeButtonsAndEscapeAnswersCancel) {
  // With a Cancel button present, Escape means Cancel and not No, so callers must treat the two
  // differently.
  const KeysOnABox seen = TypeOnTheBox(
      [](MessageBox& messages) {
        return messages.AskOrCancel("QUELLAIR KIRO PROGRAM", "Do you want to save the project ?");
      },
      kEscapeOnceRead);
  EXPECT_TRUE(seen.answered);
  EXPECT_EQ(seen.answer, MessageAnswer::Cancel);
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// A question whose Yes drops the user's work is answered Yes only on purpose: Alt+Y, or Enter
// or Space once the keyboard has moved to Yes, each after the keyboard has rested; its default
// is No, a letter typed through it answers nothing, and keys typed on at a typing pace answer
// nothing and move nothing. Modifiers alone neither answer nor count. Other questions keep Yes
// as their default and their letters, and take any key once they have been up long enough to
// be read. Keys typed as any box appears (a quick typist's "y" or Enter) answer nothing. Every
// key a box refuses says so at once, once for each key pressed (the program rings the bell
// there), so that a user who types on sees that a box is up; a key taken, a modifier alone and
// a key's release say nothing.
TEST(QtMessageBox, AQuestionThatCanLoseWorkIsAnsweredYesOnlyOnPurpose) {
  // A little more than the pause, so that a key typed at this time is accepted without depending
  // on the exact limit.
  constexpr std::int64_t read = LossKeyPauseMs + 50;  // once the keyboard has rested
  constexpr std::int64_t plainRead = QuestionKeyPauseMs + 50;
  struct Case {
    const char* what;
    bool beforeLoss;
    std::vector<TimedKey> keys;
    QMessageBox::StandardButton defaultButton;
    bool answered;
    // Compared only when the question was answered; the empty braces in the table are
    // placeholders.
    MessageAnswer answer;
    int refused;  // the keys the box said it refused
  };
  // For a loss question the pause restarts with a key: Tab at read and Space at 2 * read are a
  // full pause apart and answer Yes, while Space at read + 300 is refused. Four keys 300 ms apart
  // never leave a pause, so four are refused. Shift alone restarts nothing. Without a loss the
  // time counts from the box's appearance, so Enter 300 ms after Tab is taken.
  const Case cases[] = {
      {"loss: Enter", true, {{read, Qt::Key_Return}}, QMessageBox::No, true, MessageAnswer::No, 0},
      {"loss: y", true, {{read, Qt::Key_Y}}, QMessageBox::No, false, {}, 1},
      {"loss: n", true, {{read, Qt::Key_N}}, QMessageBox::No, false, {}, 1},
      {"loss: stray Enter, then Alt+Y",
       true,
       {{0, Qt::Key_Return}, {read, Qt::Key_Y, Qt::AltModifier}},
       QMessageBox::No,
       true,
       MessageAnswer::Yes,
       1},
      {"loss: Tab to Yes, Space",
       true,
       {{read, Qt::Key_Tab}, {2 * read, Qt::Key_Space}},
       QMessageBox::No,
       true,
       MessageAnswer::Yes,
       0},
      {"loss: Tab to Yes, Enter",
       true,
       {{read, Qt::Key_Tab}, {2 * read, Qt::Key_Return}},
       QMessageBox::No,
       true,
       MessageAnswer::Yes,
       0},
      {"loss: Tab to Yes, Space at a typing pace",
       true,
       {{read, Qt::Key_Tab}, {read + 300, Qt::Key_Space}},
       QMessageBox::No,
       false,
       {},
       1},
      {"loss: Tab typed on as it appears moves nothing: Enter after a pause is on No",
       true,
       {{300, Qt::Key_Tab}, {300 + read, Qt::Key_Return}},
       QMessageBox::No,
       true,
       MessageAnswer::No,
       1},
      {"loss: Alt+Y a pause after a held Shift",
       true,
       {{read - 300, Qt::Key_Shift}, {read, Qt::Key_Y, Qt::AltModifier}},
       QMessageBox::No,
       true,
       MessageAnswer::Yes,
       0},
      {"loss: a figure as it appears", true, {{0, Qt::Key_4}}, QMessageBox::No, false, {}, 1},
      {"loss: 4, Tab, 3, Enter typed on at 300 ms a key",
       true,
       testing::Typed(300, 300, {Qt::Key_4, Qt::Key_Tab, Qt::Key_3, Qt::Key_Return}),
       QMessageBox::No,
       false,
       {},
       4},
      {"loss: Alt+Y too soon, then again once rested",
       true,
       {{300, Qt::Key_Y, Qt::AltModifier}, {300 + read, Qt::Key_Y, Qt::AltModifier}},
       QMessageBox::No,
       true,
       MessageAnswer::Yes,
       1},
      {"no loss: Enter",
       false,
       {{plainRead, Qt::Key_Return}},
       QMessageBox::Yes,
       true,
       MessageAnswer::Yes,
       0},
      {"no loss: n", false, {{plainRead, Qt::Key_N}}, QMessageBox::Yes, true, MessageAnswer::No, 0},
      {"no loss: stray Enter and y, then Escape",
       false,
       {{0, Qt::Key_Return}, {0, Qt::Key_Y}, {plainRead, Qt::Key_Escape}},
       QMessageBox::Yes,
       true,
       MessageAnswer::No,
       2},
      {"no loss: Tab to No and Enter at a typing pace once read",
       false,
       {{plainRead, Qt::Key_Tab}, {plainRead + 300, Qt::Key_Return}},
       QMessageBox::Yes,
       true,
       MessageAnswer::No,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last member names the answer that must be given on purpose. Without it the question is
    // an ordinary one, with Yes as its default.
    const Message question{
        "QUELLAIR KIRO PROGRAM",
        "The analysis results and your valve edits will be discarded. Continue ?",
        MessageIcon::Question, MessageButtons::YesNo,
        c.beforeLoss ? std::optional(MessageAnswer::Yes) : std::nullopt};
    const KeysOnABox seen = TypeOnTheBox(question, c.keys);
    // Keys typed at a box that is not active would prove nothing, so the case ends here.
    ASSERT_TRUE(seen.active);
    EXPECT_EQ(seen.defaultButton, c.defaultButton);
    EXPECT_EQ(seen.answered, c.answered);
    if (c.answered) {
      EXPECT_EQ(seen.answer, c.answer);
    }
    EXPECT_EQ(seen.refused, c.refused);
  }
}

// Keys carrying the window system's stamps, as real keys do, on a window system whose clock
// reads 50 s ahead of the program's: each key is judged by when it was pressed, however late the
// program handles it. One stamp far ahead of the others (another program's key, sent with its
// own time) or one that goes back moves no later key, through the typing before the question
// and on the question itself.
TEST(QtMessageBox, JudgesEachKeyByItsWindowSystemStamp) {
  // Times are in milliseconds from the question's appearance, negative before it. A key at 1500 is
  // stamped 51500, and the earliest used, -40000, is stamped 10000, so no stamp falls below zero.
  const auto pressed = [](std::int64_t ms) { return static_cast<std::uint64_t>(ms + 50'000); };
  // Typing before the question, each key handled as it is pressed.
  const auto typed = [&pressed](std::vector<std::int64_t> times) {
    std::vector<TimedKey> keys;
    for (const std::int64_t ms : times)
      keys.push_back({ms, Qt::Key_A, Qt::NoModifier, pressed(ms)});
    return keys;
  };
  // Typing with one key among it stamped 5 s ahead.
  std::vector<TimedKey> oneAhead = typed({-40'000, -30'000, -20'000, -1'000});
  // Handled at -39900, when the clock would read 10100, but stamped 15100. It is inserted second
  // so that the keys stay in the order they are handled.
  oneAhead.insert(oneAhead.begin() + 1, {-39'900, Qt::Key_B, Qt::NoModifier, pressed(-34'900)});
  // Typing with one key among it stamped with an early time of another clock.
  std::vector<TimedKey> oneBack = typed({-40'000, -1'000});
  // At -900 the clock would read 49100, so a stamp of 40 is a jump far back.
  oneBack.push_back({-900, Qt::Key_B, Qt::NoModifier, 40});
  // Takes the time of handling and the stamp separately, so a key can be pressed early and handled
  // late.
  const auto altY = [](std::int64_t handled, std::uint64_t stamp) {
    return TimedKey{handled, Qt::Key_Y, Qt::AltModifier, stamp};
  };
  struct Case {
    const char* what;
    std::vector<TimedKey> before;
    std::vector<TimedKey> keys;
    bool answered;
  };
  // Pressed at 300 and handled at 1500, Alt+Y must be refused: the stamp shows that the user had
  // no time to read. Pressed and handled at 1500, it is taken. The other cases repeat this pair
  // with a stray stamp before, which must neither let the early key through nor hold the later one
  // back.
  const Case cases[] = {
      {"Alt+Y pressed 1.5 s after the question",
       typed({-2'000, -1'000}),
       {altY(1'500, pressed(1'500))},
       true},
      {"Alt+Y pressed 0.3 s after the question, handled 1.5 s after it",
       typed({-2'000, -1'000}),
       {altY(1'500, pressed(300))},
       false},
      {"a key stamped 5 s ahead, 36 s of typing, then Alt+Y pressed 1.5 s after the question",
       oneAhead,
       {altY(1'500, pressed(1'500))},
       true},
      {"a key stamped 5 s ahead, 36 s of typing, then Alt+Y pressed 0.3 s after the question",
       oneAhead,
       {altY(300, pressed(300))},
       false},
      {"a stamp that goes back, then Alt+Y pressed 0.3 s after the question, handled 1.5 s after "
       "it",
       oneBack,
       {altY(1'500, pressed(300))},
       false},
      {"a stamp that goes back, then Alt+Y pressed 1.5 s after the question",
       oneBack,
       {altY(1'500, pressed(1'500))},
       true},
      {"on the question, a Shift stamped 5 s ahead, then Alt+Y pressed 1.5 s after it",
       {},
       {{0, Qt::Key_Shift, Qt::NoModifier, pressed(0)},
        {100, Qt::Key_Shift, Qt::NoModifier, pressed(5'100)},
        altY(1'500, pressed(1'500))},
       true},
      {"on the question, a Shift stamped back, then Alt+Y pressed 0.3 s after it, handled late",
       {},
       {{0, Qt::Key_Shift, Qt::NoModifier, pressed(0)},
        {100, Qt::Key_Shift, Qt::NoModifier, 40},
        altY(1'500, pressed(300))},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second list of keys is typed before the question appears, so the box also has that
    // typing to judge the stamps by.
    const KeysOnABox seen = TypeOnTheBox(
        [](MessageBox& messages) {
          return messages.AskBeforeLoss("QUELLAIR KIRO PROGRAM",
                                        "Are you sure you want to delete the current project ?")
                     ? MessageAnswer::Yes
                     : MessageAnswer::No;
        },
        c.keys, c.before);
    ASSERT_TRUE(seen.active);
    EXPECT_EQ(seen.answered, c.answered);
    if (c.answered) {
      // Alt+Y is the only answering key in these cases, so an answered question has to be a Yes.
      EXPECT_EQ(seen.answer, MessageAnswer::Yes);
    }
  }
}

// The save question before a command lets the changes go: Yes, its default, saves; No, which
// throws them away, is answered only on purpose.
TEST(QtMessageBox, TheSaveQuestionsNoIsAnsweredOnlyOnPurpose) {
  // The guarded answer here is No, and the same pause applies as for a question whose Yes loses
  // work.
  constexpr std::int64_t read = LossKeyPauseMs + 50;
  struct Case {
    const char* what;
    std::vector<TimedKey> keys;
    bool answered;
    MessageAnswer answer;
  };
  // A bare n is refused while Alt+N is taken. Enter and Escape work after the pause, because
  // saving and cancelling lose nothing. Typing \" rev B\" includes two blanks, which could press
  // the default button, but at 300 ms a key the keyboard never rests and the question stays open.
  const Case cases[] = {
      {"n", {{read, Qt::Key_N}}, false, {}},
      {"Alt+N", {{read, Qt::Key_N, Qt::AltModifier}}, true, MessageAnswer::No},
      {"Enter", {{read, Qt::Key_Return}}, true, MessageAnswer::Yes},
      {"Escape", {{read, Qt::Key_Escape}}, true, MessageAnswer::Cancel},
      {"\" rev B\" typed on through it at 300 ms a key",
       testing::Typed(300, 300,
                      {Qt::Key_Space, Qt::Key_R, Qt::Key_E, Qt::Key_V, Qt::Key_Space, Qt::Key_B}),
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KeysOnABox seen = TypeOnTheBox(
        [](MessageBox& messages) {
          return messages.AskToSave("QUELLAIR KIRO PROGRAM", "Do you want to save the project ?");
        },
        c.keys);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    ASSERT_TRUE(seen.active);
    // Yes saves the project, so as the default it is the answer that does least harm when given
    // without thought.
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    EXPECT_EQ(seen.answered, c.answered);
    if (c.answered) {
      EXPECT_EQ(seen.answer, c.answer);
    }
  }
}

}  // namespace
}  // namespace qkiro

#include "qt_platform_test.moc"
