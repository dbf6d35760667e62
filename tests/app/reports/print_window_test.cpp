/*
 * Drives the print command from the menu entry to the end of the job and checks which sections can
 * be ticked, what is printed and which window the user returns to. Window scripts, message answers
 * and printer outcomes are queued on the scripted platform first, because triggering the menu
 * entry uses them. PrintWith bundles this for most tests and runs the window's one-time check
 * before the script. Jobs sent to a PDF file are read back as text or by page count; the others
 * are judged by their print records. Recorded messages, jobs and dialogs pile up during a test, so
 * several checks compare with counts taken beforehand.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "../results/results_fixture.h"
#include "app/entry/frmgeneral.h"
#include "app/reports/frmprint.h"
#include "app/shell/frmtype.h"
#include "core/results/results_grid.h"
#include "support/app/deep_well_pictures.h"
#include "support/app/form_typing.h"
#include "support/app/print_view_cases.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

// Title expected on the save question and on the failures of a job; the warning for an empty
// selection has a title of its own.
constexpr char kProgram[] = "QUELLAIR KIRO PROGRAM";
// Serves both as the text to expect before the command and as the text compared with the recorded
// message afterwards, so the two cannot drift apart.
constexpr char kPrintQuestion[] =
    "The printout shows the project as last saved. Save your changes first ?";

class PrintWindowTest : public ResultsTest {
 protected:
  // The Print command with the window driven by the script, after its first tick.
  void PrintWith(const std::function<void(frmPrint&)>& script) {
    // The script is captured by value, so the queued entry keeps its own copy instead of a
    // reference to the parameter. The cast below is unchecked: the dialog that opens here has to
    // be a frmPrint.
    scripted_.QueueDialog("frmPrint", [script](QDialog& dialog) {
      auto& print = static_cast<frmPrint&>(dialog);
      // Called directly instead of waiting for the timer. It has to come before the script,
      // because the check enables boxes and can also clear a tick that was set earlier.
      print.tmrCheck_Timer();
      script(print);
    });
    // Comes last: whatever the command will ask for, a printer outcome or a message answer
    // included, must be queued before this trigger.
    MenuEntry(window_, "mnuPrint").trigger();
  }

  // Reads the enabled state of the section boxes in the order of Boxes(), so a whole pattern can
  // be compared at once. The array starts all false and has room for PrintSectionCount entries,
  // which Boxes() must not exceed.
  static std::array<bool, reports::PrintSectionCount> Enabled(const frmPrint& print) {
    std::array<bool, reports::PrintSectionCount> enabled{};
    const auto boxes = print.Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) enabled[i] = boxes[i]->isEnabled();
    return enabled;
  }

  // Asks poppler's pdfinfo for the page count. A result of -1 means that the tool did not run,
  // failed or printed no page line, so it can never equal a real count.
  static int PdfPages(const std::filesystem::path& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    // The wait is limited to 30 seconds and also returns false when the tool cannot be started, so
    // a machine without poppler gives -1 and not a hang.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return -1;
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n')) {
      // The label "Pages:" is six characters long, so mid(6) leaves the padded number: "Pages:
      // 7" becomes "   7", then "7", then 7.
      if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    }
    return -1;
  }
};

TEST_F(PrintWindowTest, TheWindowOpensUntickedAndItsTickEnablesWhatTheResultsAllow) {
  Open();
  AnalyseAndContinue(/*burst=*/false, /*drain=*/true);
  ASSERT_TRUE(Shown(ProjectWindow::Results));
  // Minimised on purpose, so that the normal frame state found at the end can only come from the
  // print window's unload.
  window_.General().SetFrameState(Qt::WindowMinimized);
  // Queued by hand and not through PrintWith, because the state before the first check is tested
  // too: the boxes unticked, the timer active and its interval.
  scripted_.QueueDialog("frmPrint", [this](QDialog& dialog) {
    auto& print = static_cast<frmPrint&>(dialog);
    EXPECT_EQ(print.windowTitle(), QStringLiteral("  PRINT"));
    EXPECT_FALSE(Shown(ProjectWindow::Results)) << "the project windows are hidden";
    EXPECT_EQ(print.chkEAD->text(), QStringLiteral("  Economic Assessment     Data"));
    EXPECT_EQ(print.chkProfilePlotNew->text(), QStringLiteral("  Pipeline Profile "));
    EXPECT_TRUE(print.tmrCheck.isActive());
    EXPECT_EQ(print.tmrCheck.interval(), 100);
    for (QCheckBox* box : print.Boxes())
      EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    print.chkResultsExisting->setChecked(true);  // a tick stays, whatever the enabling
    print.chkEAR->setChecked(true);              // but not on a page the run has not made
    print.tmrCheck_Timer();
    EXPECT_FALSE(print.tmrCheck.isActive()) << "it runs once";
    // A drain analysis alone, with neither an assessment nor an optimisation, gives six enabled
    // boxes followed by four disabled ones.
    EXPECT_EQ(Enabled(print), (std::array<bool, reports::PrintSectionCount>{
                                  true, true, true, true, true, true, false, false, false, false}));
    EXPECT_FALSE(print.fraOptimized->isEnabled());
    EXPECT_TRUE(print.chkResultsExisting->isChecked());
    EXPECT_FALSE(print.chkEAR->isChecked());
    // The legend is drawn for the project's fluid.
    EXPECT_FALSE(print.imgCP[7]->pixmap().isNull());
    EXPECT_FALSE(print.imgAirRelease->pixmap().isNull());
    // A move with no button held is sent straight to the dialog, so the hint is tested without
    // depending on the real pointer's position.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&print, &move);
    EXPECT_EQ(window_.Hint(), QStringLiteral("Select the components to print"));
    print.sscHelp->click();
    dialog.reject();  // Esc or the close box: Cancel
  });
  MenuEntry(window_, "mnuPrint").trigger();
  // Compares the whole list, so a second or a different help request would fail as well.
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{3000});
  EXPECT_TRUE(Shown(ProjectWindow::Results)) << "Cancel shows the recorded window again";
  EXPECT_EQ(window_.General().FrameState(), Qt::WindowNoState) << "the unload puts it back";
  // Restoring the frame state must not bring the general window into view: the results were on
  // show when Print was chosen, and only they return.
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_TRUE(scripted_.messages().empty());
}

