/*
 * Drives the project windows with simulated keys and checks where the keyboard focus goes, whether
 * it shows and what a key does there. Two tests run a table of windows through one loop: start a
 * project of the case's kind, fetch the window from the main window, show it, then examine the
 * form with a helper. The focus test instead walks from window to window, each step starting from
 * what the one before left open. The remaining tests activate the general data window and send
 * keys to its controls. Answers to the program's questions are queued before the step that raises
 * them.
 */
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "shell_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

using Names = std::vector<std::string>;

// Each chain is compared as an ordered list, so adding, removing or moving a tab stop in one of
// these windows means changing its list here as well.
TEST_F(ShellTest, TabVisitsEveryControlOfEachWindowAsTheWindowReads) {
  struct Case {
    // The lambdas spell out ProjectForm& as their return type: with a deduced type they would
    // return the window by value, and a QWidget cannot be copied.
    SystemKind system;
    std::function<ProjectForm&(MDIProject&)> form;
    Names chain;
  };
  const Case cases[] = {
      {SystemKind::Pumping,
       [](MDIProject& w) -> ProjectForm& { return w.General(); },
       {"sscHelp",
        "txtProject",
        "txtDesigner",
        "dtpDate",
        "txtDescription",
        "comFluidType",
        "txtFlowrate",
        "comFlowrate",
        "txtFillrate",
        "comFillrate",
        "txtTemperature",
        "comTemperatureUnit",
        "txtElevation",
        "comElevationUnits",
        "comPipeMaterial",
        "vscRupture",
        "txtKValue",
        "comKValueUnit",
        "txtDPressure",
        "comDPressure",
        "txtReleaseDistance",
        "comReleaseDistanceUnit",
        "comValveClass",
        "comStandarized",
        "sscProfile",
        "sscEconomic",
        "sscResults"}},
      {SystemKind::Pumping,
       [](MDIProject& w) -> ProjectForm& { return w.Profile(); },
       {"msgProfile", "sscHelp", "sscAdd", "sscDelete", "sscView", "optNew", "comDiameterUnits",
        "comCoordinatesUnitX", "comCoordinatesUnitY", "sscProject", "sscEconomic", "sscResults"}},
      {SystemKind::Pumping,
       [](MDIProject& w) -> ProjectForm& { return w.PG(); },
       {"optYes",           "sscHelp",          "vscPeriod",        "txtDiscountRate",
        "txtEscalation",    "txtH(0)",          "txtQ(0)",          "txtEfficiency(0)",
        "txtH(1)",          "txtQ(1)",          "txtEfficiency(1)", "txtH(2)",
        "txtQ(2)",          "txtEfficiency(2)", "txtH(3)",          "txtQ(3)",
        "txtEfficiency(3)", "txtH(4)",          "txtQ(4)",          "txtEfficiency(4)",
        "txtH(5)",          "txtQ(5)",          "txtEfficiency(5)", "comHeadUnits",
        "comFlowUnits",     "sscView",          "txtPumphours",     "txtEnergyCost",
        "sscProject",       "sscProfile",       "sscResults"}},
      {SystemKind::DeepWell,
       [](MDIProject& w) -> ProjectForm& { return w.DeepWell(); },
       {"sscHelp",           "txtProject",     "txtDesigner",   "dtpDate",
        "txtDescription",    "txtFlowrate",    "comFlowrate",   "txtHead",
        "comHeadUnits",      "txtGroundLevel", "comLevelUnits", "txtWaterRestLevel",
        "txtOperatingLevel", "txtPumpLevel",   "txtDiameterDW", "comDiameterUnits",
        "comFluidType",      "sscNotes",       "sscResults",    "comInstallation"}},
  };
  for (const Case& c : cases) {
    // From the second case on, the project of the case before is still open, and starting another
    // one raises a question. The No has to be in the queue before NewProject runs, because the
    // question comes up inside that call.
    if (state_.PipelineProjectOpen == 1 || state_.DeepWellProjectOpen == 1)
      scripted_.QueueAnswer(MessageAnswer::No);
    NewProject(c.system);
    ProjectForm& form = c.form(window_);
    // Qt passes over hidden widgets when Tab moves the focus, so the window is shown before its
    // chain is read.
    form.ShowForm();
    EXPECT_EQ(TabChain(form), c.chain) << form.objectName().toStdString();
  }
}

