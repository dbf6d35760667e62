#include "app/entry/frmgeneral.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "app/common/list_box.h"
#include "app/entry/frmprofile.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/pipeline_project.h"
#include "core/model/valve_lists.h"
#include "entry_host_double.h"
#include "support/app/gtest_qt.h"
#include "support/app/list_choice.h"
#include "support/app/patience.h"
#include "support/app/text_box_checks.h"

namespace qkiro {
namespace {

std::vector<std::string> Items(const QComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
  return items;
}

QColor TextColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

using testing::WaitUntil;

class GeneralTest : public ::testing::Test {
 protected:
  GeneralTest() : general(host.General()) {}

  // A new metric pumping project, filled into the window as the project model does.
  void NewProject() {
    host.projectState.SystemType = 0;
    host.ApplyFill(NewPipelineProject(host.projectState, host.recordImages.project, {2024, 5, 6}));
  }

  // Results of the current inputs exist and the project counts as saved.
  void PretendResults() {
    host.projectState.ResultsAvailable = 1;
    host.projectState.PipelineProjectSaved = 1;
    host.invalidations = 0;
  }

  // Shows the window and waits until it has the focus, so that focus changes are real.
  void ShowActive() {
    host.area.resize(1000, 700);
    host.area.show();
    general.ShowAtTopLeft();
    host.area.activateWindow();
    ASSERT_TRUE(testing::WaitUntilActive(host.area));
  }

  EntryHostDouble host;
  frmGeneral& general;
};

TEST_F(GeneralTest, LoadsWithItsCaptionUnitListsAndHiddenPanels) {
  EXPECT_EQ(general.windowTitle(), QStringLiteral("  GENERAL DATA"));
  EXPECT_EQ(Items(*general.comFluidType), (std::vector<std::string>{" Water", " Sewage"}));
  EXPECT_EQ(Items(*general.comDPressure),
            (std::vector<std::string>{"kPa", "Bar", "Psi", "kg/cm\u00B2"}));
  EXPECT_EQ(Items(*general.comFlowrate)[1], "m\u00B3/h");
  EXPECT_EQ(Items(*general.comElevationUnits)[3], "yd");
  EXPECT_EQ(general.comPipeMaterial->count(), 11);
  EXPECT_EQ(general.comFlowrate->currentIndex(), -1);  // nothing chosen until a project fills it
  EXPECT_EQ(general.comValveClass->count(), 0);
  for (QFrame* panel : {general.sspADP, general.sspRupture, general.sspKValue}) {
    EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
  }
  EXPECT_EQ(general.findChild<QWidget*>(QStringLiteral("fraNew")), nullptr)
      << "no picture store: the windows ask the picture catalogue";
  EXPECT_EQ(general.vscRupture->singleStep(), 5);
  EXPECT_EQ(general.vscRupture->pageStep(), 10);
  EXPECT_EQ(host.invalidations, 0);
}

// The typical-value panels lie over the pipe characteristics and the navigation buttons only:
// every other input stays usable while they are open. The note covers its criteria frame.
TEST_F(GeneralTest, ThePanelsCoverOnlyTheGroupsTheyBelongTo) {
  auto place = [&](const QWidget* control) {
    return QRect(control->mapTo(&general, QPoint(0, 0)), control->size());
  };
  const QRect pipeFrame = place(general.comPipeMaterial->parentWidget());
  const QRect navigation = place(general.sscProfile->parentWidget());
  for (const QFrame* panel : {general.sspRupture, general.sspKValue}) {
    EXPECT_TRUE(panel->geometry().contains(pipeFrame)) << panel->objectName().toStdString();
    EXPECT_TRUE(panel->geometry().contains(navigation)) << panel->objectName().toStdString();
  }
  for (const QWidget* control : general.findChildren<QWidget*>()) {
    const bool input = qobject_cast<const QLineEdit*>(control) != nullptr ||
                       qobject_cast<const QComboBox*>(control) != nullptr;
    if (!input || control->parentWidget() == general.comPipeMaterial->parentWidget()) continue;
    EXPECT_FALSE(general.sspRupture->geometry().intersects(place(control)))
        << control->objectName().toStdString();
  }
  EXPECT_EQ(general.sspADP->geometry(), place(general.txtDPressure->parentWidget()));
}

TEST_F(GeneralTest, NumericBoxesTakeOnlyDigitsPointBackspaceAndEnter) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  QLineEdit* box = general.txtFlowrate;
  QTest::keyClicks(box, QStringLiteral("1a2-,.e3 %"));
  EXPECT_EQ(box->text(), QStringLiteral("12.3"));
  QTest::keyClicks(box, QStringLiteral(".4"));  // a second point is not taken
  EXPECT_EQ(box->text(), QStringLiteral("12.34"));
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), QStringLiteral("12.3"));
  // Keys that type nothing pass: the caret moves and Delete deletes.
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(box->text(), QStringLiteral("2.3"));
  // A point typed over the selected point is the one point.
  box->setSelection(1, 1);
  QTest::keyClicks(box, QStringLiteral("."));
  EXPECT_EQ(box->text(), QStringLiteral("2.3"));

  // The edit shortcuts work: Ctrl+A then typing replaces the whole text.
  box->setText(QStringLiteral("250"));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, QStringLiteral("300"));
  EXPECT_EQ(box->text(), QStringLiteral("300"));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.text(), QStringLiteral("300"));
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QString());
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("300"));

  // A paste goes in whole when typing could have put it there, and is refused whole otherwise,
  // by Ctrl+V, Shift+Insert or the context menu.
  const std::function<void(QLineEdit*)> pastes[] = {
      [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier); },
      [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier); },
      [](QLineEdit* b) { b->paste(); },
  };
  for (const auto& paste : pastes) {
    box->setText(QStringLiteral("2.3"));
    box->setCursorPosition(0);
    clipboard.setText(QStringLiteral("99"));
    paste(box);
    EXPECT_EQ(box->text(), QStringLiteral("992.3"));
    for (const char* refused : {"1,5", "12abc", "1d3", "1e400", "-5", ".5", "7 8", "1..5"}) {
      clipboard.setText(QString::fromLatin1(refused));
      paste(box);
      EXPECT_EQ(box->text(), QStringLiteral("992.3")) << refused;
    }
  }

  QTest::keyClicks(general.txtProject, QStringLiteral("Pipe -1, a%"));
  EXPECT_EQ(general.txtProject->text(), QStringLiteral("Pipe -1, a%"));
}

