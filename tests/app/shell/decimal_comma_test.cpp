// A decimal comma, typed or pasted, is the decimal point in every kind of number box, on a
// desktop that writes numbers with a point and on one that writes them with a comma: the box
// shows a point and Save stores the number meant. A pasted number two readings take for
// different numbers is refused, and the box keeps its text.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "app/shell/shell_fixture.h"
#include "core/deepwell/deep_well_project.h"
#include "support/app/key_presses.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

class DecimalCommaTest : public ShellTest {
 public:
  using ShellTest::window_;

  void SetUp() override { OpenValidProject(file_); }
  void TearDown() override { QLocale::setDefault(before_); }

  frmProfile& Profile() { return window_.Profile(); }

  QLineEdit* Focused(QLineEdit* box) {
    Activate(*box);
    box->setFocus();
    return box;
  }

  QLineEdit* GridEditorOn(int row, int column) {
    window_.mnuProfile_Click();
    Profile().msgProfile->SetCell(row, column);
    Activate(*Profile().msgProfile);
    Profile().msgProfile->setFocus();
    QTest::keyClick(Profile().msgProfile, Qt::Key_F2);
    return Profile().txtCell;
  }

  // The supply/demand box of point 2 with its kind chosen.
  QLineEdit* PanelBox() {
    window_.mnuProfile_Click();
    Profile().msgProfile->SetCell(2, 5);
    Profile().msgProfile_DblClick();
    Profile().optCP[5]->click();
    return Focused(Profile().txtOfftake);
  }

  // The text replaces the box's whole text, typed key by key or pasted by Ctrl+V.
  static void Enter(QLineEdit* box, const std::string& text, bool paste,
                    ScriptedPlatform& scripted) {
    box->selectAll();
    if (!paste) {
      QTest::keyClicks(box, QString::fromStdString(text));
      return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    scripted.platform().clipboard.SetText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }

  // A box of the deep-well window, whose project is opened from a copy of a small one the
  // first time.
  QLineEdit* WellBox(QLineEdit* frmDeepWell::*box) {
    if (state_.DeepWellProjectOpen == 0) {
      const QString well = QString::fromStdString(wellFile_.string());
      EXPECT_TRUE(QFile::copy(QStringLiteral(QKIRO_FIXTURES "/deep-well.qdw"), well));
      EXPECT_TRUE(QFile::setPermissions(well, QFile::ReadOwner | QFile::WriteOwner));
      window_.procedures().OpenProjectFile(wellFile_.string());
      EXPECT_EQ(state_.DeepWellProjectOpen, 1);
    }
    return Focused(window_.DeepWell().*box);
  }

  // The project as Save writes it, read back from its file through the core's reader.
  ProjectState Saved() {
    MenuEntry(window_, "mnuSave").trigger();
    ProjectState read;
    read.ProjectFileName = state_.ProjectFileName;
    if (state_.DeepWellProjectOpen != 0) {
      DeepWellRecord image;
      const DeepWellOpenOutcome outcome = OpenDeepWellProject(read, image);
      EXPECT_TRUE(outcome.opened) << outcome.reason;
      return read;
    }
    ProjectRecord image;
    const OpenOutcome outcome = OpenProject(read, image, text::Date{2026, 12, 13});
    EXPECT_TRUE(outcome.opened) << outcome.reason;
    return read;
  }

  const QLocale before_;
  const TempFolder folder_;
  const std::filesystem::path file_ = folder_ / "comma.qla";
  const std::filesystem::path wellFile_ = folder_ / "comma.qdw";
};

struct NumberBox {
  const char* name;
  std::function<QLineEdit*(DecimalCommaTest&)> open;
  std::function<void(DecimalCommaTest&)> done;  // what ends the entry before the Save
  std::function<float(const ProjectState&)> stored;
};

TEST_F(DecimalCommaTest, ACommaIsTheDecimalPointInEveryNumberBoxOnEitherDesktop) {
  const NumberBox boxes[] = {
      {"general data",
       [](DecimalCommaTest& t) { return t.Focused(t.window_.General().txtFlowrate); },
       [](DecimalCommaTest&) {}, [](const ProjectState& s) { return s.OperatingFlowRate; }},
      {"economic data",
       [](DecimalCommaTest& t) {
         t.window_.mnuEconomic_Click();
         return t.Focused(t.window_.PG().txtDiscountRate);
       },
       [](DecimalCommaTest&) {}, [](const ProjectState& s) { return s.DiscountRate; }},
      {"pump table",
       [](DecimalCommaTest& t) {
         t.window_.mnuEconomic_Click();
         return t.Focused(t.window_.PG().txtH[1]);
       },
       [](DecimalCommaTest&) {}, [](const ProjectState& s) { return s.PumpHead[2]; }},
      {"grid editor", [](DecimalCommaTest& t) { return t.GridEditorOn(2, 3); },
       [](DecimalCommaTest& t) { QTest::keyClick(t.Profile().txtCell, Qt::Key_Return); },
       [](const ProjectState& s) { return s.InvertLevel[2]; }},
      {"control-point panel", [](DecimalCommaTest& t) { return t.PanelBox(); },
       [](DecimalCommaTest& t) { t.Profile().sscOK->click(); },
       [](const ProjectState& s) { return s.ControlPointValue[2]; }},
      // The deep-well boxes come last: their project stays open once opened.
      {"deep-well pump head", [](DecimalCommaTest& t) { return t.WellBox(&frmDeepWell::txtHead); },
       [](DecimalCommaTest&) {}, [](const ProjectState& s) { return s.DeepWellPumpHead; }},
      {"deep-well diameter",
       [](DecimalCommaTest& t) { return t.WellBox(&frmDeepWell::txtDiameterDW); },
       [](DecimalCommaTest&) {}, [](const ProjectState& s) { return s.DeepWellDiameter; }},
  };
  struct Case {
    const char* name;
    QLocale desktop;
    std::string text;
    bool paste;
    const char* shown;  // empty: the box keeps the "7" it held
    float stored;
    int rings;  // a number taken rings nothing; each refusal once
  };
  const QLocale point(QLocale::English, QLocale::UnitedStates);
  const QLocale comma(QLocale::German, QLocale::Germany);
  const Case cases[] = {
      {"typed", point, "0,5", false, "0.5", 0.5f, 0},
      {"typed, decimal comma", comma, "0,5", false, "0.5", 0.5f, 0},
      {"a second comma typed", comma, "8,5,", false, "8.5", 8.5f, 1},
      {"typed within a number", point, "12045,", false, "12045.", 12045, 0},
      {"pasted", point, "350,25", true, "350.25", 350.25f, 0},
      {"pasted, decimal comma", comma, "350,25", true, "350.25", 350.25f, 0},
      {"pasted with thousands", comma, "1.204,5", true, "1204.5", 1204.5f, 0},
      {"pasted with thousands, point desktop", point, "1,204.5", true, "1204.5", 1204.5f, 0},
      {"pasted, two readings", point, "1,750", true, "", 7, 1},
      {"pasted, two readings, decimal comma", comma, "1,750", true, "", 7, 1},
      {"pasted, the desktop's thousands on a point desktop", point, "1.204,5", true, "", 7, 1},
      {"pasted, a point that groups thousands on the desktop", comma, "1.750", true, "", 7, 1},
      {"pasted, a point on a point desktop", point, "1.750", true, "1.750", 1.75f, 0},
      // One cell of a spreadsheet, copied with its line end and blanks around its number.
      {"a spreadsheet cell", point, "12.5\n", true, "12.5", 12.5f, 0},
      {"a spreadsheet cell, decimal comma", comma, "350,25\r\n", true, "350.25", 350.25f, 0},
      {"blanks around", point, " 42 ", true, "42", 42, 0},
      {"two cells", point, "12.5\t8\r\n", true, "", 7, 1},
      {"two lines", comma, "1\r\n2\r\n", true, "", 7, 1},
      {"two line ends", point, "12.5\n\n", true, "", 7, 1},
      {"longer than any number of the box", point, std::string(50, '1'), true, "", 7, 1},
  };
  for (const NumberBox& box : boxes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(box.name) + ": " + c.name);
      QLocale::setDefault(c.desktop);
      QLineEdit* edit = box.open(*this);
      ASSERT_NE(edit, nullptr);
      Enter(edit, "7", false, scripted_);
      const int rings = scripted_.bell_rings();
      Enter(edit, c.text, c.paste, scripted_);
      EXPECT_EQ(edit->text().toStdString(), *c.shown == '\0' ? "7" : c.shown);
      EXPECT_EQ(scripted_.bell_rings() - rings, c.rings);
      box.done(*this);
      EXPECT_EQ(box.stored(Saved()), c.stored);
    }
  }
}

