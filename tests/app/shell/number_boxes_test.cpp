// The number boxes of the project windows: a key a box refuses is signalled where the user looks,
// and a box shows its number from its first digit.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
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
#include "core/model/form_fill.h"
#include "support/app/key_presses.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

constexpr char kDigitsAndPoint[] = "Type digits and one decimal point";
constexpr char kNumber[] =
    "Type a number: digits, one decimal point, a sign and an exponent (as 1.5E3)";

class NumberBoxesTest : public ShellTest {
 public:
  using ShellTest::scripted_;
  using ShellTest::window_;

  // The box of a pumping project's window where the user types.
  using Box = std::function<QLineEdit*(NumberBoxesTest&)>;

  QLineEdit* GridEditorOn(int column) { return OpenGridEditor(1, column); }

  // A box of a new deep-well project's window.
  QLineEdit* DeepWellBox(QLineEdit* frmDeepWell::*box) {
    if (HoldsUnsavedChanges(state_)) scripted_.QueueAnswer(MessageAnswer::No);
    NewProject(SystemKind::DeepWell);
    return window_.DeepWell().*box;
  }

  // A box of the economic window, shown.
  QLineEdit* EconomicBox(QLineEdit* frmPG::*box) {
    window_.mnuEconomic_Click();
    return window_.PG().*box;
  }

  QLineEdit* PanelBox() {
    window_.mnuProfile_Click();
    frmProfile& profile = window_.Profile();
    profile.msgProfile->SetCell(2, 5);
    profile.msgProfile_DblClick();
    profile.optCP[5]->click();
    return profile.txtOfftake;
  }

  // Types the keys into the box as the user does; the number of bell rings they caused.
  int Type(QLineEdit* box, const char* keys) {
    Activate(*box);
    box->setFocus();
    const int before = scripted_.bell_rings();
    QTest::keyClicks(box, QString::fromLatin1(keys));
    return scripted_.bell_rings() - before;
  }
};

