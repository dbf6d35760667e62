// The results window worked from the keyboard: the valve details panel and the optimisation
// panel hold the keys while they show, and the access keys act in the window that has the focus.
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/results/text_grid_view.h"
#include "core/editing/valve_edit.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

class ResultsKeysTest : public ResultsTest {
 protected:
  void SetUp() override {
    Open();
    AnalyseAndContinue();
    results_ = Results();
    ASSERT_NE(results_, nullptr);
    Activate(*results_);
  }

  AnalysisSession& session() { return window_.analysis(); }

  // The first point after the first whose moving side carries an editable valve.
  std::int16_t EditablePoint() {
    const AnalysisTable& table = *session().table;
    for (int p = 2; p < table.AnalysisPointCount; ++p)
      if (IsEditableValve(table.AnalysisValveCode[p][1])) return static_cast<std::int16_t>(p);
    ADD_FAILURE() << "no editable valve";
    return 1;
  }

  // The details panel opened by a click on the point, the focus on the Begin list before it
  // (or nowhere).
  void OpenDetails(bool focusOnBegin = true) {
    if (focusOnBegin) results_->comBegin->setFocus(Qt::TabFocusReason);
    const std::int16_t p = EditablePoint();
    const double x = (*session().GraphPointX)[p];
    const double y = (*session().GraphPointY)[p];
    results_->picGraph_MouseMove(x, y);
    results_->picGraph_MouseUp(x, y, Qt::LeftButton);
    ASSERT_FALSE(results_->sspDetails->isHidden());
  }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // The names Tab (or Shift+Tab) reaches from the focus on, the focus first.
  static std::vector<std::string> Round(int presses, Qt::KeyboardModifiers modifiers) {
    std::vector<std::string> names{FocusName()};
    for (int press = 0; press < presses; ++press) {
      Press(Qt::Key_Tab, modifiers);
      names.push_back(FocusName());
    }
    return names;
  }

  frmResults* results_ = nullptr;
};

TEST_F(ResultsKeysTest, TheDetailsPanelTakesTheFocusAndTabGoesRoundItsControls) {
  OpenDetails();
  EXPECT_EQ(FocusName(), "optUP") << "the side shown, first as the panel reads";
  const std::vector<std::string> round{"optUP",   "sscDelete", "sscMove",         "sscPrevious",
                                       "sscNext", "sscCancel", "hscMoveDistance", "optUP"};
  EXPECT_EQ(Round(7, Qt::NoModifier), round);
  const std::vector<std::string> back(round.rbegin(), round.rend());
  EXPECT_EQ(Round(7, Qt::ShiftModifier), back);
  // The arrows step between its buttons without leaving it either.
  results_->sscCancel->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Down);
  EXPECT_EQ(FocusName(), "hscMoveDistance");
  results_->sscDelete->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Up);
  EXPECT_EQ(FocusName(), "optUP");
  // What the panel covers takes no key.
  EXPECT_FALSE(results_->chkHydraulic->isEnabled());
  EXPECT_FALSE(results_->chkStatic->isEnabled());
  // Opened where no control had the focus, it takes the focus all the same.
  results_->sscCancel_Click();
  QApplication::focusWidget()->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  OpenDetails(false);
  EXPECT_EQ(FocusName(), "optUP");
}

TEST_F(ResultsKeysTest, TheSliderTakesTheFocusOnAClickAndAnswersTheArrowAndPageKeys) {
  struct Case {
    Qt::Key key;
    int step;
  };
  const Case cases[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 1},       {Qt::Key_Left, -1},
                        {Qt::Key_Up, -1},   {Qt::Key_PageDown, 100}, {Qt::Key_PageUp, -100}};
  OpenDetails();
  const int begin = results_->comBegin->currentIndex();
  QScrollBar& slider = *results_->hscMoveDistance;
  QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, slider.rect().center());
  EXPECT_EQ(FocusName(), "hscMoveDistance");
  for (const Case& c : cases) {
    slider.setValue(2000);
    Press(c.key);
    EXPECT_EQ(slider.value(), 2000 + c.step) << QKeySequence(c.key).toString().toStdString();
    EXPECT_EQ(results_->details().slider.value, slider.value());
  }
  EXPECT_EQ(results_->comBegin->currentIndex(), begin) << "the list behind took no key";
}

