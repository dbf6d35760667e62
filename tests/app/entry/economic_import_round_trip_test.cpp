// A user's road through both windows: economic data entered, switched off and on, the pump
// data checked, a profile imported from a spreadsheet, the project saved and opened again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <utility>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmimport.h"
#include "app/entry/frmpg.h"
#include "app/shell/shell_fixture.h"
#include "core/model/form_fill.h"
#include "support/app/form_typing.h"
#include "support/app/import_wizard.h"

namespace qkiro::testing {
namespace {

// Plays whole user sessions against the shell: menu entries, the economic window, the scripted
// import wizard, then Save As and Open on the same file. What is checked after reopening is read
// from state_ and from the economic window's Snapshot, so both the stored record and the refilled
// controls have to agree with what was entered. NewProject comes before the import command, which
// is refused with a message while no project is open. Answers for file dialogs and expected
// messages are queued before the menu entry is triggered.
constexpr char kProfile[] =
    "Pump station\t0\t100\t300\r\n"
    "High point\t850.5\t131.2\t300\r\n"
    "Valley\t1700\t96\t250\r\n"
    "Reservoir\t2600\t140\t250\r\n";

class EconomicImportRoundTripTest : public ShellTest {
 protected:
  // cleanPath folds the ".." parts textually, so the scripted platform gets a plain path to the
  // resources folder before a test body runs.
  EconomicImportRoundTripTest() {
    scripted_.set_program_folder(
        QDir::cleanPath(QStringLiteral(QKIRO_FIXTURES "/../../resources")).toStdString());
  }

  // The project's name and designer, as the general-data window takes them.
  void NameProject(const char* name) {
    for (const auto& [control, text] : {std::pair{"txtProject", name}, {"txtDesigner", "Me"}}) {
      TypeInto(window_.General(), ProjectWindow::General, control, text);
    }
  }

  // The import command with the wizard driven through its four steps.
  void ImportProfile(const std::string& text) { testing::ImportProfile(scripted_, window_, text); }

  // A failed ASSERT leaves only this helper, not the calling test, so the checks after the call
  // still run and may fail as well.
  void SaveAsThenOpen(const std::string& file) {
    scripted_.QueueSaveFile(file);
    MenuEntry(window_, "mnuSaveAs").trigger();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Just saved: nothing to save before the open.
    scripted_.QueueOpenFile(file);
    MenuEntry(window_, "mnuOpen").trigger();
    ASSERT_EQ(state_.PipelineProjectOpen, 1);
  }

