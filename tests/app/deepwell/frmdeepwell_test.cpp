#include "app/deepwell/frmdeepwell.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "app/common/list_box.h"
#include "app/common/twips.h"
#include "app/shell/shell_fixture.h"
#include "core/text/fixed_text.h"
#include "support/app/deep_well_pictures.h"
#include "support/app/key_presses.h"
#include "support/app/print_view_cases.h"
#include "support/app/stored_dates.h"
#include "support/app/text_box_checks.h"

namespace qkiro::testing {
namespace {

constexpr char kNewLabel[] = "Quellair (New project file)";

class DeepWellTest : public ShellTest {
 protected:
  DeepWellTest() {
    InstallDeepWellPictures(folder_.path().toStdString());
    scripted_.set_program_folder(folder_.path().toStdString());
  }

  frmDeepWell& NewWell() {
    NewProject(SystemKind::DeepWell);
    return window_.DeepWell();
  }

  // Types the metric worked example into the window: 200 l/s, 30 m, levels 100, 95, 80 and 70 m,
  // a well of 200 mm.
  void TypeWorkedExample(frmDeepWell& well) {
    well.txtProject->setText(QStringLiteral("Borehole 7"));
    well.txtDesigner->setText(QStringLiteral("T. Mokoena"));
    well.txtFlowrate->setText(QStringLiteral("200"));
    well.txtHead->setText(QStringLiteral("30"));
    well.txtGroundLevel->setText(QStringLiteral("100"));
    well.txtWaterRestLevel->setText(QStringLiteral("95"));
    well.txtOperatingLevel->setText(QStringLiteral("80"));
    well.txtPumpLevel->setText(QStringLiteral("70"));
    well.txtDiameterDW->setText(QStringLiteral("200"));
  }

  [[nodiscard]] static int WidthTwips(const frmDeepWell& well) {
    return well.frame()->width() * 15;
  }

  [[nodiscard]] static bool Expanded(const frmDeepWell& well) {
    return well.frame()->width() == TwipsToPixels(12630);
  }

  [[nodiscard]] static bool Collapsed(const frmDeepWell& well) {
    return well.frame()->width() == TwipsToPixels(8490) &&
           well.lblConnectorA->text() == QStringLiteral("A = ") &&
           well.lblConnectorB->text() == QStringLiteral("B = ") &&
           well.lblConnectorC->text() == QStringLiteral("C = ") &&
           well.lblRequiredValve->text() == QStringLiteral("Air valve required");
  }

  QTemporaryDir folder_;
};

TEST_F(DeepWellTest, NewShowsTheDefaultsOfTheUnitPreference) {
  for (const int us : {0, 1}) {
    ScriptedPlatform scripted;
    Session session;
    session.state.USUnits = static_cast<std::int16_t>(us);
    MDIProject window(scripted, session);
    scripted.QueueDialog("frmType", [](QDialog& dialog) {
      auto& type = static_cast<frmType&>(dialog);
      type.optDeepWell->setChecked(true);
      type.sscOK->click();
    });
    window.mnuNew_Click();
    frmDeepWell& well = window.DeepWell();
    EXPECT_TRUE(well.IsShown());
    EXPECT_EQ(well.frame()->pos(), QPoint(0, 0));
    EXPECT_EQ(well.frame()->windowTitle(), QStringLiteral(" DEEP WELL SYSTEM"));
    EXPECT_EQ(well.lblFileName->text(), QString::fromUtf8(kNewLabel));
    EXPECT_EQ(ToolbarLabel(window, "lblSystem").text(), QStringLiteral("DEEP WELL SYSTEM"));
    EXPECT_EQ(session.state.DeepWellProjectOpen, 1);
    EXPECT_EQ(well.comFluidType->currentText(), QStringLiteral("Water"));
    EXPECT_EQ(well.comFlowrate->currentText(),
              us ? QStringLiteral("ft³/s") : QStringLiteral("l/s"));
    EXPECT_EQ(well.comDiameterUnits->currentText(),
              us ? QStringLiteral("in") : QStringLiteral("mm"));
    EXPECT_EQ(well.comLevelUnits->currentText(), us ? QStringLiteral("ft") : QStringLiteral("m"));
    EXPECT_EQ(well.comHeadUnits->currentText(), us ? QStringLiteral("ft") : QStringLiteral("m"));
    EXPECT_EQ(well.comInstallation->currentText(), QStringLiteral("Vertical turbine pump"));
    EXPECT_EQ(well.txtFlowrate->text(), QStringLiteral("0"));
    EXPECT_TRUE(Collapsed(well));
    EXPECT_FALSE(MenuEntry(window, "mnuGeneral").isEnabled())
        << "no pipeline windows for a deep well";
  }
}

TEST_F(DeepWellTest, ResultsSizeTheWellAndWidenTheWindow) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.sscResults->click();
  EXPECT_TRUE(Expanded(well));
  EXPECT_EQ(well.lblRequiredValve->text(), QStringLiteral("VUZu Double Acting air valve - 150 mm"));
  EXPECT_EQ(well.lblConnectorA->text(), QStringLiteral("A = 955 mm"));
  EXPECT_EQ(well.lblConnectorB->text(), QStringLiteral("B = 200 mm"));
  EXPECT_EQ(well.lblConnectorC->text(), QStringLiteral("C = 505 mm"));
  EXPECT_EQ(state_.DeepWellFlowRate, 200);

