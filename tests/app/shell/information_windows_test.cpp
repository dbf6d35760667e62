/*
 * Checks the about, disclaimer and contact windows opened from the main window's menu, and what
 * they do to the main and General windows meanwhile. A test queues a function for the dialog
 * before it triggers the menu entry. The function runs while the dialog is open, checks the state
 * at that moment and closes the dialog; the lines after the trigger then check what closing has
 * put back. The hover test builds its window directly instead.
 */
#include <QMouseEvent>

#include "app/shell/frmabout.h"
#include "app/shell/frmdisclaimer.h"
#include "app/shell/frminfo.h"
#include "shell_fixture.h"

namespace qkiro::testing {
namespace {

// No button is held, so the widget sees plain hovering and not a drag.
void MovePointerOver(QWidget* widget) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Sends a full click, press and then release. The release names the left button as its cause but
// lists no button as still held, as a real one does.
void ClickOn(QWidget* widget) {
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The General window starts in its normal state, is minimised while the dialog is open and is
// normal again afterwards. The version is set before the dialog is built, and its three numbers
// {4, 2, 0} show as "4.2.0".
TEST_F(ShellTest, AboutDisablesTheMainWindowMinimisesANormalGeneralWindowAndRestores) {
  scripted_.set_version({4, 2, 0});
  NewProject();
  scripted_.QueueDialog("frmAbout", [this](QDialog& dialog) {
    // The cast is unchecked and relies on the queued name being that of the dialog's class.
    auto& about = static_cast<frmAbout&>(dialog);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("  ABOUT THE PROGRAM"));
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version: 4.2.0"));
    EXPECT_FALSE(window_.isEnabled());
    EXPECT_TRUE(about.isEnabled()) << "the about window never disables itself";
    EXPECT_FALSE(Shown(ProjectWindow::General));
    EXPECT_EQ(window_.General().FrameState(), Qt::WindowMinimized);
    about.sscOK->click();
  });
  MenuEntry(window_, "mnuAbout").trigger();
  EXPECT_TRUE(window_.isEnabled());
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.General().FrameState(), Qt::WindowNoState);
}

// A maximised General window is not minimised while the dialog is open, yet it does not stay
// maximised either: closing leaves it in the normal state. Closing by reject() shows that this
// does not depend on the OK button.
TEST_F(ShellTest, AboutLeavesAMaximisedGeneralWindowUntilItClosesAndNormalAfter) {
  NewProject();
  window_.General().SetFrameState(Qt::WindowMaximized);
  scripted_.QueueDialog("frmAbout", [this](QDialog& dialog) {
    EXPECT_EQ(window_.General().FrameState(), Qt::WindowMaximized);
    dialog.reject();  // closed by its frame: the same as OK
  });
  MenuEntry(window_, "mnuAbout").trigger();
  EXPECT_EQ(window_.General().FrameState(), Qt::WindowNoState);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_TRUE(window_.isEnabled());
}

// The General window is minimised beforehand to tell opening from closing: it is still minimised
// while the dialog is open, and normal once it has closed.
TEST_F(ShellTest, DisclaimerPrintsSevenEmptyLinesThenItsNineLines) {
  NewProject();
  window_.General().SetFrameState(Qt::WindowMinimized);
  scripted_.QueueDialog("frmDisclaimer", [this](QDialog& dialog) {
    auto& disclaimer = static_cast<frmDisclaimer&>(dialog);
    EXPECT_EQ(disclaimer.windowTitle(), QStringLiteral("  DISCLAIMER"));
    EXPECT_FALSE(window_.isEnabled());
    EXPECT_TRUE(disclaimer.isEnabled());
    const QStringList expected = {
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "The software program was developed for the convenience of its users.",
        "Although every reasonable effort has been made to ensure that the",
        "results are correct and accurate, QUELLAIR, KTR nor the program",
        "developers assumes no responsibility for any results, interpretation",
        "thereof or any use made of the results obtained with this program. This",
        "program is not presented nor is it intended to be used as a complete",
        "study and the use of this software program or output shall be made under",
        "the direction of trained engineers exercising their independent judgement",
        "regarding the proposed optimized design.",
    };
    // The whole list is compared, so a missing, extra or moved line fails, the seven empty ones at
    // the top included.
    EXPECT_EQ(disclaimer.PrintedLines(), expected);
    EXPECT_EQ(window_.General().FrameState(), Qt::WindowMinimized) << "opening keeps the state";
    disclaimer.sscOK->click();
  });
  MenuEntry(window_, "mnuDisclaimer").trigger();
  EXPECT_EQ(window_.General().FrameState(), Qt::WindowNoState);
  EXPECT_TRUE(window_.isEnabled());
}

// There is no General window to minimise or restore here. The null after both dialogs have closed
// shows that neither opening nor closing them creates one.
TEST_F(ShellTest, InformationWindowsWithNoProjectCreateNoGeneralWindow) {
  scripted_.QueueDialog("frmAbout", [](QDialog& dialog) { dialog.accept(); });
  MenuEntry(window_, "mnuAbout").trigger();
  scripted_.QueueDialog("frmDisclaimer", [](QDialog& dialog) { dialog.accept(); });
  MenuEntry(window_, "mnuDisclaimer").trigger();
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::General), nullptr);
  EXPECT_TRUE(window_.isEnabled());
}

