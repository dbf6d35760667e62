#pragma once
// The program's real message box shown on the screen, with keys typed on it as a user types
// them: real key events, each at a time the test sets on the clock the box reads, counted from
// the moment it shows. Header only: the test programs bring QTest.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt_platform.h"
#include "support/app/patience.h"

namespace qkiro::testing {

// The clock a test sets: it reads what the test last put on it.
class SetKeyClock final : public KeyClock {
 public:
  [[nodiscard]] std::int64_t Now() const override { return now; }
  std::int64_t now = 0;
};

// Runs `act` on the message box that the next modal loop shows, from inside that loop.
inline void WhenABoxShows(std::function<void(QMessageBox&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box != nullptr && box->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(*box);
        return;
      }
    }
  });
  timer->start();
}

// A key typed on the box `ms` milliseconds after it showed; 0: as it appears.
struct TimedKey {
  std::int64_t ms = 0;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Keys typed on and on from `ms` after the box showed, `pace` ms apart.
inline std::vector<TimedKey> Typed(std::int64_t ms, std::int64_t pace,
                                   const std::vector<Qt::Key>& keys) {
  std::vector<TimedKey> typed;
  for (const Qt::Key key : keys) {
    typed.push_back({ms, key});
    ms += pace;
  }
  return typed;
}

// A key the user types on the box where the keyboard is on it (the button it has moved to).
inline void TypeOnTheBox(QMessageBox& box, const TimedKey& key) {
  QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
  QTest::keyClick(focus, key.key, key.modifiers);
}

// What the box made of the keys.
struct KeysOnABox {
  bool active = false;  // the box became the active window, where the keys go
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool answered = false;  // the keys closed it; otherwise it was still up after the last
  MessageAnswer answer = MessageAnswer::Ok;  // what it answered, when the keys closed it
};

// Asks through the program's real box (`ask` puts the question), reading a clock the test
// sets, and types the keys on the box in the order of their times. A box still up after the
// last key, with no button on its way to a click (a button's shortcut clicks it a moment
// later), was not answered: it is closed.
inline KeysOnABox TypeOnTheBox(const std::function<MessageAnswer(MessageBox&)>& ask,
                               const std::vector<TimedKey>& keys) {
  SetKeyClock clock;
  QtMessageBox messages(clock);
  KeysOnABox seen;
  bool leftUp = false;
  WhenABoxShows([&](QMessageBox& box) {
    seen.buttons = box.standardButtons();
    seen.defaultButton = box.standardButton(box.defaultButton());
    // The buttons' shortcuts (Alt+Y) work in the active window only.
    seen.active = WaitUntilActive(box);
    for (const TimedKey& key : keys) {
      if (!box.isVisible()) break;
      clock.now = std::max(clock.now, key.ms);
      TypeOnTheBox(box, key);
    }
    const QList<QAbstractButton*> buttons = box.buttons();
    const bool clicking = std::any_of(buttons.begin(), buttons.end(),
                                      [](const QAbstractButton* b) { return b->isDown(); });
    if (box.isVisible() && !clicking) {
      leftUp = true;
      box.reject();
    }
  });
  const MessageAnswer answer = ask(messages);
  seen.answered = !leftUp;
  if (seen.answered) seen.answer = answer;
  return seen;
}

// The message shown on the program's real box, with the keys typed on it.
inline KeysOnABox TypeOnTheBox(const Message& message, const std::vector<TimedKey>& keys) {
  return TypeOnTheBox([&message](MessageBox& messages) { return messages.Show(message); }, keys);
}

}  // namespace qkiro::testing