// The project's texts go into fields of the file: each box takes what its field keeps.
TEST_F(GeneralTest, TextBoxesTakeWhatTheirFieldOfTheFileKeeps) {
  testing::ExpectFileTextBox(*general.txtProject, ProjectNameWidth);
  testing::ExpectFileTextBox(*general.txtDesigner, DesignerWidth);
  testing::ExpectFileTextBox(*general.txtDescription, DescriptionWidth);
}

struct CapCase {
  const char* name;
  const char* text;
  int unitBefore;
  int unitAfter;  // -1: the text is typed (or pasted) into the box instead
  const char* expected;
  bool note;
  bool paste = false;
};

// The number is capped as it comes into the box, typed or pasted, and as its unit changes; the
// note shows with each cap.
TEST_F(GeneralTest, CapsTheDifferentialPressureAsItIsEnteredAndOnAUnitClick) {
  const CapCase cases[] = {
      {"above the kPa cap", "40", 0, -1, "35", true},
      {"the cap itself", "35", 0, -1, "35", false},
      {"20 read in Bar", "20", 0, 1, "0.35", true},
      {"0.2 read in kPa", "0.2", 1, 0, "0.2", false},
      {"above the Psi cap", "6", 2, -1, "5.076", true},
      {"above the kg/cm\u00B2 cap", "0.4", 3, -1, "0.3569", true},
      {"pasted above the kPa cap", "120", 0, -1, "35", true, true},
      {"pasted below the Bar cap", "0.3", 1, -1, "0.3", false, true},
  };
  ShowActive();
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.name);
    general.txtDPressure->clear();
    general.comDPressure->SetListIndex(c.unitBefore);
    general.sspADP->hide();
    if (c.unitAfter < 0) {
      general.txtDPressure->setFocus();
      if (c.paste) {
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        QTest::keyClick(general.txtDPressure, Qt::Key_V, Qt::ControlModifier);
      } else {
        QTest::keyClicks(general.txtDPressure, QString::fromUtf8(c.text));
      }
    } else {
      general.txtDPressure->setText(QString::fromUtf8(c.text));
      general.comDPressure->SetListIndex(c.unitAfter);
    }
    EXPECT_EQ(general.txtDPressure->text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(!general.sspADP->isHidden(), c.note);
  }
  QTest::mouseClick(general.sscOK, Qt::LeftButton);
  EXPECT_TRUE(general.sspADP->isHidden());
  EXPECT_FALSE(general.RefusalPending());
}

