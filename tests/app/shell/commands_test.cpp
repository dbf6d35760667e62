/*
 * Drives the main window's menu entries and toolbar buttons through a scripted platform and checks
 * what the user would meet: messages, child windows, titles, hints, pointer and printer. A test
 * queues the answers and dialog handlers first and then triggers the command, because the command
 * uses them up while it runs; the checks afterwards read what the platform recorded, the window
 * itself or the session state. Most tests share the fixture's window, while those that need a
 * fresh session or printers known at start-up build their own platform, session and window.
 */
#include <QGroupBox>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QToolButton>
#include <functional>
#include <string>

#include "app/entry/frmpg.h"
#include "shell_fixture.h"

namespace qkiro::testing {
namespace {

// The two captions a refusal can carry: the commands that show a project window refuse under the
// program's, while saving, analysing, printing and importing refuse under the project's.
constexpr char kProgram[] = "QUELLAIR KIRO PROGRAM";
constexpr char kProject[] = "QUELLAIR KIRO PROJECT";
constexpr char kOpenFirst[] = "First open an existing project or start a new project";

// One command with the whole message it must raise. Caption, text and icon are compared together,
// so Save and Save As stay separate cases: their texts are equal but only Save shows the warning
// icon.
struct Refusal {
  const char* command;
  std::function<void(MDIProject&)> run;
  Message message;
};

TEST_F(ShellTest, CommandsWithNoProjectRefuseWithTheirOwnMessage) {
  const Refusal refusals[] = {
      {"Save",
       [](MDIProject& w) { MenuEntry(w, "mnuSave").trigger(); },
       {kProject, kOpenFirst, MessageIcon::Warning}},
      {"Save button",
       [](MDIProject& w) { ToolbarButton(w, "sscSave").click(); },
       {kProject, kOpenFirst, MessageIcon::Warning}},
      {"Save As",
       [](MDIProject& w) { MenuEntry(w, "mnuSaveAs").trigger(); },
       {kProject, kOpenFirst, MessageIcon::None}},
      {"Analyse",
       [](MDIProject& w) { MenuEntry(w, "mnuAnalyse").trigger(); },
       {kProject, kOpenFirst, MessageIcon::None}},
      {"Print",
       [](MDIProject& w) { MenuEntry(w, "mnuPrint").trigger(); },
       {kProject, "First open an existing project or start a new project and then print the data.",
        MessageIcon::Warning}},
      {"Print button",
       [](MDIProject& w) { ToolbarButton(w, "sscPrint").click(); },
       {kProject, "First open an existing project or start a new project and then print the data.",
        MessageIcon::Warning}},
      {"Import",
       [](MDIProject& w) { MenuEntry(w, "mnuImport").trigger(); },
       {kProject,
        "First open an existing project or start a new project and then import the profile",
        MessageIcon::Warning}},
      {"General Data",
       [](MDIProject& w) { MenuEntry(w, "mnuGeneral").trigger(); },
       {kProgram, "No project has been opened.", MessageIcon::Warning}},
      {"Profile Data",
       [](MDIProject& w) { MenuEntry(w, "mnuProfile").trigger(); },
       {kProgram, "No project has been opened.", MessageIcon::Warning}},
      {"Economic Data",
       [](MDIProject& w) { MenuEntry(w, "mnuEconomic").trigger(); },
       {kProgram, "No project has been opened.", MessageIcon::Warning}},
      {"Results",
       [](MDIProject& w) { MenuEntry(w, "mnuResults").trigger(); },
       {kProgram, "Project has not been analysed.", MessageIcon::Warning}},
  };
  for (const Refusal& refusal : refusals) {
    // Each command gets its own answer before it runs, since its message is answered within the
    // call.
    scripted_.QueueAnswer(MessageAnswer::Ok);
    refusal.run(window_);
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(scripted_.messages().empty()) << refusal.command;
    EXPECT_EQ(scripted_.messages().back(), refusal.message) << refusal.command;
  }
  // One message per row, eleven in all. The check on the last message alone would miss a silent
  // command whose neighbour has the same text: if the Save button raised nothing, Save's message
  // would still be the last one and match.
  EXPECT_EQ(scripted_.messages().size(), std::size(refusals));
  for (int w = 0; w <= 6; ++w) {
    EXPECT_EQ(window_.FormIfLoaded(static_cast<ProjectWindow>(w)), nullptr)
        << "a refusal creates no window " << w;
  }
  // isVisibleTo asks whether the label would show if the main window did, so the answer does not
  // depend on the main window being on the screen.
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
}

TEST_F(ShellTest, PrintOfAPipelineProjectHidesItsWindowsBehindThePrintWindow) {
  NewProject();
  // Without this the check inside the dialog handler would prove nothing, as a window never shown
  // also counts as hidden.
  ASSERT_TRUE(Shown(ProjectWindow::General));
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Print", [this] { MenuEntry(window_, "mnuPrint").trigger(); }},
      {"Print button", [this] { ToolbarButton(window_, "sscPrint").click(); }},
  };
  for (const auto& [name, run] : commands) {
    // A new project has no file yet: printed as it stands after No.
    scripted_.ExpectMessage(
        "The printout shows the project as last saved. Save your changes first ?",
        MessageAnswer::No);
    // The handler runs while the print window is up, in the middle of the command, the one moment
    // when General Data must be hidden. Once the dialog is rejected and the command returns, it
    // must be back.
    scripted_.QueueDialog("frmPrint", [this, name](QDialog& dialog) {
      EXPECT_FALSE(Shown(ProjectWindow::General)) << name;
      dialog.reject();
    });
    run();
    EXPECT_TRUE(Shown(ProjectWindow::General)) << name;
  }
  // One save question for each of the two commands, and no other message.
  EXPECT_EQ(scripted_.messages().size(), std::size(commands));
}

TEST_F(ShellTest, CalculatorAndConverterWithNoProjectOpenTheirWindowsOnly) {
  // One window is dismissed and the other accepted; neither way of ending may raise a message or
  // load a project window.
  scripted_.QueueDialog("frmCalculator", [](QDialog& dialog) { dialog.reject(); });
  MenuEntry(window_, "mnuCalculator").trigger();
  scripted_.QueueDialog("frmConverter", [](QDialog& dialog) { dialog.accept(); });
  MenuEntry(window_, "mnuConverter").trigger();
  EXPECT_TRUE(scripted_.messages().empty());
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::General), nullptr);
}

