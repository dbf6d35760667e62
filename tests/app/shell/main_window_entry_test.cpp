// The data windows inside the main window: its hint panel, its menus, its project windows and
// its project procedures.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "app/graphs/frmview.h"
#include "app/shell/project_procedures.h"
#include "app/shell/shell_fixture.h"
#include "core/model/pipeline_project.h"
#include "core/shell/session.h"
#include "support/core/pipeline_forms_builder.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

void Focus(QWidget* control) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(control, &in);
}


class MainWindowEntryTest : public ShellTest {
 protected:
  QPoint PointNumberOfRow(int row) {
    CellGrid& grid = *window_.Profile().msgProfile;
    return grid.visualRect(grid.model()->index(row - 1, 0)).center();
  }
};

TEST_F(MainWindowEntryTest, TheDataWindowsWriteTheirHintsIntoTheStatusBar) {
  NewProject();
  Focus(window_.General().txtFlowrate);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Enter the operating flowrate"));
  Focus(window_.General().vscRupture);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Scroll to the estimated pipe rupture size"));
  Focus(window_.Profile().comCoordinatesUnitY);
  EXPECT_EQ(window_.Hint(),
            QStringLiteral("Select the level units (pipe invert, reservoir water level etc.)"));
}

// A data window's own access key wins over the main menu's: Alt+P on the general data presses
// "&Profile Data", not "User &Preferences".
TEST_F(MainWindowEntryTest, TheActiveDataWindowsAccessKeysComeBeforeTheMenus) {
  window_.resize(1000, 700);
  window_.show();
  NewProject();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  window_.General().txtFlowrate->setFocus();
  ASSERT_TRUE(window_.General().txtFlowrate->hasFocus());
  const std::vector<std::string> before = scripted_.dialogs();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_EQ(scripted_.dialogs(), before);

  // The profile window has no Alt+P of its own: the menu takes it.
  window_.Profile().msgProfile->setFocus();
  scripted_.QueueDialog("frmPref", [](QDialog& dialog) { dialog.reject(); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  ASSERT_EQ(scripted_.dialogs().size(), before.size() + 1);
  EXPECT_EQ(scripted_.dialogs().back(), "frmPref");
}

TEST_F(MainWindowEntryTest, ARightClickOnThePointNumbersRunsTheMainWindowsRowMenu) {
  NewProject();
  frmProfile& profile = window_.Profile();
  ASSERT_EQ(profile.msgProfile->Rows(), 3);
  scripted_.QueuePopUpChoice("mnuFGridAddRow");
  QTest::mouseClick(profile.msgProfile->viewport(), Qt::RightButton, Qt::NoModifier,
                    PointNumberOfRow(1));
  ASSERT_EQ(scripted_.pop_ups().size(), 1u);
  EXPECT_EQ(scripted_.pop_ups()[0].menu, "mnuFGridRows");
  EXPECT_EQ(profile.msgProfile->Rows(), 4);
  EXPECT_EQ(state_.PointCount, 3);

  // The new last row holds data after the refresh (its numbers and kind): the question first.
  scripted_.ExpectMessage("There is data in row 3 ! Do you want to delete the row anyway?",
                          MessageAnswer::Yes);
  MenuEntry(window_, "mnuFGridDelRow").trigger();
  EXPECT_EQ(profile.msgProfile->Rows(), 3);
}

TEST_F(MainWindowEntryTest, ResultsWithoutResultsOpenTheAnalysisWindow) {
  NewProject();
  window_.Profile().ShowAtTopLeft();
  window_.General().HideForm();
  scripted_.QueueDialog("frmAnalyse", [](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("sscCancel"))->click();
  });
  QTest::mouseClick(window_.Profile().sscResults, Qt::LeftButton);
  EXPECT_EQ(scripted_.dialogs().back(), "frmAnalyse");
  EXPECT_TRUE(Shown(ProjectWindow::General)) << "the analysis window's Cancel";
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
}

TEST_F(MainWindowEntryTest, ViewOfANewProjectEndsWhenItsSaveAsIsCancelled) {
  NewProject();
  window_.Profile().ShowAtTopLeft();
  scripted_.ExpectMessage("The project must first be saved before the profile can be viewed");
  scripted_.QueueSaveFile("");
  QTest::mouseClick(window_.Profile().sscView, Qt::LeftButton);
  EXPECT_EQ(scripted_.file_dialogs().size(), 1u);
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
  EXPECT_EQ(state_.ProfileViewReady, 0);
}

TEST_F(MainWindowEntryTest, ViewOfACheckedProjectSavesItAndOpensTheProfileView) {
  const TempFolder folder;
  OpenValidProject(folder / "checked.qla");
  ASSERT_EQ(state_.PipelineProjectOpen, 1);
  window_.mnuProfile_Click();
  QTest::mouseClick(window_.Profile().sscView, Qt::LeftButton);
  EXPECT_EQ(state_.ProfileViewReady, 1);
  EXPECT_EQ(state_.PipelineProjectSaved, 0);  // View ends discarding the results
  EXPECT_TRUE(Shown(ProjectWindow::ProfileView));
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.VisibleProjectForm, 4);
}

TEST_F(MainWindowEntryTest, ViewOfAProfileThatFailsTheCheckShowsTheGridToCorrect) {
  const TempFolder folder;
  OpenValidProject(folder / "failing.qla");
  ASSERT_EQ(state_.PipelineProjectOpen, 1);
  window_.mnuProfile_Click();
  frmProfile& profile = window_.Profile();
  // An off-take whose value was never entered.
  profile.msgProfile->SetTextMatrix(2, 5, QStringLiteral("Supply/demand"));
  profile.msgProfile->SetTextMatrix(2, 6, QString());
  profile.msgProfile->SetCell(1, 1);
  window_.General().txtProject->setFocus();
  scripted_.ExpectMessage(
      "There is an error in the profile data at point 2.  The supply or demand of the off-take is "
      "empty: enter it as a percentage of the operating flow rate.");
  QTest::mouseClick(profile.sscView, Qt::LeftButton);
  EXPECT_EQ(scripted_.messages().size(), 1u);  // no profile view: no notice about it
  EXPECT_EQ(state_.ProfileViewReady, 0);
  EXPECT_EQ(state_.PipelineProjectSaved, 0);
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
  EXPECT_EQ(profile.focusWidget(), profile.msgProfile);
}

TEST_F(MainWindowEntryTest, HelpOpensTheTopicsOfTheDataWindows) {
  NewProject();
  QTest::mouseClick(window_.General().sscHelp, Qt::LeftButton);
  QTest::mouseClick(window_.Profile().sscHelp, Qt::LeftButton);
  EXPECT_EQ(scripted_.help_topics(), (std::vector<int>{3050, 3060}));
}

}  // namespace
}  // namespace qkiro::testing