  // The main window's Analyse does the same, hiding nothing.
  well.comFluidType->SetListIndex(1);
  ASSERT_FALSE(Expanded(well));
  MenuEntry(window_, "mnuAnalyse").trigger();
  EXPECT_TRUE(well.IsShown());
  EXPECT_EQ(well.lblRequiredValve->text(), QStringLiteral("DIZo Double Acting air valve - 150 mm"));
}

TEST_F(DeepWellTest, ARefusedSizingShowsItsMessageAndTheWindowUnfocused) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.txtHead->setText(QStringLiteral("0"));
  well.HideForm();
  scripted_.ExpectMessage("The pump head cannot be zero.");
  MenuEntry(window_, "mnuAnalyse").trigger();
  EXPECT_EQ(scripted_.messages().back().title, "Error !");
  EXPECT_EQ(scripted_.messages().back().icon, MessageIcon::Warning);
  EXPECT_TRUE(well.IsShown());
  EXPECT_TRUE(Collapsed(well));
}

TEST_F(DeepWellTest, EveryKindOfEditCollapsesTheResults) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"name", [&] { well.txtProject->setText(QStringLiteral("Borehole 8")); }},
      {"designer typed", [&] { QTest::keyClicks(well.txtDesigner, "x"); }},
      {"description", [&] { well.txtDescription->setPlainText(QStringLiteral("Spare")); }},
      {"date", [&] { well.dtpDate->setDate(well.dtpDate->date().addDays(1)); }},
      {"flow typed", [&] { QTest::keyClicks(well.txtFlowrate, "5"); }},
      {"head", [&] { well.txtHead->setText(QStringLiteral("31")); }},
      {"ground", [&] { well.txtGroundLevel->setText(QStringLiteral("101")); }},
      {"rest", [&] { well.txtWaterRestLevel->setText(QStringLiteral("96")); }},
      {"operating", [&] { well.txtOperatingLevel->setText(QStringLiteral("81")); }},
      {"pump", [&] { well.txtPumpLevel->setText(QStringLiteral("71")); }},
      {"diameter", [&] { well.txtDiameterDW->setText(QStringLiteral("210")); }},
      {"fluid by code", [&] { well.comFluidType->SetListIndex(1); }},
      {"flow unit", [&] { well.comFlowrate->SetListIndex(2); }},
      {"head unit", [&] { well.comHeadUnits->SetListIndex(1); }},
      {"level unit", [&] { well.comLevelUnits->SetListIndex(1); }},
      {"diameter unit", [&] { well.comDiameterUnits->SetListIndex(1); }},
      {"installation", [&] { well.comInstallation->SetListIndex(1); }},
  };
  for (const auto& [name, edit] : edits) {
    TypeWorkedExample(well);
    well.comHeadUnits->SetListIndex(0);
    well.comLevelUnits->SetListIndex(0);
    well.comDiameterUnits->SetListIndex(0);
    well.comFlowrate->SetListIndex(3);
    well.AnalyseDeepWell();
    ASSERT_TRUE(Expanded(well)) << name;
    edit();
    EXPECT_TRUE(Collapsed(well)) << name;
  }
  EXPECT_TRUE(scripted_.messages().empty());
}