// A number typed in front of the one in the box and capped leaves the caret after the cap: once
// the note is answered, the keyboard is back in the box there, and a Backspace takes the cap's
// last digit.
TEST_F(GeneralTest, AfterACapTheCaretStandsAtTheEndOfTheCap) {
  NewProject();
  ShowActive();
  general.comDPressure->SetListIndex(0);
  general.txtDPressure->clear();
  general.txtDPressure->setFocus();
  QTest::keyClicks(general.txtDPressure, QStringLiteral("5"));
  QTest::keyClick(general.txtDPressure, Qt::Key_Home);
  QTest::keyClick(general.txtDPressure, Qt::Key_4);  // 45 kPa
  EXPECT_EQ(general.txtDPressure->text(), QStringLiteral("35"));
  ASSERT_FALSE(general.sspADP->isHidden());
  ASSERT_EQ(QApplication::focusWidget(), general.sscOK) << "the note takes the keyboard";
  QTest::keyClick(general.sscOK, Qt::Key_Space);
  ASSERT_TRUE(WaitUntil([&] { return general.sspADP->isHidden(); }));
  ASSERT_TRUE(WaitUntil([&] { return general.txtDPressure->hasFocus(); }));
  EXPECT_EQ(general.txtDPressure->cursorPosition(), 2);
  QTest::keyClick(general.txtDPressure, Qt::Key_Backspace);
  EXPECT_EQ(general.txtDPressure->text(), QStringLiteral("3"));
  EXPECT_FALSE(general.RefusalPending());
}

TEST_F(GeneralTest, AnEmptyPressureBoxIsRefusedWhenItLosesTheFocus) {
  ShowActive();
  general.txtDPressure->clear();
  general.txtDPressure->setFocus();
  general.txtDesigner->setFocus();  // the pressure box loses the focus for real
  ASSERT_TRUE(general.RefusalPending());
  host.scripted.ExpectMessage("Enter the allowable negative differential pressure");
  ASSERT_TRUE(WaitUntil([&] { return !general.RefusalPending(); }));
  EXPECT_EQ(host.scripted.messages().back().title, "Error !");
  EXPECT_EQ(host.scripted.messages().back().icon, MessageIcon::Warning);
  EXPECT_TRUE(general.txtDPressure->hasFocus());

  // A unit picked while the box is empty shows nothing and still discards the results.
  PretendResults();
  general.comDPressure->SetListIndex(2);
  EXPECT_EQ(host.invalidations, 1);
  EXPECT_EQ(host.projectState.ResultsAvailable, 0);
  EXPECT_EQ(host.scripted.messages().size(), 1u);
}

TEST_F(GeneralTest, HidingTheWindowIsNoLeavingOfTheBox) {
  ShowActive();
  general.txtDPressure->clear();
  general.txtDPressure->setFocus();
  general.HideForm();
  EXPECT_FALSE(general.RefusalPending());
}

TEST_F(GeneralTest, AFillingVelocityThatIsNoNumberGetsOneMessageAndTheFocusBack) {
  ShowActive();
  general.txtFillrate->setText(QStringLiteral("1.2.3"));
  general.txtDPressure->clear();  // empty too: its own check must not follow
  general.txtFillrate->setFocus();
  general.txtDPressure->setFocus();
  host.scripted.ExpectMessage("Please enter a value !");
  ASSERT_TRUE(WaitUntil([&] { return !general.RefusalPending(); }));
  QApplication::processEvents();
  EXPECT_EQ(host.scripted.messages().size(), 1u);
  EXPECT_EQ(host.scripted.messages().back().title, "QUELLAIR KIRO PROGRAM : ERROR");
  EXPECT_TRUE(general.txtFillrate->hasFocus());

  general.txtFillrate->setText(QStringLiteral("0"));  // any number is accepted
  general.txtFillrate_Validate();
  EXPECT_FALSE(general.RefusalPending());
}