// A refused key rings the bell (the sound preference on) and names what the box takes in the
// status bar, until the next key the box takes brings the box's hint back; the box keeps what it
// takes. One case per kind of box.
TEST_F(NumberBoxesTest, ARefusedKeyIsSignalledWithWhatTheBoxTakes) {
  struct Case {
    const char* name;
    Box box;
    const char* keys;
    const char* shown;
    int refused;
    const char* hint;
  };
  const Case cases[] = {
      // A comma is the decimal point while the box holds none.
      {"flow rate", [](NumberBoxesTest& t) { return t.window_.General().txtFlowrate; }, "1,5,",
       "1.5", 1, kDigitsAndPoint},
      {"length of a general box",
       [](NumberBoxesTest& t) { return t.window_.General().txtElevation; }, "1.2e3", "1.23", 1,
       kDigitsAndPoint},
      {"second point", [](NumberBoxesTest& t) { return t.window_.General().txtKValue; }, "12.5.3",
       "12.53", 1, kDigitsAndPoint},
      {"discount rate", [](NumberBoxesTest& t) { return t.EconomicBox(&frmPG::txtDiscountRate); },
       "-2", "2", 1, kDigitsAndPoint},
      {"supply/demand", [](NumberBoxesTest& t) { return t.PanelBox(); }, "-1,5x", "-1.5", 1,
       "Type digits, one decimal point and a sign (+ or -)"},
      {"grid length cell", [](NumberBoxesTest& t) { return t.GridEditorOn(2); }, "e-", "", 2,
       kDigitsAndPoint},
      {"grid invert level cell", [](NumberBoxesTest& t) { return t.GridEditorOn(3); }, "-1-", "-1",
       1, "Type digits, one decimal point and a minus sign in front"},
      {"deep-well head", [](NumberBoxesTest& t) { return t.DeepWellBox(&frmDeepWell::txtHead); },
       "1 000", "1000", 1, kNumber},
      {"deep-well sign out of place",
       [](NumberBoxesTest& t) { return t.DeepWellBox(&frmDeepWell::txtFlowrate); }, "1-e+5", "1e+5",
       1, kNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The project before, changed by the case before, goes without a save.
    if (HoldsUnsavedChanges(state_)) scripted_.QueueAnswer(MessageAnswer::No);
    NewProject();
    window_.SetHint(QString());
    QLineEdit* box = c.box(*this);
    ASSERT_NE(box, nullptr);
    box->clear();
    Activate(*box);
    box->setFocus();
    const std::string boxHint = window_.Hint().toStdString();
    int refused = 0;
    for (const char key : std::string(c.keys)) {
      const int before = scripted_.bell_rings();
      QTest::keyClick(box, key);
      const int rings = scripted_.bell_rings() - before;
      refused += rings;
      EXPECT_EQ(window_.Hint().toStdString(), rings > 0 ? c.hint : boxHint) << "after " << key;
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(box->text().toStdString(), c.shown);
  }
}

// A refused key changes nothing: the box keeps its text, its caret and its selection, and the
// project gains no unsaved change; the next key lands where the user left the caret. Over 30,
// Ctrl+A, x, 9 gives 9; with the caret after the 3, x, 9 gives 390.
TEST_F(NumberBoxesTest, ARefusedKeyLeavesTheBoxAndTheProjectAsTheyWere) {
  struct Case {
    const char* name;
    Box box;
    const char* refused;
  };
  const Case cases[] = {
      {"flow rate", [](NumberBoxesTest& t) { return t.window_.General().txtFlowrate; }, "x"},
      {"discount rate", [](NumberBoxesTest& t) { return t.EconomicBox(&frmPG::txtDiscountRate); },
       "-"},
      {"supply/demand", [](NumberBoxesTest& t) { return t.PanelBox(); }, "x"},
      {"deep-well head", [](NumberBoxesTest& t) { return t.DeepWellBox(&frmDeepWell::txtHead); },
       " "},
      {"deep-well flow rate",
       [](NumberBoxesTest& t) { return t.DeepWellBox(&frmDeepWell::txtFlowrate); }, "x"},
  };
  struct Place {
    const char* name;
    bool all;  // Ctrl+A, else the caret after the first digit
    const char* after;
  };
  const Place places[] = {{"all selected", true, "9"}, {"caret inside", false, "390"}};
  for (const Case& c : cases) {
    for (const Place& place : places) {
      SCOPED_TRACE(std::string(c.name) + ", " + place.name);
      if (HoldsUnsavedChanges(state_)) scripted_.QueueAnswer(MessageAnswer::No);
      NewProject();
      QLineEdit* box = c.box(*this);
      ASSERT_NE(box, nullptr);
      box->setText(QStringLiteral("30"));
      Activate(*box);
      box->setFocus();
      if (place.all) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      } else {
        box->setCursorPosition(1);
      }
      state_.UnsavedEdits = false;
      const int caret = box->cursorPosition();
      const QString selected = box->selectedText();
      const int rings = scripted_.bell_rings();
      QTest::keyClicks(box, QString::fromLatin1(c.refused));
      EXPECT_EQ(scripted_.bell_rings(), rings + 1);
      EXPECT_EQ(box->text(), QStringLiteral("30"));
      EXPECT_EQ(box->cursorPosition(), caret);
      EXPECT_EQ(box->selectedText(), selected);
      EXPECT_FALSE(state_.UnsavedEdits);
      QTest::keyClicks(box, QStringLiteral("9"));
      EXPECT_EQ(box->text().toStdString(), place.after);
    }
  }
}

// A refusal's words, a key's or a paste's, go once the next key or paste is taken: typed, by
// Ctrl+V or by the middle button. The status bar shows the box's hint again; a key refused
// again kept the words. In a number box of each kind of window.
TEST_F(NumberBoxesTest, ARefusalsWordsGoOnceTheNextKeyOrPasteIsTaken) {
  struct Case {
    const char* name;
    Box box;
    char refused;  // a key the box refuses
  };
  const Case cases[] = {
      {"general data", [](NumberBoxesTest& t) { return t.window_.General().txtFlowrate; }, 'x'},
      {"economic data", [](NumberBoxesTest& t) { return t.EconomicBox(&frmPG::txtEnergyCost); },
       '-'},
      {"control-point panel", [](NumberBoxesTest& t) { return t.PanelBox(); }, 'x'},
      {"profile grid editor", [](NumberBoxesTest& t) { return t.GridEditorOn(2); }, 'e'},
      {"deep well", [](NumberBoxesTest& t) { return t.DeepWellBox(&frmDeepWell::txtHead); }, ' '},
  };
  using Input = std::function<void(NumberBoxesTest&, QLineEdit&)>;
  const auto paste = [](std::string copied) -> Input {
    return [copied](NumberBoxesTest& t, QLineEdit& box) {
      t.scripted_.platform().clipboard.SetText(copied);
      QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    };
  };
  struct Next {
    const char* name;
    bool pasteRefused;  // the refusal is a paste's, else the case's key
    Input taken;
  };
  const Next nexts[] = {
      {"a digit", false, [](NumberBoxesTest&, QLineEdit& box) { QTest::keyClick(&box, '5'); }},
      {"Ctrl+V", false, paste("12")},
      {"the middle button", false,
       [](NumberBoxesTest& t, QLineEdit& box) {
         t.scripted_.SetSelection("12");
         QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier,
                           QPoint(box.width() - 3, box.height() / 2));
       }},
      {"a digit after a paste", true,
       [](NumberBoxesTest&, QLineEdit& box) { QTest::keyClick(&box, '5'); }},
  };
  for (const Case& c : cases) {
    for (const Next& next : nexts) {
      SCOPED_TRACE(std::string(c.name) + ", " + next.name);
      if (HoldsUnsavedChanges(state_)) scripted_.QueueAnswer(MessageAnswer::No);
      NewProject();
      QLineEdit* box = c.box(*this);
      ASSERT_NE(box, nullptr);
      box->clear();
      Activate(*box);
      box->setFocus();
      const QString boxHint = window_.Hint();
      ASSERT_FALSE(boxHint.isEmpty());
      const int rings = scripted_.bell_rings();
      if (next.pasteRefused) {
        paste("1,750")(*this, *box);
      } else {
        QTest::keyClick(box, c.refused);
        QTest::keyClick(box, c.refused);
      }
      EXPECT_EQ(scripted_.bell_rings() - rings, next.pasteRefused ? 1 : 2);
      EXPECT_TRUE(box->text().isEmpty());
      EXPECT_NE(window_.Hint(), boxHint) << "the refusal's words show";
      next.taken(*this, *box);
      EXPECT_FALSE(box->text().isEmpty()) << "taken";
      EXPECT_EQ(window_.Hint(), boxHint);
    }
  }
}