TEST_F(DeepWellTest, ANumericBoxPutsItsOwnLastNumberBack) {
  frmDeepWell& well = NewWell();
  well.txtHead->clear();
  QTest::keyClicks(well.txtHead, "12");
  QTest::keyClick(well.txtFlowrate, Qt::Key_End);  // a filled box shows its start
  QTest::keyClicks(well.txtFlowrate, "7");
  QTest::keyClicks(well.txtHead, "a");
  EXPECT_EQ(well.txtHead->text(), QStringLiteral("12")) << "its own, not the flow's";
  EXPECT_EQ(well.txtHead->cursorPosition(), 2);
  well.txtHead->selectAll();
  well.txtHead->insert(QStringLiteral("1.2.3"));  // as a paste over the whole number
  EXPECT_EQ(well.txtHead->text(), QStringLiteral("12"));
  well.txtHead->setText(QString());
  EXPECT_EQ(well.txtHead->text(), QString()) << "empty is valid";
  QTest::keyClicks(well.txtHead, "a");
  EXPECT_EQ(well.txtHead->text(), QString());
  EXPECT_EQ(well.txtFlowrate->text(), QStringLiteral("07"));
  EXPECT_TRUE(scripted_.clipboard_texts().empty());
  EXPECT_EQ(scripted_.clipboard_clears(), 0);
}

// A refused key is no edit: the sized results stay on show and the project stays saved.
TEST_F(DeepWellTest, ARefusedKeyLeavesTheResultsShown) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.AnalyseDeepWell();
  ASSERT_TRUE(Expanded(well));
  state_.UnsavedEdits = false;
  // On a work area that holds the widened window, which a smaller one would cut.
  Activate(window_);
  window_.resize(1200, 900);
  for (QLineEdit* box : {well.txtHead, well.txtDiameterDW}) {
    Activate(*box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral(" x#"));
    EXPECT_TRUE(Expanded(well)) << box->objectName().toStdString();
  }
  EXPECT_FALSE(state_.UnsavedEdits);
}

