/*
 * Checks the main window by itself: its start state, menu tree, toolbar, project window slots,
 * help entries and the ways it ends the program. Most tests build it on a scripted platform, which
 * supplies answers and records messages and help topics, so a test queues its answer, triggers a
 * menu entry or button and reads the record. The menu tests flatten the tree into rows and compare
 * them with a table. Tests that end the program run the real event loop under a guard timer, and
 * one of them uses the real Qt platform with a live message box.
 */
#include "app/shell/mdiproject.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "app/entry/frmgeneral.h"
#include "app/reports/safe_pdf_files.h"
#include "core/model/project_state.h"
#include "core/shell/session.h"
#include "platform/qt_platform.h"
#include "support/app/gtest_qt.h"
#include "support/app/main_window_controls.h"
#include "support/app/patience.h"
#include "support/app/scripted_platform.h"

namespace qkiro {
namespace {

using testing::GridRowsMenu;
using testing::MenuEntry;
using testing::ProgressBar;
using testing::ToolbarButton;
using testing::ToolbarLabel;
using testing::ToolbarStrip;
using testing::WelcomeTimer;

// Gives each test a fresh main window that has been constructed but not shown. A test that needs
// it on the screen calls show itself.
class MDIProjectTest : public ::testing::Test {
 protected:
  ScriptedPlatform scripted_;
  Session session_;
  ProjectState& state_ = session_.state;
  // Declared last because it is built from the platform and the session: members are constructed
  // in this order and destroyed in reverse, so both outlive the window. For the same reason state_
  // follows session_, whose state it refers to.
  MDIProject window_{scripted_, session_};
};

// The window opens with an empty title, which the title animation types step by step at its
// timer's pace. The test takes the steps itself: how soon the first one comes depends on how fast
// the machine shows a window.
TEST_F(MDIProjectTest, OpensWithAnEmptyTitleAndTheStartHint) {
  QTimer& welcome = WelcomeTimer(window_);
  EXPECT_TRUE(welcome.isActive());
  EXPECT_EQ(welcome.interval(), 100);
  // Stopped before events are processed, or the timer could fire in processEvents on a slow
  // machine and the title would no longer be empty.
  welcome.stop();
  window_.show();
  QApplication::processEvents();
  EXPECT_TRUE(window_.windowTitle().isEmpty()) << "the title animation types it";
  window_.tmrWelcome_Timer();
  // The first step gives a title of 45 blanks, which differs from the empty title before it, so
  // the two checks together show that exactly this call changed it.
  EXPECT_EQ(window_.windowTitle(), QString(45, QLatin1Char(' '))) << "the animation's first step";
  EXPECT_EQ(window_.Hint(), QStringLiteral("Open a project or start a new project"));
  EXPECT_NE(window_.mdiArea(), nullptr);
  EXPECT_TRUE(ToolbarLabel(window_, "lblSystem").text().isEmpty());
  // Asks whether the label would show with the window, which tells a control hidden on purpose
  // from one that is invisible because its parent is.
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
  EXPECT_EQ(ToolbarLabel(window_, "lblProgessBar").text(), QStringLiteral("Opening project"));
  EXPECT_FALSE(ProgressBar(window_).isVisibleTo(&window_));
  EXPECT_EQ(ProgressBar(window_).minimum(), 0);
  EXPECT_EQ(ProgressBar(window_).maximum(), 100);
  EXPECT_TRUE(scripted_.messages().empty());
}

TEST(MDIProject, RecordsTheCurrentPrinterWhenItLoads) {
  ScriptedPlatform scripted;
  // Set before the window is constructed, as the window reads the printer while it loads. The
  // current printer is the second in the list, so taking simply the first would fail.
  scripted.SetPrinters({"Office", "Plotter"}, "Plotter");
  Session session;
  MDIProject window(scripted, session);
  EXPECT_EQ(window.DefaultPrinterName, "Plotter");
}

// One row per menu entry, depth first in menu order: nesting level, object name, caption
// ("-" for a separator).
struct MenuRow {
  int level;
  std::string name;
  std::string caption;
  // Lets EXPECT_EQ compare whole vectors of rows; the order of the rows counts.
  friend bool operator==(const MenuRow&, const MenuRow&) = default;
};

// GoogleTest finds this function through the namespace of MenuRow and uses it to print rows that
// differ. Moved to another namespace it would no longer be found, and failures would show raw
// bytes.
void PrintTo(const MenuRow& row, std::ostream* os) {
  *os << row.level << " " << row.name << " \"" << row.caption << "\"";
}

// Appends to the caller's rows without clearing them. An entry with a submenu adds its own row
// first and then its entries one level deeper: mnuFile is at level 0, mnuView below it at 1 and
// mnuGeneral at 2.
void Walk(const QList<QAction*>& actions, int level, std::vector<MenuRow>& rows) {
  for (const QAction* action : actions) {
    if (action->isSeparator()) {
      rows.push_back({level, action->objectName().toStdString(), "-"});
    } else if (action->menu() != nullptr) {
      // Name and caption come from the submenu, not from the action that opens it, because the
      // object name is set on the menu.
      rows.push_back({level, action->menu()->objectName().toStdString(),
                      action->menu()->title().toStdString()});
      Walk(action->menu()->actions(), level + 1, rows);
    } else {
      rows.push_back({level, action->objectName().toStdString(), action->text().toStdString()});
    }
  }
}

TEST_F(MDIProjectTest, MenuBarHoldsTheWholeMenuTreeInOrder) {
  const std::vector<MenuRow> expected = {
      {0, "mnuFile", "&File"},
      {1, "mnuNew", "&New Project"},
      {1, "mnuOpen", "&Open Project"},
      {1, "mnuSave", "&Save Project"},
      {1, "mnuSaveAs", "Save Project &As..."},
      {1, "mnuDelete", "&Delete Project"},
      {1, "mnuImport", "&Import Profile"},
      {1, "mnusep1", "-"},
      {1, "mnuView", "Vie&w"},
      {2, "mnuGeneral", "&General Data"},
      {2, "mnuProfile", "&Profile Data"},
      {2, "mnuEconomic", "&Economic Data"},
      {2, "mnuResults", "&Results"},
      {1, "mnuPrint", "&Print Project"},
      {1, "mnusep2", "-"},
      {1, "mnuExit", "E&xit"},
      {0, "mnuAnalyse", "&Analyse"},
      {0, "mnuPreferences", "User &Preferences"},
      {0, "mnuInfo", "&Quellair"},
      {0, "mnuHelp", "&Help"},
      {1, "mnuContents", "&Contents"},
      {1, "mnuHelpOn", "&Search For Help On..."},
      {1, "mnuFAQ", "&Frequently Asked Questions (FAQ)"},
      {1, "Sep3", "-"},
      {1, "mnuCalculator", "C&alculator"},
      {1, "mnuConverter", "Co&nverter"},
      {1, "mnuMethod", "&Methodology"},
      {1, "mnuDisclaimer", "&Disclaimer"},
      {1, "Sep4", "-"},
      {1, "mnuAbout", "&About QUELLAIR KIRO"},
  };
  std::vector<MenuRow> rows;
  Walk(window_.menuBar()->actions(), 0, rows);
  EXPECT_EQ(rows, expected);
  // Searches all the actions below the window, not just those in the table, so a new action that
  // starts disabled fails here too.
  for (const QAction* action : window_.findChildren<QAction*>()) {
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  }
  EXPECT_EQ(MenuEntry(window_, "mnuContents").shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MDIProjectTest, GridRowMenuStaysOutOfTheMenuBar) {
  std::vector<MenuRow> rows;
  // Starts at level 1 because the walk begins with the menu's entries: the menu itself would be
  // level 0 and gets no row.
  Walk(GridRowsMenu(window_).actions(), 1, rows);
  const std::vector<MenuRow> expected = {
      {1, "mnuFGridAddRow", "Add a row at the end of the profile"},
      {1, "mnuFGridInsRow", "Insert a row before the current row"},
      {1, "mnuFGridDelRow", "Delete the last row of the profile"},
      {1, "mnuFGridExtrRow", "Delete the current row"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(GridRowsMenu(window_).objectName(), QStringLiteral("mnuFGridRows"));
  EXPECT_FALSE(window_.menuBar()->actions().contains(GridRowsMenu(window_).menuAction()));
}

// The main window is named in fills but is no project window: asking for it, registering or
// unloading it under that name touches none of the project windows' slots.
TEST_F(MDIProjectTest, TheMainWindowHasNoProjectWindowSlot) {
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::Main), nullptr);
  EXPECT_EQ(window_.DataForm(ProjectWindow::Main), nullptr);
  EXPECT_EQ(window_.DataForm(ProjectWindow::Results), nullptr);
  // Registers a real window, so that if the call did store it in some slot, the lookup below would
  // find it.
  window_.SetForm(ProjectWindow::Main, &window_.General());
  window_.UnloadForm(ProjectWindow::Main);
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::Main), nullptr);
  // The general window must still be in its own slot: unloading under the main window's name has
  // not removed it.
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::General), &window_.General());
}