// A data window opens with the focus where its work starts: in its first box, whichever control
// had the focus when it was last shown, also when it opens while a dialog over the main window
// is still the active window (the system-type window just answered).
TEST_F(ShellTest, EachDataWindowOpensWithTheFocusInItsFirstBox) {
  struct Case {
    const char* how;
    // The cases depend on their order: the Profile Data step presses a button of the general
    // window that the first step opened, the Economic Data step one of the profile window, and so
    // on. Moving or dropping a case changes where the next one starts.
    std::function<void()> open;
    std::string focus;
  };
  const Case cases[] = {
      {"a new pumping project", [this] { NewProject(); }, "txtProject"},
      {"Profile Data", [this] { window_.General().sscProfile->click(); }, "msgProfile"},
      {"Economic Data", [this] { window_.Profile().sscEconomic->click(); }, "optYes"},
      {"Project Data after a box of the general data had the focus",
       [this] {
         // Goes from the economic data back to the general data, puts the focus in the flowrate
         // box, leaves and returns. The flowrate box is then the last one that had the focus, so
         // landing in txtProject proves that the window does not simply restore it.
         window_.PG().sscProject->click();
         window_.General().txtFlowrate->setFocus(Qt::TabFocusReason);
         window_.General().sscProfile->click();
         window_.Profile().sscProject->click();
       },
       "txtProject"},
      {"a new deep-well project",
       [this] {
         scripted_.QueueAnswer(MessageAnswer::No);
         NewProject(SystemKind::DeepWell);
       },
       "txtProject"},
  };
  Activate(window_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The dialog is the active window while the step runs, so a focus request made by the opening
    // window cannot take effect at once. Qt keeps it until that window becomes active.
    QDialog over(&window_);
    over.show();
    QApplication::setActiveWindow(&over);
    c.open();
    over.close();
    // The name is read after the main window is active again, as an application has no focus
    // widget while none of its windows is active.
    Activate(window_);
    EXPECT_EQ(FocusName(), c.focus);
  }
  // The walk opened the profile window twice and left it by its buttons, and the grid's current
  // cell must still be the first one.
  EXPECT_EQ(window_.Profile().msgProfile->Row(), 1);
  EXPECT_EQ(window_.Profile().msgProfile->Col(), 1) << "the grid's first cell";
}

// Whatever has the focus shows it, the rupture and period bars and the description boxes too.
TEST_F(ShellTest, EveryControlThatTabReachesShowsTheFocus) {
  struct Case {
    SystemKind system;
    std::function<ProjectForm&(MDIProject&)> form;
  };
  const Case cases[] = {
      {SystemKind::Pumping, [](MDIProject& w) -> ProjectForm& { return w.General(); }},
      {SystemKind::Pumping, [](MDIProject& w) -> ProjectForm& { return w.Profile(); }},
      {SystemKind::Pumping, [](MDIProject& w) -> ProjectForm& { return w.PG(); }},
      {SystemKind::DeepWell, [](MDIProject& w) -> ProjectForm& { return w.DeepWell(); }},
  };
  for (const Case& c : cases) {
    if (state_.PipelineProjectOpen == 1 || state_.DeepWellProjectOpen == 1)
      scripted_.QueueAnswer(MessageAnswer::No);
    NewProject(c.system);
    ProjectForm& form = c.form(window_);
    form.ShowForm();
    // The helper returns the names of the controls that lack a mark, so comparing with an empty
    // list makes a failure print the offenders.
    EXPECT_EQ(ControlsWithoutFocusMark(form), Names{}) << form.objectName().toStdString();
  }
}

// A Qt text box of several lines takes Tab as a character unless it is told to let Tab change the
// focus. The text is therefore compared exactly: a tab at its end would fail.
TEST_F(ShellTest, TabLeavesADescriptionAndTypesNoTab) {
  NewProject();
  frmGeneral& general = window_.General();
  Activate(general);
  general.txtDescription->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(general.txtDescription, "Main line");
  QTest::keyClick(general.txtDescription, Qt::Key_Tab);
  EXPECT_EQ(general.txtDescription->toPlainText(), QStringLiteral("Main line"));
  EXPECT_EQ(FocusName(), "comFluidType");
  // Sent to whichever control has the focus now, so the step back starts where Tab really landed.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(FocusName(), "txtDescription") << "Shift+Tab goes back";
}

TEST_F(ShellTest, EnterOnAFocusedButtonPressesItAndEnterInABoxPressesNone) {
  NewProject();
  frmGeneral& general = window_.General();
  Activate(general);
  // The key goes to the box itself. A press of Profile Data, the button used next, would show the
  // profile window, so that window staying hidden is the evidence.
  QTest::keyClick(general.txtFlowrate, Qt::Key_Return);
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
  general.sscProfile->setFocus(Qt::TabFocusReason);
  QTest::keyClick(general.sscProfile, Qt::Key_Return);
  EXPECT_TRUE(Shown(ProjectWindow::Profile)) << "Profile Data pressed";
  general.sscHelp->setFocus(Qt::TabFocusReason);
  // The keypad's Enter has a key code of its own, different from Return, so a button that handles
  // just one of them would fail one of the two checks.
  QTest::keyClick(general.sscHelp, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(scripted_.help_topics().size(), 1u) << "the picture button too";
}

TEST_F(ShellTest, ArrowKeysStepTheRuptureOnceTabReachesIt) {
  NewProject();
  frmGeneral& general = window_.General();
  Activate(general);
  // Starts from a known value so that the step can be read off: one Down takes 10 to 15, a step of
  // 5, and Down raises the value.
  general.vscRupture->setValue(10);
  general.vscRupture->setFocus(Qt::TabFocusReason);
  QTest::keyClick(general.vscRupture, Qt::Key_Down);
  EXPECT_EQ(general.vscRupture->value(), 15);
}

}  // namespace
}  // namespace qkiro::testing
