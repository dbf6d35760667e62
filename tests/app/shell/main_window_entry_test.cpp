// The data windows inside the main window: its hint panel, its menus, its project windows and
// its project procedures.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "app/graphs/frmview.h"
#include "app/shell/project_procedures.h"
#include "app/shell/shell_fixture.h"
#include "core/model/pipeline_project.h"
#include "core/shell/session.h"
#include "support/app/patience.h"
#include "support/app/text_box_checks.h"
#include "support/core/pipeline_forms_builder.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

// Delivers a focus-in event without moving the real keyboard focus, so the hints can be checked
// while no window is shown or active. The control's handlers run before sendEvent returns.
void Focus(QWidget* control) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(control, &in);
}

class MainWindowEntryTest : public ShellTest {
 protected:
  // The grid counts its rows from 1 below the heading while the model counts from 0, so row 1 is
  // model row 0. The point is in the viewport's coordinates, which is why the click has to be sent
  // to the viewport and not to the grid.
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
  // Key shortcuts need an active window, so this test really shows the main window, unlike the
  // ones that send events straight to a control.
  window_.resize(1000, 700);
  window_.show();
  NewProject();
  window_.activateWindow();
  // Activation is up to the window system and may arrive later, so the test waits for it and stops
  // here if it does not come.
  ASSERT_TRUE(WaitUntilActive(window_));
  window_.General().txtFlowrate->setFocus();
  ASSERT_TRUE(window_.General().txtFlowrate->hasFocus());
  // A copy of the list taken before the key. An unchanged list afterwards shows that Alt+P did not
  // open the preferences as well.
  const std::vector<std::string> before = scripted_.dialogs();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_EQ(scripted_.dialogs(), before);

