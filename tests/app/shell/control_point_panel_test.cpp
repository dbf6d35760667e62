// The control-point panel offers the point's own entry: no value box keeps what was typed for
// another point, and the focus is where the value goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "app/entry/cell_grid.h"
#include "app/entry/frmprofile.h"
#include "app/shell/shell_fixture.h"
#include "support/app/key_presses.h"
#include "support/core/temp_folder.h"

namespace qkiro::testing {
namespace {

class ControlPointPanelTest : public ShellTest {
 protected:
  void SetUp() override {
    OpenValidProject(folder_ / "panel.qla");
    window_.mnuProfile_Click();
    Activate(*profile().msgProfile);
  }

  frmProfile& profile() { return window_.Profile(); }

  void SetPoint(int row, const char* kind, const char* value) {
    profile().msgProfile->SetTextMatrix(row, 5, QString::fromLatin1(kind));
    profile().msgProfile->SetTextMatrix(row, 6, QString::fromLatin1(value));
  }

  void OpenPanelOn(int row) {
    profile().msgProfile->SetCell(row, 6);
    profile().msgProfile_DblClick();
    ASSERT_TRUE(profile().sspControlPoint->isVisible());
  }

  [[nodiscard]] QString Cell(int row, int column) {
    return profile().msgProfile->TextMatrix(row, column).trimmed();
  }

