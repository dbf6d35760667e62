// A panel over part of a data window takes the focus to its first button as the keyboard
// opens it, so that Enter answers it, and gives the focus back as it goes.
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/common/list_box.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "shell_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

TEST_F(ShellTest, APanelOpenedFromTheKeyboardTakesTheFocusAndEnterAnswersIt) {
  NewProject();
  frmGeneral& general = window_.General();
  Activate(general);
  general.vscRupture->setValue(10);
  // A material picked with the arrow offers its typical values, one panel after the other.
  general.comPipeMaterial->setFocus(Qt::TabFocusReason);
  QTest::keyClick(general.comPipeMaterial, Qt::Key_Down);
  ASSERT_FALSE(general.sspRupture->isHidden());
  EXPECT_EQ(FocusName(), "sscYes");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_NE(general.vscRupture->value(), 10) << "the typical rupture taken";
  ASSERT_FALSE(general.sspKValue->isHidden());
  EXPECT_EQ(FocusName(), "sscYesK");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(general.sspKValue->isHidden()) << "No";
  EXPECT_EQ(FocusName(), "comPipeMaterial") << "back where it was";

  // The pressure note, as a pressure beyond the cap is typed.
  general.txtDPressure->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(general.txtDPressure, QStringLiteral("99"));
  ASSERT_FALSE(general.sspADP->isHidden());
  EXPECT_EQ(FocusName(), "sscOK");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(general.sspADP->isHidden());
  EXPECT_EQ(FocusName(), "txtDPressure") << "back where it was";
}

TEST_F(ShellTest, TheDeepWellNotesTakeTheFocusFromTheirButton) {
  NewProject(SystemKind::DeepWell);
  frmDeepWell& well = window_.DeepWell();
  Activate(well);
  well.sscNotes->setFocus(Qt::TabFocusReason);
  QTest::keyClick(well.sscNotes, Qt::Key_Return);
  ASSERT_TRUE(well.fraNotes->isVisible());
  EXPECT_EQ(FocusName(), "sscOK");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(well.fraNotes->isVisible());
  EXPECT_EQ(FocusName(), "sscNotes");
}

}  // namespace
}  // namespace qkiro::testing