// The lists follow the fluid as it is chosen, by the keys or in the open list, while the
// keyboard stays in the fluid box; the fluid held already, chosen again, keeps both lists and
// their choices.
TEST_F(GeneralTest, TheFluidRebuildsTheValveListsAsItIsChosenOnlyWhenItChanged) {
  NewProject();
  ShowActive();
  general.comValveClass->SetListIndex(3);
  general.comStandarized->SetListIndex(2);

  ASSERT_TRUE(testing::ChooseWithTheMouse(*general.comFluidType, 0));  // the fluid it holds
  EXPECT_EQ(general.comValveClass->currentIndex(), 3);
  EXPECT_EQ(general.comStandarized->currentIndex(), 2);

  PretendResults();
  general.comFluidType->setFocus();
  QTest::keyClick(general.comFluidType, Qt::Key_Down);
  EXPECT_TRUE(general.comFluidType->hasFocus());
  EXPECT_EQ(Items(*general.comValveClass), ValveClassItems(0, 1));
  EXPECT_EQ(Items(*general.comStandarized), StandardSizeItems(0, 1));
  EXPECT_EQ(general.comValveClass->currentIndex(), 0);
  EXPECT_EQ(general.comStandarized->currentIndex(), 0);
  EXPECT_EQ(host.projectState.FluidType, 1);
  EXPECT_EQ(host.invalidations, 1) << "the results go once";
  EXPECT_EQ(host.projectState.ResultsAvailable, 0);
  // The profile window shows the sewage legend.
  EXPECT_EQ(host.Profile().imgCP[6]->pixmap().toImage(),
            Picture(WindowPicture::ControlPointLegend, 6, true).toImage());
  EXPECT_NE(host.Profile().imgCP[6]->pixmap().toImage(),
            Picture(WindowPicture::ControlPointLegend, 6, false).toImage());

  host.projectState.USUnits = 1;
  ASSERT_TRUE(testing::ChooseWithTheMouse(*general.comFluidType, 0));
  EXPECT_EQ(Items(*general.comValveClass), ValveClassItems(1, 0));
  EXPECT_EQ(Items(*general.comStandarized)[1], "Standarize on 1''");
  EXPECT_EQ(host.projectState.FluidType, 0);
}

// A fluid chosen while the results hold valve edits asks first: its No puts the fluid back and
// leaves the lists and their choices; its Yes brings the fluid's lists.
TEST_F(GeneralTest, AFluidChangeDeclinedRebuildsNothing) {
  NewProject();
  ShowActive();
  general.comValveClass->SetListIndex(2);
  general.comFluidType->setFocus();
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    const bool yes = answer == MessageAnswer::Yes;
    SCOPED_TRACE(yes ? "Yes" : "No");
    PretendResults();
    host.valveEdits = true;
    host.scripted.ExpectMessage(
        "The analysis results and your valve edits will be discarded. Continue ?", answer);
    QTest::keyClick(general.comFluidType, Qt::Key_Down);
    EXPECT_EQ(general.comFluidType->currentIndex(), yes ? 1 : 0);
    EXPECT_EQ(host.projectState.FluidType, yes ? 1 : 0);
    EXPECT_EQ(Items(*general.comValveClass), ValveClassItems(0, yes ? 1 : 0));
    EXPECT_EQ(general.comValveClass->currentIndex(), yes ? 0 : 2);
  }
}