// A key a number can hold, typed where it makes none (an E over the whole number, a sign
// inside it, a second E), is refused as every refused key is: the box keeps its text, caret
// and selection, and the project stays saved.
TEST_F(DeepWellTest, AKeyOutOfPlaceLeavesTheBoxAsItWas) {
  frmDeepWell& well = NewWell();
  struct Case {
    const char* text;
    int caret;  // -1: the whole text selected
    char key;
  };
  const Case cases[] = {{"30", -1, 'e'}, {"30", 1, '-'}, {"1e5", 3, 'E'}, {"-2.5", 0, '+'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.key);
    well.txtHead->setText(QString::fromLatin1(c.text));
    Activate(*well.txtHead);
    well.txtHead->setFocus();
    if (c.caret < 0) {
      well.txtHead->selectAll();
    } else {
      well.txtHead->setCursorPosition(c.caret);
    }
    const int caret = well.txtHead->cursorPosition();
    const QString selected = well.txtHead->selectedText();
    state_.UnsavedEdits = false;
    const int rings = scripted_.bell_rings();
    QTest::keyClick(well.txtHead, c.key);
    EXPECT_EQ(scripted_.bell_rings(), rings + 1);
    EXPECT_EQ(well.txtHead->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(well.txtHead->cursorPosition(), caret);
    EXPECT_EQ(well.txtHead->selectedText(), selected);
    EXPECT_FALSE(state_.UnsavedEdits);
  }
}

// A thousand typed with a blank as the user groups digits: the blank is refused and signalled,
// the digits after it go in, and the save stores the whole number.
TEST_F(DeepWellTest, ANumberTypedWithABlankIsStoredWhole) {
  const std::string file = folder_.filePath(QStringLiteral("head.qdw")).toStdString();
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  Activate(*well.txtHead);
  well.txtHead->setFocus();
  QTest::keyClick(well.txtHead, Qt::Key_A, Qt::ControlModifier);
  const int rings = scripted_.bell_rings();
  QTest::keyClicks(well.txtHead, QStringLiteral("1 000"));
  EXPECT_EQ(scripted_.bell_rings(), rings + 1);
  scripted_.QueueSaveFile(file);
  MenuEntry(window_, "mnuSave").trigger();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(state_.DeepWellPumpHead, 1000.0f);
  EXPECT_EQ(well.txtHead->text(), QStringLiteral("1000"));
}

// A number is typed key by key through its starts ("-", ".", "-.", "1e"); anything that could
// not go on to be a number puts the box's last text back.
TEST_F(DeepWellTest, ANumberIsTypedKeyByKey) {
  frmDeepWell& well = NewWell();
  struct Case {
    const char* before;  // selected whole, then typed over
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {"70", "-5", "-5"},     {"70", "1e2", "1e2"},  {"70", ".5", ".5"},    {"70", "-.5", "-.5"},
      {"70", "1e-3", "1e-3"}, {"70", "1..5", "1.5"}, {"70", "12abc", "12"}, {"70", "1,5", "1.5"},
      {"70", "1d3", "13"},    {"70", "-", "-"},      {"70", "e", "70"},
  };
  for (QLineEdit* box : {well.txtFlowrate, well.txtHead, well.txtGroundLevel, well.txtPumpLevel,
                         well.txtDiameterDW}) {
    for (const Case& c : cases) {
      box->setText(QString::fromLatin1(c.before));
      box->selectAll();
      for (const char key : std::string_view(c.typed)) QTest::keyClick(box, key);
      EXPECT_EQ(box->text(), QString::fromLatin1(c.after))
          << box->objectName().toStdString() << ": " << c.typed;
    }
  }
  // Ctrl+A then typing replaces the text, as in every number box.
  well.txtHead->setText(QStringLiteral("250"));
  QTest::keyClick(well.txtHead, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(well.txtHead, QStringLiteral("300"));
  EXPECT_EQ(well.txtHead->text(), QStringLiteral("300"));
}

// The start of a number left in a box is no number: the sizing and the save refuse it with the
// box's own message, and nothing is stored as the number it starts with.
TEST_F(DeepWellTest, AnUnfinishedNumberIsRefusedWhenTheWindowIsRead) {
  frmDeepWell& well = NewWell();
  const std::pair<QLineEdit*, const char*> boxes[] = {
      {well.txtHead, "Enter the pump operating head (must be greater than zero) !"},
      {well.txtOperatingLevel, "Enter the operating level elevation!"},
      {well.txtDiameterDW, "Enter the diameter of the deep well (must be greater than zero) !"},
  };
  for (const auto& [box, message] : boxes) {
    for (const char* unfinished : {"-", ".", "-.", "1e"}) {
      SCOPED_TRACE(box->objectName().toStdString() + " = " + unfinished);
      TypeWorkedExample(well);
      state_.DeepWellPumpHead = 3;
      box->clear();
      QTest::keyClicks(box, QString::fromLatin1(unfinished));
      ASSERT_EQ(box->text(), QString::fromLatin1(unfinished));
      scripted_.ExpectMessage(message);
      well.sscResults->click();
      EXPECT_TRUE(Collapsed(well));
      EXPECT_EQ(state_.DeepWellPumpHead, 3.0f) << "nothing stored";

      const std::string file = folder_.filePath(QStringLiteral("unfinished.qdw")).toStdString();
      scripted_.ExpectMessage(message);
      scripted_.QueueSaveFile(file);
      MenuEntry(window_, "mnuSaveAs").trigger();
      EXPECT_FALSE(std::filesystem::exists(file));
      EXPECT_EQ(well.focusWidget(), box);

      // Print reads the boxes as the save does: nothing printed of the box's raw text.
      well.txtProject->setFocus();
      scripted_.ExpectMessage(message);
      MenuEntry(window_, "mnuPrint").trigger();
      EXPECT_EQ(scripted_.print_dialogs(), 0);
      EXPECT_EQ(well.focusWidget(), box);
    }
  }
}

// A number no single holds is read as the pipeline windows' boxes read it: the save and the print
// refuse it as too large, naming the box as its label does, and the focus in it.
TEST_F(DeepWellTest, ANumberBeyondASingleIsRefusedByItsBoxOnSaveAndPrint) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.txtDiameterDW->setText(QStringLiteral("3.5e38"));
  const std::string message = "The diameter of the deep well is too large !";
  const std::string file = folder_.filePath(QStringLiteral("huge.qdw")).toStdString();
  scripted_.ExpectMessage(message);
  scripted_.QueueSaveFile(file);
  MenuEntry(window_, "mnuSaveAs").trigger();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(scripted_.file_dialogs().size(), 1u) << "a refusal ends the dialog";
  EXPECT_EQ(well.focusWidget(), well.txtDiameterDW);

  well.txtProject->setFocus();
  scripted_.ExpectMessage(message);
  MenuEntry(window_, "mnuPrint").trigger();
  EXPECT_EQ(scripted_.print_dialogs(), 0);
  EXPECT_EQ(well.focusWidget(), well.txtDiameterDW);
}

// A name of the other kind gets the well's extension before anything is asked: the question
// names the file the save writes, and the other kind's file is never touched.
TEST_F(DeepWellTest, SaveAsAsksAboutTheFileItWrites) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  const auto path = [this](const char* name) {
    return folder_.filePath(QString::fromLatin1(name)).toStdString();
  };
  const auto contents = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  std::ofstream(path("victim.qla")) << "pipeline";
  std::ofstream(path("victim.qla.qdw")) << "old well";

  // No: the dialog again, then a cancel; neither file changes.
  scripted_.QueueSaveFile(path("victim.qla"));
  scripted_.ExpectMessage("victim.qla.qdw already exists.\nDo you want to replace it?",
                          MessageAnswer::No);
  scripted_.QueueSaveFile("");
  MenuEntry(window_, "mnuSaveAs").trigger();
  ASSERT_EQ(scripted_.file_dialogs().size(), 2u);
  EXPECT_EQ(contents(path("victim.qla.qdw")), "old well");

  // Yes: the file named is written, the pipeline file stays.
  scripted_.QueueSaveFile(path("victim.qla"));
  scripted_.ExpectMessage("victim.qla.qdw already exists.\nDo you want to replace it?",
                          MessageAnswer::Yes);
  MenuEntry(window_, "mnuSaveAs").trigger();
  EXPECT_EQ(std::filesystem::file_size(path("victim.qla.qdw")), 720u);
  EXPECT_EQ(contents(path("victim.qla")), "pipeline");
  EXPECT_EQ(well.lblFileName->text().toStdString(), path("victim.qla.qdw"));
}