  // The profile window has no Alt+P of its own: the menu takes it.
  window_.Profile().msgProfile->setFocus();
  // The handler is queued before the key because the dialog runs inside the key press: without a
  // handler waiting there, nothing would reject it.
  scripted_.QueueDialog("frmPref", [](QDialog& dialog) { dialog.reject(); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  ASSERT_EQ(scripted_.dialogs().size(), before.size() + 1);
  EXPECT_EQ(scripted_.dialogs().back(), "frmPref");
}

TEST_F(MainWindowEntryTest, ARightClickOnThePointNumbersRunsTheMainWindowsRowMenu) {
  NewProject();
  frmProfile& profile = window_.Profile();
  // Rows counts the heading row too: 3 rows are two points, and after the added row 4 rows are
  // three points, which is what PointCount shows below.
  ASSERT_EQ(profile.msgProfile->Rows(), 3);
  // The choice is queued first, since the pop-up menu opens and is answered while the click is
  // being handled.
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
  // The main window's own menu entry is triggered directly, without a pop-up. The answer Yes lets
  // the deletion go on, which brings the grid from 4 rows back to 3.
  MenuEntry(window_, "mnuFGridDelRow").trigger();
  EXPECT_EQ(profile.msgProfile->Rows(), 3);
}

TEST_F(MainWindowEntryTest, ResultsWithoutResultsOpenTheAnalysisWindow) {
  NewProject();
  window_.Profile().ShowAtTopLeft();
  // The general window is hidden beforehand, so that its being shown at the end can come only from
  // the Cancel of the analysis window.
  window_.General().HideForm();
  // Runs while the dialog is open and presses its Cancel button by object name, so the path
  // through the button's own handler is tested and not just a rejected dialog.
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
  // Exactly one file dialog: the view asks once for a name and gives up without one. The label and
  // the ready flag then show that the project is still unnamed and that no view was prepared.
  EXPECT_EQ(scripted_.file_dialogs().size(), 1u);
  EXPECT_EQ(window_.General().lblFileName->text(), QStringLiteral("Quellair (New project file)"));
  EXPECT_EQ(state_.ProfileViewReady, 0);
}

TEST_F(MainWindowEntryTest, ViewOfACheckedProjectSavesItAndOpensTheProfileView) {
  const TempFolder folder;
  // The project comes from a file, so it already has a name and View can save it without the
  // notice and the file dialog that a new project gets.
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
  // The kind of off-take stays set while its value is emptied. It is this combination, at point 2,
  // that the expected message names.
  profile.msgProfile->SetTextMatrix(2, 6, QString());
  // Puts the current cell and the focus somewhere else first. Otherwise the checks for row 2 and
  // for the focused grid could pass without the program having moved anything.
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
  // A window's focusWidget is the child that last asked for the focus in it, so this holds even
  // when the window is not the active one.
  EXPECT_EQ(profile.focusWidget(), profile.msgProfile);
  EXPECT_EQ(profile.msgProfile->Row(), 2);
}

// Whichever road refuses a point, the user lands on it: the refused cell current, the grid
// holding the keyboard focus, so that the next key edits it.
TEST_F(MainWindowEntryTest, ARefusedPointIsCurrentWithTheGridFocused) {
  // One way to reach the check: the cell to spoil, the text to put there, the message it must
  // raise and the call that runs the check. The row and column serve twice, for writing the bad
  // text and for testing where the user lands.
  struct Road {
    const char* name;
    int row;
    int column;
    const char* cell;
    std::string message;
    std::function<void(MDIProject&)> run;
  };
  // Each road breaks a different rule: a diameter of 0 at point 3, a length of 99999 at point 2
  // that exceeds the length at point 3, and a text with two decimal points that cannot be read as
  // a number.
  const Road roads[] = {
      {"the analysis run's check", 3, 4, "0",
       "There is an error in the profile data at point 3. The diameter must be larger than 0",
       [](MDIProject& window) { (void)window.procedures().ValidateAnalysisInput(); }},
      {"the analysis run's check of the lengths", 2, 2, "99999",
       "There is an error in the profile data at point 2. The accumulated length of point 2, is "
       "larger than the next point, point 3",
       [](MDIProject& window) { (void)window.procedures().ValidateAnalysisInput(); }},
      {"a save", 2, 3, "1.2.3",
       "There is an error in the profile data at point 2. \"1.2.3\" is not a number.",
       [](MDIProject& window) { (void)window.procedures().SaveProject(); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const TempFolder folder;
    // Every road opens a project file of its own, so the value spoiled by one road is gone before
    // the next one runs.
    OpenValidProject(folder / "refused.qla");
    window_.mnuProfile_Click();
    frmProfile& profile = window_.Profile();
    // Writes into the grid directly, past the cell editor, so the bad text is still there when the
    // check reads it.
    profile.msgProfile->SetTextMatrix(road.row, road.column, QString::fromLatin1(road.cell));
    profile.msgProfile->SetCell(1, 1);
    window_.General().txtProject->setFocus();
    scripted_.ExpectMessage(road.message);
    road.run(window_);
    EXPECT_TRUE(Shown(ProjectWindow::Profile));
    EXPECT_EQ(profile.msgProfile->Row(), road.row);
    EXPECT_EQ(profile.msgProfile->Col(), road.column) << "the refused value's column";
    EXPECT_EQ(profile.focusWidget(), profile.msgProfile);
  }
}

// A description keeps 25 characters in the file: the editor takes no more, typed or pasted, so
// what the cell shows is what is saved and opened again; its column widens as the edit ends.
TEST_F(MainWindowEntryTest, ADescriptionTypedOrPastedShowsWhatTheFileKeeps) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "described.qla";
  OpenValidProject(file);
  window_.mnuProfile_Click();
  frmProfile& profile = window_.Profile();
  CellGrid& grid = *profile.msgProfile;
  const QString long41 = QStringLiteral("Air valve chamber near old farm gate road");
  // Guards the test's own data: the text must be longer than the 25 characters kept, or nothing
  // would be cut. The cut falls inside a word, after "near ol".
  ASSERT_EQ(long41.size(), 41);
  const QString kept = QStringLiteral("Air valve chamber near ol");

  struct Case {
    int row;
    int column;
    bool pasted;
  };
  // Both description columns are filled once by typing and once by pasting, each time in a
  // different cell, so all four texts are in the grid when the project is saved below.
  for (const Case& c : {Case{1, 1, false}, Case{2, 1, true}, Case{1, 7, true}, Case{2, 7, false}}) {
    SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.column));
    // Column 7 may be hidden until the option for existing valves is chosen. This comes before the
    // width is measured, because Qt gives a hidden column a width of 0.
    if (c.column == 7 && grid.isColumnHidden(7)) profile.optExisting_Click();
    const int before = grid.columnWidth(c.column);
    grid.SetCell(c.row, c.column);
    grid.setFocus();
    if (c.pasted) {
      scripted_.platform().clipboard.SetText(long41.toStdString());
      QTest::keyClick(&grid, Qt::Key_F2);
      // Selects what the editor holds, so that the paste replaces it. Pasted after an old text,
      // the cut would fall elsewhere.
      QTest::keyClick(profile.txtCell, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(profile.txtCell, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClick(&grid, long41.front().toLatin1());  // replaces the text, opens the editor
      // The first letter has already gone to the grid and opened the editor, so the other 40
      // follow here. Sending the whole text would double that letter.
      QTest::keyClicks(profile.txtCell, long41.mid(1));
    }
    EXPECT_EQ(profile.txtCell->text(), kept);
    // The cell follows the editor while it is still open, but the column keeps its width until
    // Return ends the edit.
    EXPECT_EQ(grid.TextMatrix(c.row, c.column), kept);
    EXPECT_EQ(grid.columnWidth(c.column), before);
    QTest::keyClick(profile.txtCell, Qt::Key_Return);
    EXPECT_TRUE(profile.txtCell->isHidden());
    // Wider than the bare text, not equal to it, so the check does not depend on the cell's
    // margins.
    EXPECT_GT(grid.columnWidth(c.column), grid.fontMetrics().horizontalAdvance(kept));
  }

  ASSERT_EQ(window_.procedures().SaveProject(), SaveStatus::Written);
  window_.procedures().OpenProjectFile(file.string());
  // Points are numbered from 1 in the state's arrays as in the grid, so the same number serves for
  // both and element 0 is not read.
  for (std::size_t point : {1u, 2u}) {
    EXPECT_EQ(state_.PointDescription[point], kept.toStdString()) << point;
    EXPECT_EQ(state_.ExistingValveDescription[point], kept.toStdString()) << point;
    EXPECT_EQ(window_.Profile().msgProfile->TextMatrix(static_cast<int>(point), 1), kept);
  }
}

// A file's kept description widens its column as the grid is built on opening, before the
// profile window was ever shown: the window widens with it, every column stays inside.
TEST_F(MainWindowEntryTest, AnOpenedDescriptionWidensTheProfileWindowNotPastIt) {
  const TempFolder folder;
  const std::string file = (folder / "described.qla").string();
  ProjectState state = StateFor(SystemKind::Pumping, file);
  RecordImages images;
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
  // Exactly 25 characters, the longest description the file keeps, ending in wide letters to make
  // the column need much room.
  forms.profile.rows[1][1] = "Second valve chamber MMMM";
  // Saved by the core function, without the main window, so the grid first meets this text when
  // the file is opened.
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  window_.resize(1280, 900);
  window_.show();
  window_.procedures().OpenProjectFile(file);
  window_.mnuProfile_Click();
  // Lets the pending layout and resize events run, as the sizes below are final only after them.
  QApplication::processEvents();

  frmProfile& profile = window_.Profile();
  const CellGrid& grid = *profile.msgProfile;
  EXPECT_TRUE(ShowsWhole(grid, 1, 1));
  // Adds up what the grid has to show side by side: the row heading if it is visible, then each
  // column that is not hidden. With the frame on both sides the sum must fit the grid's width, so
  // no column needs scrolling.
  int columns = grid.verticalHeader()->isHidden() ? 0 : grid.verticalHeader()->width();
  for (int c = 0; c < grid.model()->columnCount(); ++c) {
    if (!grid.isColumnHidden(c)) columns += grid.columnWidth(c);
  }
  EXPECT_LE(columns + 2 * grid.frameWidth(), grid.width());
  EXPECT_LE(grid.geometry().right(), profile.contentsRect().right());
}

TEST_F(MainWindowEntryTest, HelpOpensTheTopicsOfTheDataWindows) {
  NewProject();
  QTest::mouseClick(window_.General().sscHelp, Qt::LeftButton);
  QTest::mouseClick(window_.Profile().sscHelp, Qt::LeftButton);
  // The topics are kept in the order they were asked for: the general data first, then the
  // profile.
  EXPECT_EQ(scripted_.help_topics(), (std::vector<int>{3050, 3060}));
}

}  // namespace
}  // namespace qkiro::testing