TEST_F(GeneralTest, EveryEditDiscardsTheResultsAlsoWhenMadeByCode) {
  NewProject();
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"txtProject", [&] { general.txtProject->setText(QStringLiteral("x")); }},
      {"txtDesigner", [&] { general.txtDesigner->setText(QStringLiteral("x")); }},
      {"txtDescription", [&] { general.txtDescription->setPlainText(QStringLiteral("x")); }},
      {"txtFlowrate", [&] { general.txtFlowrate->setText(QStringLiteral("7")); }},
      {"txtFillrate", [&] { general.txtFillrate->setText(QStringLiteral("7")); }},
      {"txtTemperature", [&] { general.txtTemperature->setText(QStringLiteral("7")); }},
      {"txtElevation", [&] { general.txtElevation->setText(QStringLiteral("7")); }},
      {"txtKValue", [&] { general.txtKValue->setText(QStringLiteral("7")); }},
      {"txtDPressure", [&] { general.txtDPressure->setText(QStringLiteral("7")); }},
      {"txtReleaseDistance", [&] { general.txtReleaseDistance->setText(QStringLiteral("7")); }},
      {"dtpDate", [&] { general.dtpDate->setDate(QDate(2030, 1, 2)); }},
      {"vscRupture", [&] { general.vscRupture->setValue(40); }},
      {"comFluidType", [&] { general.comFluidType->SetListIndex(1); }},
      {"comFlowrate", [&] { general.comFlowrate->SetListIndex(5); }},
      {"comFillrate", [&] { general.comFillrate->SetListIndex(2); }},
      {"comTemperatureUnit", [&] { general.comTemperatureUnit->SetListIndex(1); }},
      {"comElevationUnits", [&] { general.comElevationUnits->SetListIndex(3); }},
      {"comKValueUnit", [&] { general.comKValueUnit->SetListIndex(1); }},
      {"comDPressure", [&] { general.comDPressure->SetListIndex(1); }},
      {"comReleaseDistanceUnit", [&] { general.comReleaseDistanceUnit->SetListIndex(4); }},
      {"comValveClass", [&] { general.comValveClass->SetListIndex(2); }},
      {"comStandarized", [&] { general.comStandarized->SetListIndex(2); }},
      {"comPipeMaterial", [&] { general.comPipeMaterial->SetListIndex(7); }},
  };
  for (const auto& [name, edit] : edits) {
    PretendResults();
    edit();
    EXPECT_GE(host.invalidations, 1) << name;
    EXPECT_EQ(host.projectState.ResultsAvailable, 0) << name;
    EXPECT_EQ(host.projectState.PipelineProjectSaved, 0) << name;
  }
  EXPECT_EQ(general.lblRupture->text(), QStringLiteral("40%"));
}

TEST_F(GeneralTest, PickingAMaterialOffersItsTypicalRuptureThenRoughness) {
  NewProject();
  EXPECT_TRUE(general.sspRupture->isHidden());  // the fill hides the panel its material showed
  general.comKValueUnit->SetListIndex(0);
  general.comPipeMaterial->SetListIndex(3);  // Fibre Cement
  EXPECT_FALSE(general.sspRupture->isHidden());
  for (int k = 0; k < 11; ++k) {
    const bool marked = k == 3;
    EXPECT_EQ(general.lblTypicalRupture[k]->frameShape(), marked ? QFrame::Box : QFrame::NoFrame);
    EXPECT_EQ(TextColour(*general.lblTypicalRupture[k]),
              marked ? QColor(255, 0, 0) : QColor(0, 0, 128));
    EXPECT_EQ(TextColour(*general.lblTRPercentage[k]),
              marked ? QColor(255, 0, 0) : QColor(0, 0, 128));
  }
  EXPECT_EQ(general.lblTRPercentage[3]->text(), QStringLiteral("50 %"));
  EXPECT_EQ(general.lblTypicalRupture[3]->text(), QStringLiteral("Fibre cement"));

  QTest::mouseClick(general.sscYes, Qt::LeftButton);
  EXPECT_EQ(general.vscRupture->value(), 50);
  EXPECT_EQ(general.lblRupture->text(), QStringLiteral("50%"));
  EXPECT_TRUE(general.sspRupture->isHidden());
  EXPECT_FALSE(general.sspKValue->isHidden());
  EXPECT_EQ(general.lblk[10]->text(), QStringLiteral("3.00 mm"));
  EXPECT_EQ(general.lblTypicalKValue[3]->frameShape(), QFrame::Box);

  // The unit changes while the panel is open: its texts stay, Yes writes the unit now chosen.
  general.comKValueUnit->SetListIndex(1);
  EXPECT_EQ(general.lblk[10]->text(), QStringLiteral("3.00 mm"));
  QTest::mouseClick(general.sscYesK, Qt::LeftButton);
  EXPECT_EQ(general.txtKValue->text(), QStringLiteral("0.0012"));
  EXPECT_TRUE(general.sspKValue->isHidden());

  // Another material, answered No and Yes: the rupture stays, the roughness is written.
  general.comPipeMaterial->SetListIndex(5);  // Rubber lined
  QTest::mouseClick(general.sscNo, Qt::LeftButton);
  EXPECT_EQ(general.vscRupture->value(), 50);
  EXPECT_EQ(general.lblk[5]->text(), QStringLiteral("0.0020''"));
  EXPECT_EQ(general.lblTypicalKValue[3]->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(TextColour(*general.lblk[5]), QColor(255, 0, 0));
  QTest::mouseClick(general.sscYesK, Qt::LeftButton);
  EXPECT_EQ(general.txtKValue->text(), QStringLiteral("0.0020"));

  general.comKValueUnit->SetListIndex(0);
  general.comPipeMaterial->SetListIndex(8);  // Cast iron
  QTest::mouseClick(general.sscYes, Qt::LeftButton);
  EXPECT_EQ(general.vscRupture->value(), 15);
  QTest::mouseClick(general.sscYesK, Qt::LeftButton);
  EXPECT_EQ(general.txtKValue->text(), QStringLiteral("0.3"));

  // Picking the same material again starts the sequence again; No on both keeps both values.
  QApplication::processEvents();
  emit general.comPipeMaterial->activated(8);  // the user picks it from the list again
  EXPECT_FALSE(general.sspRupture->isHidden());
  QTest::mouseClick(general.sscNo, Qt::LeftButton);
  QTest::mouseClick(general.sscNoK, Qt::LeftButton);
  EXPECT_EQ(general.txtKValue->text(), QStringLiteral("0.3"));
  EXPECT_TRUE(general.sspKValue->isHidden());
}

TEST_F(GeneralTest, NavigationHelpAndTheFileMenuGoThroughTheMainWindow) {
  QTest::mouseClick(general.sscProfile, Qt::LeftButton);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"Show frmProfile", "Hide frmGeneral"}));
  host.calls.clear();
  QTest::mouseClick(general.sscEconomic, Qt::LeftButton);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"Show frmPG", "Hide frmGeneral"}));
  host.calls.clear();
  QTest::mouseClick(general.sscResults, Qt::LeftButton);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"Hide frmGeneral", "Hide frmProfile",
                                                  "Hide frmPG", "ShowAnalysisWindow"}));
  host.calls.clear();
  host.projectState.ResultsAvailable = 1;
  QTest::mouseClick(general.sscResults, Qt::LeftButton);
  EXPECT_EQ(host.calls.front(), "ShowResultsWindow");

  QTest::mouseClick(general.sscHelp, Qt::LeftButton);
  EXPECT_EQ(host.scripted.help_topics(), std::vector<int>{3050});

  host.scripted.QueuePopUpChoice("");
  QTest::mouseClick(&general, Qt::RightButton, Qt::NoModifier, QPoint(300, 122));
  ASSERT_EQ(host.scripted.pop_ups().size(), 1u);
  EXPECT_EQ(host.scripted.pop_ups()[0].menu, "mnuFile");
  QTest::mouseClick(&general, Qt::LeftButton, Qt::NoModifier, QPoint(300, 122));
  EXPECT_EQ(host.scripted.pop_ups().size(), 1u);
}