// Each control of the details panel and the results grid looks otherwise with the focus than
// without.
TEST_F(ResultsKeysTest, EveryControlTheKeysReachShowsTheFocus) {
  const auto marked = [](QWidget& control, const std::function<void()>& leave) {
    control.setFocus(Qt::TabFocusReason);
    const QImage focused = control.grab().toImage();
    leave();
    EXPECT_NE(QApplication::focusWidget(), &control);
    return ClearlyChangedPixels(focused, control.grab().toImage()) >= 40;
  };
  OpenDetails();
  for (QWidget* control : std::initializer_list<QWidget*>{
           results_->optUP, results_->sscDelete, results_->sscMove, results_->sscPrevious,
           results_->sscNext, results_->sscCancel, results_->hscMoveDistance}) {
    EXPECT_TRUE(marked(*control, [] { Press(Qt::Key_Tab); }))
        << control->objectName().toStdString();
  }
  results_->sscCancel_Click();
  results_->sstResults->setCurrentIndex(1);
  results_->sstCalculatedResults->setCurrentIndex(0);
  EXPECT_TRUE(marked(*results_->msgResultsNew, [] { Press(Qt::Key_Tab); }));
}

TEST_F(ResultsKeysTest, EscIsCancelAndGivesTheFocusBack) {
  OpenDetails();
  const std::size_t dialogs = scripted_.dialogs().size();
  Press(Qt::Key_Tab);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(results_->sspDetails->isHidden());
  EXPECT_FALSE(results_->sscDelete->isEnabled()) << "reset as Cancel resets";
  EXPECT_TRUE(results_->chkHydraulic->isEnabled());
  EXPECT_EQ(FocusName(), "comBegin");
  EXPECT_EQ(scripted_.dialogs().size(), dialogs);
}

