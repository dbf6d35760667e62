#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "app/entry/frmpg.h"
#include "core/entry/economic_input.h"
#include "core/model/pipeline_project.h"
#include "core/model/session.h"
#include "economic_test_host.h"
#include "support/app/gtest_qt.h"
#include "support/app/scripted_platform.h"

namespace qkiro {
namespace {

const text::Date kToday{2026, 3, 14};

QStringList ItemsOf(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

class EconomicWindowTest : public ::testing::Test {
 protected:
  // A new project of the system kind filled into the window as the project model fills it.
  void NewProject(SystemKind kind, std::int16_t usUnits = 0) {
    host_.state.SystemType = static_cast<std::int16_t>(kind);
    host_.state.USUnits = usUnits;
    const FormFill fill = NewPipelineProject(host_.state, images_, kToday);
    Apply(fill);
  }
  void Apply(const FormFill& fill) {
    for (const FillStep& step : fill.steps) {
      window_.ApplyFillStep(step);
      if (step.action == FillAction::Flags) ApplyFlags(step.flags, host_.state);
    }
  }
  // Results on display, as after an analysis.
  void ShowResults() {
    host_.state.ResultsAvailable = 1;
    host_.state.PipelineProjectSaved = 1;
  }
  void Focus(QWidget* control) {
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focus);
  }

  ScriptedPlatform scripted_;
  testing::TestEntryHost host_{scripted_};
  RecordImages images_;
  frmPG window_{host_};
};

TEST_F(EconomicWindowTest, LoadsWithCaptionListsAndNothingChosen) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("  ECONOMIC ASSESSMENT DATA"));
  EXPECT_EQ(window_.width(), 455);
  EXPECT_EQ(window_.palette().color(QPalette::Window), QColor(192, 192, 255));
  EXPECT_EQ(ItemsOf(window_.comHeadUnits), (QStringList{"m", "ft"}));
  EXPECT_EQ(ItemsOf(window_.comFlowUnits), (QStringList{"m³/h", "m³/s", "ft³/h", "gal/s (USA)"}));
  EXPECT_EQ(ItemsOf(window_.comWaterVolumeUnit),
            (QStringList{"per litre", "per m³", "per mega liter", "per ft³", "per gal (USA)",
                         "per million gal (USA)", "per gal (EUR)", "per million gal (EUR)"}));
  for (const QComboBox* list :
       {window_.comHeadUnits, window_.comFlowUnits, window_.comWaterVolumeUnit}) {
    EXPECT_EQ(list->currentIndex(), -1);
  }
  EXPECT_FALSE(window_.optYes->isChecked());
  EXPECT_FALSE(window_.optNo->isChecked());
  EXPECT_TRUE(window_.txtDiscountRate->text().isEmpty());
  EXPECT_EQ(window_.PeriodValue(), 1);
  EXPECT_EQ(window_.lblCurrencyUnit->text(), QStringLiteral("R"));
  EXPECT_EQ(window_.lblCurrencyUnit1->text(), QStringLiteral("R"));
  EXPECT_EQ(window_.sscView->text(), QStringLiteral("&View pump curve"));
  EXPECT_EQ(window_.optYes->toolTip(), QStringLiteral("Y?es, enter economic assessment data"));
  EXPECT_EQ(window_.txtEfficiency[0]->toolTip(),
            QStringLiteral("Enter the pump installation efficiency"));
  EXPECT_EQ(window_.txtEfficiency[3]->toolTip(),
            QStringLiteral("Enter the pump pump installation efficiency"));
  EXPECT_EQ(host_.invalidations, 0);  // loading the lists is no edit
}

TEST(EconomicWindow, BothCurrencyLabelsFollowThePreferenceAtLoad) {
  ScriptedPlatform scripted;
  testing::TestEntryHost host(scripted);
  host.state.CurrencyDollar = 1;
  frmPG window(host);
  EXPECT_EQ(window.lblCurrencyUnit->text(), QStringLiteral("$"));
  EXPECT_EQ(window.lblCurrencyUnit1->text(), QStringLiteral("$"));
}

