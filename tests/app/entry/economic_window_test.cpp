/*
 * Exercises the economic-data window inside the shell through its own controls and through Qt
 * events sent straight to them, and reads the outcome from the controls, from state_ and from what
 * the scripted platform recorded. Tests about lost results first call ShowResults to raise the
 * flags, then act, then look at whether both flags have fallen. Expected messages, answers and
 * dialog handlers are queued before the action that needs them. Most inputs get their starting
 * values from NewProject; without it the lists have no choice and the rate boxes are empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/frmpref.h"
#include "app/shell/project_procedures.h"
#include "app/shell/shell_fixture.h"
#include "core/entry/economic_input.h"
#include "core/model/pipeline_project.h"
#include "support/app/gtest_qt.h"

namespace qkiro {
namespace {

using testing::MenuEntry;

QStringList ItemsOf(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

class EconomicWindowTest : public testing::ShellTest {
 protected:
  frmPG& PG() { return window_.PG(); }
  // Results on display, as after an analysis.
  void ShowResults() {
    // Only the flags are set, no analysis runs; an edit has to bring both back to 0 for
    // ResultsDiscarded to hold.
    state_.ResultsAvailable = 1;
    state_.PipelineProjectSaved = 1;
  }
  [[nodiscard]] bool ResultsDiscarded() const {
    return state_.ResultsAvailable == 0 && state_.PipelineProjectSaved == 0;
  }
  // Sends the focus event directly, so no active window or real keyboard focus is needed.
  // sendEvent returns after delivery, and the hint can be read on the next line.
  void Focus(QWidget* control) {
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focus);
  }
  // A move without a pressed button, as when the pointer only passes over the control.
  void PointerOver(QWidget* control) {
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
  }
};

TEST_F(EconomicWindowTest, LoadsWithCaptionListsAndNothingChosen) {
  frmPG& pg = PG();
  EXPECT_EQ(pg.windowTitle(), QStringLiteral("  ECONOMIC ASSESSMENT DATA"));
  pg.ShowForm();
  // Lets the pending show and layout events run before the size is read.
  QApplication::processEvents();
  EXPECT_EQ(pg.width(), 455);
  EXPECT_EQ(pg.palette().color(QPalette::Window), QColor(192, 192, 255));
  // The order of the entries is part of the data, since the index is what the state stores: flow
  // index 2, ft³/h, becomes PumpFlowUnit 2 in the curve test below.
  EXPECT_EQ(ItemsOf(pg.comHeadUnits), (QStringList{"m", "ft"}));
  EXPECT_EQ(ItemsOf(pg.comFlowUnits), (QStringList{"m³/h", "m³/s", "ft³/h", "gal/s (USA)"}));
  EXPECT_EQ(ItemsOf(pg.comWaterVolumeUnit),
            (QStringList{"per litre", "per m³", "per mega liter", "per ft³", "per gal (USA)",
                         "per million gal (USA)", "per gal (EUR)", "per million gal (EUR)"}));
  for (const QComboBox* list : {pg.comHeadUnits, pg.comFlowUnits, pg.comWaterVolumeUnit}) {
    // Index -1 is Qt's value for no entry chosen; a new project or an opened one picks the units.
    EXPECT_EQ(list->currentIndex(), -1);
  }
  EXPECT_FALSE(pg.optYes->isChecked());
  EXPECT_FALSE(pg.optNo->isChecked());
  EXPECT_TRUE(pg.txtDiscountRate->text().isEmpty());
  EXPECT_EQ(pg.PeriodValue(), 1);
  EXPECT_EQ(pg.lblCurrencyUnit->text(), QStringLiteral("R"));
  EXPECT_EQ(pg.lblCurrencyUnit1->text(), QStringLiteral("R"));
  EXPECT_EQ(pg.sscView->text(), QStringLiteral("&View pump curve"));
  // The assessment applies the energy cost per kilowatt-hour of the pump's power.
  EXPECT_EQ(pg.Label2->text(), QStringLiteral("Average energy cost per kWh"));
  EXPECT_EQ(pg.optYes->toolTip(), QStringLiteral("Y?es, enter economic assessment data"));
  EXPECT_EQ(pg.txtEfficiency[0]->toolTip(),
            QStringLiteral("Enter the pump installation efficiency"));
  EXPECT_EQ(pg.txtEfficiency[3]->toolTip(),
            QStringLiteral("Enter the pump pump installation efficiency"));
}

TEST_F(EconomicWindowTest, BothCurrencyLabelsFollowThePreferenceAtLoadAndAfterPreferences) {
  // Set before the first call of PG() in this test, so the labels must show the dollar from the
  // start.
  state_.CurrencyDollar = 1;
  EXPECT_EQ(PG().lblCurrencyUnit->text(), QStringLiteral("$"));
  EXPECT_EQ(PG().lblCurrencyUnit1->text(), QStringLiteral("$"));

  NewProject(SystemKind::Pumping);
  // The handler stands in for the user while the preferences dialog is open: it picks the rand and
  // confirms, and both labels must then change without the window being made again.
  scripted_.QueueDialog("frmPref", [](QDialog& dialog) {
    auto& preferences = static_cast<frmPref&>(dialog);
    preferences.optRand->setChecked(true);
    preferences.sscOK->click();
  });
  MenuEntry(window_, "mnuPreferences").trigger();
  EXPECT_EQ(PG().lblCurrencyUnit->text(), QStringLiteral("R"));
  EXPECT_EQ(PG().lblCurrencyUnit1->text(), QStringLiteral("R"));
}

TEST_F(EconomicWindowTest, NewProjectsLayTheWindowOutBySystemType) {
  struct Case {
    SystemKind kind;
    bool pump;
    int buttonsTop;  // pixels
    int height;      // outer pixels
  };
  for (const Case& c : {Case{SystemKind::Pumping, true, 312, 388},
                        Case{SystemKind::Gravitation, false, 228, 302}}) {
    // On the second round the project of the first is still open and NewProject leads to the save
    // question. On the first round nothing is open, so no answer may be left waiting.
    if (state_.PipelineProjectOpen == 1) scripted_.QueueAnswer(MessageAnswer::No);  // no save
    NewProject(c.kind);
    frmPG& pg = PG();
    // Exactly one of the two groups belongs to each system type. The window stays hidden here, so
    // visibility is asked relative to it.
    EXPECT_EQ(pg.fraPump->isVisibleTo(&pg), c.pump);
    EXPECT_EQ(pg.fraGravitation->isVisibleTo(&pg), !c.pump);
    // The pump group needs more room: without it the buttons sit 84 pixels higher, 228 against
    // 312, and the frame is 86 pixels shorter.
    EXPECT_EQ(pg.fraButtons->y(), c.buttonsTop);
    EXPECT_EQ(pg.frame()->height(), c.height);
    EXPECT_TRUE(pg.optYes->isChecked());
    EXPECT_EQ(state_.EconomicDataActive, 1);
    // A new project of either type starts with the assessment on, a discount rate of 5, an
    // escalation of 6 and a period of 20 years.
    EXPECT_EQ(pg.txtDiscountRate->text(), QStringLiteral("5"));
    EXPECT_EQ(pg.txtEscalation->text(), QStringLiteral("6"));
    EXPECT_EQ(pg.PeriodValue(), 20);
    EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("20 years"));
    EXPECT_FALSE(pg.IsShown());
  }
}

TEST_F(EconomicWindowTest, NoGreysOutTheInputsOfTheSystemTypeAndYesEnablesThem) {
  for (SystemKind kind : {SystemKind::Pumping, SystemKind::Gravitation}) {
    SCOPED_TRACE(static_cast<int>(kind));
    if (state_.PipelineProjectOpen == 1) scripted_.QueueAnswer(MessageAnswer::No);  // no save
    NewProject(kind);
    frmPG& pg = PG();
    ShowResults();
    // The list comes from the function in core that names the switched inputs per system type, so
    // the test follows that list instead of keeping its own.
    const std::vector<EconomicControl> switched =
        EconomicInputControls(static_cast<std::int16_t>(kind));

    // A new project starts on Yes, so this click is a real change and has results to discard.
    pg.optNo->click();
    EXPECT_EQ(state_.EconomicDataActive, 0);
    EXPECT_TRUE(ResultsDiscarded());
    for (const EconomicControl& c : switched) {
      EXPECT_FALSE(pg.Control(c.control, c.element)->isEnabled()) << c.control << c.element;
    }
    // These lie outside the switch. If optYes were greyed out too, the user could not turn the
    // assessment on again.
    for (QWidget* always :
         std::initializer_list<QWidget*>{pg.frmUnits, pg.optYes, pg.optNo, pg.sscHelp,
                                         pg.sscProject, pg.sscProfile, pg.sscResults}) {
      EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
    }

    ShowResults();
    // The results were raised again just above, since the click on No had already dropped them.
    pg.optYes->click();
    EXPECT_EQ(state_.EconomicDataActive, 1);
    EXPECT_TRUE(ResultsDiscarded());
    for (const EconomicControl& c : switched) {
      EXPECT_TRUE(pg.Control(c.control, c.element)->isEnabled()) << c.control << c.element;
    }
  }
}

TEST_F(EconomicWindowTest, HiddenPumpGroupKeepsItsStateInAGravitationProject) {
  NewProject(SystemKind::Pumping);
  // Greys out the pump inputs while the pumping project is open; the next project must not touch
  // them, as its Yes reaches only the inputs of its own type.
  PG().optNo->click();
  ASSERT_FALSE(PG().txtH[2]->isEnabled());
  scripted_.QueueAnswer(MessageAnswer::No);  // no save
  NewProject(SystemKind::Gravitation);       // Yes again: only the rates and the water sales
  EXPECT_TRUE(PG().txtWaterCost->isEnabled());
  EXPECT_FALSE(PG().txtH[2]->isEnabled());
  EXPECT_FALSE(PG().sscView->isEnabled());
}

TEST_F(EconomicWindowTest, PeriodSpinnerRunsFromOneAtTheBottomToEightyAtTheTop) {
  NewProject(SystemKind::Pumping);
  frmPG& pg = PG();
  QScrollBar* spinner = pg.vscPeriod;
  // The scroll bar runs against the period: a step that lowers the bar's value raises the years,
  // so the top of the bar is 80 and the bottom is 1.
  auto upper = [&] { spinner->triggerAction(QAbstractSlider::SliderSingleStepSub); };
  auto lower = [&] { spinner->triggerAction(QAbstractSlider::SliderSingleStepAdd); };

  ShowResults();
  upper();
  EXPECT_EQ(pg.PeriodValue(), 21);
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("21 years"));
  EXPECT_TRUE(ResultsDiscarded());
  // A page step is five years, here from 21 to 26.
  spinner->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(pg.PeriodValue(), 26);

  pg.SetPeriodValue(2);
  lower();
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("1 year"));
  ShowResults();
  // With the bar already at its end the value does not change, so no edit is reported and the
  // results stay. The same is checked at 80 below.
  lower();  // at the bottom end nothing moves
  EXPECT_EQ(pg.PeriodValue(), 1);
  EXPECT_EQ(state_.ResultsAvailable, 1);
  upper();
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("2 years"));

  pg.SetPeriodValue(80);
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("80 years"));
  ShowResults();
  upper();  // nor at the top end
  EXPECT_EQ(pg.PeriodValue(), 80);
  EXPECT_EQ(state_.ResultsAvailable, 1);
  // The snapshot holds the years, not the position of the bar.
  EXPECT_EQ(pg.Snapshot().vscPeriod, 80);
}

TEST_F(EconomicWindowTest, EveryInputEditDiscardsTheResultsAlsoWhenSetByCode) {
  NewProject(SystemKind::Pumping);
  frmPG& pg = PG();
  struct Edit {
    const char* name;
    std::function<void()> make;
  };
  // Each new value must differ from what the new project put in the control, because Qt signals a
  // change only when the text or index really changes; the rates go from 5 to 7 and from 6 to 3.
  // The water cost and its unit count as edits even though this is a pumping project.
  const std::vector<Edit> edits = {
      {"txtDiscountRate", [&] { pg.txtDiscountRate->setText("7"); }},
      {"txtEscalation", [&] { pg.txtEscalation->setText("3"); }},
      {"txtH(2)", [&] { pg.txtH[2]->setText("12"); }},
      {"txtQ(5)", [&] { pg.txtQ[5]->setText("40"); }},
      {"txtEfficiency(0)", [&] { pg.txtEfficiency[0]->setText("70"); }},
      {"txtPumphours", [&] { pg.txtPumphours->setText("8"); }},
      {"txtEnergyCost", [&] { pg.txtEnergyCost->setText("1.5"); }},
      {"txtWaterCost", [&] { pg.txtWaterCost->setText("2"); }},
      {"comHeadUnits", [&] { pg.comHeadUnits->setCurrentIndex(1); }},
      {"comFlowUnits", [&] { pg.comFlowUnits->setCurrentIndex(2); }},
      {"comWaterVolumeUnit", [&] { pg.comWaterVolumeUnit->setCurrentIndex(3); }},
  };
  for (const Edit& edit : edits) {
    // Raised anew for each edit, as the one before has cleared the flags.
    ShowResults();
    edit.make();
    EXPECT_TRUE(ResultsDiscarded()) << edit.name;
  }
}

TEST_F(EconomicWindowTest, NumericBoxesTakeOnlyDigitsPointsBackspaceAndEnter) {
  // Delivers one key press straight to the box, so the box's own filtering decides what happens to
  // the character.
  auto type = [](QWidget* box, int key, const QString& text,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &press);
  };
  frmPG& pg = PG();
  // A paste of this text would bring in a minus sign, which the boxes refuse as typed input too.
  scripted_.platform().clipboard.SetText("-7");
  for (QLineEdit* box : {pg.txtDiscountRate, pg.txtEscalation, pg.txtH[4], pg.txtWaterCost}) {
    box->clear();
    // The text grows to 1, then 1. with the point; the minus, the letter, the space and the paste
    // leave it alone; 5 makes 1.5 and the second point is dropped. Backspace then takes off the 5.
    type(box, Qt::Key_1, "1");
    type(box, Qt::Key_Minus, "-");
    type(box, Qt::Key_Period, ".");
    type(box, Qt::Key_A, "a");
    type(box, Qt::Key_Space, " ");
    type(box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);  // Ctrl+V of a sign: refused
    type(box, Qt::Key_5, "5");
    type(box, Qt::Key_Period, ".");  // a second point
    EXPECT_EQ(box->text(), QStringLiteral("1.5")) << box->objectName().toStdString();
    type(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box->text(), QStringLiteral("1."));
  }
}

TEST_F(EconomicWindowTest, ViewRefusesAnIncompleteTableAndKeepsTheResults) {
  NewProject(SystemKind::Pumping);
  frmPG& pg = PG();
  // A copy taken before any view is asked for, to show that a refused table is not copied into
  // PumpHead.
  const ProjectState before = state_;
  struct Case {
    QLineEdit* box;
    const char* text;
  };
  // An empty box, a negative number, two points in one number and a point alone. setText does not
  // pass through the key filter, so texts that cannot be typed still reach the check.
  for (const Case& c : {Case{pg.txtQ[3], ""}, Case{pg.txtH[0], "-2"},
                        Case{pg.txtEfficiency[5], "1.2.3"}, Case{pg.txtQ[1], "."}}) {
    // Keeps the table from being all zero, which has a message of its own. In the second case the
    // next line replaces this 10 with -2.
    pg.txtH[0]->setText("10");
    c.box->setText(QString::fromUtf8(c.text));
    pg.ShowForm();
    // Has to follow the setText calls above, since those edits would drop the results again.
    ShowResults();
    scripted_.ExpectMessage("The pump curve data must be completed before it can be viewed.");
    pg.sscView->click();
    EXPECT_EQ(scripted_.messages().back(),
              (Message{"QUELLAIR KIRO : ERROR",
                       "The pump curve data must be completed before it can be viewed.",
                       MessageIcon::Warning}));
    EXPECT_FALSE(ResultsDiscarded()) << "a refused table changes nothing";
    EXPECT_TRUE(pg.IsShown());
    EXPECT_EQ(state_.PumpHead, before.PumpHead);
    // Puts a valid number back, so the next case is refused for its own box alone.
    c.box->setText("1");
  }
}

TEST_F(EconomicWindowTest, ViewRefusesAnAllZeroTableThenCopiesTheCurve) {
  // Set before NewProject, which then picks feet and ft³/h as the pump units instead of the metric
  // ones.
  state_.USUnits = 1;
  NewProject(SystemKind::Pumping);  // every box 0, units ft and ft³/h
  frmPG& pg = PG();
  scripted_.ExpectMessage("All the pump data cannot be zero !");
  pg.sscView->click();
  EXPECT_EQ(scripted_.messages().back().title, "Error !");

  // One value other than 0 is enough to pass the zero check; the table now goes on to the curve
  // view.
  pg.txtEfficiency[2]->setText("0.5");
  pg.txtH[0]->setText("30");
  pg.ShowForm();
  // Six flows of 0 give the flow axis no division: the view cannot draw them.
  scripted_.ExpectMessage("Could not show the pump curve.  Please check the pump data !");
  pg.sscView->click();
  // The curve reaches the state before the drawing fails. Boxes count from 0 and the state from 1,
  // so txtH[0] lands in PumpHead[1] and txtEfficiency[2] in PumpEfficiency[3].
  EXPECT_EQ(state_.PumpHead[1], 30.0f);
  EXPECT_EQ(state_.PumpEfficiency[3], 0.5f);
  EXPECT_EQ(state_.PumpHeadUnit, 1);
  EXPECT_EQ(state_.PumpFlowUnit, 2);
  // When the view cannot draw, the user is left in this window to correct the data.
  EXPECT_TRUE(pg.IsShown());
}

TEST_F(EconomicWindowTest, FocusAndPointerWriteTheHints) {
  frmPG& pg = PG();
  struct Case {
    QWidget* control;
    const char* hint;
  };
  const Case cases[] = {
      {pg.txtDiscountRate, "Enter the discount rate"},
      {pg.txtEscalation, "Enter the estimated escalation"},
      {pg.vscPeriod, "Scroll to the analyses period"},
      {pg.txtH[3], "Enter the pump head"},
      {pg.txtQ[0], "Enter the pump flowrate"},
      {pg.txtEfficiency[0], "Enter the pump installation efficiency"},
      {pg.txtEfficiency[1], "Enter the pump pump installation efficiency"},
      {pg.comHeadUnits, "Select the pump head units"},
      {pg.comFlowUnits, "Select the pump flowrate units"},
      {pg.txtPumphours, "Enter the average pumping hours per day"},
      {pg.txtEnergyCost, "Enter the average energy cost per kWh"},
      {pg.txtWaterCost, "Enter the average profit on water sales"},
      {pg.comWaterVolumeUnit, "Select the water sales unit"},
      {pg.sscView, "View the pump curve"},
      {pg.sscHelp, "Help"},
      {pg.sscProject, "Go to General Data Screen"},
      {pg.sscResults, "Go to Results Screen"},
      // The hint names whichever control has the keyboard.
      {pg.optYes, "Y?es, enter economic assessment data"},
      {pg.optNo, "Do not include an economic assessment data"},
      {pg.sscProfile, "Go to Profile Data Screen"},
  };
  for (const Case& c : cases) {
    // Overwrites the hint of the previous case, so a control that writes nothing is caught even
    // when its neighbour has the same text.
    window_.SetHint("before");
    Focus(c.control);
    EXPECT_EQ(window_.Hint(), QString::fromUtf8(c.hint)) << c.control->objectName().toStdString();
  }
  // The bare window has a hint of its own, and the period label repeats that of the spinner beside
  // it.
  PointerOver(&pg);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Set the Economic Preferences for the project"));
  PointerOver(pg.lblPeriod);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Scroll to the analyses period"));
}

TEST_F(EconomicWindowTest, ButtonsShowTheOtherWindowsWhereTheyStandAndHelp) {
  NewProject(SystemKind::Gravitation);
  frmPG& pg = PG();
  // A position the shell would not choose by itself; finding it unchanged later shows that the
  // button does not move a window that has been placed.
  window_.General().frame()->move(40, 30);
  window_.mnuEconomic_Click();
  ASSERT_TRUE(pg.IsShown());
  pg.sscProject->click();
  EXPECT_FALSE(pg.IsShown());
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(window_.General().frame()->pos(), QPoint(40, 30));

  window_.mnuEconomic_Click();
  pg.sscProfile->click();
  EXPECT_FALSE(pg.IsShown());
  EXPECT_TRUE(Shown(ProjectWindow::Profile));

  // No results: the three data windows go and the analysis window opens; its Cancel shows the
  // general data again.
  window_.mnuEconomic_Click();
  // Queued before the click because the analysis dialog is answered while it is open; its Cancel
  // is found by object name.
  scripted_.QueueDialog("frmAnalyse", [](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("sscCancel"))->click();
  });
  pg.sscResults->click();
  EXPECT_EQ(scripted_.dialogs().back(), "frmAnalyse");
  EXPECT_FALSE(pg.IsShown());
  EXPECT_TRUE(Shown(ProjectWindow::General));
  pg.sscHelp->click();
  // The whole list is compared, so help must have been asked for exactly once in this test, with
  // this topic. The click works although the window is hidden.
  EXPECT_EQ(scripted_.help_topics(), (std::vector<int>{3070}));
}

TEST_F(EconomicWindowTest, OpenedProjectShowsItsValuesAndReadsThemBack) {
  state_.SystemType = 0;
  (void)NewPipelineProject(state_, images_.project, text::Date{2026, 3, 14});
  // Starts from the image of a fresh project, so the fields not set below keep valid values.
  ProjectRecord record = images_.project;
  record.DiscountRate = 7.25f;
  record.EscalationRate = 4;
  record.EconomicPeriod = 1;
  record.EconomicDataActive = 0;
  record.CurrencyDollar = 1;
  record.PumpHead[2] = 42.5f;
  record.PumpFlowUnit = 3;
  record.PumpingHours = 16;
  // Opening sets the state and returns the window contents as fill steps; the controls change only
  // when ApplyFill runs them.
  const OpenOutcome outcome =
      OpenProjectRecord(record, state_, images_.project, text::Date{2026, 3, 14});
  ASSERT_TRUE(outcome.opened);
  (void)window_.procedures().ApplyFill(outcome.fill);

  frmPG& pg = PG();
  EXPECT_TRUE(pg.optNo->isChecked());
  EXPECT_EQ(state_.EconomicDataActive, 0);
  // The record was stored with the assessment off, so its inputs come up greyed out while still
  // showing their values.
  EXPECT_FALSE(pg.txtDiscountRate->isEnabled());
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("1 year"));
  EXPECT_EQ(pg.lblCurrencyUnit->text(), QStringLiteral("$"));
  EXPECT_EQ(pg.lblCurrencyUnit1->text(), QStringLiteral("$"));

  const EconomicFormData read = pg.Snapshot();
  // A rate keeps the decimals it has, 7.25, and a whole rate gets one, 4.0; the hours stay a plain
  // 16. PumpHead[2] of the record is txtH[1].
  EXPECT_EQ(read.txtDiscountRate, "7.25");  // the decimals it holds
  EXPECT_EQ(read.txtEscalation, "4.0");
  EXPECT_EQ(read.txtH[1], "42.5");
  EXPECT_EQ(read.txtPumphours, "16");
  EXPECT_EQ(read.comFlowUnits, 3);
  EXPECT_EQ(read.vscPeriod, 1);
  EXPECT_FALSE(read.optYes);
  EXPECT_TRUE(read.optNo);
}

}  // namespace
}  // namespace qkiro
