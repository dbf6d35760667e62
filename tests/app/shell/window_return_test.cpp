/*
 * Checks that a project window the user minimised or closed comes back usable by whatever command
 * leads to it, and that commands without a window of their own return the user to where they were.
 * The tests put a window away through its frame, take a road such as a menu entry or a button, and
 * then look at the frame's state, its place and which window is active. The roads are kept in
 * tables of callables, so one loop tries them all. The last test checks that notes laid over a
 * window go away with their project.
 */
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmimport.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "shell_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

// How the user put a window away.
enum class PutAway { Minimised, Closed };

class WindowReturnTest : public ShellTest {
 protected:
  // The two ways leave different states: a minimised window still counts as shown, a closed one
  // does not. A road that only shows hidden windows would therefore miss the minimised one.
  static void Away(ProjectForm& form, PutAway how) {
    if (how == PutAway::Minimised) {
      form.frame()->showMinimized();
      ASSERT_TRUE(form.IsShown());
      ASSERT_EQ(form.FrameState(), Qt::WindowMinimized);
    } else {
      form.frame()->close();
      ASSERT_FALSE(form.IsShown());
    }
  }

  // Shown, restored, in front and active, at the top left or where it stood.
  void ExpectBack(ProjectForm& form, const std::string& road, QPoint at) {
    EXPECT_TRUE(form.IsShown()) << road;
    EXPECT_EQ(form.FrameState(), Qt::WindowNoState) << road;
    // Being visible is not enough, since another window could still cover this one or take the
    // keys.
    EXPECT_EQ(window_.mdiArea()->activeSubWindow(), form.frame()) << road;
    EXPECT_EQ(form.frame()->pos(), at) << road;
  }
};

TEST_F(WindowReturnTest, EveryRoadToADataWindowRestoresItAtTheTopLeft) {
  struct Road {
    const char* name;
    ProjectWindow window;
    std::function<void(MDIProject&)> take;
    // True unless a row says otherwise. Only the Economic window's button to the profile leaves
    // the window where it stood, at (40, 30).
    bool topLeft = true;
  };
  const Road roads[] = {
      {"View > General", ProjectWindow::General,
       [](MDIProject& w) { MenuEntry(w, "mnuGeneral").trigger(); }},
      {"View > Profile", ProjectWindow::Profile,
       [](MDIProject& w) { MenuEntry(w, "mnuProfile").trigger(); }},
      {"View > Economic", ProjectWindow::Economic,
       [](MDIProject& w) { MenuEntry(w, "mnuEconomic").trigger(); }},
      {"General's Profile Data", ProjectWindow::Profile,
       [](MDIProject& w) { w.General().sscProfile->click(); }},
      {"General's Economic Data", ProjectWindow::Economic,
       [](MDIProject& w) { w.General().sscEconomic->click(); }},
      {"Profile's General Data", ProjectWindow::General,
       [](MDIProject& w) { w.Profile().sscProject->click(); }},
      {"Economic's Profile Data", ProjectWindow::Profile,
       [](MDIProject& w) { w.PG().sscProfile->click(); }, false},
  };
  NewProject();
  for (const PutAway how : {PutAway::Minimised, PutAway::Closed}) {
    for (const Road& road : roads) {
      ProjectForm& form = *window_.DataForm(road.window);
      form.ShowForm();
      // The window is moved off the corner before it is put away, so finding it at (0, 0) later
      // proves that the road placed it there.
      form.frame()->move(40, 30);
      Away(form, how);
      // The window whose button is pressed stands open.
      for (ProjectWindow other :
           {ProjectWindow::General, ProjectWindow::Profile, ProjectWindow::Economic}) {
        // Opening the others also takes the activation away from the window under test, so the
        // road has to win it back.
        if (other != road.window) window_.DataForm(other)->ShowForm();
      }
      road.take(window_);
      ExpectBack(form,
                 std::string(road.name) + (how == PutAway::Closed ? ", closed" : ", minimised"),
                 road.topLeft ? QPoint(0, 0) : QPoint(40, 30));
    }
  }
}

