/*
 * Drives the analysis window through its stages, from choosing the analyses through the run to the
 * ticked summary or to an early close, and checks what each road leaves behind. The Analyse helper
 * opens the window and hands it to a script; the expected messages and file names are queued
 * before the click that needs them. The summary's timer is stepped by hand, one row for each call,
 * so no test waits for it. After the window has closed, the tests look at the project state, the
 * results window and the pointer changes, which must agree on whether a run was published.
 */
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <vector>

#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/results/text_grid_view.h"
#include "core/results/results_grid.h"
#include "results_fixture.h"

namespace qkiro::testing {
namespace {

// Shared by the expected message and by the comparison with the recorded one.
const char kPleaseSelect[] = "Please select the analyses to be performed.";

TEST_F(ResultsTest, TheWindowOpensWithItsDesignChoiceAndTheEconomicChoiceByTheData) {
  Open();
  // The element type is spelled out so that the list holds the same 16-bit type as the loop
  // variable, without narrowing an int. The flag is set before the window opens, because the
  // economic choice is enabled from it.
  for (const std::int16_t active : {std::int16_t{1}, std::int16_t{0}}) {
    state_.EconomicDataActive = active;
    Analyse([&](frmAnalyse& analysis) {
      EXPECT_EQ(analysis.windowTitle(), QStringLiteral("  ANALYSES"));
      EXPECT_TRUE(analysis.chkNBurst->isChecked());
      EXPECT_TRUE(analysis.chkNDrain->isChecked());
      EXPECT_FALSE(analysis.chkEconomic->isChecked());
      EXPECT_EQ(analysis.chkEconomic->isEnabled(), active != 0);
      EXPECT_FALSE(analysis.Frame2->isEnabled()) << "the existing pipeline is never analysed";
      EXPECT_FALSE(analysis.proBar->isVisible());
      EXPECT_FALSE(analysis.lbl0->isVisible());
      EXPECT_FALSE(analysis.sspAnalyses->isVisible());
      // The bar's captions show whole and stay under the summary panel that covers the window.
      for (const QLabel* caption : {analysis.lbl100, analysis.lbl0}) {
        // The size hint is the width the text needs, so a hint no larger than the label means that
        // the caption is not cut off.
        EXPECT_LE(caption->sizeHint().width(), caption->width()) << caption->text().toStdString();
        EXPECT_TRUE(analysis.sspAnalyses->geometry().contains(caption->geometry()))
            << caption->text().toStdString();
      }
      analysis.sscCancel->click();
    });
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_TRUE(Shown(ProjectWindow::General)) << "Cancel returns to the general data";
  }
}

TEST_F(ResultsTest, NoNewPipelineAnalysisIsRefusedAndTheWindowStaysForAnotherChoice) {
  Open();
  Analyse([&](frmAnalyse& analysis) {
    // The economic choice alone is not enough: without a burst or drain analysis of the new
    // pipeline there is nothing to run.
    analysis.chkNBurst->setChecked(false);
    analysis.chkNDrain->setChecked(false);
    analysis.chkEconomic->setChecked(true);
    scripted_.ExpectMessage(kPleaseSelect);
    analysis.sscAnalyse->click();
    // The text was already expected above; this also fixes the title and the warning icon.
    EXPECT_EQ(scripted_.messages().back(),
              (Message{"QUELLAIR KIRO PROGRAM", kPleaseSelect, MessageIcon::Warning}));
    EXPECT_EQ(analysis.stage(), frmAnalyse::Stage::Choosing);
    EXPECT_FALSE(analysis.proBar->isVisible());
    EXPECT_EQ(window_.analysis().flags.EconomicSelected, 1) << "the flags stay as set";

    // A second choice runs.
    analysis.chkNDrain->setChecked(true);
    analysis.sscAnalyse->click();
    EXPECT_EQ(analysis.stage(), frmAnalyse::Stage::Summary);
    EXPECT_EQ(window_.analysis().NewAnalysesText, "Only Drain");
    // Finishes the summary, which builds the results window whose heading is checked below.
    TickAndContinue(analysis);
  });
  ASSERT_NE(Results(), nullptr);
  EXPECT_EQ(Results()->lblAnalysesNew->text(), QStringLiteral("Analyses performed : Only Drain"));
}

TEST_F(ResultsTest, TheRunShowsEachProgressValueAndTheSummaryTicksOneRowAtATime) {
  Open();
  std::vector<int> shown;
  Analyse([&](frmAnalyse& analysis) {
    // The bar signals only when its value changes, so the list holds the distinct steps of the run
    // in order. It is declared outside the script and so can still be read after the window has
    // closed.
    QObject::connect(analysis.proBar, &QProgressBar::valueChanged,
                     [&shown](int value) { shown.push_back(value); });
    analysis.chkNDrain->setChecked(false);
    analysis.chkEconomic->setChecked(true);
    analysis.sscAnalyse->click();
    EXPECT_TRUE(analysis.proBar->isVisible());
    EXPECT_TRUE(analysis.lbl100->isVisible());
    EXPECT_TRUE(analysis.sspAnalyses->isVisible());
    EXPECT_TRUE(analysis.tmrAnalyses.isActive());
    EXPECT_EQ(analysis.tmrAnalyses.interval(), 100);
    EXPECT_EQ(analysis.StepCounter, 1);

    // Indexed by row - 1: with burst and economic chosen, rows 1 and 6 are to be ticked and the
    // four between them are shown as not run.
    const bool chosen[] = {true, false, false, false, false, true};
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(analysis.PlainRow(row)->isVisible(), chosen[row - 1]) << row;
      EXPECT_EQ(analysis.NotRunRow(row)->isVisible(), !chosen[row - 1]) << row;
      EXPECT_FALSE(analysis.PlainRow(row)->isChecked()) << row;
      EXPECT_FALSE(analysis.NotRunRow(row)->IsMarked()) << row;
    }
    // Each tick settles one more row from the top. After tick 2, row 1 is checked, row 2 is marked
    // as not run and rows 3 to 6 are untouched.
    for (int tick = 1; tick <= 6; ++tick) {
      // Continue opens only with the sixth tick, so the user cannot leave a half-finished summary.
      EXPECT_FALSE(analysis.sscContinue->isEnabled()) << "before tick " << tick;
      analysis.tmrAnalyses_Timer();
      for (int row = 1; row <= 6; ++row) {
        const bool marked = row <= tick;
        if (chosen[row - 1]) {
          EXPECT_EQ(analysis.PlainRow(row)->isChecked(), marked) << tick << "," << row;
        } else {
          EXPECT_EQ(analysis.NotRunRow(row)->IsMarked(), marked) << tick << "," << row;
          EXPECT_NE(analysis.NotRunRow(row)->checkState(), Qt::Checked) << "never a tick";
        }
      }
    }
    EXPECT_TRUE(analysis.sscContinue->isEnabled());
    // The application gives focus only inside an active window, which a test run may not have; the
    // dialog's own focus widget is accepted as well.
    EXPECT_TRUE(analysis.sscContinue->hasFocus() || analysis.focusWidget() == analysis.sscContinue);
    EXPECT_FALSE(analysis.tmrAnalyses.isActive());
    analysis.sscContinue->click();
  });
  EXPECT_EQ(shown, (std::vector<int>{5, 10, 15, 25, 30, 35, 40, 45, 75, 80, 85, 90, 100}));
  // One wait pointer and one return to the default for the whole run, with nothing left over.
  EXPECT_EQ(scripted_.pointer_changes(),
            (std::vector<PointerShape>{PointerShape::Wait, PointerShape::Default}));
  EXPECT_EQ(state_.ResultsAvailable, 1);
  // The flags follow the order of the summary rows: the first and the last are set, as in the list
  // of chosen rows above.
  EXPECT_EQ(window_.analysis().flags, (AnalysisFlags{1, 0, 0, 0, 0, 1}));
}

TEST_F(ResultsTest, EscapeAndTheCloseBoxCancelWhileChoosingAndAreIgnoredLater) {
  Open();
  // Calls what the Escape key calls in a dialog, without depending on keyboard focus.
  Analyse([&](frmAnalyse& analysis) { analysis.reject(); });
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(Results(), nullptr);

  Analyse([&](frmAnalyse& analysis) {
    // The event is sent by hand so that its accepted flag can be read afterwards: accepted while
    // choosing, refused once the summary is on show.
    QCloseEvent close;
    QCoreApplication::sendEvent(&analysis, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(analysis.stage(), frmAnalyse::Stage::Closed);
  });

  Analyse([&](frmAnalyse& analysis) {
    analysis.sscAnalyse->click();
    analysis.reject();
    QCloseEvent close;
    QCoreApplication::sendEvent(&analysis, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(analysis.isVisible());
    // One tick in, the summary is half done, and Escape must still be ignored there.
    analysis.tmrAnalyses_Timer();
    analysis.reject();
    EXPECT_TRUE(analysis.isVisible()) << "ignored while the summary ticks";
    TickAndContinue(analysis);
  });
  EXPECT_EQ(state_.ResultsAvailable, 1);
}

TEST_F(ResultsTest, AFailedCheckClosesTheWindowAndShowsTheFailingInput) {
  // This project's valve spacing fails the check of the input, so the run ends before any analysis
  // point is made.
  Open("short-spacing.qla");
  scripted_.ExpectMessage(
      "The centre to centre distance between valves releasing air under operating pressures is "
      "set to a value less than 100 m which would result in a large number of unnecessary air "
      "valves !");
  Analyse([&](frmAnalyse& analysis) {
    analysis.sscAnalyse->click();
    EXPECT_EQ(analysis.stage(), frmAnalyse::Stage::Closed);
    EXPECT_FALSE(analysis.isVisible());
  });
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(Results(), nullptr);
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_EQ(state_.AnalysisState, 0);
  // An empty table shows that the failed check left no partly filled results behind.
  EXPECT_EQ(window_.analysis().table->AnalysisPointCount, 0);
  EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Default);
}

TEST_F(ResultsTest, ACancelledSaveOfANewProjectTakesTheFailureRoad) {
  Open();
  // The label marks the project as one without a file, so analysing has to ask for a name first.
  window_.state().GeneralFileLabel = NewProjectFileLabel;
  // An empty name is how the scripted file dialog reports that the user cancelled.
  scripted_.QueueSaveFile("");
  Analyse([&](frmAnalyse& analysis) {
    analysis.sscAnalyse->click();
    EXPECT_EQ(analysis.stage(), frmAnalyse::Stage::Closed);
  });
  ASSERT_EQ(scripted_.file_dialogs().size(), 1u);
  EXPECT_EQ(scripted_.file_dialogs()[0].request.title, "SAVE THE QUELLAIR KIRO PROJECT");
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(Results(), nullptr);
  EXPECT_EQ(state_.ResultsAvailable, 0);
}

TEST_F(ResultsTest, AFailedRunIsReportedAndPublishesNoResults) {
  Open();
  // Replaces the economic stage by one that reports a failure at once, so no project data that
  // breaks the calculation are needed.
  window_.analysis().runOptions.economicStage = [](const ProjectState&, const SIValues&,
                                                   AnalysisTable&) {
    EconomicStageResult stage;
    stage.assessment.failure = EngineFailure{"a value beyond single range"};
    return stage;
  };
  scripted_.ExpectMessage("The analysis could not be completed !");
  Analyse([&](frmAnalyse& analysis) {
    // Ticked so that the replaced stage is part of the run.
    analysis.chkEconomic->setChecked(true);
    analysis.sscAnalyse->click();
    EXPECT_EQ(analysis.stage(), frmAnalyse::Stage::Closed);
  });
  EXPECT_EQ(scripted_.messages().back().title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);
  EXPECT_EQ(Results(), nullptr);
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(scripted_.pointer_changes().back(), PointerShape::Default);
}

TEST_F(ResultsTest, AnUnwritableCommentFileIsReportedAndTheResultsAreStillShown) {
  Open();
  // This folder does not exist, so the comment file cannot be written there.
  window_.analysis().runOptions.commentFolder = Path("no such folder");
  scripted_.QueueAnswer(MessageAnswer::Ok);
  AnalyseAndContinue();
  ASSERT_EQ(scripted_.messages().size(), 1u);
  // Only the file's name is looked for, since the rest of the message may hold a path that changes
  // with the test folder.
  EXPECT_NE(scripted_.messages()[0].text.find("TempV1.rtf"), std::string::npos);
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->IsShown());
  // The comments must reach the window even though their file could not be written.
  EXPECT_FALSE(Results()->rtbCommentsNew->toPlainText().isEmpty());
}

TEST_F(ResultsTest, OpeningTheWindowDiscardsTheResultsOnShow) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  Analyse([&](frmAnalyse& analysis) {
    // Already cleared while the window is open, before anything is chosen, so Cancel does not
    // bring the old results back.
    EXPECT_EQ(state_.ResultsAvailable, 0);
    EXPECT_EQ(Results(), nullptr) << "unloaded by the load";
    analysis.sscCancel->click();
  });
  EXPECT_EQ(state_.ResultsAvailable, 0);
}