  const TempFolder folder_;
};

// Each value box shows the point's own value, or nothing where it has none, whatever another
// point's opening left in it.
TEST_F(ControlPointPanelTest, EachValueBoxShowsThePointsOwnValue) {
  SetPoint(2, "Drainage", "80");
  SetPoint(3, "Supply/demand", "10");
  SetPoint(1, "Reservoir", "1250");
  struct Opening {
    int row;
    int kind;
    const char* drainage;
    const char* offtake;
    const char* reservoir;
  };
  const Opening openings[] = {
      {2, 1, "80", "", ""},
      {3, 5, "", "10", ""},
      {1, 6, "", "", "1250"},
      {2, 1, "80", "", ""},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.row);
    OpenPanelOn(o.row);
    EXPECT_TRUE(profile().optCP[static_cast<std::size_t>(o.kind)]->isChecked());
    EXPECT_EQ(profile().txtDrainage->text(), QString::fromLatin1(o.drainage));
    EXPECT_EQ(profile().txtIDrainage->text(), QString());
    EXPECT_EQ(profile().txtOfftake->text(), QString::fromLatin1(o.offtake));
    EXPECT_EQ(profile().txtReservoir->text(), QString::fromLatin1(o.reservoir));
    profile().sscOK->click();
    ASSERT_FALSE(profile().sspControlPoint->isVisible());
  }
  SetPoint(3, "Nothing", "");
  OpenPanelOn(3);
  EXPECT_TRUE(profile().optCP[0]->isChecked());
  for (QLineEdit* box : {profile().txtDrainage, profile().txtIDrainage, profile().txtOfftake,
                         profile().txtReservoir}) {
    EXPECT_EQ(box->text(), QString());
  }
}

// A kind chosen for a point without a value takes its value where the user types next; the
// panel's refusal leaves the focus there too; another point's value is never stored.
TEST_F(ControlPointPanelTest, AChosenKindTakesWhatIsTypedNextAndNothingOfAnotherPoint) {
  struct Kind {
    int kind;
    QLineEdit* frmProfile::*box;
    const char* other;  // typed for point 2 first
    const char* message;
    const char* stored;
  };
  const Kind kinds[] = {
      {1, &frmProfile::txtDrainage, "4", "The drainage valve diameter must be entered.",
       "Drainage"},
      {5, &frmProfile::txtOfftake, "10",
       "The supply/demand as a percentage of the operating flow rate should be entered (maximum "
       "100 %).",
       "Supply/demand"},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    SetPoint(2, "Nothing", "");
    SetPoint(3, "Nothing", "");
    QLineEdit* box = profile().*k.box;
    // Point 2 gets the kind and a value.
    OpenPanelOn(2);
    QTest::mouseClick(profile().optCP[static_cast<std::size_t>(k.kind)], Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(k.other));
    profile().sscOK->click();
    EXPECT_EQ(Cell(2, 6), QString::fromLatin1(k.other));
    // Point 3 is given the same kind and OK pressed with nothing typed: refused.
    OpenPanelOn(3);
    QTest::mouseClick(profile().optCP[static_cast<std::size_t>(k.kind)], Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_EQ(box->text(), QString());
    scripted_.ExpectMessage(k.message);
    profile().sscOK->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(Cell(3, 5), QStringLiteral("Nothing"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    profile().sscOK->click();
    EXPECT_EQ(Cell(3, 5), QString::fromLatin1(k.stored));
    EXPECT_EQ(Cell(3, 6), QStringLiteral("5"));
  }
}

// The panel opened with Space on the point's kind, the kind chosen by a click on its option or
// by the arrows (Up and Left back, Down and Right on) from the option of the point's own, then the
// value typed and OK clicked: the kind chosen, whatever chose it, takes what is typed next. A kind
// without a value keeps the keyboard on its option, for the next arrow.
TEST_F(ControlPointPanelTest, TheKindChosenByAnyMeansTakesTheValueTypedNext) {
  constexpr int kPoint = 2;
  struct Case {
    const char* name;
    const char* rowKind;
    int clicked;  // the option clicked, or -1
    std::vector<Qt::Key> arrows;
    int kind;  // the kind chosen
    const char* typed;
    const char* storedKind;
    const char* storedValue;
  };
  const Case cases[] = {
      {"Down from Nothing", "Nothing", -1, {Qt::Key_Down}, 1, "80", "Drainage", "80"},
      {"Up from Isolating", "Isolating", -1, {Qt::Key_Up}, 1, "80", "Drainage", "80"},
      {"Down from Isolating",
       "Isolating",
       -1,
       {Qt::Key_Down},
       3,
       "65",
       "Isolating + Drainage",
       "65"},
      {"Down from Non-return", "Non-return", -1, {Qt::Key_Down}, 5, "10", "Supply/demand", "10"},
      {"Up from Pumpstation", "Pumpstation", -1, {Qt::Key_Up}, 6, "1250", "Reservoir", "1250"},
      {"Down twice, past a kind without a value",
       "Drainage",
       -1,
       {Qt::Key_Down, Qt::Key_Down},
       3,
       "50",
       "Isolating + Drainage",
       "50"},
      {"Right from Nothing", "Nothing", -1, {Qt::Key_Right}, 1, "80", "Drainage", "80"},
      {"Left from Isolating", "Isolating", -1, {Qt::Key_Left}, 1, "80", "Drainage", "80"},
      {"Right from Non-return", "Non-return", -1, {Qt::Key_Right}, 5, "10", "Supply/demand", "10"},
      {"Left from Pumpstation", "Pumpstation", -1, {Qt::Key_Left}, 6, "1250", "Reservoir", "1250"},
      {"Right twice, past a kind without a value",
       "Drainage",
       -1,
       {Qt::Key_Right, Qt::Key_Right},
       3,
       "50",
       "Isolating + Drainage",
       "50"},
      {"a click on Drainage", "Nothing", 1, {}, 1, "80", "Drainage", "80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPoint(kPoint, c.rowKind, "");
    profile().msgProfile->SetCell(kPoint, 5);
    profile().msgProfile->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(profile().sspControlPoint->isVisible());
    if (c.clicked >= 0) {
      QTest::mouseClick(profile().optCP[static_cast<std::size_t>(c.clicked)], Qt::LeftButton);
    }
    for (const Qt::Key arrow : c.arrows) QTest::keyClick(QApplication::focusWidget(), arrow);
    EXPECT_TRUE(profile().optCP[static_cast<std::size_t>(c.kind)]->isChecked());
    for (const QChar digit : QString::fromLatin1(c.typed)) {
      QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    }
    QTest::mouseClick(profile().sscOK, Qt::LeftButton);
    EXPECT_FALSE(profile().sspControlPoint->isVisible()) << FocusName();
    EXPECT_EQ(Cell(kPoint, 5), QString::fromLatin1(c.storedKind));
    EXPECT_EQ(Cell(kPoint, 6), QString::fromLatin1(c.storedValue));
  }
}

// Opening the panel and pressing OK on the point's own entry (its kind chosen again too) is no
// edit of the project.
TEST_F(ControlPointPanelTest, OkWithNothingChangedMarksNothing) {
  SetPoint(2, "Drainage", "80");
  ASSERT_TRUE(window_.procedures().SaveProject() == SaveStatus::Written);
  window_.mnuProfile_Click();
  ASSERT_FALSE(state_.UnsavedEdits);
  OpenPanelOn(2);
  profile().optCP[1]->click();
  profile().sscOK->click();
  EXPECT_FALSE(state_.UnsavedEdits);
  EXPECT_EQ(Cell(2, 5), QStringLiteral("Drainage"));
  EXPECT_EQ(Cell(2, 6), QStringLiteral("80"));
  // A value changed is an edit.
  OpenPanelOn(2);
  profile().txtDrainage->setFocus();
  QTest::keyClick(profile().txtDrainage, Qt::Key_End);
  QTest::keyClicks(profile().txtDrainage, QStringLiteral("5"));
  profile().sscOK->click();
  EXPECT_TRUE(state_.UnsavedEdits);
  EXPECT_EQ(Cell(2, 6), QStringLiteral("805"));
}

}  // namespace
}  // namespace qkiro::testing