TEST_F(WindowReturnTest, AMinimisedWindowComesBackFromAHideAndShowOfTheMainWindow) {
  NewProject();
  frmGeneral& general = window_.General();
  // The minimised window still counts as shown, so the hide records it, and the restore has to
  // lift the minimised state as well as show it.
  Away(general, PutAway::Minimised);
  window_.HideProjectForms();
  window_.RestoreProjectForm();
  EXPECT_TRUE(general.IsShown());
  EXPECT_EQ(general.FrameState(), Qt::WindowNoState);
}

TEST_F(WindowReturnTest, AMaximisedWindowStaysMaximisedWhenShownAgain) {
  NewProject();
  frmGeneral& general = window_.General();
  general.frame()->showMaximized();
  // Closed while maximised: coming back must undo only a minimised state, not the size the user
  // chose.
  general.frame()->close();
  MenuEntry(window_, "mnuGeneral").trigger();
  EXPECT_TRUE(general.IsShown());
  EXPECT_EQ(general.FrameState(), Qt::WindowMaximized);
}

TEST_F(WindowReturnTest, AnalyseAndViewResultsBringBackTheDeepWellWindowWithItsData) {
  struct Road {
    const char* name;
    const char* entry;
  };
  for (const PutAway how : {PutAway::Minimised, PutAway::Closed}) {
    for (const Road& road : {Road{"Analyse", "mnuAnalyse"}, Road{"View > Results", "mnuResults"}}) {
      // From the second round on, the deep well of the round before is still open with its typed
      // name unsaved, so the new project asks first. In the first round nothing is open, and a
      // queued answer would be left over.
      if (state_.DeepWellProjectOpen == 1) scripted_.QueueAnswer(MessageAnswer::No);
      NewProject(SystemKind::DeepWell);
      frmDeepWell& deepWell = window_.DeepWell();
      // The typed name is the marker: it would be lost if the road built a new window or reloaded
      // the old one.
      deepWell.txtProject->setText(QStringLiteral("Well 7"));
      Away(deepWell, how);
      // The sizing refuses the empty inputs, on the window brought back.
      if (road.entry == std::string("mnuAnalyse")) scripted_.QueueAnswer(MessageAnswer::Ok);
      MenuEntry(window_, road.entry).trigger();
      const std::string name =
          std::string(road.name) + (how == PutAway::Closed ? ", closed" : ", minimised");
      EXPECT_TRUE(deepWell.IsShown()) << name;
      EXPECT_EQ(deepWell.FrameState(), Qt::WindowNoState) << name;
      EXPECT_EQ(window_.mdiArea()->activeSubWindow(), deepWell.frame()) << name;
      EXPECT_EQ(deepWell.txtProject->text(), QStringLiteral("Well 7")) << name;
    }
  }
}

// A command that opens no window of its own, or whose window is gone again, ends where the user
// was: the window they worked in comes back, alone and in front, not the general data.
TEST_F(WindowReturnTest, ACommandThatOpensNoWindowEndsInTheWindowTheUserWasIn) {
  QTemporaryDir folder;
  // Where the import finds its pictures.
  scripted_.set_program_folder(QKIRO_FIXTURES "/../../resources");
  const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "p.qla";
  const std::string copy = (std::filesystem::path(folder.path().toStdString()) / "q.qla").string();
  struct Road {
    const char* name;
    std::function<void()> take;
  };
  const Road roads[] = {
      {"Save", [&] { MenuEntry(window_, "mnuSave").trigger(); }},
      {"Save As",
       [&] {
         scripted_.QueueSaveFile(copy);
         MenuEntry(window_, "mnuSaveAs").trigger();
         // Removed so that the next round's Save As again writes to a name not yet taken.
         std::filesystem::remove(copy);
       }},
      {"Delete, No",
       [&] {
         scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                                 MessageAnswer::No);
         MenuEntry(window_, "mnuDelete").trigger();
       }},
      {"Delete refused",
       [&] {
         // Set by hand to reach the refusal. Each round opens the project again, so the value is
         // not meant to carry over.
         state_.PipelineProjectSaved = 0;
         scripted_.ExpectMessage("The project has not been saved and thus cannot be deleted");
         MenuEntry(window_, "mnuDelete").trigger();
       }},
      {"Import, Cancel",
       [&] {
         scripted_.QueueDialog("frmImport", [](QDialog& dialog) {
           static_cast<frmImport&>(dialog).sscCancel->click();
         });
         MenuEntry(window_, "mnuImport").trigger();
       }},
  };
  // Neither window is the general one, so a command that always falls back to the general data
  // fails here.
  for (const ProjectWindow where : {ProjectWindow::Profile, ProjectWindow::Economic}) {
    for (const Road& road : roads) {
      const std::string name =
          std::string(road.name) + (where == ProjectWindow::Profile ? ", profile" : ", economic");
      OpenValidProject(file);
      // Opening the project may bring up other windows. All are hidden first, so that only the
      // chosen one is open when the command starts.
      window_.HideProjectForms();
      ProjectForm& form = *window_.DataForm(where);
      form.ShowAtTopLeft();
      road.take();
      EXPECT_TRUE(form.IsShown()) << name;
      EXPECT_EQ(window_.mdiArea()->activeSubWindow(), form.frame()) << name;
      EXPECT_FALSE(Shown(ProjectWindow::General)) << name;
    }
  }
}