TEST_F(ShellTest, NewBuildsAPipelineProjectOfTheChosenKind) {
  struct Case {
    SystemKind kind;
    const char* banner;
  };
  for (const Case c : {Case{SystemKind::Pumping, "PUMPING SYSTEM"},
                       Case{SystemKind::Gravitation, "GRAVITATION SYSTEM"}}) {
    // Each kind starts from a fresh session, so the second New meets no open project and no save
    // question. The window is declared last and so destroyed first, before the platform and
    // session it was built on.
    ScriptedPlatform scripted;
    Session session;
    ProjectState& state = session.state;
    MDIProject window(scripted, session);
    // Capturing by reference is sound here because the handler runs inside the click on New below,
    // while these locals are alive.
    scripted.QueueDialog("frmType", [&](QDialog& dialog) {
      auto& type = static_cast<frmType&>(dialog);
      // Pumping is preselected in the Gravitation case too; the handler makes the choice only
      // after this check.
      EXPECT_TRUE(type.optPumping->isChecked());
      (c.kind == SystemKind::Gravitation ? type.optGravitation : type.optPumping)->setChecked(true);
      type.sscOK->click();
      EXPECT_FALSE(type.isVisible()) << "the window goes before the project is built";
    });
    ToolbarButton(window, "sscNew").click();

    EXPECT_EQ(state.SystemType, static_cast<std::int16_t>(c.kind));
    // Open but not saved: there is no file yet, which is why the title below has nothing between
    // its parentheses.
    EXPECT_EQ(state.PipelineProjectOpen, 1);
    EXPECT_EQ(state.PipelineProjectSaved, 0);
    EXPECT_EQ(ToolbarLabel(window, "lblSystem").text(), QString::fromUtf8(c.banner));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM ()"));
    EXPECT_FALSE(WelcomeTimer(window).isActive()) << "New ends the title animation";
    frmGeneral* general = &window.General();
    EXPECT_TRUE(general->IsShown());
    EXPECT_EQ(general->frame()->pos(), QPoint(0, 0));
    EXPECT_EQ(general->lblFileName->text(), QStringLiteral("Quellair (New project file)"));
    EXPECT_FALSE(ToolbarLabel(window, "lblProgessBar").isVisibleTo(&window));
    EXPECT_FALSE(window.PG().IsShown());
    EXPECT_TRUE(MenuEntry(window, "mnuGeneral").isEnabled());
    EXPECT_TRUE(MenuEntry(window, "mnuProfile").isEnabled());
    EXPECT_TRUE(MenuEntry(window, "mnuEconomic").isEnabled());
    // The economic window already holds its default rate although it has not been shown.
    EXPECT_EQ(window.PG().Snapshot().txtDiscountRate, "5");
  }
}