  // The saved project files live here and are deleted with the fixture.
  QTemporaryDir folder_;
};

TEST_F(EconomicImportRoundTripTest, PumpingProjectKeepsEverythingEntered) {
  NewProject(SystemKind::Pumping);
  NameProject("Rising main");
  MenuEntry(window_, "mnuEconomic").trigger();
  frmPG& pg = window_.PG();
  pg.txtDiscountRate->setText("7.5");
  pg.txtEscalation->setText("3");
  pg.SetPeriodValue(25);
  const char* heads[] = {"60", "58", "55", "50", "43", "35"};
  // Flows run 0, 20 to 100 and efficiencies 50, 55 to 75, so after reopening txtQ[3] must read 60
  // and txtEfficiency[4] must read 70.
  for (std::size_t i = 0; i < 6; ++i) {
    pg.txtH[i]->setText(heads[i]);
    pg.txtQ[i]->setText(QString::number(20 * i));
    pg.txtEfficiency[i]->setText(QString::number(50 + 5 * i));
  }
  pg.comHeadUnits->setCurrentIndex(1);
  pg.comFlowUnits->setCurrentIndex(3);
  pg.txtPumphours->setText("16");
  pg.txtEnergyCost->setText("42.5");
  // Off and on again leaves the project switched on when saved; the values typed above must
  // survive both clicks.
  pg.optNo->click();
  EXPECT_EQ(state_.EconomicDataActive, 0);
  pg.optYes->click();
  EXPECT_EQ(state_.EconomicDataActive, 1);
  pg.sscView->click();  // the pump view draws the curve
  // The state counts pump points from 1 and the boxes from 0, so PumpHead[6] is txtH[5], the 35
  // entered last.
  EXPECT_EQ(state_.PumpHead[6], 35.0f);

  ImportProfile(kProfile);
  EXPECT_TRUE(Shown(ProjectWindow::General));
  EXPECT_EQ(state_.PointCount, 4);

  SaveAsThenOpen(folder_.filePath("rising.qla").toStdString());
  EXPECT_EQ(state_.PointCount, 4);
  // Descriptions come back padded with spaces: 10 letters and 15 spaces make 25 characters. Points
  // are counted from 1, so index 2 is the second line of kProfile.
  EXPECT_EQ(state_.PointDescription[2], "High point" + std::string(15, ' '));
  EXPECT_EQ(state_.AccumulatedLength[2], 850.5f);
  EXPECT_EQ(state_.InvertLevel[2], 131.2f);
  EXPECT_EQ(state_.PipeDiameter[3], 250.0f);
  // The first point's kind depends on the system type: 7 in this pumping project, 6 in the
  // gravitation test below. The last point is 6 in both.
  EXPECT_EQ(state_.ControlPointKind[1], 7);
  EXPECT_EQ(state_.ControlPointKind[4], 6);

  const EconomicFormData read = pg.Snapshot();
  EXPECT_TRUE(read.optYes);
  EXPECT_EQ(read.txtDiscountRate, "7.5");
  // The rate was typed as 3 and returns as 3.0, because opening refills the box from the stored
  // number; the pumping hours below return without a decimal.
  EXPECT_EQ(read.txtEscalation, "3.0");
  EXPECT_EQ(read.vscPeriod, 25);
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("25 years"));
  EXPECT_EQ(read.txtH[5], "35");
  EXPECT_EQ(read.txtQ[3], "60");
  EXPECT_EQ(read.txtEfficiency[4], "70");
  EXPECT_EQ(read.comHeadUnits, 1);
  EXPECT_EQ(read.comFlowUnits, 3);
  EXPECT_EQ(read.txtPumphours, "16");
  EXPECT_EQ(read.txtEnergyCost, "42.5");
  EXPECT_TRUE(pg.txtH[0]->isEnabled());
}

TEST_F(EconomicImportRoundTripTest, GravitationProjectKeepsItsSwitchedOffEconomicData) {
  NewProject(SystemKind::Gravitation);
  NameProject("Gravity line");
  MenuEntry(window_, "mnuEconomic").trigger();
  frmPG& pg = window_.PG();
  pg.txtWaterCost->setText("0.85");
  pg.comWaterVolumeUnit->setCurrentIndex(2);
  pg.SetPeriodValue(1);
  // The last click before saving, so the file carries the switched-off state together with the
  // water cost entered above.
  pg.optNo->click();

  // Bare line feeds end the lines here, while kProfile uses carriage return and line feed; the
  // import has to take both.
  ImportProfile("Dam\t0\t400\t500\nTown\t12000\t310\t450\n");
  SaveAsThenOpen(folder_.filePath("gravity.qla").toStdString());

  EXPECT_EQ(state_.PointCount, 2);
  EXPECT_EQ(state_.ControlPointKind[1], 6);
  EXPECT_EQ(state_.ControlPointKind[2], 6);
  EXPECT_EQ(state_.AccumulatedLength[2], 12000.0f);
  const EconomicFormData read = pg.Snapshot();
  EXPECT_TRUE(read.optNo);
  EXPECT_EQ(state_.EconomicDataActive, 0);
  EXPECT_FALSE(pg.txtWaterCost->isEnabled());
  EXPECT_EQ(read.txtWaterCost, "0.85");
  EXPECT_EQ(read.comWaterVolumeUnit, 2);
  EXPECT_EQ(pg.lblPeriod->text(), QStringLiteral("1 year"));
  // isVisibleTo asks whether the group would show if the window did, so the window itself need not
  // be on screen.
  EXPECT_TRUE(pg.fraGravitation->isVisibleTo(&pg));
  EXPECT_FALSE(pg.fraPump->isVisibleTo(&pg));
}

TEST_F(EconomicImportRoundTripTest, ImportWithoutAProjectIsRefused) {
  scripted_.ExpectMessage(
      "First open an existing project or start a new project and then import the profile");
  MenuEntry(window_, "mnuImport").trigger();
  // The refusal comes before the wizard is opened, so no dialog may be recorded.
  EXPECT_TRUE(scripted_.dialogs().empty());
}

}  // namespace
}  // namespace qkiro::testing
