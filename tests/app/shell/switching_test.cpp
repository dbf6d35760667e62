/*
 * Checks how the main window hides its project windows together, remembers one of them by its
 * number and brings back that one alone.
 */
#include <QMdiArea>

#include "app/entry/frmprofile.h"
#include "shell_fixture.h"

namespace qkiro::testing {
namespace {

TEST_F(ShellTest, HideRecordsTheLastVisibleWindowAndRestoreShowsOnlyIt) {
  NewProject();
  window_.Profile().ShowForm();
  window_.HideProjectForms();
  // General and Profile are both open at the hide; the number kept is 1, the profile's, so General
  // stays hidden after the restore.
  EXPECT_EQ(window_.VisibleProjectForm, 1);
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
  window_.RestoreProjectForm();
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(Shown(ProjectWindow::General));
}

TEST_F(ShellTest, HideRightAfterTheStartCreatesNoWindow) {
  window_.HideProjectForms();
  window_.RestoreProjectForm();
  EXPECT_EQ(window_.VisibleProjectForm, 0);
  for (int w = 0; w <= 6; ++w) {
    // FormIfLoaded answers null for a window that does not exist, so the check itself creates
    // none.
    EXPECT_EQ(window_.FormIfLoaded(static_cast<ProjectWindow>(w)), nullptr) << w;
  }
}

TEST_F(ShellTest, AViewWindowIsUnloadedByTheHideAndNeverReopened) {
  NewProject();
  auto* view = new ProjectForm(*window_.mdiArea(), QStringLiteral("frmView"),
                               QStringLiteral("  PROFILE VIEW"), 9000, 6000);
  window_.SetForm(ProjectWindow::ProfileView, view);
  window_.General().HideForm();
  view->ShowForm();
  // A plain ProjectForm stands in for the view here, so the number is set by hand.
  window_.VisibleProjectForm = 4;  // the view's load
  window_.HideProjectForms();
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::ProfileView), nullptr);
  EXPECT_EQ(window_.VisibleProjectForm, 4);
  window_.RestoreProjectForm();
  EXPECT_TRUE(Shown(ProjectWindow::General));
}

TEST_F(ShellTest, ClosingAProjectWindowsFrameHidesItWithItsContents) {
  NewProject();
  frmGeneral& general = window_.General();
  general.frame()->close();
  EXPECT_FALSE(general.IsShown());
  // The same object must remain, because closing the frame only hides the window and its contents
  // are needed again.
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::General), &general);
  EXPECT_EQ(general.lblFileName->text(), QStringLiteral("Quellair (New project file)"));
}

}  // namespace
}  // namespace qkiro::testing