TEST_F(EconomicWindowTest, NewProjectsLayTheWindowOutBySystemType) {
  struct Case {
    SystemKind kind;
    bool pump;
    int buttonsTop;  // pixels
    int height;      // client pixels
  };
  for (const Case& c : {Case{SystemKind::Pumping, true, 312, 357},
                        Case{SystemKind::Gravitation, false, 228, 271}}) {
    NewProject(c.kind);
    EXPECT_EQ(window_.fraPump->isVisibleTo(&window_), c.pump);
    EXPECT_EQ(window_.fraGravitation->isVisibleTo(&window_), !c.pump);
    EXPECT_EQ(window_.fraButtons->y(), c.buttonsTop);
    EXPECT_EQ(window_.height(), c.height);
    EXPECT_TRUE(window_.optYes->isChecked());
    EXPECT_EQ(host_.state.EconomicDataActive, 1);
    EXPECT_EQ(window_.txtDiscountRate->text(), QStringLiteral("5"));
    EXPECT_EQ(window_.txtEscalation->text(), QStringLiteral("6"));
    EXPECT_EQ(window_.PeriodValue(), 20);
    EXPECT_EQ(window_.lblPeriod->text(), QStringLiteral("20 years"));
    EXPECT_FALSE(window_.IsShown());
  }
}

TEST_F(EconomicWindowTest, NoGreysOutTheInputsOfTheSystemTypeAndYesEnablesThem) {
  for (SystemKind kind : {SystemKind::Pumping, SystemKind::Gravitation}) {
    SCOPED_TRACE(static_cast<int>(kind));
    NewProject(kind);
    ShowResults();
    const std::vector<EconomicControl> switched =
        EconomicInputControls(static_cast<std::int16_t>(kind));

    window_.optNo->click();
    EXPECT_EQ(host_.state.EconomicDataActive, 0);
    EXPECT_EQ(host_.state.ResultsAvailable, 0);
    for (const EconomicControl& c : switched) {
      EXPECT_FALSE(window_.Control(c.control, c.element)->isEnabled()) << c.control << c.element;
    }
    for (QWidget* always : std::initializer_list<QWidget*>{
             window_.frmUnits, window_.optYes, window_.optNo, window_.sscHelp, window_.sscProject,
             window_.sscProfile, window_.sscResults}) {
      EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
    }

    ShowResults();
    window_.optYes->click();
    EXPECT_EQ(host_.state.EconomicDataActive, 1);
    EXPECT_EQ(host_.state.ResultsAvailable, 0);
    for (const EconomicControl& c : switched) {
      EXPECT_TRUE(window_.Control(c.control, c.element)->isEnabled()) << c.control << c.element;
    }
  }
}

TEST_F(EconomicWindowTest, HiddenPumpGroupKeepsItsStateInAGravitationProject) {
  NewProject(SystemKind::Pumping);
  window_.optNo->click();
  ASSERT_FALSE(window_.txtH[2]->isEnabled());
  NewProject(SystemKind::Gravitation);  // Yes again: only the rates and the water sales
  EXPECT_TRUE(window_.txtWaterCost->isEnabled());
  EXPECT_FALSE(window_.txtH[2]->isEnabled());
  EXPECT_FALSE(window_.sscView->isEnabled());
}

TEST_F(EconomicWindowTest, PeriodSpinnerRunsFromOneAtTheBottomToEightyAtTheTop) {
  NewProject(SystemKind::Pumping);
  QScrollBar* spinner = window_.vscPeriod;
  auto upper = [&] { spinner->triggerAction(QAbstractSlider::SliderSingleStepSub); };
  auto lower = [&] { spinner->triggerAction(QAbstractSlider::SliderSingleStepAdd); };

  ShowResults();
  upper();
  EXPECT_EQ(window_.PeriodValue(), 21);
  EXPECT_EQ(window_.lblPeriod->text(), QStringLiteral("21 years"));
  EXPECT_EQ(host_.state.ResultsAvailable, 0);
  spinner->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(window_.PeriodValue(), 26);

  window_.SetPeriodValue(2);
  lower();
  EXPECT_EQ(window_.lblPeriod->text(), QStringLiteral("1 year"));
  const int changes = host_.invalidations;
  lower();  // at the bottom end nothing moves
  EXPECT_EQ(window_.PeriodValue(), 1);
  EXPECT_EQ(host_.invalidations, changes);
  upper();
  EXPECT_EQ(window_.lblPeriod->text(), QStringLiteral("2 years"));

  window_.SetPeriodValue(80);
  EXPECT_EQ(window_.lblPeriod->text(), QStringLiteral("80 years"));
  upper();  // nor at the top end
  EXPECT_EQ(window_.PeriodValue(), 80);
  EXPECT_EQ(window_.Read().vscPeriod, 80);
}