TEST_F(ShellTest, SystemTypeWindowOffersPumpingEveryTimeAndEveryKind) {
  // The open project is a gravitation one, so a preselected Pumping option cannot have come from
  // the current project.
  NewProject(SystemKind::Gravitation);
  scripted_.QueueAnswer(MessageAnswer::No);  // no save
  scripted_.QueueDialog("frmType", [](QDialog& dialog) {
    auto& type = static_cast<frmType&>(dialog);
    EXPECT_EQ(type.windowTitle(), QStringLiteral("  SYSTEM TYPE"));
    EXPECT_TRUE(type.optPumping->isChecked());
    EXPECT_TRUE(type.optDeepWell->isEnabled());
    EXPECT_TRUE(type.optGravitation->isEnabled());
    EXPECT_EQ(type.optPumping->text(), QStringLiteral("  Pumping system"));
    EXPECT_EQ(type.Frame1->toolTip(), QStringLiteral("Select the pipeline system"));
    type.sscHelp->click();
    EXPECT_TRUE(type.isVisible()) << "help keeps the window open";
    type.sscCancel->click();
  });
  window_.mnuNew_Click();
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{3020});
  // 1 is the gravitation value set by the project opened at the start of the test.
  EXPECT_EQ(state_.SystemType, 1) << "Cancel keeps the system type";
}

TEST_F(ShellTest, NewWithNoProjectAsksNothing) {
  scripted_.QueueDialog("frmType", [](QDialog& dialog) { dialog.reject(); });
  MenuEntry(window_, "mnuNew").trigger();
  EXPECT_TRUE(scripted_.messages().empty());
  // The bare title, without the parentheses that an open project adds.
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM"));
}

TEST_F(ShellTest, ViewCommandsShowTheirWindowAtTheTopLeftAlone) {
  NewProject();
  // Moved off the corner first, so that finding it at (0, 0) at the end shows that the command put
  // it there.
  window_.General().frame()->move(40, 30);
  MenuEntry(window_, "mnuProfile").trigger();
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::Profile)->frame()->pos(), QPoint(0, 0));
  MenuEntry(window_, "mnuEconomic").trigger();
  EXPECT_TRUE(Shown(ProjectWindow::Economic));
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
  MenuEntry(window_, "mnuGeneral").trigger();
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.General().frame()->pos(), QPoint(0, 0));
  EXPECT_TRUE(scripted_.messages().empty());
}

TEST_F(ShellTest, TitleAnimationTypesTheWelcomeAndEndsWithTheProgramTitle) {
  // The handler is called directly, so the test counts ticks and waits for no timer. The first
  // tick shows no letter yet, only 45 spaces.
  window_.tmrWelcome_Timer();
  EXPECT_EQ(window_.windowTitle(), QString(45, QLatin1Char(' ')));
  // Each tick adds one character: after four ticks three are shown, two spaces and the W, padded
  // to the fixed width of 45.
  for (int i = 0; i < 3; ++i) window_.tmrWelcome_Timer();
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  W").leftJustified(45));
  // Counting on from the four ticks already made, 78 more bring the total to 82, where the
  // animation stops its own timer.
  for (int i = 4; i < 82; ++i) window_.tmrWelcome_Timer();
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  QUELLAIR KIRO PROGRAM"));
  EXPECT_FALSE(WelcomeTimer(window_).isActive());
}