// A note opened on one project closes with it, by whatever road the project goes: it never covers
// the boxes of the project that follows.
TEST_F(WindowReturnTest, AProjectsNotesCloseWithTheProject) {
  constexpr char kSave[] = "Do you want to save the project ?";
  QTemporaryDir folder;
  scripted_.set_program_folder(folder.path().toStdString());
  const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "p.qla";
  struct Road {
    const char* name;
    std::function<void()> take;
  };
  const Road roads[] = {
      {"New",
       [&] {
         // The value typed before each road left the project unsaved, so the question comes first,
         // and No lets the project go.
         scripted_.ExpectMessage(kSave, MessageAnswer::No);
         NewProject(SystemKind::Gravitation);
       }},
      {"New deep well",
       [&] {
         scripted_.ExpectMessage(kSave, MessageAnswer::No);
         NewProject(SystemKind::DeepWell);
       }},
      {"Open",
       [&] {
         scripted_.ExpectMessage(kSave, MessageAnswer::No);
         scripted_.QueueOpenFile(file.string());
         MenuEntry(window_, "mnuOpen").trigger();
       }},
      {"Save, then Delete",
       [&] {
         // Only a project as saved is deleted.
         MenuEntry(window_, "mnuSave").trigger();
         scripted_.ExpectMessage("Are you sure you want to delete the current project ?",
                                 MessageAnswer::Yes);
         // The confirmation and the report that follows are two boxes, expected in the order they
         // appear.
         scripted_.ExpectMessage("The current project was successfully deleted");
         MenuEntry(window_, "mnuDelete").trigger();
       }},
  };
  for (const Road& road : roads) {
    // Each road replaces or deletes the project, so every round sets up and opens it again.
    OpenValidProject(file);
    frmGeneral& general = window_.General();
    general.ShowForm();
    Activate(general);
    // A pressure beyond the cap typed: the note covers the criteria.
    general.txtDPressure->setFocus();
    // Selects the old text so that the typed 99 replaces it; otherwise the digits would join
    // whatever value was there.
    QTest::keyClick(general.txtDPressure, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(general.txtDPressure, QStringLiteral("99"));
    // Both are conditions for the test: with no note open and no box disabled, the checks after
    // the road would pass without proving anything.
    ASSERT_FALSE(general.sspADP->isHidden()) << road.name;
    ASSERT_FALSE(general.txtDPressure->isEnabled()) << road.name;
    road.take();
    EXPECT_TRUE(general.sspADP->isHidden()) << road.name;
    EXPECT_TRUE(general.txtDPressure->isEnabled()) << road.name << ": the boxes uncovered";
  }

  // The deep well's note, as a pipeline project follows.
  NewProject(SystemKind::DeepWell);
  frmDeepWell& well = window_.DeepWell();
  well.sscNotes_Click();
  ASSERT_FALSE(well.fraNotes->isHidden());
  // Nothing was typed into this deep well, but a project without a file counts as unsaved, so the
  // question still comes.
  scripted_.ExpectMessage(kSave, MessageAnswer::No);
  NewProject();
  // The deep-well window outlives its project, so its note would still be open the next time the
  // window appears unless it is closed here.
  EXPECT_TRUE(well.fraNotes->isHidden());
}

}  // namespace
}  // namespace qkiro::testing