TEST_F(NumberBoxesTest, TheBellRingsOnlyWhileTheSoundPreferenceIsOn) {
  NewProject();
  state_.SoundOff = 1;
  QLineEdit* box = window_.General().txtFlowrate;
  box->clear();
  EXPECT_EQ(Type(box, "1x"), 0);
  EXPECT_EQ(window_.Hint().toStdString(), kDigitsAndPoint) << "the hint shows still";
  state_.SoundOff = 0;
  EXPECT_EQ(Type(box, "25"), 0) << "a key the box takes rings nothing";
}

// A deep-well box keeps a number as it is typed (a sign and an exponent too): a key that would
// make it no number is refused, and said so.
TEST_F(NumberBoxesTest, ADeepWellBoxSignalsTheKeyItRefuses) {
  NewProject(SystemKind::DeepWell);
  window_.SetHint(QString());
  QLineEdit* box = window_.DeepWell().txtHead;
  box->clear();
  EXPECT_EQ(Type(box, "-1.5e3"), 0);
  EXPECT_EQ(Type(box, ",x"), 2);
  EXPECT_EQ(box->text(), QStringLiteral("-1.5e3"));
  EXPECT_EQ(window_.Hint().toStdString(),
            "Type a number: digits, one decimal point, a sign and an exponent (as 1.5E3)");
}