TEST_F(GeneralTest, FocusWritesTheControlsHintAndTheScrollBarThatOfItsLabel) {
  ShowActive();
  general.txtFlowrate->setFocus();
  EXPECT_EQ(host.hint, QStringLiteral("Enter the operating flowrate"));
  general.vscRupture->setFocus();
  EXPECT_EQ(host.hint, QStringLiteral("Scroll to the estimated pipe rupture size"));
  general.comValveClass->setFocus();
  EXPECT_EQ(host.hint,
            QStringLiteral("Select whether the valve class should be calculated or the selected"));
}

TEST_F(GeneralTest, ReadsBackWhatTheFillOfANewProjectPutIn) {
  NewProject();
  const GeneralFormData g = general.Snapshot();
  EXPECT_EQ(general.lblFileName->text().toStdString(), NewProjectFileLabel);
  EXPECT_EQ(g.txtFlowrate, "0");
  EXPECT_EQ(g.comFlowrate, 1);
  EXPECT_EQ(g.txtFillrate, "0.5");
  EXPECT_EQ(g.txtDPressure, "20");
  EXPECT_EQ(g.comPipeMaterial, 2);
  EXPECT_EQ(g.txtKValue, "0.03");
  EXPECT_EQ(g.vscRupture, 15);
  EXPECT_EQ(g.comValveClass, 0);
  EXPECT_EQ(g.comStandarized, 0);
  EXPECT_EQ(g.txtReleaseDistance, "600");
  EXPECT_EQ(g.dtpDate, (text::Date{2024, 5, 6}));
  EXPECT_EQ(general.lblRupture->text(), QStringLiteral("15%"));
  EXPECT_TRUE(general.sspRupture->isHidden());
}

}  // namespace
}  // namespace qkiro
