/*
 * Checks how the main window's hint text follows the focus and the pointer. The fixture ties a
 * small form's controls to the window, each by a different hint function, and the tests send focus
 * and move events straight to the controls and read Hint() after each. The hint is kept between
 * events, so the order of the steps within a test matters.
 */
#include "app/shell/hints.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "shell_fixture.h"

namespace qkiro::testing {
namespace {

// The form is never shown, so setFocus() could not be relied on to deliver this event; it is sent
// directly.
void Focus(QWidget* control) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(control, &in);
}

void Move(QWidget* over) {
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), over->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(over, &move);
}

class HintsTest : public ShellTest {
 protected:
  // Each control stands for one case: a tip of its own, a tip borrowed from a label, a label that
  // answers the pointer, and no tip at all.
  HintsTest() {
    box_ = new QLineEdit(&form_);
    box_->setToolTip(QStringLiteral("Enter the project name"));
    scroll_ = new QScrollBar(&form_);
    label_ = new QLabel(QStringLiteral("10%"), &form_);
    label_->setToolTip(QStringLiteral("Estimated pipe rupture"));
    empty_ = new QLineEdit(&form_);
    HintOnFocus(*box_, window_);
    HintOnFocus(*scroll_, window_, label_);
    HintOnFocus(*empty_, window_);
    HintOnPointer(*label_, window_);
    HintOnBackground(form_, window_, QStringLiteral("Enter the project General Data"));
  }

  QWidget form_;
  QLineEdit* box_;
  QScrollBar* scroll_;
  QLabel* label_;
  QLineEdit* empty_;
};

TEST_F(HintsTest, FocusWritesTheToolTipAndAScrollBarItsLabels) {
  Focus(box_);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Enter the project name"));
  Focus(scroll_);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Estimated pipe rupture"));
  Focus(empty_);
  EXPECT_TRUE(window_.Hint().isEmpty()) << "an empty tip empties the panel";
}

TEST_F(HintsTest, PointerWritesTheControlsTipOrTheWindowsTextAndTheHintStays) {
  Move(&form_);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Enter the project General Data"));
  Move(label_);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Estimated pipe rupture"))
      << "the label's move does not reach the window behind it";
  // The box was tied to the focus only, so the text left by the label's move must survive.
  Move(box_);
  EXPECT_EQ(window_.Hint(), QStringLiteral("Estimated pipe rupture"))
      << "a control without a pointer hint leaves the panel as it is";
}

TEST_F(HintsTest, PointerResetPutsTheDefaultPointerBack) {
  Pointer& pointer = window_.platform().pointer;
  DefaultPointerOnMove(*box_, pointer);
  // Another shape is set first, so that the default found at the end can only come from the move.
  pointer.Set(PointerShape::Cross);
  Move(box_);
  EXPECT_EQ(pointer.shape(), PointerShape::Default);
}

}  // namespace
}  // namespace qkiro::testing
