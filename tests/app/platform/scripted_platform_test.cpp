/*
 * Checks a scripted implementation of the platform services the application uses: message boxes,
 * file and printer dialogs, clipboard, printers, modal windows, pointer and help. A typical test
 * queues answers on a ScriptedPlatform, calls the matching service through its platform, then
 * compares what the service returned with what the script recorded. Answers must be queued before
 * the call that uses them. A call with nothing queued, or an answer left unused when the
 * ScriptedPlatform is destroyed, is a test failure, so those cases are wrapped in
 * EXPECT_NONFATAL_FAILURE, which demands exactly one failure containing the given text.
 */
#include "support/app/scripted_platform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <stdexcept>

#include "support/app/gtest_qt.h"

namespace qkiro {
namespace {

// Answers and expectations are used up in the order they were queued: the Yes goes to the
// question, the expected text to the warning box, which then returns Ok.
TEST(ScriptedMessages, AnswerInOrderAndRecordEveryBox) {
  ScriptedPlatform scripted;
  Platform& platform = scripted;
  scripted.QueueAnswer(MessageAnswer::Yes);
  scripted.ExpectMessage("Project has not been analysed.");
  EXPECT_TRUE(platform.messages.Ask("QUELLAIR KIRO PROGRAM", "Do you want to save the project ?"));
  EXPECT_EQ(platform.messages.Show(Notice{"QUELLAIR KIRO PROGRAM", "Project has not been analysed.",
                                          NoticeIcon::Warning}),
            MessageAnswer::Ok);
  // The extra parentheses keep the macro from splitting the braced list at its commas. The record
  // also shows how the calls are translated: Ask becomes a Question box with YesNo buttons, and a
  // Notice keeps its icon and gets a lone Ok.
  EXPECT_EQ(scripted.messages(),
            (std::vector<Message>{{"QUELLAIR KIRO PROGRAM", "Do you want to save the project ?",
                                   MessageIcon::Question, MessageButtons::YesNo},
                                  {"QUELLAIR KIRO PROGRAM", "Project has not been analysed.",
                                   MessageIcon::Warning, MessageButtons::Ok}}));
}

// Each notice takes one expectation from the queue, so a changed order would fail on the text, and
// a missing box would leave an expectation unused.
TEST(ScriptedMessages, ShowAllShowsTheCoresNoticesInOrder) {
  ScriptedPlatform scripted;
  scripted.ExpectMessage("first");
  scripted.ExpectMessage("second");
  scripted.platform().messages.ShowAll(
      {{"T", "first", NoticeIcon::Information}, {"T", "second", NoticeIcon::None}});
  ASSERT_EQ(scripted.messages().size(), 2u);
  EXPECT_EQ(scripted.messages()[0].icon, MessageIcon::Information);
}

TEST(ScriptedMessages, FailTheTestOnABoxNobodyExpected) {
  ScriptedPlatform scripted;
  // Starts at the opposite of the expected result, so the No checked below can only come from the
  // call.
  MessageAnswer answer = MessageAnswer::Yes;
  EXPECT_NONFATAL_FAILURE(
      answer = scripted.platform().messages.Show(
          Message{"QUELLAIR KIRO PROGRAM", "Are you sure you want to quit ?", MessageIcon::Question,
                  MessageButtons::YesNo}),
      "Unexpected message box \"QUELLAIR KIRO PROGRAM\": \"Are you sure you want to quit ?\"");
  EXPECT_EQ(answer, MessageAnswer::No) << "an unexpected question is declined";
}

// A box with a Cancel button falls back to Cancel rather than to the No of a plain YesNo box, so
// code under test that meets an unexpected question backs out.
TEST(ScriptedMessages, AnUnexpectedYesNoCancelQuestionIsCalledOff) {
  ScriptedPlatform scripted;
  MessageAnswer answer = MessageAnswer::Yes;
  EXPECT_NONFATAL_FAILURE(answer = scripted.platform().messages.AskOrCancel(
                              "QUELLAIR KIRO PROGRAM", "Do you want to save the project ?"),
                          "Unexpected message box");
  EXPECT_EQ(answer, MessageAnswer::Cancel);
}

// Each of the three calls uses up its queue entry even though it fails. Were the wrong-text
// expectation kept, the following box would fail on that text instead of on its button.
TEST(ScriptedMessages, FailTheTestOnAnotherTextOrAnAnswerTheBoxDoesNotOffer) {
  ScriptedPlatform scripted;
  scripted.ExpectMessage("No project has been opened.");
  EXPECT_NONFATAL_FAILURE(scripted.platform().messages.Show(
                              Message{"QUELLAIR KIRO PROGRAM", "Project has not been analysed."}),
                          "Expected the message \"No project has been opened.\"");
  // Yes does not fit a box that is given no buttons of its own, and Cancel further down does not
  // fit a YesNo question. An answer is checked against the buttons of the box it reaches, not when
  // it is queued.
  scripted.QueueAnswer(MessageAnswer::Yes);
  EXPECT_NONFATAL_FAILURE(
      scripted.platform().messages.Show(Message{"QUELLAIR KIRO PROGRAM", "Saved."}),
      "not a button");
  scripted.QueueAnswer(MessageAnswer::Cancel);
  EXPECT_NONFATAL_FAILURE(
      (void)scripted.platform().messages.Ask("QUELLAIR KIRO PROGRAM", "Continue ?"),
      "not a button");
}

// The leftover check runs as the ScriptedPlatform is destroyed, so it has to be created and
// destroyed inside the block handed to the macro. Declared outside, it would report its failure
// after the macro had stopped listening.
TEST(ScriptedPlatform, FailsTheTestWhenScriptedAnswersAreLeftOver) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPlatform scripted;
        scripted.QueueAnswer(MessageAnswer::Yes);
      },
      "1 scripted message answer(s) never used");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPlatform scripted;
        scripted.QueueSaveFile("/tmp/a.qla");
      },
      "save-dialog file name(s) never used");
}