// The well's texts go into fields of the file: each box takes what its field keeps.
TEST_F(DeepWellTest, TextBoxesTakeWhatTheirFieldOfTheFileKeeps) {
  frmDeepWell& well = NewWell();
  ExpectFileTextBox(*well.txtProject, ProjectNameWidth);
  ExpectFileTextBox(*well.txtDesigner, DesignerWidth);
  ExpectFileTextBox(*well.txtDescription, DescriptionWidth);
}

TEST_F(DeepWellTest, InstallationPicturesFollowTheKind) {
  frmDeepWell& well = NewWell();
  ASSERT_FALSE(well.GdViewerInstallation->pixmap().isNull());
  ASSERT_FALSE(well.GdViewerResults->pixmap().isNull());
  const QImage vertical = well.GdViewerInstallation->pixmap().toImage();
  well.comInstallation->SetListIndex(1);
  EXPECT_NE(well.GdViewerInstallation->pixmap().toImage(), vertical);
  well.comInstallation->SetListIndex(0);
  EXPECT_EQ(well.GdViewerInstallation->pixmap().toImage(), vertical);

  // Without the files the window still loads and says nothing.
  ScriptedPlatform scripted;
  scripted.set_program_folder("/nonexistent");
  Session session;
  MDIProject window(scripted, session);
  frmDeepWell& bare = window.DeepWell();
  EXPECT_TRUE(bare.GdViewerInstallation->pixmap().isNull());
  bare.comInstallation->SetListIndex(1);
  EXPECT_TRUE(scripted.messages().empty());
}

TEST_F(DeepWellTest, NotesCoverThePictureAndHelpOpensItsTopic) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.sscResults->click();
  well.sscNotes->click();
  EXPECT_TRUE(well.fraNotes->isVisibleTo(&well));
  EXPECT_EQ(well.fraNotes->geometry(), well.GdViewerInstallation->geometry());
  well.sscOK->click();
  EXPECT_FALSE(well.fraNotes->isVisibleTo(&well));
  EXPECT_TRUE(Expanded(well)) << "the notes keep the width";
  well.sscHelp->click();
  EXPECT_EQ(scripted_.help_topics(), std::vector<int>{9000});
}

