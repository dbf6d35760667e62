// The one home of the user's place: whatever closes, hides or shows a window, a question or a
// menu, the keyboard goes back to the control the user last had on screen, with its caret and
// selection, and never stays in a control that is gone.
#include "platform/user_place.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/keyboard_return.h"
#include "support/app/key_presses.h"
#include "support/app/patience.h"

namespace qkiro {
namespace {

using testing::Activate;
using testing::FocusName;
using testing::WaitUntil;

// A box with "12345", the user in it with "23" selected.
void SelectTwoThree(QLineEdit& box) {
  box.setText(QStringLiteral("12345"));
  box.setFocus(Qt::MouseFocusReason);
  box.setSelection(1, 2);
  QCoreApplication::processEvents();
}

// The next key lands where the user left the box: over the "23".
void NextKeyLandsThere(QLineEdit& box) {
  ASSERT_EQ(QApplication::focusWidget(), &box) << FocusName();
  EXPECT_EQ(box.selectedText(), QStringLiteral("23"));
  QTest::keyClick(&box, Qt::Key_7);
  EXPECT_EQ(box.text(), QStringLiteral("1745"));
}

// A question over a dialog takes the keyboard; as it closes, the keyboard is back in the dialog's
// box the user was in, its selection too.
TEST(UserPlaceHome, AQuestionGivesTheKeyboardBackToTheDialog) {
  FollowUserPlace();
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* first = new QLineEdit(&dialog);
  auto* second = new QLineEdit(&dialog);
  layout->addWidget(first);
  layout->addWidget(second);
  Activate(dialog);
  SelectTwoThree(*second);
  {
    const KeyboardReturn back;
    QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No, &dialog);
    Activate(question);
    ASSERT_TRUE(question.isAncestorOf(QApplication::focusWidget()));
    // The window system may give the dialog's first control the keyboard as the question goes.
    question.hide();
    first->setFocus(Qt::OtherFocusReason);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &dialog);
  NextKeyLandsThere(*second);
}

// A main window with an area of project windows, each with two boxes.
struct Area {
  QMainWindow window;
  QMdiArea* area = new QMdiArea;
  QMdiSubWindow* frames[2] = {};
  QLineEdit* boxes[2][2] = {};

  Area() {
    window.setCentralWidget(area);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Save"));
    for (int i = 0; i < 2; ++i) {
      auto* form = new QWidget;
      auto* layout = new QVBoxLayout(form);
      for (QLineEdit*& box : boxes[i]) {
        box = new QLineEdit(form);
        layout->addWidget(box);
      }
      frames[i] = area->addSubWindow(form);
      frames[i]->show();
    }
    window.resize(600, 400);
    Activate(window);
  }
};

// Where the keyboard goes as project windows hide and show again: to the window now in front and
// the box the user last had there, or to the main window itself when none is left.
TEST(UserPlaceHome, AHiddenProjectWindowTakesTheKeyboardAlong) {
  FollowUserPlace();
  Area main;
  main.area->setActiveSubWindow(main.frames[0]);
  SelectTwoThree(*main.boxes[0][1]);
  main.area->setActiveSubWindow(main.frames[1]);
  main.boxes[1][0]->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();

  main.frames[1]->hide();
  ReturnToUserPlace(&main.window);
  EXPECT_EQ(main.area->activeSubWindow(), main.frames[0]);
  NextKeyLandsThere(*main.boxes[0][1]);

  main.boxes[0][1]->setSelection(1, 2);
  main.frames[0]->hide();
  ReturnToUserPlace(&main.window);
  EXPECT_EQ(QApplication::focusWidget(), &main.window) << "no key reaches a hidden box";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
  EXPECT_EQ(main.boxes[0][1]->text(), QStringLiteral("1745"));

  // Shown again, the area giving the keyboard to a control of its own choice: the box, the caret
  // and the selection the user left.
  {
    const ProgramMovesKeyboard showing;
    main.frames[0]->show();
    main.area->setActiveSubWindow(main.frames[0]);
    main.boxes[0][0]->setFocus(Qt::OtherFocusReason);
  }
  ReturnToUserPlace(&main.window);
  EXPECT_EQ(main.boxes[0][1]->selectedText(), QStringLiteral("74"));
  EXPECT_EQ(QApplication::focusWidget(), main.boxes[0][1]) << FocusName();
}

// A menu of the menu bar opened by its key and closed by Esc leaves the keyboard in the box, not
// in a menu bar that shows nothing.
TEST(UserPlaceHome, AMenuClosedByEscGivesTheKeyboardBack) {
  FollowUserPlace();
  Area main;
  main.area->setActiveSubWindow(main.frames[0]);
  SelectTwoThree(*main.boxes[0][1]);
  QTest::keyClick(main.boxes[0][1], Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  // The offscreen platform leaves the closed menu active, where a window manager gives the
  // main window back.
  Activate(main.window);
  NextKeyLandsThere(*main.boxes[0][1]);
}

// A panel shown over the box the user is in: the box, disabled with what it lies in, drops the
// keyboard before the panel's button takes it. The user left nothing, and once the panel goes
// the keyboard is back in the box with its selection.
TEST(UserPlaceHome, ABoxCoveredUnderTheUserIsNotLeft) {
  FollowUserPlace();
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* covered = new QWidget(&dialog);
  auto* box = new QLineEdit(covered);
  auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
  layout->addWidget(covered);
  layout->addWidget(button);
  Activate(dialog);
  SelectTwoThree(*box);
  int leavings = 0;
  WhenUserLeaves(*box, [&leavings] { ++leavings; });

  covered->setEnabled(false);
  ASSERT_EQ(QApplication::focusWidget(), nullptr) << FocusName();
  button->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(leavings, 0);
  covered->setEnabled(true);
  button->hide();
  ReturnToUserPlace(&dialog);
  EXPECT_EQ(leavings, 0);
  NextKeyLandsThere(*box);
}

}  // namespace
}  // namespace qkiro
