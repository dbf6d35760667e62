/*
 * Tests the preferences dialog in two ways: built directly on the main window to inspect its
 * controls, and opened through the mnuPreferences entry with a queued callback acting as the user.
 * Both ways meet in the shared state_ fields USUnits, CurrencyDollar and SoundOff, which fill the
 * option buttons and receive the choices on OK. A callback must be queued before the menu entry is
 * triggered, because the checks after the trigger read what its button click left behind.
 */
#include <QMouseEvent>

#include "app/entry/frmpg.h"
#include "app/shell/frmpref.h"
#include "shell_fixture.h"

namespace qkiro::testing {
namespace {

TEST_F(ShellTest, PreferencesOpenOnTheCurrentValues) {
  struct Case {
    std::int16_t us, dollar, soundOff;
  };
  // The value 2 makes sure that any nonzero USUnits selects US units, not just 1. For {2, 0, 1}
  // the dialog must open with optUS and optOff checked and with optMetric and optDollars clear.
  for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 0, 1}}) {
    state_.USUnits = c.us;
    state_.CurrencyDollar = c.dollar;
    state_.SoundOff = c.soundOff;
    frmPref preferences(window_);
    EXPECT_EQ(preferences.optUS->isChecked(), c.us != 0);
    EXPECT_EQ(preferences.optMetric->isChecked(), c.us == 0);
    EXPECT_EQ(preferences.optDollars->isChecked(), c.dollar != 0);
    EXPECT_EQ(preferences.optOff->isChecked(), c.soundOff != 0);
    preferences.accept();
  }
}

TEST_F(ShellTest, SoundPictureTogglesTheSoundOption) {
  frmPref preferences(window_);
  ASSERT_TRUE(preferences.optOn->isChecked());
  const QPointF at(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // sendEvent delivers before it returns, so the option can be read right after the release
  // without running an event loop.
  QApplication::sendEvent(preferences.imgSound, &press);
  QApplication::sendEvent(preferences.imgSound, &release);
  EXPECT_TRUE(preferences.optOff->isChecked());
  // The direct call starts from off, so the two halves of the test cover both directions of the
  // toggle.
  preferences.imgSound_Click();
  EXPECT_TRUE(preferences.optOn->isChecked());
  preferences.accept();
}

TEST_F(ShellTest, PreferencesOkStoresRelabelsDiscardsResultsAndRestores) {
  NewProject(SystemKind::Gravitation);
  // Both flags start at 1 so that the zeros expected after OK prove they were cleared.
  state_.ResultsAvailable = 1;
  state_.PipelineProjectSaved = 1;
  scripted_.QueueDialog("frmPref", [](QDialog& dialog) {
    auto& preferences = static_cast<frmPref&>(dialog);
    EXPECT_EQ(preferences.windowTitle(), QStringLiteral("  USER PREFERENCES"));
    preferences.optUS->setChecked(true);
    preferences.optDollars->setChecked(true);
    preferences.optOff->setChecked(true);
    preferences.sscHelp->click();
    preferences.sscOK->click();
  });
  MenuEntry(window_, "mnuPreferences").trigger();
  EXPECT_EQ(state_.USUnits, 1);
  EXPECT_EQ(state_.CurrencyDollar, 1);
  EXPECT_EQ(state_.SoundOff, 1);
  EXPECT_EQ(window_.PG().lblCurrencyUnit->text(), QStringLiteral("$"));
  EXPECT_EQ(window_.PG().lblCurrencyUnit1->text(), QStringLiteral("$"));
  EXPECT_EQ(state_.ResultsAvailable, 0);
  EXPECT_EQ(state_.PipelineProjectSaved, 0);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{4000});
}

TEST_F(ShellTest, PreferencesWithNoPipelineProjectLeaveTheEconomicWindowAlone) {
  // No project is created first. The currency choice must still be stored, but relabelling must
  // not load the economic window just to reach its labels.
  scripted_.QueueDialog("frmPref", [](QDialog& dialog) {
    auto& preferences = static_cast<frmPref&>(dialog);
    preferences.optDollars->setChecked(true);
    preferences.sscOK->click();
  });
  MenuEntry(window_, "mnuPreferences").trigger();
  EXPECT_EQ(state_.CurrencyDollar, 1);
  EXPECT_EQ(window_.FormIfLoaded(ProjectWindow::Economic), nullptr);
}

TEST_F(ShellTest, PreferencesCancelKeepsTheValuesAndRestores) {
  NewProject();
  state_.PipelineProjectSaved = 1;
  scripted_.QueueDialog("frmPref", [](QDialog& dialog) {
    auto& preferences = static_cast<frmPref&>(dialog);
    preferences.optUS->setChecked(true);
    preferences.imgSound_Click();
    preferences.sscCancel->click();
  });
  MenuEntry(window_, "mnuPreferences").trigger();
  EXPECT_EQ(state_.USUnits, 0);
  EXPECT_EQ(state_.SoundOff, 0);
  EXPECT_EQ(state_.PipelineProjectSaved, 1) << "Cancel discards nothing";
  EXPECT_TRUE(Shown(ProjectWindow::General));
}

TEST_F(ShellTest, PointerOverThePreferencesWindowWritesItsHint) {
  frmPref preferences(window_);
  // Qt hands a move with no button held to a widget's own handler only if mouse tracking is on for
  // it, so this event stands for plain hovering.
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&preferences, &move);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Set the Preferences for the project"));
  preferences.accept();
}

}  // namespace
}  // namespace qkiro::testing