TEST_F(DeepWellTest, SaveAsSaveAndOpenRunThroughTheWindow) {
  const std::string file = folder_.filePath(QStringLiteral("well.qdw")).toStdString();
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.comDiameterUnits->SetListIndex(1);
  well.txtDiameterDW->setText(QStringLiteral("0.2"));
  // Save while the label names no file goes through the save dialog.
  scripted_.QueueSaveFile(file);
  MenuEntry(window_, "mnuSave").trigger();
  ASSERT_EQ(scripted_.file_dialogs().size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(file), 720u);
  EXPECT_EQ(well.lblFileName->text().toStdString(), file);
  EXPECT_EQ(well.txtDescription->toPlainText(), QString()) << "saved blank, shown empty";
  EXPECT_TRUE(well.IsShown());
  EXPECT_TRUE(Collapsed(well));
  EXPECT_EQ(state_.DeepWellProjectSaved, 1);

  // Then straight into the file.
  well.txtHead->setText(QStringLiteral("35"));
  MenuEntry(window_, "mnuSave").trigger();
  EXPECT_EQ(scripted_.file_dialogs().size(), 1u);
  EXPECT_EQ(well.txtHead->text(), QStringLiteral("35"));

  // A fresh program opens it, sizes it and saves it as another file.
  ScriptedPlatform scripted;
  Session session;
  MDIProject window(scripted, session);
  scripted.QueueOpenFile(file);
  MenuEntry(window, "mnuOpen").trigger();
  frmDeepWell& opened = window.DeepWell();
  EXPECT_TRUE(opened.IsShown());
  EXPECT_EQ(opened.txtProject->text(), QStringLiteral("Borehole 7"));
  EXPECT_EQ(opened.comDiameterUnits->currentText(), QStringLiteral("m"));
  EXPECT_EQ(opened.txtDiameterDW->text(), QStringLiteral("0.2"));
  EXPECT_EQ(session.state.DeepWellProjectOpen, 1);
  MenuEntry(window, "mnuAnalyse").trigger();
  EXPECT_EQ(opened.lblConnectorB->text(), QStringLiteral("B = 0.200 m"));
  const std::string copy = folder_.filePath(QStringLiteral("copy.qdw")).toStdString();
  scripted.QueueSaveFile(copy);
  MenuEntry(window, "mnuSaveAs").trigger();
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(opened.lblFileName->text().toStdString(), copy);

  // Print prints the report and hides no window.
  scripted.QueuePrint(PrintOutcome::Printed());
  MenuEntry(window, "mnuPrint").trigger();
  ASSERT_EQ(scripted.print_jobs().size(), 1u);
  EXPECT_EQ(scripted.print_jobs().back().pages, 1);
  EXPECT_TRUE(scripted.print_jobs().back().ended);
  EXPECT_TRUE(scripted.messages().empty());
  EXPECT_TRUE(opened.IsShown());
}

// The file's date field, in whatever form it was stored, and its description's line ends and
// no-break spaces come back byte for byte from Analyse and Save.
TEST_F(DeepWellTest, AStoredDateAndDescriptionAreWrittenBackAsTheFileHoldsThem) {
  const std::string file = folder_.filePath(QStringLiteral("well.qdw")).toStdString();
  TypeWorkedExample(NewWell());
  scripted_.QueueSaveFile(file);
  MenuEntry(window_, "mnuSave").trigger();
  const auto read = [&file] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string saved = read();
  ASSERT_EQ(saved.size(), 720u);
  for (const StoredDate& c : StoredDates) {
    std::string bytes = saved;
    bytes.replace(160, 20, text::FixedWidth(c.stored, 20));
    bytes.replace(180, 500, text::FixedWidth("Borehole\r\nnext\xA0to the road", 500));
    std::ofstream(file, std::ios::binary) << bytes;
    scripted_.QueueOpenFile(file);
    MenuEntry(window_, "mnuOpen").trigger();
    frmDeepWell& well = window_.DeepWell();
    EXPECT_EQ(well.dtpDate->text().toStdString(), c.shown);
    MenuEntry(window_, "mnuAnalyse").trigger();
    MenuEntry(window_, "mnuSave").trigger();
    EXPECT_EQ(read(), bytes) << c.stored;
  }
}

// One page per copy, each numbered 1; a cancel says nothing; a printer failure drops the job.
TEST_F(DeepWellTest, PrintPrintsTheReportOncePerCopy) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  CheckPrintViewCases(
      scripted_, window_.printing().PageNumber(),
      [this] { MenuEntry(window_, "mnuPrint").trigger(); },
      "Could not print the deep well report !", false);
  EXPECT_TRUE(well.IsShown());
  EXPECT_EQ(state_.DeepWellProjectSaved, 0) << "printing changes nothing of the project";
}

