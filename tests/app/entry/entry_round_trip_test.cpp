// A project typed into the data windows, saved, and opened again into fresh windows reads back
// as it was typed.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "core/model/pipeline_project.h"
#include "core/text/fixed_text.h"
#include "entry_host_double.h"
#include "support/core/pipeline_forms_builder.h"

namespace qkiro {
namespace {

// Drives the two data windows of one host by keyboard, mouse and direct setters, takes a snapshot
// of what they show, and saves that snapshot to a scratch file. A second host, with windows of its
// own, then opens the file and its snapshot is compared with the first. General data goes in
// before the profile. Within each window the order of the steps matters, because some choices
// overwrite or rebuild others and inserted rows renumber those below. Economic data comes from a
// ready-made valid form and is saved but not compared.
EconomicFormData Economics() { return testing::ValidPipelineForms(SystemKind::Pumping).economic; }

// Types a cell's text on the grid: the first character opens the editor, Enter commits.
void TypeCell(frmProfile& profile, int row, int col, const QString& text) {
  profile.msgProfile->SetCell(row, col);
  // The grid takes only this first key; the editor it opens has the focus afterwards, so the rest
  // is typed there. The text must not be empty.
  QTest::keyClick(profile.msgProfile, text.at(0).toLatin1());
  QTest::keyClicks(profile.txtCell, text.mid(1));
  // Press without release: the press commits and gives the grid the focus, and a release reaching
  // the grid on its last row would append a row.
  QTest::keyPress(profile.txtCell, Qt::Key_Return);
}

// Sets the kind through the panel, since columns 5 and 6 accept no typed text. The kind is the
// index of its option button. A value goes to the drainage box for kind 1, the off-take box for 5
// and the reservoir box for any other, so kinds that hold no value need an empty one.
void ChooseControlPoint(frmProfile& profile, int row, int kind, const QString& value) {
  profile.msgProfile->SetCell(row, 5);
  QTest::keyClick(profile.msgProfile, ' ');
  profile.optCP[static_cast<std::size_t>(kind)]->setChecked(true);
  if (!value.isEmpty()) {
    auto* box = profile.sspControlPoint->findChild<QLineEdit*>(kind == 1   ? "txtDrainage"
                                                               : kind == 5 ? "txtOfftake"
                                                                           : "txtReservoir");
    box->clear();
    QTest::keyClicks(box, value);
  }
  QTest::mouseClick(profile.sscOK, Qt::LeftButton);
}

TEST(EntryRoundTrip, EveryValueTypedComesBackAfterASaveAndAnOpen) {
  testing::ScratchFolder folder;
  const std::string file = (folder / "rising main.qla").string();

  EntryHostDouble typed;
  typed.projectState.SystemType = 0;
  typed.projectState.EconomicDataActive = 1;
  // The system type must be set before this call, which builds the first rows from it. The fixed
  // date keeps the clock out of the test.
  typed.ApplyFill(NewPipelineProject(typed.projectState, typed.recordImages.project, {2024, 5, 6}));
  frmGeneral& general = typed.General();
  frmProfile& profile = typed.Profile();
  typed.area.show();
  general.ShowAtTopLeft();
  QTest::keyClicks(general.txtProject, QStringLiteral("Rising main"));
  QTest::keyClicks(general.txtDesigner, QStringLiteral("N. Dlamini"));
  general.txtDescription->setPlainText(QStringLiteral("To the hill reservoir"));
  // The new project leaves a 0 here, which would otherwise join the typed digits.
  general.txtFlowrate->clear();
  QTest::keyClicks(general.txtFlowrate, QStringLiteral("120.5"));
  general.comFlowrate->SetListIndex(3);
  general.txtFillrate->setText(QStringLiteral("0.3"));
  general.txtTemperature->setText(QStringLiteral("18"));
  general.txtElevation->setText(QStringLiteral("1250"));
  general.txtReleaseDistance->setText(QStringLiteral("450"));
  general.txtDPressure->clear();
  QTest::keyClicks(general.txtDPressure, QStringLiteral("40"));  // capped to 35 kPa
  general.comPipeMaterial->SetListIndex(7);  // Ductile iron, with its typical values
  // Yes on the rupture panel opens the roughness panel, so the two answers must come in this
  // order.
  QTest::mouseClick(general.sscYes, Qt::LeftButton);
  QTest::mouseClick(general.sscYesK, Qt::LeftButton);
  // Set after the rupture panel's Yes, which would overwrite it with the material's typical value.
  general.vscRupture->setValue(20);
  QTest::keyClick(general.comFluidType, Qt::Key_Down);  // sewage, with its lists
  // Valve class and standard size follow the fluid, because a change of fluid rebuilds both lists
  // and puts their choices back to 0.
  general.comValveClass->SetListIndex(2);
  general.comStandarized->SetListIndex(3);

  profile.ShowAtTopLeft();
  profile.comDiameterUnits->SetListIndex(0);
  // Index 1 is km, so the lengths 0.8 and 2.5 below are kilometres, while the levels stay in
  // metres.
  profile.comCoordinatesUnitX->SetListIndex(1);
  profile.comCoordinatesUnitY->SetListIndex(0);
  TypeCell(profile, 1, 1, QStringLiteral("Pump station"));
  TypeCell(profile, 1, 3, QStringLiteral("100"));
  TypeCell(profile, 1, 4, QStringLiteral("300"));
  TypeCell(profile, 2, 1, QStringLiteral("Valley"));
  TypeCell(profile, 2, 2, QStringLiteral("0.8"));
  TypeCell(profile, 2, 3, QStringLiteral("90.25"));
  ChooseControlPoint(profile, 2, 1, QStringLiteral("80"));
  profile.msgProfile->SetCell(2, 9);
  QTest::keyClick(profile.msgProfile, Qt::Key_Return);  // appends row 3
  TypeCell(profile, 3, 1, QStringLiteral("Hill reservoir"));
  TypeCell(profile, 3, 2, QStringLiteral("2.5"));
  TypeCell(profile, 3, 3, QStringLiteral("110"));
  ChooseControlPoint(profile, 3, 6, QStringLiteral("115"));
  // The insertion moves the valley from row 2 to 3 and the hill reservoir from 3 to 4, which are
  // rows[2] and rows[3] in the snapshot.
  profile.msgProfile->SetCell(2, 1);
  QTest::mouseClick(profile.sscAdd, Qt::LeftButton);  // a row inserted before the valley
  TypeCell(profile, 2, 1, QStringLiteral("Off-take"));
  TypeCell(profile, 2, 2, QStringLiteral("0.4"));
  TypeCell(profile, 2, 3, QStringLiteral("95"));
  ChooseControlPoint(profile, 2, 5, QStringLiteral("-15"));

  const PipelineForms forms{general.Snapshot(), profile.Snapshot(), Economics()};
  typed.projectState.ProjectFileName = file;
  const SaveOutcome saved = SaveProject(forms, typed.projectState, typed.recordImages.project);
  // Without a written file the rest has nothing to open, so the test stops here.
  ASSERT_EQ(saved.status, SaveStatus::Written) << (saved.failure ? saved.failure->text : "");

  EntryHostDouble opened;
  opened.projectState.ProjectFileName = file;
  const OpenOutcome outcome =
      OpenProject(opened.projectState, opened.recordImages.project, {2024, 5, 6});
  ASSERT_TRUE(outcome.opened);
  opened.ApplyFill(outcome.fill);
  const GeneralFormData before = forms.general;
  const GeneralFormData after = opened.General().Snapshot();
  EXPECT_EQ(opened.General().lblFileName->text().toStdString(), file);
  EXPECT_EQ(after.txtProject, "Rising main");
  EXPECT_EQ(after.txtDesigner, "N. Dlamini");
  EXPECT_EQ(after.txtDescription, "To the hill reservoir");
  EXPECT_EQ(after.txtFlowrate, "120.5");
  EXPECT_EQ(after.txtDPressure, "35");
  // No step typed this: Yes on the roughness panel wrote it for the chosen material, in place of
  // the new project's 0.03.
  EXPECT_EQ(after.txtKValue, "0.15");
  EXPECT_EQ(after.vscRupture, 20);
  for (const auto& [name, a, b] :
       {std::tuple{"comFluidType", before.comFluidType, after.comFluidType},
        std::tuple{"comFlowrate", before.comFlowrate, after.comFlowrate},
        std::tuple{"comPipeMaterial", before.comPipeMaterial, after.comPipeMaterial},
        std::tuple{"comValveClass", before.comValveClass, after.comValveClass},
        std::tuple{"comStandarized", before.comStandarized, after.comStandarized},
        std::tuple{"comDPressure", before.comDPressure, after.comDPressure}}) {
    EXPECT_EQ(a, b) << name;
  }
  // Texts need a loop of their own, since a braced list takes tuples of one type only.
  for (const auto& [name, a, b] :
       {std::tuple{"txtFillrate", before.txtFillrate, after.txtFillrate},
        std::tuple{"txtTemperature", before.txtTemperature, after.txtTemperature},
        std::tuple{"txtElevation", before.txtElevation, after.txtElevation},
        std::tuple{"txtReleaseDistance", before.txtReleaseDistance, after.txtReleaseDistance}}) {
    EXPECT_EQ(a, b) << name;
  }
  // A stored index is right only if the list was rebuilt to match, so the item's text is checked
  // too.
  EXPECT_EQ(opened.General().comValveClass->itemText(2), QStringLiteral("16 bar (232 Psi)"));
  EXPECT_EQ(opened.projectState.FluidType, 1);

  const ProfileFormData profileAfter = opened.Profile().Snapshot();
  EXPECT_EQ(profileAfter.comCoordinatesUnitX, 1);
  // The loop indexes both sides by the same row, so a different count must end the test first.
  ASSERT_EQ(profileAfter.rows.size(), forms.profile.rows.size());
  for (std::size_t r = 0; r < forms.profile.rows.size(); ++r) {
    // Column 0 holds the point number, not typed data.
    for (std::size_t c = 1; c < ProfileGridColumns; ++c) {
      // Trimmed because padding may differ: the panel writes a bare "Drainage", while a grid built
      // from stored data pads names to 25 characters.
      EXPECT_EQ(text::Trim(profileAfter.rows[r][c]), text::Trim(forms.profile.rows[r][c]))
          << "row " << r + 1 << " column " << c;
    }
  }
  EXPECT_EQ(text::Trim(profileAfter.rows[1][5]), "Supply/demand");
  EXPECT_EQ(profileAfter.rows[1][6], "-15");
  EXPECT_EQ(profileAfter.rows[2][6], "80");
  EXPECT_EQ(profileAfter.rows[3][2], "2.5");
}

}  // namespace
}  // namespace qkiro