// Text boxes take a pasted "1.750" as the text it is, whatever the desktop's number form.
TEST_F(DecimalCommaTest, ATextBoxTakesAPastedNumberAsItsText) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const std::function<QLineEdit*(DecimalCommaTest&)> boxes[] = {
      [](DecimalCommaTest& t) { return t.Focused(t.window_.General().txtProject); },
      [](DecimalCommaTest& t) { return t.GridEditorOn(2, 1); },
  };
  for (const auto& open : boxes) {
    QLineEdit* box = open(*this);
    SCOPED_TRACE(box->objectName().toStdString());
    const int rings = scripted_.bell_rings();
    Enter(box, "1.750", true, scripted_);
    EXPECT_EQ(box->text(), QStringLiteral("1.750"));
    EXPECT_EQ(scripted_.bell_rings(), rings);
  }
}

// A character typed on the grid replaces the cell's text, a decimal comma as its point.
TEST_F(DecimalCommaTest, ACommaTypedOnTheGridIsThePoint) {
  for (const QLocale& desktop : {QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany)}) {
    SCOPED_TRACE(desktop.name().toStdString());
    QLocale::setDefault(desktop);
    window_.mnuProfile_Click();
    frmProfile& profile = Profile();
    profile.msgProfile->SetCell(2, 3);
    Activate(*profile.msgProfile);
    profile.msgProfile->setFocus();
    QTest::keyClick(profile.msgProfile, ',');
    QTest::keyClicks(profile.txtCell, QStringLiteral("5,"));
    QTest::keyClick(profile.txtCell, Qt::Key_Return);
    EXPECT_EQ(profile.msgProfile->TextMatrix(2, 3).trimmed(), QStringLiteral(".5"));
    EXPECT_EQ(Saved().InvertLevel[2], 0.5f);
  }
}

}  // namespace
}  // namespace qkiro::testing