TEST_F(ShellTest, RightClickOnTheBackgroundPopsUpTheFileMenu) {
  scripted_.QueuePopUpChoice("");
  window_.MDIForm_MouseDown(Qt::RightButton, QPoint(120, 80));
  // The left press must open nothing, so the count below stays at one.
  window_.MDIForm_MouseDown(Qt::LeftButton, QPoint(120, 80));
  ASSERT_EQ(scripted_.pop_ups().size(), 1u);
  EXPECT_EQ(scripted_.pop_ups()[0].menu, "mnuFile");
  EXPECT_EQ(scripted_.pop_ups()[0].position, QPoint(120, 80));

  // A real right click on the empty area does the same.
  scripted_.QueuePopUpChoice("");
  QWidget* background = window_.mdiArea()->viewport();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), background->mapToGlobal(QPointF(5, 5)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  // sendEvent delivers the press before it returns, so the second pop-up can be counted at once.
  QApplication::sendEvent(background, &press);
  EXPECT_EQ(scripted_.pop_ups().size(), 2u);
}

TEST_F(ShellTest, FocusOnAToolbarButtonWritesItsTipAndThePointerOverItResets) {
  window_.show();
  // A widget takes the keyboard focus only in the active window, and the hint is written on focus.
  window_.activateWindow();
  ToolbarButton(window_, "sscSave").setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window_.Hint(), QStringLiteral("Save the project"));
  ToolbarButton(window_, "sscHelp").setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window_.Hint(), QStringLiteral("Help"));

  // A pointer other than the default is set first, otherwise the reset could not be seen.
  window_.platform().pointer.Set(PointerShape::Wait);
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3),
                   ToolbarButton(window_, "sscNew").mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&ToolbarButton(window_, "sscNew"), &move);
  EXPECT_EQ(window_.platform().pointer.shape(), PointerShape::Default);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Help")) << "a pointer reset writes no hint";
}

TEST_F(ShellTest, ExitPutsTheStartPrinterBackOnce) {
  // The window notes the current printer as it is built, so the printers must be set before that.
  ScriptedPlatform scripted;
  scripted.SetPrinters({"Office", "Plotter"}, "Plotter");
  Session session;
  MDIProject window(scripted, session);
  ASSERT_EQ(window.DefaultPrinterName, "Plotter");
  // The user's switch to another printer, which leaving the program must undo.
  ASSERT_TRUE(scripted.platform().printers.Select("Office"));
  scripted.ExpectMessage("Are you sure you want to quit ?", MessageAnswer::Yes);
  MenuEntry(window, "mnuExit").trigger();
  EXPECT_EQ(scripted.platform().printers.CurrentName(), "Plotter");
  EXPECT_FALSE(window.isVisible());
  // The window's own end does not put a printer back a second time.
  ASSERT_TRUE(scripted.platform().printers.Select("Office"));
  window.MDIForm_Unload();
  EXPECT_EQ(scripted.platform().printers.CurrentName(), "Office");
}

TEST_F(ShellTest, ClosingTheWindowOnTheUsersYesPutsTheStartPrinterBack) {
  ScriptedPlatform scripted;
  scripted.SetPrinters({"Office", "Plotter"}, "Plotter");
  Session session;
  MDIProject window(scripted, session);
  window.show();
  ASSERT_TRUE(scripted.platform().printers.Select("Office"));
  scripted.ExpectMessage("Are you sure you want to quit ?", MessageAnswer::Yes);
  window.close();
  EXPECT_EQ(scripted.platform().printers.CurrentName(), "Plotter");
  // Closing asks the question once, although the close also goes through the window's unloading.
  EXPECT_EQ(scripted.messages().size(), 1U);
}

}  // namespace
}  // namespace qkiro::testing