TEST_F(ResultsKeysTest, TheOpenPanelAnswersOnlyItsOwnAccessKeys) {
  OpenDetails();
  const std::size_t dialogs = scripted_.dialogs().size();
  const int selected = session().SelectedPoint;
  // P names Profile Data, outside the panel: nothing happens, no menu opens either.
  Press(Qt::Key_P, Qt::AltModifier);
  EXPECT_FALSE(Shown(ProjectWindow::Profile));
  EXPECT_TRUE(results_->IsShown());
  EXPECT_EQ(scripted_.dialogs().size(), dialogs);
  // The panel's own letters press its buttons.
  results_->hscMoveDistance->setValue(2100);
  Press(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(results_->hscMoveDistance->value(), 2000) << "Previous shows the point again";
  EXPECT_EQ(session().SelectedPoint, selected);
  Press(Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(results_->sspDetails->isHidden()) << "Cancel";
  // Closed, the window's letters are back.
  Press(Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
}

TEST_F(ResultsKeysTest, EnterAfterOptimizeWaitsForContinueAndNeverOptimizesAgain) {
  results_->sscOptimize->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  ASSERT_TRUE(results_->sspOp->isVisible());
  EXPECT_FALSE(results_->sscOptimize->hasFocus());
  EXPECT_EQ(FocusName(), "sspOp") << "the panel holds the focus while Continue waits";
  for (int tick = 1; tick <= 10; ++tick) results_->tmrOptimize_Timer();
  // Enter and Esc while the bar runs reach nothing.
  Press(Qt::Key_Return);
  Press(Qt::Key_Escape);
  EXPECT_EQ(results_->proOptimize->value(), 50);
  EXPECT_EQ(results_->OptimizeElapsed, 10 * results_->tmrOptimize.interval());
  for (int tick = 11; tick <= 20; ++tick) results_->tmrOptimize_Timer();
  EXPECT_EQ(FocusName(), "sscContinueOptimize");
  Press(Qt::Key_Return);
  EXPECT_FALSE(results_->sspOp->isVisible());
  EXPECT_FALSE(results_->tmrOptimize.isActive());
  EXPECT_TRUE(results_->optOptimized->isChecked());
  EXPECT_EQ(FocusName(), "sscOptimize") << "back where it was";

  // Again, and again: each run holds the keys until its own bar is full, then Esc passes it.
  for (int run = 2; run <= 3; ++run) {
    Press(Qt::Key_Return);
    ASSERT_TRUE(results_->sspOp->isVisible()) << "run " << run;
    EXPECT_EQ(FocusName(), "sspOp") << "run " << run;
    EXPECT_FALSE(results_->sscContinueOptimize->isEnabled()) << "run " << run;
    results_->tmrOptimize_Timer();
    Press(Qt::Key_Return);
    EXPECT_TRUE(results_->sspOp->isVisible()) << "Enter mid-run closes nothing, run " << run;
    EXPECT_TRUE(results_->tmrOptimize.isActive()) << "run " << run;
    for (int tick = 2; tick <= 20; ++tick) results_->tmrOptimize_Timer();
    EXPECT_EQ(FocusName(), "sscContinueOptimize") << "run " << run;
    EXPECT_TRUE(results_->sscView->isEnabled()) << "below the panel, in view";
    Press(Qt::Key_Escape);
    EXPECT_FALSE(results_->sspOp->isVisible()) << "run " << run;
    EXPECT_TRUE(results_->picGraph->isEnabled());
    EXPECT_EQ(FocusName(), "sscOptimize") << "run " << run;
  }
}

// Optimize clicked, then Continue clicked: the focus is back on Optimize, where the next Enter
// would start another optimisation, and Optimize shows it has it.
TEST_F(ResultsKeysTest, OptimizeShowsTheFocusItGetsBackAfterContinue) {
  QTest::mouseClick(results_->sscOptimize, Qt::LeftButton);
  ASSERT_TRUE(results_->sspOp->isVisible());
  for (int tick = 1; tick <= 20; ++tick) results_->tmrOptimize_Timer();
  QTest::mouseClick(results_->sscContinueOptimize, Qt::LeftButton);
  ASSERT_FALSE(results_->sspOp->isVisible());
  EXPECT_EQ(FocusName(), "sscOptimize");
  EXPECT_TRUE(ShowsFocusMark(*results_->sscOptimize));
}

// The access letters of the buttons the window shows, each with the buttons that carry it.
std::map<QString, std::vector<std::string>> Letters(const QWidget& window) {
  std::map<QString, std::vector<std::string>> letters;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || !button->isEnabled()) continue;
    const QString letter = QKeySequence::mnemonic(button->text()).toString();
    if (!letter.isEmpty()) letters[letter].push_back(button->objectName().toStdString());
  }
  return letters;
}

TEST_F(ResultsKeysTest, EachAccessLetterNamesOneButtonWhateverTheWindowShows) {
  struct Case {
    const char* name;
    std::function<void(frmResults&)> show;
  };
  const Case cases[] = {
      {"the plot", [](frmResults&) {}},
      {"the details panel", [this](frmResults&) { OpenDetails(); }},
      {"the optimisation panel", [](frmResults& r) { r.sscOptimize->click(); }},
      {"the optimized plot",
       [](frmResults& r) {
         for (int tick = 0; tick < 20; ++tick) r.tmrOptimize_Timer();
         r.sscContinueOptimize->click();
       }},
      {"the theoretic grid",
       [](frmResults& r) {
         r.sstResults->setCurrentIndex(1);
         r.sstCalculatedResults->setCurrentIndex(0);
       }},
      {"the optimized grid", [](frmResults& r) { r.sstCalculatedResults->setCurrentIndex(1); }},
      {"the comments", [](frmResults& r) { r.sstResults->setCurrentIndex(2); }},
  };
  for (const Case& c : cases) {
    c.show(*results_);
    for (const auto& [letter, buttons] : Letters(*results_)) {
      EXPECT_EQ(buttons.size(), 1u) << c.name << ": Alt+" << letter.toStdString();
    }
  }
}

TEST_F(ResultsKeysTest, AnAccessKeyPressesTheWindowsButtonBeforeTheMenus) {
  // P: Profile Data, Print View and the panel's Previous; not User Preferences.
  results_->comBegin->setFocus(Qt::TabFocusReason);
  const std::size_t dialogs = scripted_.dialogs().size();
  Press(Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(Shown(ProjectWindow::Profile));
  EXPECT_FALSE(results_->IsShown());
  EXPECT_EQ(scripted_.dialogs().size(), dialogs);

  // On the grid page E presses Economic Data, X exports.
  results_->ShowForm();
  Activate(*results_);
  results_->sstResults->setCurrentIndex(1);
  results_->sscExportNewToFile->setFocus(Qt::TabFocusReason);
  scripted_.QueueSaveFile(Path("theoretic.csv").string());
  scripted_.ExpectMessage("The calculated results were successfully exported.");
  Press(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(std::filesystem::exists(Path("theoretic.csv")));
  Press(Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(Shown(ProjectWindow::Economic));
  EXPECT_FALSE(results_->IsShown());

  // A letter the window does not carry is the menu bar's.
  results_->ShowForm();
  Activate(*results_);
  results_->sscProject->setFocus(Qt::TabFocusReason);
  bool analysed = false;
  scripted_.QueueDialog("frmAnalyse", [&analysed](QDialog& dialog) {
    analysed = true;
    dialog.reject();
  });
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(analysed);
}

// Buttons that share a letter take the focus in turn, as in a dialog, and none is pressed.
TEST_F(ResultsKeysTest, ALetterSharedByButtonsMovesTheFocusAmongThem) {
  int presses = 0;
  std::vector<QPushButton*> shared;
  for (const char* name : {"sscFirst", "sscSecond"}) {
    auto* button = new QPushButton(QStringLiteral("&Zone"), results_->Frame2);
    button->setObjectName(QString::fromUtf8(name));
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    button->show();
    shared.push_back(button);
  }
  results_->comBegin->setFocus(Qt::TabFocusReason);
  for (const char* expected : {"sscFirst", "sscSecond", "sscFirst"}) {
    Press(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(FocusName(), expected);
  }
  EXPECT_EQ(presses, 0);
  // One of them out of sight: the other is pressed.
  shared[1]->hide();
  Press(Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace qkiro::testing