TEST(ScriptedFileDialogs, ReturnTheQueuedNamesRecordTheRequestsAndCancelWithAnEmptyName) {
  ScriptedPlatform scripted;
  FileDialogs& files = scripted.platform().files;
  scripted.QueueOpenFile("/projects/line.qla");
  // An empty name is a scripted cancel. It still has to be queued, since a dialog with nothing
  // queued fails the test.
  scripted.QueueSaveFile("");
  FileDialogRequest open{"OPEN AN EXISTING QUELLAIR KIRO PROJECT",
                         "/opt/quellair/Projects/",
                         "All Files (*.*)|*.*|Quellair Files (*.qla)|*.qla",
                         1,
                         FileDialogKind::Open};
  // The copy then differs in title, kind and filter index, so a record stored under the wrong
  // dialog would show up in the comparisons below.
  FileDialogRequest save = open;
  save.title = "SAVE THE QUELLAIR KIRO PROJECT";
  save.kind = FileDialogKind::Save;
  save.filterIndex = 2;
  EXPECT_EQ(files.GetOpenFileName(open), "/projects/line.qla");
  EXPECT_EQ(files.GetSaveFileName(save), "");
  ASSERT_EQ(scripted.file_dialogs().size(), 2u);
  EXPECT_EQ(scripted.file_dialogs()[0].kind, FileDialogKind::Open);
  EXPECT_EQ(scripted.file_dialogs()[0].request, open);
  EXPECT_EQ(scripted.file_dialogs()[1].kind, FileDialogKind::Save);
  EXPECT_EQ(scripted.file_dialogs()[1].request, save);
}

TEST(ScriptedFileDialogs, FailTheTestOnADialogNobodyExpected) {
  ScriptedPlatform scripted;
  // Starts non-empty to prove that an unexpected dialog hands back the empty name, the same result
  // as a cancel.
  std::string chosen = "x";
  FileDialogRequest request;
  request.title = "OPEN";
  EXPECT_NONFATAL_FAILURE(chosen = scripted.platform().files.GetOpenFileName(request),
                          "Unexpected open file dialog \"OPEN\"");
  EXPECT_EQ(chosen, "");
}