TEST_F(ResultsTest, EveryRunBuildsANewResultsWindow) {
  Open();
  AnalyseAndContinue();
  frmResults* first = Results();
  ASSERT_NE(first, nullptr);
  // Marks the first window by a state that a new one does not start with, so a reused window would
  // be noticed at the end.
  first->optOptimized->setEnabled(true);
  // Becomes null when the window is destroyed. Comparing addresses would prove less, because a new
  // window may be given the same one.
  const QPointer<frmResults> watch(first);
  // Results not published (a run left through the failure road keeps none either): the next
  // run still builds its own window.
  state_.ResultsAvailable = 0;
  AnalyseAndContinue(true, false);
  ASSERT_NE(Results(), nullptr);
  // Objects handed to deleteLater wait for the event loop, which the test body does not return to,
  // so their deletion is carried out here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  EXPECT_FALSE(Results()->optOptimized->isEnabled());
}

TEST_F(ResultsTest, HelpShowsTheAnalysisTopic) {
  Open();
  Analyse([&](frmAnalyse& analysis) {
    analysis.sscHelp->click();
    analysis.sscCancel->click();
  });
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{5000});
}

// A pump too weak for the line: its curve never meets the system curve, the assessment gives no
// results, and the summary shows it as not run while the chosen analyses are ticked.
TEST_F(ResultsTest, AnAssessmentWithoutResultsIsNotTickedInTheSummary) {
  Open();
  // A head of 1 at every point of the pump curve keeps it below the system curve.
  for (QLineEdit* head : window_.PG().txtH) head->setText(QStringLiteral("1"));
  // Its warnings stay as they are.
  scripted_.ExpectMessage("The pump curve does not intersect the system curve!");
  scripted_.ExpectMessage("The pump curve does not intersect the system curve!");
  scripted_.ExpectMessage(
      "No economic calculations could be performed since the pump and systems curves do not "
      "intersect.");
  Analyse([&](frmAnalyse& analysis) {
    analysis.chkNDrain->setChecked(false);
    analysis.chkEconomic->setChecked(true);
    analysis.sscAnalyse->click();
    ASSERT_EQ(analysis.stage(), frmAnalyse::Stage::Summary);
    for (int tick = 1; tick <= 6; ++tick) analysis.tmrAnalyses_Timer();
    // The kind's value is used directly as the row number, so its numbering must match that of the
    // summary rows.
    const int economic = static_cast<int>(AnalysisKind::Economic);
    EXPECT_FALSE(analysis.PlainRow(economic)->isVisible());
    EXPECT_FALSE(analysis.PlainRow(economic)->isChecked());
    EXPECT_TRUE(analysis.NotRunRow(economic)->isVisible());
    EXPECT_TRUE(analysis.NotRunRow(economic)->IsMarked());
    EXPECT_TRUE(analysis.PlainRow(1)->isChecked()) << "the burst analysis ran";
    analysis.sscContinue->click();
  });
  // A missing assessment does not spoil the run: the burst results are published all the same.
  EXPECT_EQ(state_.ResultsAvailable, 1);
}

}  // namespace
}  // namespace qkiro::testing