TEST_F(MDIProjectTest, ToolbarButtonsSitWhereTheStripPutsThemWithTheirTips) {
  struct Case {
    QToolButton* button;
    int left;
    const char* tip;
  };
  // The buttons stand 28 pixels apart, 25 for the button and 3 between: 4, 32, 60, 88, 116. With a
  // top of 4 they end at 29, inside the strip's height of 37.
  const Case cases[] = {
      {&ToolbarButton(window_, "sscNew"), 4, "Start a new project"},
      {&ToolbarButton(window_, "sscOpen"), 32, "Open an existing project"},
      {&ToolbarButton(window_, "sscSave"), 60, "Save the project"},
      {&ToolbarButton(window_, "sscPrint"), 88, "Print the project"},
      {&ToolbarButton(window_, "sscHelp"), 116, "Help"},
  };
  EXPECT_EQ(ToolbarStrip(window_).height(), 37);
  for (const Case& c : cases) {
    EXPECT_EQ(c.button->parentWidget(), &ToolbarStrip(window_));
    EXPECT_EQ(c.button->geometry(), QRect(c.left, 4, 25, 25)) << c.tip;
    EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.tip));
    // The buttons carry a picture and no text, so the tool tip is what tells the user their
    // purpose.
    EXPECT_TRUE(c.button->text().isEmpty()) << c.tip;
    EXPECT_FALSE(c.button->icon().isNull()) << c.tip;
  }
}