TEST_F(PrintWindowTest, AnOptimisationWithAnAssessmentEnablesEveryBox) {
  Open();
  AnalyseAndContinue(true, true, true);
  // Optimising needs the results window, which the analysis just before has opened. The assertion
  // that follows makes sure that optimised results exist, since without them a disabled box would
  // say nothing about the enabling.
  Results()->sscOptimize->click();
  ASSERT_EQ(state_.OptimizedResultsAvailable, 1);
  PrintWith([](frmPrint& print) {
    EXPECT_EQ(Enabled(print), (std::array<bool, reports::PrintSectionCount>{
                                  true, true, true, true, true, true, true, true, true, true}));
    EXPECT_TRUE(print.fraOptimized->isEnabled());
    print.sscCancel->click();
  });
}

// The economic results have a page for a pumping line only: a gravitation line's assessment
// leaves their box off and disabled, even when it was ticked before the check; a deep well
// prints its report without the window.
TEST_F(PrintWindowTest, TheEconomicResultsBoxIsOfferedOnlyWhereItsPageExists) {
  // One line of each kind goes through the same steps, so the box's different state can be put
  // down to the project alone.
  const struct {
    const char* fixture;
    bool offered;
  } cases[] = {{"pumping-20.qla", true}, {"gravitation.qla", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    Open(c.fixture);
    if (!c.offered) {  // the gravitation example's run says what its gradeline found
      scripted_.ExpectMessage(
          "The hydraulic gradeline for the entered operating flow rate was calculated.  "
          "Additional energy is available at the end reservoir which will result in a higher "
          "flow rate if not dissipated.");
    }
    AnalyseAndContinue(true, true, /*economic=*/true);
    // The assessment was chosen in both cases, so a disabled box cannot be explained by a choice
    // that was never made.
    ASSERT_EQ(window_.analysis().flags.EconomicSelected, 1);
    // PrintWith would run the check before the script, but here the tick has to be set first to
    // show whether the check keeps it or clears it.
    scripted_.QueueDialog("frmPrint", [&c](QDialog& dialog) {
      auto& print = static_cast<frmPrint&>(dialog);
      print.chkEAR->setChecked(true);
      print.tmrCheck_Timer();
      EXPECT_EQ(print.chkEAR->isEnabled(), c.offered);
      EXPECT_EQ(print.chkEAR->isChecked(), c.offered);
      // The analysis results stay on offer in both cases; only the economic box depends on the
      // kind of line.
      EXPECT_TRUE(print.chkResultsNew->isEnabled());
      print.sscCancel->click();
    });
    MenuEntry(window_, "mnuPrint").trigger();
  }

  // A deep well after a pumping line's assessment: the report, one page, and no print window.
  InstallDeepWellPictures(folder_.path().toStdString());
  // The fixture is copied into the test's own folder and opened there, so the original is not the
  // open project.
  const std::filesystem::path well = Path("well.qdw");
  std::filesystem::copy_file(std::filesystem::path(QKIRO_FIXTURES) / "deep-well.qdw", well);
  window_.procedures().OpenProjectFile(well.string());
  ASSERT_EQ(state_.DeepWellProjectOpen, 1);
  // The loop above has already opened dialogs, so their number is noted here and must be the same
  // after printing.
  const std::size_t dialogs = scripted_.dialogs().size();
  scripted_.QueuePrint(PrintOutcome::Printed());
  MenuEntry(window_, "mnuPrint").trigger();
  EXPECT_EQ(scripted_.dialogs().size(), dialogs) << "no print window";
  // One job in total is enough to check, because both windows in the loop were cancelled before
  // printing.
  ASSERT_EQ(scripted_.print_jobs().size(), 1u);
  EXPECT_EQ(scripted_.print_jobs().back().pages, 1);
}

TEST_F(PrintWindowTest, TheJobsRoadsEndAsTheUserAndThePrinterDecide) {
  Open();
  AnalyseAndContinue();
  // One way for a print attempt to end, with what the user does, what the printer answers and what
  // must be seen afterwards.
  struct Case {
    const char* name;
    bool tick;
    // Without a value no printer outcome is queued, because the attempt has to stop before it
    // reaches the printer.
    std::optional<PrintOutcome> outcome;
    Message message;  // empty text: none
    bool stays;       // the window stays open
    bool printed;
  };
  // The page number at which the printer fails decides the message: a failure at page 2 falls in
  // the profile section and names it, while one at page 1 gives the general text that names no
  // section.
  const Case cases[] = {
      {"nothing ticked",
       false,
       std::nullopt,
       {"Print Error !", "Select what to print !", MessageIcon::Warning},
       true,
       false},
      {"cancelled", true, PrintOutcome::Cancelled(), {}, true, false},
      // Pumping-20's general data take page 1 and its profile data page 2.
      {"failure in a section",
       true,
       PrintOutcome::FailingAt(2),
       {kProgram, "Could not print the Profile Data !", MessageIcon::Warning},
       false,
       false},
      {"printer refuses the document",
       true,
       PrintOutcome::FailingAt(1),
       {kProgram, "Could not print !", MessageIcon::Warning},
       false,
       false},
      {"two copies", true, PrintOutcome::Printed(2), {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages and jobs of earlier cases stay in the record, so each case counts only what it adds
    // itself.
    const std::size_t jobs = scripted_.print_jobs().size();
    const std::size_t messages = scripted_.messages().size();
    // A leftover from an imagined earlier job. The check at the end expects 4 or 0, so a counter
    // that was not reset would show up as 7 or more.
    window_.printing().PageNumber() = 7;
    if (!c.message.text.empty()) scripted_.ExpectMessage(c.message.text);
    if (c.outcome) scripted_.QueuePrint(*c.outcome);
    PrintWith([&](frmPrint& print) {
      print.chkGeneral->setChecked(c.tick);
      print.chkProfile->setChecked(c.tick);
      print.sscPrint->click();
      // An empty selection and a cancelled printer dialog leave the window open for another try; a
      // finished or failed job closes it.
      EXPECT_EQ(print.isVisible(), c.stays);
      // What follows applies only to a window that is still open, which must be usable, keep its
      // ticks and then be closed with Cancel.
      if (!c.stays) return;
      EXPECT_TRUE(print.isEnabled());
      EXPECT_EQ(print.chkProfile->isChecked(), c.tick) << "ticks are kept";
      print.sscCancel->click();
    });
    if (c.message.text.empty()) {
      EXPECT_EQ(scripted_.messages().size(), messages);
    } else {
      ASSERT_EQ(scripted_.messages().size(), messages + 1);
      EXPECT_EQ(scripted_.messages().back(), c.message);
    }
    // A job record is expected only when an outcome was queued and is not a cancellation: false
    // for the first two cases, true for both failures and for the two copies.
    const bool started = c.outcome && !c.outcome->cancel;
    ASSERT_EQ(scripted_.print_jobs().size(), jobs + (started ? 1 : 0));
    if (started) {
      const PrintRecord job = scripted_.print_jobs().back();
      // A started job is either ended or aborted, never both, so the two flags must be opposite.
      EXPECT_EQ(job.ended, c.printed);
      EXPECT_EQ(job.aborted, !c.printed);
      if (c.printed) {
        // Two sections of one page each, printed in two copies, make 2 x 2 = 4 pages, and the page
        // counter below counts them the same way.
        EXPECT_EQ(job.pages, 4);
      }
    }
    EXPECT_EQ(window_.printing().PageNumber(), c.printed ? 4 : 0);
    // Every end brings back the window hidden by Print, a finished job too.
    EXPECT_FALSE(Shown(ProjectWindow::General));
    EXPECT_TRUE(Shown(ProjectWindow::Results));
  }
}

// A finished print brings the user back to the window they printed from, in front.
TEST_F(PrintWindowTest, AFinishedPrintBringsBackTheWindowPrintedFrom) {
  Open();
  AnalyseAndContinue();
  // Each window is paired with the menu entry that shows it, so the same print job can be started
  // from all four.
  const std::pair<ProjectWindow, const char*> windows[] = {
      {ProjectWindow::Results, "mnuResults"},
      {ProjectWindow::Profile, "mnuProfile"},
      {ProjectWindow::Economic, "mnuEconomic"},
      {ProjectWindow::General, "mnuGeneral"},
  };
  for (const auto& [from, entry] : windows) {
    MenuEntry(window_, entry).trigger();
    ProjectForm* form = window_.FormIfLoaded(from);
    // The form must already be loaded by its menu entry; the checks after printing use this same
    // pointer.
    ASSERT_NE(form, nullptr) << entry;
    scripted_.QueuePrint(PrintOutcome::Printed());
    PrintWith([](frmPrint& print) {
      print.chkGeneral->setChecked(true);
      print.sscPrint->click();
      EXPECT_FALSE(print.isVisible());
    });
    ASSERT_TRUE(scripted_.print_jobs().back().ended) << entry;
    EXPECT_TRUE(form->IsShown()) << entry;
    // Being visible is not enough: the window must also be the active one in the MDI area.
    EXPECT_EQ(window_.mdiArea()->activeSubWindow(), form->frame()) << entry;
    // The other three must stay hidden, so that the print does not bring back windows the user was
    // not looking at.
    for (const ProjectWindow other : {ProjectWindow::General, ProjectWindow::Profile,
                                      ProjectWindow::Economic, ProjectWindow::Results}) {
      if (other != from) {
        EXPECT_FALSE(Shown(other)) << entry << ", window " << static_cast<int>(other);
      }
    }
  }
}

// Pages of a whole analysed project in a real PDF file, read back with the poppler tools.
TEST_F(PrintWindowTest, AJobOfManySectionsPrintsAPdfFileWithEveryPage) {
  Open();
  AnalyseAndContinue(true, true, /*economic=*/true);
  const std::filesystem::path pdf = Path("report.pdf");
  scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
  // Boxes are picked by name here, leaving out those of the optimised and the existing pipeline,
  // for which this project has no optimisation or analysis run.
  PrintWith([](frmPrint& print) {
    for (QCheckBox* box :
         {print.chkGeneral, print.chkProfile, print.chkEAD, print.chkProfilePlotNew,
          print.chkResultsNew, print.chkCommentsNew, print.chkEAR}) {
      box->setChecked(true);
    }
    print.ssPrint->click();  // the picture button prints as Print does
  });
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // After a finished job the counter holds the number of the last page, which makes it the
  // expected page count of the file.
  const int pages = window_.printing().PageNumber();
  // Seven sections are ticked, so more than six pages means at least as many pages as sections.
  EXPECT_GT(pages, 6);
  EXPECT_EQ(PdfPages(pdf), pages);
  const QString text = PdfText(pdf);
  for (const char* expected :
       {"GENERAL PROJECT DATA:", "PIPELINE PROFILE DATA:", "ECONOMIC ASSESSMENT DATA:",
        "PROFILE PLOT:", "ANALYSED RESULTS OF NEW PIPELINE:",
        "COMMENTS ON NEW PIPELINE ANALYSIS PERFORMED:", "ECONOMIC ASSESSMENT RESULTS:",
        "Estimated saving in energy cost is", "Page 2"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
  }
  const AnalysisSession& session = window_.analysis();
  // Built from the session's own table and unit factors, so the expected text follows the analysed
  // project and is not fixed in the test.
  const TextGrid grid =
      ResultsGridText(*session.table, session.si->DistanceFactor, session.si->LevelFactor);
  // A grid cell: the first valve's model number.
  std::string model;
  // Starts below row 0 and stops at the first row with text in column 7; rows without it are
  // passed over.
  for (int row = 1; row < grid.rowCount() && model.empty(); ++row) model = grid.cell(row, 7);
  // Needed because every text contains the empty string, so the search below would succeed without
  // proving anything.
  ASSERT_FALSE(model.empty());
  EXPECT_TRUE(text.contains(QString::fromStdString(model))) << model;
  // Taken from the scripted platform, so the expected heading follows the version set there.
  const ProgramVersion version = scripted_.platform().program.Version();
  EXPECT_TRUE(text.contains(QStringLiteral("QUELLAIR KIRO PROGRAM : VERSION: %1.%2.%3")
                                .arg(version.major)
                                .arg(version.minor)
                                .arg(version.revision)));
  EXPECT_TRUE(text.contains(QString::fromStdString(Path("project.qla").string())))
      << "the head names the project's file";
  // No temporary file is left beside it.
  int files = 0;
  // Counts by prefix, because the project's file lies in the same folder. The PDF itself gives 1,
  // and a leftover such as "report.pdf.tmp" would make it 2.
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path())) {
    files += entry.path().filename().string().starts_with("report.pdf") ? 1 : 0;
  }
  EXPECT_EQ(files, 1);
}

// A head whose name, designer and description need more than a line each: every page of the
// PDF file holds each of them whole, word for word.
TEST_F(PrintWindowTest, ALongHeadPrintsWholeOnEveryPage) {
  Open();
  AnalyseAndContinue(true, true, /*economic=*/true);
  // The three texts are put straight into the state after the run, not typed into a window, and no
  // answer to the save question is queued.
  state_.ProjectName =
      "NORTHERN REGIONAL BULK WATER SUPPLY SCHEME PHASE 2 RISING MAIN FROM PUMP STATION";
  state_.Designer =
      "Dr. Nomvula Khumalo-van der Merwe (Pr. Eng.), Senior Hydraulic Design Engineer";
  // 250 characters, its first 70 ending with a word.
  state_.ProjectDescription =
      "Rising main from the river abstraction pump station over the northern ridge to the hill "
      "reservoir, with a village off-take, two scour valves in the stream crossings, an "
      "isolating valve at the railway, and a non-return valve above the pump station 12.";
  // Guards the sample text itself against later edits: its length must stay 250, and its 70th
  // character, at index 69, must be the space after "northern".
  ASSERT_EQ(state_.ProjectDescription.size(), 250U);
  ASSERT_EQ(state_.ProjectDescription[69], ' ');
  const std::filesystem::path pdf = Path("long.pdf");
  scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
  PrintWith([](frmPrint& print) {
    // Copies the enabled state into the tick, so every section this project offers is printed and
    // the disabled ones stay off.
    for (QCheckBox* box : print.Boxes()) box->setChecked(box->isEnabled());
    print.sscPrint->click();
  });
  // Pages are separated by form feeds; skipping empty parts keeps a closing one from counting as a
  // page without a head.
  const QStringList pages = PdfText(pdf).split(QChar('\f'), Qt::SkipEmptyParts);
  // Also keeps the loop from passing unnoticed on an empty list of pages.
  ASSERT_GT(pages.size(), 6);
  for (const QString& page : pages) {
    // Turns line breaks and runs of spaces into single spaces, so a text wrapped between words
    // matches again. A word split in two or cut off at the end of a line would not match.
    const QString words = page.simplified();
    for (const std::string& text :
         {state_.ProjectName, state_.Designer, state_.ProjectDescription}) {
      EXPECT_TRUE(words.contains(QString::fromStdString(text))) << text << "\n"
                                                                << words.left(600).toStdString();
    }
  }
}

// A job into a PDF file that cannot be written: the disk fills while its last page is written,
// or the file is read-only (refused before the first page, whoever prints). The old file stays
// byte for byte with nothing beside it, the window goes as after any failure, and the job's
// failure is told with the reason.
TEST_F(PrintWindowTest, AJobIntoAPdfFileThatCannotBeWrittenKeepsTheOldFileAndSaysWhy) {
  Open();
  AnalyseAndContinue();
  struct Case {
    const char* name;
    bool readOnly;
    const char* reason;  // the start of the second line, after the file's name
  };
  const Case cases[] = {
      {"the disk fills on the last page", false, ": "},
      {"a read-only file", true, ": the file is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that the single entry counted at the end can only be this
    // case's old file.
    TempFolder folder;
    const std::filesystem::path file = folder / "report.pdf";
    // The bytes of the old file are kept for the comparison after the failed job.
    const Bytes old = WriteOldPdf(file, c.readOnly);
    window_.printing().PageNumber() = 7;
    // Two pages take far more than the room of one.
    scripted_.QueuePrint(c.readOnly ? PrintOutcome::ToPdfFile(file.string())
                                    : PrintOutcome::ToFullDisk(file.string(), 4096));
    // Only an answer is queued, not a full text, because the message holds the file's path and a
    // reason that differs between the cases.
    scripted_.QueueAnswer(MessageAnswer::Ok);
    PrintWith([](frmPrint& print) {
      print.chkGeneral->setChecked(true);
      print.chkProfile->setChecked(true);
      print.sscPrint->click();
      EXPECT_FALSE(print.isVisible());
    });

    const Message& told = scripted_.messages().back();
    EXPECT_EQ(told.title, kProgram);
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    const std::string expected =
        "Could not print !\nCannot write \"" + file.string() + "\"" + c.reason;
    // Compares only the beginning. For the full disk the expected text stops after ": ", so the
    // reason that follows is left open; for the read-only file it includes the reason.
    EXPECT_EQ(told.text.substr(0, expected.size()), expected) << told.text;
    EXPECT_EQ(window_.printing().PageNumber(), 0);
    EXPECT_EQ(ReadFileBytes(file), old);
    // A default-constructed directory iterator marks the end, so the distance is the number of
    // entries, and 1 stands for the old file alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing is left beside the old file";
    EXPECT_TRUE(Shown(ProjectWindow::Results)) << "the project's window comes back";
  }
}

TEST_F(PrintWindowTest, ANewProjectsHeadNamesNoEarlierFile) {
  Open();
  // New asks for the project type in a dialog of its own, whose script must be queued before the
  // command.
  scripted_.QueueDialog("frmType",
                        [](QDialog& dialog) { static_cast<frmType&>(dialog).sscOK->click(); });
  window_.mnuNew_Click();
  // The test depends on this: the earlier path is still in the state, so a page head that simply
  // printed it would name the wrong file.
  ASSERT_EQ(state_.ProjectFileName, Path("project.qla").string()) << "the last path stays";
  const std::filesystem::path pdf = Path("new.pdf");
  // A project without a file holds changes its file does not: printed as it stands after No.
  scripted_.ExpectMessage(kPrintQuestion, MessageAnswer::No);
  scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
  PrintWith([](frmPrint& print) {
    print.chkGeneral->setChecked(true);
    print.sscPrint->click();
  });
  const QString text = PdfText(pdf);
  // The head must show this text in place of a path, and the earlier file's name must appear
  // nowhere on the page.
  EXPECT_TRUE(text.contains(QStringLiteral("Quellair (New project file)")));
  EXPECT_FALSE(text.contains(QStringLiteral("project.qla")));
}

// The pages print the project as its file holds it: changes in the windows are saved first, or
// printed without, only as the user answers. A Save that failed before took nothing in.
TEST_F(PrintWindowTest, PrintProjectAsksAboutChangesNotYetSaved) {
  // Covers what the user does before printing as well as the answer given, so some values share
  // the same button: Yes with and without a failing save, and No with and without an earlier
  // failed one.
  enum class Answer { NotAsked, Yes, YesSaveFails, No, Cancel, NoAfterAFailedSave };
  struct Case {
    const char* what;
    Answer answer;
    bool prints;
    // Says which designer the page must show: the typed one when true, the one read from the file
    // when false. It has no effect on cases that print nothing.
    bool typedPrinted;
  };
  const Case cases[] = {
      {"no changes: nothing asked", Answer::NotAsked, true, false},
      {"Yes: saved, then the saved project prints", Answer::Yes, true, true},
      {"Yes, the save fails: nothing prints", Answer::YesSaveFails, false, false},
      {"No: the project as last saved prints", Answer::No, true, false},
      {"Cancel or Esc: nothing prints", Answer::Cancel, false, false},
      {"No after a Save to a read-only file: the project as last saved prints",
       Answer::NoAfterAFailedSave, true, false},
  };
  constexpr char kTyped[] = "Typed Designer";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    // Read before anything is typed, as this is the name that must be printed when the changes are
    // left out.
    const std::string savedDesigner = window_.General().Snapshot().txtDesigner;
    ASSERT_FALSE(savedDesigner.empty());
    if (c.answer != Answer::NotAsked) {
      TypeInto(window_.General(), ProjectWindow::General, "txtDesigner", kTyped);
    }
    if (c.answer == Answer::NoAfterAFailedSave) {
      // Replaces the file's permissions with read-only for its owner, which is what makes the
      // following Save fail.
      std::filesystem::permissions(Path("project.qla"), std::filesystem::perms::owner_read);
      scripted_.QueueAnswer(MessageAnswer::Ok);  // why the save failed
      MenuEntry(window_, "mnuSave").trigger();
      // Searching backwards from position 0 can match only at the start, so this tests that the
      // message begins with the text.
      ASSERT_EQ(scripted_.messages().back().text.rfind(" Can't save the project !", 0), 0u);
      EXPECT_TRUE(HoldsUnsavedChanges(state_)) << "the typed designer is still not saved";
    }
    if (c.answer != Answer::NotAsked) {
      // Both No cases answer No and Cancel answers Cancel; the two Yes cases fall through to Yes,
      // whether or not the save then works.
      const bool no = c.answer == Answer::No || c.answer == Answer::NoAfterAFailedSave;
      scripted_.ExpectMessage(kPrintQuestion, no                           ? MessageAnswer::No
                                              : c.answer == Answer::Cancel ? MessageAnswer::Cancel
                                                                           : MessageAnswer::Yes);
    }
    // The file is locked only now, after the project was opened. The extra answer stands behind
    // the one for the question, in the order in which the two messages appear.
    if (c.answer == Answer::YesSaveFails) {
      std::filesystem::permissions(Path("project.qla"), std::filesystem::perms::owner_read);
      scripted_.QueueAnswer(MessageAnswer::Ok);  // why the save failed
    }
    const std::filesystem::path pdf = Path("project.pdf");
    // The same name is used by every case, so a file left by an earlier one would make a case that
    // must not print look as if it had.
    std::filesystem::remove(pdf);
    // Noted after the failed Save's own message, so the entry at this index is the first one that
    // printing adds.
    const std::size_t shown = scripted_.messages().size();
    if (c.prints) {
      scripted_.QueuePrint(PrintOutcome::ToPdfFile(pdf.string()));
      PrintWith([](frmPrint& print) {
        print.chkGeneral->setChecked(true);
        print.sscPrint->click();
      });
    } else {
      // No window script and no printer outcome are queued, because the command has to stop before
      // the print window opens.
      MenuEntry(window_, "mnuPrint").trigger();
    }
    if (c.answer == Answer::NotAsked) {
      EXPECT_EQ(scripted_.messages().size(), shown);
    } else {
      // More than one message may be added: when the save fails, its reason follows the question.
      // That is why the question is read at its index and not from the back.
      ASSERT_GT(scripted_.messages().size(), shown);
      EXPECT_EQ(scripted_.messages()[shown], (Message{kProgram, kPrintQuestion,
                                                      MessageIcon::Question,
                                                      MessageButtons::YesNoCancel}));
    }
    EXPECT_EQ(std::filesystem::exists(pdf), c.prints);
    if (c.prints) {
      const QString text = PdfText(pdf);
      // Exactly one of the two names may be on the page, so a head that mixes saved and typed data
      // fails too.
      EXPECT_EQ(text.contains(QString::fromLatin1(kTyped)), c.typedPrinted);
      EXPECT_EQ(text.contains(QString::fromStdString(savedDesigner)), !c.typedPrinted);
    }
    // Left out are the case in which nothing was typed and the one in which the typed name was
    // saved.
    if (c.answer != Answer::NotAsked && c.answer != Answer::Yes) {
      EXPECT_EQ(window_.General().Snapshot().txtDesigner, kTyped) << "what was typed stays";
    }
    // Gives back write access, so the read-only state does not reach the next case, which opens
    // its project under the same name.
    std::filesystem::permissions(Path("project.qla"), std::filesystem::perms::owner_all);
  }
}

}  // namespace
}  // namespace qkiro::testing
