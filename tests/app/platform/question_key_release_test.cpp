// The release of a key on a question goes where its press went: a press the question refused
// keeps its release away from the buttons too, and a press it took answers as the key is let go,
// however long the key was held. The program's real box, with the presses and releases of the
// keys and the mouse at its buttons, each at a time the test sets on the clock the box reads.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt_platform.h"
#include "platform/question_key_rule.h"
#include "support/app/keys_on_a_box.h"
#include "support/app/patience.h"

namespace qkiro::testing {
namespace {

// One thing the user's hands do on the box, `ms` after it showed.
struct Touch {
  enum Kind {
    Press,       // a key goes down
    Repeat,      // a key held down repeats: the window system's release and press of it
    Release,     // a key comes up
    MouseDown,   // the left button goes down on Yes
    MouseOffUp,  // the pointer slides off Yes and the button comes up there: no click
  };
  std::int64_t ms;
  Kind kind;
  Qt::Key key = Qt::Key_unknown;
};

// A key event as the window system brings it to the control with the keyboard in the box.
void KeyOnTheBox(QMessageBox& box, bool press, Qt::Key key, bool repeat) {
  QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QTest::simulateEvent(focus, press, key, Qt::NoModifier, text, repeat);
}

// The box's Yes, where the mouse goes: in the box's own coordinates.
QPoint OnYes(QMessageBox& box) {
  const QAbstractButton& yes = *box.button(QMessageBox::Yes);
  return yes.mapTo(&box, yes.rect().center());
}

// What a question that loses work made of the touches: its answer, or none when it was still
// up after the last one.
std::optional<MessageAnswer> Touched(const std::vector<Touch>& touches) {
  SetKeyClock clock;
  QtMessageBox messages(clock);
  bool leftUp = false;
  WhenABoxShows([&](QMessageBox& box) {
    EXPECT_TRUE(WaitUntilActive(box));
    for (const Touch& touch : touches) {
      if (!box.isVisible()) break;
      clock.now = std::max(clock.now, touch.ms);
      switch (touch.kind) {
        case Touch::Press:
          KeyOnTheBox(box, true, touch.key, false);
          break;
        case Touch::Repeat:
          KeyOnTheBox(box, false, touch.key, true);
          KeyOnTheBox(box, true, touch.key, true);
          break;
        case Touch::Release:
          KeyOnTheBox(box, false, touch.key, false);
          break;
        case Touch::MouseDown:
          QTest::mouseMove(box.windowHandle(), OnYes(box));
          QTest::mousePress(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, OnYes(box));
          break;
        case Touch::MouseOffUp:
          QTest::mouseMove(box.windowHandle(), QPoint(2, 2));
          QTest::mouseRelease(box.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
          break;
      }
      QCoreApplication::processEvents();
    }
    if (box.isVisible()) {
      leftUp = true;
      box.reject();
    }
  });
  const MessageAnswer answer = messages.Show(
      Message{"QUELLAIR KIRO PROGRAM",
              "The analysis results and your valve edits will be discarded. Continue ?",
              MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes});
  if (leftUp) return std::nullopt;
  return answer;
}

// Without its press, the release of Space would click Yes whenever Yes is down for another
// reason: the mouse held on it while the user makes up their mind, which they may still take
// back by sliding off. With its press, a Space held on Yes until it repeats answers as it comes
// up, as a click does.
TEST(QuestionKeyRelease, GoesWhereItsPressWent) {
  constexpr std::int64_t rested = LossKeyPauseMs + 50;
  constexpr std::int64_t typedOn = 300;  // a typing pace
  const auto Tab = [](std::int64_t ms) {
    return std::vector<Touch>{{ms, Touch::Press, Qt::Key_Tab}, {ms, Touch::Release, Qt::Key_Tab}};
  };
  const auto then = [](std::vector<Touch> first, const std::vector<Touch>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
  };
  struct Case {
    const char* what;
    std::vector<Touch> touches;
    std::optional<MessageAnswer> answer;
  };
  const Case cases[] = {
      {"Space typed on through the question, let go while the mouse holds Yes, the mouse slid off",
       then(Tab(rested), {{rested + typedOn, Touch::Press, Qt::Key_Space},
                          {rested + typedOn + 100, Touch::MouseDown},
                          {rested + typedOn + 200, Touch::Release, Qt::Key_Space},
                          {rested + typedOn + 300, Touch::MouseOffUp}}),
       std::nullopt},
      {"Space typed on through the question, held until it repeats, let go after a rest",
       then(Tab(rested), {{rested + typedOn, Touch::Press, Qt::Key_Space},
                          {rested + typedOn + 500, Touch::Repeat, Qt::Key_Space},
                          {rested + typedOn + 530, Touch::Repeat, Qt::Key_Space},
                          {2 * rested + typedOn + 530, Touch::Release, Qt::Key_Space}}),
       std::nullopt},
      {"Space on Yes once rested, let go",
       then(Tab(rested), {{2 * rested, Touch::Press, Qt::Key_Space},
                          {2 * rested + 100, Touch::Release, Qt::Key_Space}}),
       MessageAnswer::Yes},
      {"Space on Yes once rested, held until it repeats, let go",
       then(Tab(rested), {{2 * rested, Touch::Press, Qt::Key_Space},
                          {2 * rested + 500, Touch::Repeat, Qt::Key_Space},
                          {2 * rested + 530, Touch::Repeat, Qt::Key_Space},
                          {2 * rested + 560, Touch::Release, Qt::Key_Space}}),
       MessageAnswer::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Touched(c.touches), c.answer);
  }
}

}  // namespace
}  // namespace qkiro::testing