// Prints `pages` pages the way the reports do and reports whether the job went through.
bool PrintPages(PrintJob& job, int pages) {
  // Begin also opens the first page, so NewPage is called only between pages: three pages take two
  // NewPage calls. A null painter means the job did not start, and the function returns without
  // Abort or End.
  QPainter* painter = job.Begin();
  if (painter == nullptr) return false;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1 && !job.NewPage()) {
      job.Abort();
      return false;
    }
    painter->drawText(100, 100, QStringLiteral("Page %1").arg(page));
  }
  return job.End();
}

// Runs the same three-page job against a failure at different pages. With fail_at 3, pages 1 and 2
// are drawn, the second NewPage fails, and the record holds 2 pages, failed and not ended. With
// fail_at 4 the job finishes, as no fourth page is asked for.
TEST(ScriptedPrinting, FailsTheJobAtTheScriptedPage) {
  struct Case {
    int fail_at;
    bool printed;
    int pages;
  };
  for (const Case c : {Case{0, true, 3}, Case{1, false, 0}, Case{2, false, 1}, Case{3, false, 2},
                       Case{4, true, 3}}) {
    ScriptedPlatform scripted;
    // Zero marks the case without a failure. The 2 passed to both outcomes is the number of
    // copies, read back through the job's choice.
    scripted.QueuePrint(c.fail_at == 0 ? PrintOutcome::Printed(2)
                                       : PrintOutcome::FailingAt(c.fail_at, 2));
    std::unique_ptr<PrintJob> job = scripted.platform().printing.StartJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->choice().copies, 2);
    EXPECT_EQ(PrintPages(*job, 3), c.printed) << "fail at " << c.fail_at;
    // Dropping a job can still change its record, as the test of a job dropped before its end
    // shows, so the record is read only once the job is gone.
    job.reset();
    ASSERT_EQ(scripted.print_jobs().size(), 1u);
    const PrintRecord record = scripted.print_jobs()[0];
    EXPECT_EQ(record.pages, c.pages) << "fail at " << c.fail_at;
    EXPECT_EQ(record.ended, c.printed);
    EXPECT_EQ(record.failed, !c.printed);
  }
}

// A cancelled dialog gives a null job and leaves the current printer alone, but still counts as a
// dialog shown.
TEST(ScriptedPrinting, CancelGivesNoJobAndAChosenPrinterBecomesCurrent) {
  ScriptedPlatform scripted;
  scripted.SetPrinters({"Office", "Plotter"}, "Office");
  PrintOutcome to_plotter = PrintOutcome::Printed();
  to_plotter.choice.printer = "Plotter";
  scripted.QueuePrint(PrintOutcome::Cancelled());
  scripted.QueuePrint(to_plotter);
  EXPECT_EQ(scripted.platform().printing.StartJob(), nullptr);
  EXPECT_EQ(scripted.platform().printers.CurrentName(), "Office");
  // The job is a temporary that is gone by the end of this statement. The printer change belongs
  // to StartJob itself and outlasts it, without Begin being called.
  EXPECT_NE(scripted.platform().printing.StartJob(), nullptr);
  EXPECT_EQ(scripted.platform().printers.CurrentName(), "Plotter");
  EXPECT_EQ(scripted.print_dialogs(), 2);
}

TEST(ScriptedPrinting, AJobDroppedBeforeItsEndIsAborted) {
  ScriptedPlatform scripted;
  scripted.QueuePrint(PrintOutcome::Printed());
  {
    // The inner scope destroys the job after Begin but before End. The record belongs to the
    // script rather than to the job, so it can be read afterwards.
    std::unique_ptr<PrintJob> job = scripted.platform().printing.StartJob();
    ASSERT_NE(job->Begin(), nullptr);
  }
  EXPECT_TRUE(scripted.print_jobs()[0].aborted);
  EXPECT_FALSE(scripted.print_jobs()[0].ended);
}

TEST(ScriptedPrinting, FailsTheTestOnAPrinterDialogNobodyExpected) {
  ScriptedPlatform scripted;
  EXPECT_NONFATAL_FAILURE((void)scripted.platform().printing.StartJob(),
                          "Unexpected printer dialog");
}