TEST_F(EconomicWindowTest, EveryInputEditDiscardsTheResultsAlsoWhenSetByCode) {
  NewProject(SystemKind::Pumping);
  struct Edit {
    const char* name;
    std::function<void()> make;
  };
  const std::vector<Edit> edits = {
      {"txtDiscountRate", [&] { window_.txtDiscountRate->setText("7"); }},
      {"txtEscalation", [&] { window_.txtEscalation->setText("3"); }},
      {"txtH(2)", [&] { window_.txtH[2]->setText("12"); }},
      {"txtQ(5)", [&] { window_.txtQ[5]->setText("40"); }},
      {"txtEfficiency(0)", [&] { window_.txtEfficiency[0]->setText("70"); }},
      {"txtPumphours", [&] { window_.txtPumphours->setText("8"); }},
      {"txtEnergyCost", [&] { window_.txtEnergyCost->setText("1.5"); }},
      {"txtWaterCost", [&] { window_.txtWaterCost->setText("2"); }},
      {"comHeadUnits", [&] { window_.comHeadUnits->setCurrentIndex(1); }},
      {"comFlowUnits", [&] { window_.comFlowUnits->setCurrentIndex(2); }},
      {"comWaterVolumeUnit", [&] { window_.comWaterVolumeUnit->setCurrentIndex(3); }},
  };
  for (const Edit& edit : edits) {
    ShowResults();
    edit.make();
    EXPECT_EQ(host_.state.ResultsAvailable, 0) << edit.name;
    EXPECT_EQ(host_.state.PipelineProjectSaved, 0) << edit.name;
  }
}

TEST_F(EconomicWindowTest, NumericBoxesTakeOnlyDigitsPointsBackspaceAndEnter) {
  auto type = [](QWidget* box, int key, const QString& text,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &press);
  };
  for (QLineEdit* box : {window_.txtDiscountRate, window_.txtH[4], window_.txtWaterCost}) {
    box->clear();
    type(box, Qt::Key_1, "1");
    type(box, Qt::Key_Minus, "-");
    type(box, Qt::Key_Period, ".");
    type(box, Qt::Key_A, "a");
    type(box, Qt::Key_Space, " ");
    type(box, Qt::Key_5, "5");
    type(box, Qt::Key_Period, ".");
    EXPECT_EQ(box->text(), QStringLiteral("1.5.")) << box->objectName().toStdString();
    type(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box->text(), QStringLiteral("1.5"));
  }
}

TEST_F(EconomicWindowTest, ViewRefusesAnIncompleteTableAndStillDiscardsResults) {
  NewProject(SystemKind::Pumping);
  const ProjectState before = host_.state;
  struct Case {
    QLineEdit* box;
    const char* text;
  };
  for (const Case& c : {Case{window_.txtQ[3], ""}, Case{window_.txtH[0], "-2"},
                        Case{window_.txtEfficiency[5], "1.2.3"}, Case{window_.txtQ[1], "."}}) {
    window_.txtH[0]->setText("10");
    c.box->setText(QString::fromUtf8(c.text));
    window_.ShowForm();
    ShowResults();
    scripted_.ExpectMessage("The pump curve data must be completed before it can be viewed.");
    window_.sscView->click();
    EXPECT_EQ(scripted_.messages().back(),
              (Message{"QUELLAIR KIRO : ERROR",
                       "The pump curve data must be completed before it can be viewed.",
                       MessageIcon::Warning}));
    EXPECT_EQ(host_.state.ResultsAvailable, 0);
    EXPECT_EQ(host_.pumpViewShown, 0);
    EXPECT_TRUE(window_.IsShown());
    EXPECT_EQ(host_.state.PumpHead, before.PumpHead);
    c.box->setText("1");
  }
}

TEST_F(EconomicWindowTest, ViewRefusesAnAllZeroTableThenCopiesTheCurve) {
  NewProject(SystemKind::Pumping, /*usUnits=*/1);  // every box 0, units ft and ft³/h
  scripted_.ExpectMessage("All the pump data cannot be zero !");
  window_.sscView->click();
  EXPECT_EQ(scripted_.messages().back().title, "Error !");
  EXPECT_EQ(host_.pumpViewShown, 0);

  window_.txtEfficiency[2]->setText("0.5");
  window_.txtH[0]->setText("30");
  window_.sscView->click();
  EXPECT_EQ(host_.pumpViewShown, 1);
  EXPECT_EQ(host_.state.PumpHead[1], 30.0f);
  EXPECT_EQ(host_.state.PumpEfficiency[3], 0.5f);
  EXPECT_EQ(host_.state.PumpHeadUnit, 1);
  EXPECT_EQ(host_.state.PumpFlowUnit, 2);
}

