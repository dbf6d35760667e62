/*
 * Checks which text reaches the hint panel as focus or pointer comes to a control, and that a
 * pointer move puts the default pointer shape back. The fixture wires a small form to a recording
 * panel, and the tests send events straight to its controls, then read the last hint written. The
 * form is never shown, so no real focus or mouse is needed.
 */
#include "app/common/hints.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/platform.h"
#include "support/app/gtest_qt.h"
#include "support/app/scripted_platform.h"

namespace qkiro::testing {
namespace {

// sendEvent delivers before it returns, so the panel can be read on the next line.
void Focus(QWidget* control) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(control, &in);
}

void Move(QWidget* over) {
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), over->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(over, &move);
}

// The hint panel: the last hint written.
struct HintPanel : HintSink {
  void SetHint(const QString& text) override { hint = text; }
  [[nodiscard]] QString Hint() const override { return hint; }
  QString hint;
};

class HintsTest : public ::testing::Test {
 protected:
  HintsTest() {
    box_ = new QLineEdit(&form_);
    box_->setToolTip(QStringLiteral("Enter the project name"));
    scroll_ = new QScrollBar(&form_);
    label_ = new QLabel(QStringLiteral("10%"), &form_);
    label_->setToolTip(QStringLiteral("Estimated pipe rupture"));
    empty_ = new QLineEdit(&form_);
    HintsFollowFocus(form_, panel_);
    // The scroll bar has no tool tip of its own and borrows the label's.
    HintFrom(*scroll_, *label_);
    HintOnPointer(*label_, panel_);
    HintOnBackground(form_, panel_, QStringLiteral("Enter the project General Data"));
  }

  ScriptedPlatform scripted_;
  // Declared before the form, so it is destroyed after the form and the controls wired to it.
  HintPanel panel_;
  QWidget form_;
  // The form is the parent of these controls and deletes them.
  QLineEdit* box_;
  QScrollBar* scroll_;
  QLabel* label_;
  QLineEdit* empty_;
};

TEST_F(HintsTest, FocusWritesTheToolTipAndAScrollBarItsLabels) {
  Focus(box_);
  EXPECT_EQ(panel_.hint, QStringLiteral("Enter the project name"));
  Focus(scroll_);
  EXPECT_EQ(panel_.hint, QStringLiteral("Estimated pipe rupture"));
  // Comes after a hint was written, so an empty panel here means it was cleared.
  Focus(empty_);
  EXPECT_TRUE(panel_.hint.isEmpty()) << "an empty tip empties the panel";
}

TEST_F(HintsTest, PointerWritesTheControlsTipOrTheWindowsTextAndTheHintStays) {
  Move(&form_);
  EXPECT_EQ(panel_.hint, QStringLiteral("Enter the project General Data"));
  Move(label_);
  EXPECT_EQ(panel_.hint, QStringLiteral("Estimated pipe rupture"))
      << "the label's move does not reach the window behind it";
  // The box's own tip or the window's text would show here if the move had written either.
  Move(box_);
  EXPECT_EQ(panel_.hint, QStringLiteral("Estimated pipe rupture"))
      << "a control without a pointer hint leaves the panel as it is";
}

TEST_F(HintsTest, PointerResetPutsTheDefaultPointerBack) {
  Pointer& pointer = scripted_.platform().pointer;
  DefaultPointerOnMove(*box_, pointer);
  // Set to another shape first, or the check would pass without the move doing anything.
  pointer.Set(PointerShape::Cross);
  Move(box_);
  EXPECT_EQ(pointer.shape(), PointerShape::Default);
}

}  // namespace
}  // namespace qkiro::testing