TEST(ScriptedClipboard, HoldsOneContentAndRecordsEveryWrite) {
  ScriptedPlatform scripted;
  Clipboard& clipboard = scripted.platform().clipboard;
  clipboard.SetText("12.5");
  // The image's pixels are left uninitialised, so the checks compare only its size.
  QImage graph(20, 10, QImage::Format_RGB32);
  clipboard.SetPicture(graph);
  EXPECT_EQ(clipboard.Text(), "") << "a picture replaces the text";
  EXPECT_EQ(clipboard.Picture().size(), graph.size());
  clipboard.SetText("0.35");
  EXPECT_TRUE(clipboard.Picture().isNull());
  clipboard.Clear();
  EXPECT_EQ(clipboard.Text(), "");
  // The history keeps both texts although the picture and then Clear emptied the clipboard.
  // Clearing has its own counter and adds no empty text here.
  EXPECT_EQ(scripted.clipboard_texts(), (std::vector<std::string>{"12.5", "0.35"}));
  EXPECT_EQ(scripted.clipboard_pictures().size(), 1u);
  EXPECT_EQ(scripted.clipboard_clears(), 1);
}

// The selection is the clipboard's neighbour; an owner that answers once gives its text to the
// first read of either and then nothing; every read is counted.
TEST(ScriptedClipboard, AnOwnerThatAnswersOnceGivesItsTextToOneReadOnly) {
  ScriptedPlatform scripted;
  const Clipboard& clipboard = scripted.platform().clipboard;
  scripted.SetSelection("selected");
  scripted.platform().clipboard.SetText("copied");
  EXPECT_EQ(clipboard.SelectionText(), "selected");
  EXPECT_EQ(clipboard.Text(), "copied");
  // From here one read is answered. The Text call uses it up, and the selection is empty
  // afterwards too, though it had not been read since.
  scripted.AnswerOnce();
  EXPECT_EQ(clipboard.Text(), "copied");
  EXPECT_EQ(clipboard.Text(), "");
  EXPECT_EQ(clipboard.SelectionText(), "") << "its owner went too";
  // Two reads before AnswerOnce and three after it. The two that came back empty count as well.
  EXPECT_EQ(scripted.clipboard_reads(), 5);
}

TEST(ScriptedShell, RecordsEveryAddressAndAnswersAsScripted) {
  ScriptedPlatform scripted;
  EXPECT_TRUE(scripted.platform().shell.OpenAddress("mailto:info@example.com"));
  // Changes the result of later calls only. The refused address is recorded just like the accepted
  // one.
  scripted.set_shell_result(false);
  EXPECT_FALSE(scripted.platform().shell.OpenAddress("http://www.example.com"));
  EXPECT_EQ(scripted.shell_opens(),
            (std::vector<std::string>{"mailto:info@example.com", "http://www.example.com"}));
}

// The comparison is case-sensitive, and a failed Select leaves the current printer as it was. A
// successful one moves the current printer but not the default.
TEST(ScriptedPrinters, SelectMatchesTheExactNameOnly) {
  ScriptedPlatform scripted;
  Printers& printers = scripted.platform().printers;
  scripted.SetPrinters({"Office", "Plotter"}, "Office");
  EXPECT_FALSE(printers.Select("plotter"));
  EXPECT_EQ(printers.CurrentName(), "Office");
  EXPECT_TRUE(printers.Select("Plotter"));
  EXPECT_EQ(printers.CurrentName(), "Plotter");
  EXPECT_EQ(printers.DefaultName(), "Office");
}