TEST_F(DeepWellTest, AReportThatCannotBeWrittenToItsPdfFileKeepsTheOldFileAndSaysWhy) {
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  CheckFailedPdfFileCases(
      scripted_, window_.printing().PageNumber(),
      [this] { MenuEntry(window_, "mnuPrint").trigger(); },
      "Could not print the deep well report !");
  EXPECT_TRUE(well.IsShown());
}

// The copies are pages of one document: a PDF file holds every one, with what the window shows
// now, saved or not.
TEST_F(DeepWellTest, PrintToAPdfFileHoldsEveryCopyAsTyped) {
  if (PdfToText().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  well.sscResults->click();
  const std::string pdf = folder_.filePath(QStringLiteral("report.pdf")).toStdString();
  PrintOutcome outcome = PrintOutcome::ToPdfFile(pdf);
  outcome.choice.copies = 2;
  scripted_.QueuePrint(outcome);
  MenuEntry(window_, "mnuPrint").trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(window_.printing().PageNumber(), 0);

  const QString text = PdfText(pdf);
  const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    for (const QString& expected :
         {QStringLiteral("BOREHOLE 7"), QStringLiteral("DEEP WELL ANALYSES:"),
          QStringLiteral("Pump operating head -"), QStringLiteral("30 m"),
          QStringLiteral("Collector dimensions -"), well.lblConnectorB->text(),
          QStringLiteral("Page 1")}) {
      EXPECT_TRUE(pages[p].contains(expected)) << expected.toStdString();
    }
  }
}

TEST_F(DeepWellTest, ARefusedSaveShowsTheWindowWithTheBoxFocused) {
  frmDeepWell& well = NewWell();
  scripted_.ExpectMessage("Enter the designer name !");
  well.txtProject->setText(QStringLiteral("Borehole 7"));
  scripted_.QueueSaveFile(folder_.filePath(QStringLiteral("well.qdw")).toStdString());
  MenuEntry(window_, "mnuSaveAs").trigger();
  EXPECT_EQ(scripted_.messages().back().title, "Error !");
  EXPECT_TRUE(well.IsShown());
  EXPECT_EQ(well.focusWidget(), well.txtDesigner);
  EXPECT_FALSE(std::filesystem::exists(folder_.filePath(QStringLiteral("well.qdw")).toStdString()));
}

// A deep-well file the save may not replace: the reason on a second line, the old file as it
// was, the deep-well window back with what was typed and the progress label put away.
TEST_F(DeepWellTest, AFailedSaveSaysWhyAndShowsTheWindowAgain) {
  const std::string file = folder_.filePath(QStringLiteral("locked.qdw")).toStdString();
  frmDeepWell& well = NewWell();
  TypeWorkedExample(well);
  scripted_.QueueSaveFile(file);
  MenuEntry(window_, "mnuSaveAs").trigger();
  ASSERT_EQ(state_.DeepWellProjectSaved, 1);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  std::ifstream before(file, std::ios::binary);
  const std::string old((std::istreambuf_iterator<char>(before)), {});

  well.txtHead->setText(QStringLiteral("35"));
  scripted_.QueueAnswer(MessageAnswer::Ok);
  MenuEntry(window_, "mnuSave").trigger();
  ASSERT_FALSE(scripted_.messages().empty());
  const Message& message = scripted_.messages().back();
  EXPECT_EQ(message.icon, MessageIcon::Warning);
  EXPECT_NE(message.text.find("the file is read-only"), std::string::npos) << message.text;
  std::ifstream after(file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), old);
  EXPECT_TRUE(well.IsShown());
  EXPECT_EQ(well.txtHead->text(), QStringLiteral("35"));
  EXPECT_FALSE(ToolbarLabel(window_, "lblProgessBar").isVisibleTo(&window_));
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST_F(DeepWellTest, ARefusedFileIsReportedAndNothingOpens) {
  const std::string broken = folder_.filePath(QStringLiteral("broken.qdw")).toStdString();
  std::ofstream(broken, std::ios::binary) << std::string(720, '\xff');
  scripted_.QueueOpenFile(broken);
  scripted_.ExpectMessage(
      " Can't open the deep well project !\nThe file is no deep-well project or it is damaged "
      "(the flow unit -1 is not one of the 13 entries of its list).");
  MenuEntry(window_, "mnuOpen").trigger();
  EXPECT_EQ(state_.DeepWellProjectOpen, 0);
  EXPECT_FALSE(Shown(ProjectWindow::DeepWell));
}

}  // namespace
}  // namespace qkiro::testing