TEST_F(EconomicWindowTest, FocusAndPointerWriteTheHints) {
  struct Case {
    QWidget* control;
    const char* hint;
  };
  const Case cases[] = {
      {window_.txtDiscountRate, "Enter the discount rate"},
      {window_.txtEscalation, "Enter the estimated escalation"},
      {window_.vscPeriod, "Scroll to the analyses period"},
      {window_.txtH[3], "Enter the pump head"},
      {window_.txtQ[0], "Enter the pump flowrate"},
      {window_.txtEfficiency[0], "Enter the pump installation efficiency"},
      {window_.txtEfficiency[1], "Enter the pump pump installation efficiency"},
      {window_.comHeadUnits, "Select the pump head units"},
      {window_.comFlowUnits, "Select the pump flowrate units"},
      {window_.txtPumphours, "Enter the average pumping hours per day"},
      {window_.txtEnergyCost, "Enter the average energy cost per hour"},
      {window_.txtWaterCost, "Enter the average profit on water sales"},
      {window_.comWaterVolumeUnit, "Select the water sales unit"},
      {window_.sscView, "View the pump curve"},
      {window_.sscHelp, "Help"},
      {window_.sscProject, "Go to General Data Screen"},
      {window_.sscResults, "Go to Results Screen"},
  };
  for (const Case& c : cases) {
    host_.hint = "before";
    Focus(c.control);
    EXPECT_EQ(host_.hint, QString::fromUtf8(c.hint)) << c.control->objectName().toStdString();
  }
  // The options and the profile button write none.
  for (QWidget* silent :
       std::initializer_list<QWidget*>{window_.optYes, window_.optNo, window_.sscProfile}) {
    host_.hint = "before";
    Focus(silent);
    EXPECT_EQ(host_.hint, QStringLiteral("before")) << silent->objectName().toStdString();
  }
  window_.Form_MouseMove();
  EXPECT_EQ(host_.hint, QStringLiteral("Set the Economic Preferences for the project"));
  window_.lblPeriod_MouseMove();
  EXPECT_EQ(host_.hint, QStringLiteral("Scroll to the analyses period"));
}

TEST_F(EconomicWindowTest, ButtonsShowTheOtherWindowsAndHelp) {
  NewProject(SystemKind::Gravitation);
  window_.ShowForm();
  window_.sscProject->click();
  EXPECT_FALSE(window_.IsShown());
  EXPECT_EQ(host_.generalShown, 1);

  window_.ShowForm();
  window_.sscProfile->click();
  EXPECT_FALSE(window_.IsShown());
  EXPECT_EQ(host_.profileShown, 1);

  window_.sscResults->click();
  EXPECT_EQ(host_.resultsShown, 1);
  window_.sscHelp->click();
  EXPECT_EQ(scripted_.help_topics(), (std::vector<int>{3070}));
}

TEST_F(EconomicWindowTest, OpenedProjectShowsItsValuesAndReadsThemBack) {
  host_.state.SystemType = 0;
  (void)NewPipelineProject(host_.state, images_, kToday);
  ProjectRecord record = images_.project;
  record.DiscountRate = 7.25f;
  record.EscalationRate = 4;
  record.EconomicPeriod = 1;
  record.EconomicDataActive = 0;
  record.CurrencyDollar = 1;
  record.PumpHead[2] = 42.5f;
  record.PumpFlowUnit = 3;
  record.PumpingHours = 16;
  const OpenOutcome outcome = OpenProjectRecord(record, host_.state, images_, kToday);
  ASSERT_TRUE(outcome.opened);
  Apply(outcome.fill);

  EXPECT_TRUE(window_.optNo->isChecked());
  EXPECT_EQ(host_.state.EconomicDataActive, 0);
  EXPECT_FALSE(window_.txtDiscountRate->isEnabled());
  EXPECT_EQ(window_.lblPeriod->text(), QStringLiteral("1 year"));
  EXPECT_EQ(window_.lblCurrencyUnit->text(), QStringLiteral("$"));
  EXPECT_EQ(window_.lblCurrencyUnit1->text(), QStringLiteral("$"));

  const EconomicFormData read = window_.Read();
  EXPECT_EQ(read.txtDiscountRate, "7.3");  // "#0.0"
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