TEST_F(MDIProjectTest, ExitAnsweredNoKeepsTheWindow) {
  window_.show();
  scripted_.ExpectMessage("Are you sure you want to quit ?", MessageAnswer::No);
  MenuEntry(window_, "mnuExit").trigger();
  EXPECT_TRUE(window_.isVisible());
  ASSERT_EQ(scripted_.messages().size(), 1u);
  // Compares the whole message, so the title, the icon and the pair of buttons are fixed here as
  // well as the question.
  EXPECT_EQ(scripted_.messages()[0],
            (Message{"QUELLAIR KIRO PROGRAM", "Are you sure you want to quit ?",
                     MessageIcon::Question, MessageButtons::YesNo}));
}

// Runs the program's event loop with `action` as its first event; the loop's exit code, or 99
// when the program has not ended within the tests' patience.
int RunUntilTheProgramEnds(const std::function<void()>& action) {
  // Queued for the loop and not called directly, since a request to quit has no effect before exec
  // has started.
  QTimer::singleShot(0, action);
  QTimer guard;
  guard.setSingleShot(true);
  // Exit code 99 tells a program that had to be stopped from one that ended by itself with 0. The
  // guard is local, so once this function returns it cannot stop the loop of a later test.
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(testing::kPatienceMs);
  return QApplication::exec();
}

TEST_F(MDIProjectTest, ExitAnsweredYesClosesTheWindowAndEndsTheProgram) {
  window_.show();
  scripted_.ExpectMessage("Are you sure you want to quit ?", MessageAnswer::Yes);
  EXPECT_EQ(RunUntilTheProgramEnds([this] { MenuEntry(window_, "mnuExit").trigger(); }), 0);
  EXPECT_FALSE(window_.isVisible());
}

// The close box and Alt+F4 ask what Exit asks.
TEST_F(MDIProjectTest, ClosingTheWindowAsksAsExitAndEndsTheProgramOnYes) {
  window_.show();
  scripted_.ExpectMessage("Are you sure you want to quit ?", MessageAnswer::Yes);
  EXPECT_EQ(RunUntilTheProgramEnds([this] { window_.close(); }), 0);
  EXPECT_FALSE(window_.isVisible());
}

TEST(MDIProject, AnOpenHelpWindowDoesNotKeepTheProgramAlive) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The real platform is used here because the test needs a help window and a question that really
  // open; the scripted one just records them.
  QtPlatform qt(folder.path().toStdString(), SafePdfFiles());
  Session session;
  MDIProject window(qt.platform(), session);
  window.show();
  MenuEntry(window, "mnuContents").trigger();
  // The quit question is answered Yes as it comes up.
  QTimer answer;
  // Closing the window blocks in the message box, which runs an event loop of its own in which
  // timers still fire. Each tick looks for the box: while none is open the cast gives null and the
  // tick does nothing.
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->button(QMessageBox::Yes)->click();
    }
  });
  answer.start(20);
  // The help window is left open on purpose. If it kept the program running, the guard would end
  // the loop and the result would be 99.
  EXPECT_EQ(RunUntilTheProgramEnds([&] { window.close(); }), 0);
}

TEST_F(MDIProjectTest, HelpEntriesAskForTheirTopics) {
  MenuEntry(window_, "mnuContents").trigger();
  MenuEntry(window_, "mnuHelpOn").trigger();
  MenuEntry(window_, "mnuFAQ").trigger();
  MenuEntry(window_, "mnuMethod").trigger();
  ToolbarButton(window_, "sscHelp").click();
  // Five requests in the order made. The contents, the search entry and the toolbar button share
  // topic 1000, so it appears three times.
  EXPECT_EQ(scripted_.help_topics(), (std::vector<int>{1000, 1000, 10000, 7000, 1000}));
}

TEST_F(MDIProjectTest, ClockPanelsAreFilled) {
  // Called directly, so the test need not wait for a timer to fill the panels.
  window_.UpdateStatusClock();
  const QList<QLabel*> panels = window_.statusBar()->findChildren<QLabel*>();
  int filled = 0;
  for (const QLabel* panel : panels) {
    // Blanks alone do not count as filled. The total is over all the labels in the status bar, so
    // another label with text there would change the expected 3.
    if (!panel->text().trimmed().isEmpty()) ++filled;
  }
  EXPECT_EQ(filled, 3) << "time, date and hint";
}

}  // namespace
}  // namespace qkiro