// The first link opens with the shell succeeding, then the shell is made to fail for the next two
// attempts. Each expected message is announced before the click that raises it.
TEST_F(ShellTest, ContactLinksOpenThroughTheShellAndReportAFailure) {
  NewProject();
  scripted_.QueueDialog("frmInfo", [this](QDialog& dialog) {
    auto& info = static_cast<frmInfo&>(dialog);
    EXPECT_EQ(info.windowTitle(), QStringLiteral("  INFO"));
    EXPECT_TRUE(window_.isEnabled()) << "the contact window does not disable the main window";
    ClickOn(info.lblInternet);
    scripted_.set_shell_result(false);
    scripted_.ExpectMessage("Could not open your default E-Mail reader.");
    ClickOn(info.lblEmail);
    scripted_.ExpectMessage(
        "Could not open your default Internet Browser and connect to the web site.");
    // Calls the click handler directly, without mouse events, to try the web link again now that
    // the shell fails.
    info.lblInternet_Click();
    EXPECT_TRUE(info.isVisible()) << "the window stays after a failure";
    info.sscOK->click();
  });
  MenuEntry(window_, "mnuInfo").trigger();
  // Failed attempts are recorded too, so the list holds three entries: the web link that worked,
  // the e-mail link and the web link again.
  EXPECT_EQ(scripted_.shell_opens(),
            (std::vector<std::string>{"http://www.example.org", "mailto:info@example.org",
                                      "http://www.example.org"}));
  // The first link raised no message, so entry 0 is the e-mail failure.
  EXPECT_EQ(scripted_.messages()[0].title, "QUELLAIR KIRO PROGRAM : ERROR !");
  EXPECT_EQ(scripted_.messages()[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(Shown(ProjectWindow::General));
}

// At most one link is red at a time: moving onto one link turns the other back to blue, and moving
// onto another label of the window does the same. The dialog is never run here, so no function is
// queued for it.
TEST_F(ShellTest, ContactLinksTakeTheHoverColourTogether) {
  frmInfo info(window_);
  const QColor blue(0, 0, 255);
  const QColor red(255, 0, 0);
  auto colour = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
  EXPECT_EQ(colour(info.lblEmail), blue);
  MovePointerOver(info.lblEmail);
  EXPECT_EQ(colour(info.lblEmail), red);
  EXPECT_EQ(colour(info.lblInternet), blue);
  MovePointerOver(info.lblInternet);
  EXPECT_EQ(colour(info.lblEmail), blue);
  EXPECT_EQ(colour(info.lblInternet), red);
  MovePointerOver(info.Label4);
  EXPECT_EQ(colour(info.lblInternet), blue);
  info.accept();
}

}  // namespace
}  // namespace qkiro::testing