TEST(ScriptedPrinters, RestoreDefaultMakesTheRecordedPrinterCurrentWhileItIsInstalled) {
  ScriptedPlatform scripted;
  Printers& printers = scripted.platform().printers;
  scripted.SetPrinters({"Office", "Plotter"}, "Plotter");
  // Moves away from Plotter first, so that the restore has something to change.
  ASSERT_TRUE(printers.Select("Office"));
  EXPECT_TRUE(printers.RestoreDefault("Plotter"));
  EXPECT_EQ(printers.CurrentName(), "Plotter");
  EXPECT_FALSE(printers.RestoreDefault("Removed"));
  EXPECT_FALSE(printers.RestoreDefault(""));
  EXPECT_EQ(printers.CurrentName(), "Plotter");
  // Failed attempts are recorded too, including the one with an empty name, while the current
  // printer stays at the last successful restore.
  EXPECT_EQ(scripted.restored_defaults(), (std::vector<std::string>{"Plotter", "Removed", ""}));
}

// Supplies a dialog whose object name is what the script matches against, with an OK button that
// accepts it. The button is a child of the dialog, which deletes it, so the raw pointer needs no
// cleanup.
class ScriptedModalTest : public ::testing::Test {
 protected:
  ScriptedModalTest() {
    dialog_.setObjectName(QStringLiteral("frmPref"));
    ok_ = new QPushButton(QStringLiteral("&OK"), &dialog_);
    QObject::connect(ok_, &QPushButton::clicked, &dialog_, &QDialog::accept);
  }
  ScriptedPlatform scripted_;
  QDialog dialog_;
  QPushButton* ok_ = nullptr;
};

// Dialog scripts run in queue order, while the dialog is on screen, and the way the script closes
// the dialog becomes Exec's result. The second entry has an empty name, which accepts whichever
// dialog comes next.
TEST_F(ScriptedModalTest, RunsTheScriptOnTheShownDialogAndReturnsItsResult) {
  bool was_visible = false;
  // The script is stored now and run inside Exec. It writes to a local by reference, so that local
  // must still be alive when Exec is called.
  scripted_.QueueDialog("frmPref", [&](QDialog& dialog) {
    was_visible = dialog.isVisible();
    ok_->click();
  });
  scripted_.QueueDialog("", [](QDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(scripted_.platform().modal.Exec(dialog_), QDialog::Accepted);
  EXPECT_TRUE(was_visible);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(scripted_.platform().modal.Exec(dialog_), QDialog::Rejected);
  EXPECT_EQ(scripted_.dialogs(), (std::vector<std::string>{"frmPref", "frmPref"}));
}

// Covers an empty queue, a script for another dialog, and a script that returns without closing
// its dialog. The mismatched frmAbout entry is used up by its failure; otherwise the last Exec
// would meet it again instead of the frmPref script. A dialog left open is hidden and reported as
// Rejected, so Exec does not hang.
TEST_F(ScriptedModalTest, FailsTheTestOnAnUnexpectedOrAnotherDialogOrOneLeftOpen) {
  int result = QDialog::Accepted;
  EXPECT_NONFATAL_FAILURE(result = scripted_.platform().modal.Exec(dialog_),
                          "Unexpected dialog \"frmPref\"");
  EXPECT_EQ(result, QDialog::Rejected);
  scripted_.QueueDialog("frmAbout", [](QDialog& dialog) { dialog.accept(); });
  EXPECT_NONFATAL_FAILURE(scripted_.platform().modal.Exec(dialog_),
                          "Expected the dialog \"frmAbout\" but got \"frmPref\"");
  scripted_.QueueDialog("frmPref", [](QDialog&) {});
  EXPECT_NONFATAL_FAILURE(result = scripted_.platform().modal.Exec(dialog_),
                          "left the dialog \"frmPref\" open");
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dialog_.isVisible());
}

// Builds a menu with one entry at the top level and two in a submenu, one of them disabled, so
// that lookup by object name is tested below the first level and against an entry the user could
// not click.
class ScriptedPopUpTest : public ::testing::Test {
 protected:
  ScriptedPopUpTest() {
    menu_.setObjectName(QStringLiteral("mnuFile"));
    QAction* open = menu_.addAction(QStringLiteral("&Open Project"));
    open->setObjectName(QStringLiteral("mnuOpen"));
    QMenu* view = menu_.addMenu(QStringLiteral("Vie&w"));
    QAction* general = view->addAction(QStringLiteral("&General Data"));
    general->setObjectName(QStringLiteral("mnuGeneral"));
    // The connection has no receiver object, so it lasts as long as the action, which goes with
    // menu_ when the fixture is destroyed.
    QObject::connect(general, &QAction::triggered, [this] { ++general_clicks_; });
    QAction* economic = view->addAction(QStringLiteral("&Economic Data"));
    economic->setObjectName(QStringLiteral("mnuEconomic"));
    economic->setEnabled(false);
  }
  ScriptedPlatform scripted_;
  QMenu menu_;
  int general_clicks_ = 0;
};

TEST_F(ScriptedPopUpTest, ChoosesTheEntryByNameAndTriggersIt) {
  scripted_.QueuePopUpChoice("mnuGeneral");
  // An empty name closes the menu without a choice, which PopUp reports as null.
  scripted_.QueuePopUpChoice("");
  QAction* chosen = scripted_.platform().modal.PopUp(menu_, QPoint(40, 60));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->objectName(), QStringLiteral("mnuGeneral"));
  // PopUp has already triggered the action it returns. A caller that triggered it again would run
  // its handler twice.
  EXPECT_EQ(general_clicks_, 1);
  EXPECT_EQ(scripted_.platform().modal.PopUp(menu_, QPoint(1, 2)), nullptr);
  ASSERT_EQ(scripted_.pop_ups().size(), 2u);
  EXPECT_EQ(scripted_.pop_ups()[0].menu, "mnuFile");
  EXPECT_EQ(scripted_.pop_ups()[0].position, QPoint(40, 60));
}