// A number longer than its box reads from its first digit once the window is filled and once
// the user leaves the box, and the box is wide enough for it.
TEST_F(NumberBoxesTest, ALongNumberShowsFromItsFirstDigitInABoxWideEnough) {
  const TempFolder folder;
  OpenValidProject(folder / "long.qla");
  window_.mnuEconomic_Click();
  frmPG& pg = window_.PG();
  frmGeneral& general = window_.General();
  // A fill as an open gives it, on a window on show.
  const auto fill = [&pg](const char* box, int element, const char* text) {
    FillStep step;
    step.window = ProjectWindow::Economic;
    step.control = box;
    step.element = element;
    step.action = FillAction::Text;
    step.text = text;
    ASSERT_TRUE(pg.ApplyFillStep(step));
  };
  const int rings = scripted_.bell_rings();
  fill("txtH", 0, "120.125");
  fill("txtQ", 0, "2500.25");
  fill("txtEnergyCost", -1, "1.2345679E+11");
  // A number no key could type is the program's: nothing was refused.
  EXPECT_EQ(scripted_.bell_rings(), rings);
  EXPECT_NE(window_.Hint().toStdString(), kDigitsAndPoint);
  for (QLineEdit* box : {pg.txtH[0], pg.txtQ[0], pg.txtEnergyCost}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 5);
  }
  // Typed at its end, then left: the box shows its start again.
  window_.mnuGeneral_Click();
  Activate(*general.txtFlowrate);
  general.txtFlowrate->setFocus();
  general.txtFlowrate->setText(QStringLiteral("2500.25"));
  general.txtFlowrate->setCursorPosition(7);
  general.txtProject->setFocus();
  EXPECT_EQ(general.txtFlowrate->cursorPosition(), 0);
}

// Every filled number box of a window is wide enough for its text, and the boxes of a row keep
// clear of each other.
void ExpectWideEnoughApart(const QWidget& window) {
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->text().isEmpty() || !box->isVisibleTo(&window)) continue;
    SCOPED_TRACE(box->objectName().toStdString() + " " + box->text().toStdString());
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 5);
    const QRect place(box->mapTo(&window, QPoint(0, 0)), box->size());
    for (const QWidget* other : window.findChildren<QWidget*>()) {
      if (other == box || other->parentWidget() != box->parentWidget() ||
          !other->isVisibleTo(&window)) {
        continue;
      }
      const QRect o(other->mapTo(&window, QPoint(0, 0)), other->size());
      // Boxes and headings of the table share their one-pixel borders.
      const QRect common = place.intersected(o);
      EXPECT_FALSE(common.width() > 1 && common.height() > 1)
          << "overlaps " << other->objectName().toStdString();
    }
  }
}

// A project reopened with long numbers in its pump table: the economic window shows each whole
// when it opens, and so does a pump table filled while its frame was hidden once it shows.
TEST_F(NumberBoxesTest, AReopenedProjectsLongNumbersShowWholeWhenTheWindowOpens) {
  const TempFolder folder;
  OpenValidProject(folder / "short.qla");
  window_.mnuEconomic_Click();
  PipelineForms forms = ValidPipelineForms(SystemKind::Pumping);
  forms.economic.txtH[0] = "120.125";
  forms.economic.txtQ[3] = "2500.25";
  forms.economic.txtEnergyCost = "1.2345679E+11";
  const std::string file = (folder / "long.qla").string();
  ProjectState state = StateFor(SystemKind::Pumping, file);
  RecordImages images;
  ASSERT_EQ(SaveProject(forms, state, images.project).status, SaveStatus::Written);
  window_.procedures().OpenProjectFile(file);
  window_.mnuEconomic_Click();
  frmPG& pg = window_.PG();
  ASSERT_EQ(pg.txtH[0]->text(), QStringLiteral("120.125"));
  ExpectWideEnoughApart(pg);

  // Filled while the pump table is hidden, then shown on a window on show.
  const auto step = [&pg](const char* control, int element, FillAction action, int value,
                          const char* text) {
    FillStep fill;
    fill.window = ProjectWindow::Economic;
    fill.control = control;
    fill.element = element;
    fill.action = action;
    fill.value = value;
    fill.text = text;
    ASSERT_TRUE(pg.ApplyFillStep(fill));
  };
  step("fraPump", -1, FillAction::Visible, 0, "");
  step("txtEfficiency", 5, FillAction::Text, 0, "87.654321");
  step("fraPump", -1, FillAction::Visible, 1, "");
  ASSERT_TRUE(pg.fraPump->isVisibleTo(&pg));
  ExpectWideEnoughApart(pg);
}

}  // namespace
}  // namespace qkiro::testing
