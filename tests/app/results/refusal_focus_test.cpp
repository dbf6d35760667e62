// After a refusal the keyboard focus is in the refused box or cell, whichever road refused it,
// and a refusal never leads to a box the user cannot reach.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

// Republishes window_ as public because the lambdas in the road table reach it through a
// RefusalFocusTest reference, and C++ gives a test body, which is in a class derived from this
// one, no access to protected members by that way.
class RefusalFocusTest : public ResultsTest {
 public:
  using ResultsTest::window_;

  void OpenDeepWell() {
    const std::filesystem::path copy = Path("well.qdw");
    // Several rows of one test open the deep well, each time onto the same path, so the copy has
    // to replace the one left by the row before.
    std::filesystem::copy_file(Example("Deep well example.qdw"), copy,
                               std::filesystem::copy_options::overwrite_existing);
    window_.procedures().OpenProjectFile(copy.string());
    // A failed ASSERT here leaves only this helper; the calling loop still goes on with its row.
    ASSERT_EQ(state_.DeepWellProjectOpen, 1);
  }

  void AnalyseRun() {
    Analyse([](frmAnalyse& analysis) { analysis.sscAnalyse->click(); });
  }
};

TEST_F(RefusalFocusTest, TheRefusedBoxOrCellHasTheKeyboardFocusAfterEveryRoad) {
  struct Road {
    const char* name;
    bool deepWell;
    std::function<QWidget*(RefusalFocusTest&)> refuse;  // makes the entry refused; its box
    std::function<void(RefusalFocusTest&)> run;
    std::string message;
  };
  const auto save = [](RefusalFocusTest& t) { MenuEntry(t.window_, "mnuSave").trigger(); };
  const auto analyse = [](RefusalFocusTest& t) { t.AnalyseRun(); };
  const auto results = [](RefusalFocusTest& t) { t.window_.DeepWell().sscResults->click(); };
  // Takes a pointer to member, so a row can name its box while the table is built, before a
  // project is open; the box itself is looked up when refuse runs.
  const auto generalBox = [](QLineEdit* frmGeneral::*box, const char* text) {
    return [box, text](RefusalFocusTest& t) -> QWidget* {
      QLineEdit* edit = t.window_.General().*box;
      edit->setText(QString::fromLatin1(text));
      return edit;
    };
  };
  const auto escalation = [](RefusalFocusTest& t) -> QWidget* {
    t.window_.PG().txtEscalation->clear();
    return t.window_.PG().txtEscalation;
  };
  const auto pumpFlow = [](RefusalFocusTest& t) -> QWidget* {
    t.window_.PG().txtQ[3]->clear();
    return t.window_.PG().txtQ[3];
  };
  // This road passes through neither Save nor Analyse: the button on the economic window makes its
  // own check of the pump table.
  const auto viewCurve = [](RefusalFocusTest& t) {
    t.window_.mnuEconomic_Click();
    t.window_.PG().sscView->click();
  };
  // Gives back the grid, since a cell is no widget of its own: the focus check proves that the
  // grid has the keyboard, and only the message names the point, row 3.
  const auto diameterCell = [](RefusalFocusTest& t) -> QWidget* {
    t.window_.Profile().msgProfile->SetTextMatrix(3, 4, QStringLiteral("0"));
    return t.window_.Profile().msgProfile;
  };
  const auto wellBox = [](QLineEdit* frmDeepWell::*box, const char* text) {
    return [box, text](RefusalFocusTest& t) -> QWidget* {
      QLineEdit* edit = t.window_.DeepWell().*box;
      edit->setText(QString::fromLatin1(text));
      return edit;
    };
  };
  const Road roads[] = {
      {"general box, Analyse", false, generalBox(&frmGeneral::txtFlowrate, "0"), analyse,
       "The operating flow rate must be greater than zero !"},
      {"general box, Save", false, generalBox(&frmGeneral::txtFillrate, ""), save,
       "Enter the filling velocity (must be greater than zero) !"},
      {"economic box, Save", false, escalation, save, "Enter the escalation rate !"},
      {"economic box, Analyse", false, escalation, analyse, "Enter the escalation rate !"},
      {"pump table, View pump curve", false, pumpFlow, viewCurve,
       "The pump curve data must be completed before it can be viewed."},
      {"grid cell, Analyse", false, diameterCell, analyse,
       "There is an error in the profile data at point 3. The diameter must be larger than 0"},
      {"deep-well box, Results", true, wellBox(&frmDeepWell::txtFlowrate, "0"), results,
       "The pump maximum flow rate cannot be zero."},
      {"deep-well level, Results", true, wellBox(&frmDeepWell::txtGroundLevel, "1"), results,
       "The ground level should be greater than the water rest level!"},
      {"deep-well box, Save", true, wellBox(&frmDeepWell::txtHead, ""), save,
       "Enter the pump operating head (must be greater than zero) !"},
  };
  // Each row opens its project again, so the bad entry of one row is not what the next one trips
  // over.
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    if (road.deepWell) {
      OpenDeepWell();
    } else {
      Open();
    }
    QWidget* box = road.refuse(*this);
    QWidget& start = road.deepWell ? *window_.DeepWell().txtProject
                                   : static_cast<QWidget&>(*window_.General().txtProject);
    // The focus starts in a project box that no row refuses, so the final check can pass only if
    // the road itself moved the focus.
    if (!road.deepWell) window_.mnuGeneral_Click();
    Activate(start);
    start.setFocus();
    // Queued before the road runs, because the message is put and answered inside that call.
    scripted_.ExpectMessage(road.message);
    road.run(*this);
    QCoreApplication::processEvents();
    // A widget is visible only when its window is shown too, so a box left on a hidden window
    // fails here.
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box) << FocusName();
  }
}

// With the economic data switched off their boxes are greyed: one that holds no number is no
// refusal (it keeps the value the file holds), so Save and Analyse go on.
TEST_F(RefusalFocusTest, AGreyedEconomicBoxWithoutANumberRefusesNothing) {
  Open();
  frmPG& pg = window_.PG();
  pg.optNo->click();
  // Makes sure the click greyed the box; were it still enabled, the rest would test the ordinary
  // refusal.
  ASSERT_FALSE(pg.txtDiscountRate->isEnabled());
  // Compared exactly afterwards: the \".\" must not reach the stored rate as a zero or in any
  // other form.
  const float rate = state_.DiscountRate;
  pg.txtDiscountRate->setText(QStringLiteral("."));
  MenuEntry(window_, "mnuSave").trigger();
  EXPECT_TRUE(scripted_.messages().empty());
  EXPECT_EQ(state_.DiscountRate, rate);
  EXPECT_EQ(state_.EconomicDataActive, 0);
  // With no message and no edits left unsaved, the save is known to have gone through instead of
  // stopping silently.
  EXPECT_FALSE(state_.UnsavedEdits);

  // Set again so that Analyse meets the same bad text, whatever the save left in the box.
  window_.PG().txtDiscountRate->setText(QStringLiteral("."));
  AnalyseAndContinue();
  EXPECT_TRUE(scripted_.messages().empty());
  EXPECT_EQ(state_.ResultsAvailable, 1);
}

}  // namespace
}  // namespace qkiro::testing