// A disabled entry counts as not offered. The failed choice is used up, so the second call finds
// an empty queue and fails with the other message.
TEST_F(ScriptedPopUpTest, FailsTheTestOnAnEntryTheMenuDoesNotOffer) {
  scripted_.QueuePopUpChoice("mnuEconomic");
  EXPECT_NONFATAL_FAILURE((void)scripted_.platform().modal.PopUp(menu_, QPoint()),
                          "offers no entry \"mnuEconomic\"");
  EXPECT_NONFATAL_FAILURE((void)scripted_.platform().modal.PopUp(menu_, QPoint()),
                          "Unexpected pop-up menu \"mnuFile\"");
}

TEST(ScriptedPointer, RecordsChangesAndGuardsRestoreOnEveryRoadOut) {
  ScriptedPlatform scripted;
  Pointer& pointer = scripted.platform().pointer;
  // The exception leaves the lambda while the guard is alive, so the pointer is put back by the
  // guard's destructor during unwinding.
  const auto failing = [&] {
    PointerGuard wait(pointer, PointerShape::Wait);
    throw std::runtime_error("print failed");
  };
  EXPECT_THROW(failing(), std::runtime_error);
  {
    PointerGuard cross(pointer, PointerShape::Cross);
    EXPECT_EQ(pointer.shape(), PointerShape::Cross);
  }
  EXPECT_EQ(pointer.shape(), PointerShape::Default);
  // Each guard leaves two entries, its own shape and the restored Default: Wait and Default from
  // the throwing path, Cross and Default from the normal one.
  EXPECT_EQ(scripted.pointer_changes(),
            (std::vector<PointerShape>{PointerShape::Wait, PointerShape::Default,
                                       PointerShape::Cross, PointerShape::Default}));
}

TEST(ScriptedPlatform, ScreenProgramAndHelpAnswerAsSet) {
  ScriptedPlatform scripted;
  scripted.set_screen_size({640, 480});
  scripted.set_program_folder("C:");
  scripted.set_version({2, 1, 7});
  scripted.platform().help.ShowTopic(help_topic::kGeneralData);
  EXPECT_EQ(scripted.platform().screen.Size(), (ScreenSize{640, 480}));
  EXPECT_EQ(scripted.platform().program.Folder(), "C:");
  EXPECT_EQ(scripted.platform().program.Version(), (ProgramVersion{2, 1, 7}));
  // The braces build a list holding the single topic 3050; with parentheses it would be 3050
  // zeros.
  EXPECT_EQ(scripted.help_topics(), std::vector<int>{3050});
}

}  // namespace
}  // namespace qkiro
