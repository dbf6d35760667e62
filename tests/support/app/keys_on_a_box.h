#pragma once
// The program's real message box shown on the screen, with keys typed on it as a user types
// them: real key events, each at a time the test sets on the clock the box reads, counted from
// the moment it shows. Header only: the test programs bring QTest.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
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
  // The window system's stamp of each of its events, on the window system's own clock (the
  // program handles the key at `ms`); 0: none, as QTest's keys carry.
  std::uint64_t stamp = 0;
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

// One key event on the road QTest's keys take to a widget (a press has its shortcut's turn
// first), stamped by the window system.
inline void SendStampedKeyEvent(QWidget& widget, bool press, Qt::Key key,
                                Qt::KeyboardModifiers modifiers, std::uint64_t stamp) {
  const char ascii = QTest::keyToAscii(key);
  const QString text = ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
  QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
  event.setTimestamp(stamp);
  QSpontaneKeyEvent::setSpontaneous(&event);
  if (press &&
      qt_sendShortcutOverrideEvent(&widget, static_cast<ulong>(stamp), key, modifiers, text)) {
    return;
  }
  QApplication::instance()->notify(&widget, &event);
}

// A key pressed and let go as QTest types it, its modifiers pressed before it and let go after
// it, every event with the window system's stamp.
inline void StampedKeyClick(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                            std::uint64_t stamp) {
  const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                           {Qt::ControlModifier, Qt::Key_Control},
                                                           {Qt::AltModifier, Qt::Key_Alt},
                                                           {Qt::MetaModifier, Qt::Key_Meta}};
  const QPointer<QWidget> target(&widget);
  Qt::KeyboardModifiers down;
  for (const auto& [modifier, modifierKey] : held) {
    if (!modifiers.testFlag(modifier)) continue;
    SendStampedKeyEvent(widget, true, modifierKey, down, stamp);
    down |= modifier;
  }
  SendStampedKeyEvent(widget, true, key, modifiers, stamp);
  if (target == nullptr) return;
  SendStampedKeyEvent(widget, false, key, modifiers, stamp);
  for (auto it = std::rbegin(held); it != std::rend(held) && target != nullptr; ++it) {
    if (!modifiers.testFlag(it->first)) continue;
    SendStampedKeyEvent(widget, false, it->second, down, stamp);
    down &= ~it->first;
  }
}

// A key typed on the control, with its stamp where it has one.
inline void TypeKey(QWidget& control, const TimedKey& key) {
  if (key.stamp == 0) {
    QTest::keyClick(&control, key.key, key.modifiers);
  } else {
    StampedKeyClick(control, key.key, key.modifiers, key.stamp);
  }
}

// A key the user types on the box where the keyboard is on it (the button it has moved to).
inline void TypeOnTheBox(QMessageBox& box, const TimedKey& key) {
  TypeKey(box.focusWidget() != nullptr ? *box.focusWidget() : box, key);
}

// What the box made of the keys.
struct KeysOnABox {
  bool active = false;  // the box became the active window, where the keys go
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool answered = false;  // the keys closed it; otherwise it was still up after the last
  MessageAnswer answer = MessageAnswer::Ok;  // what it answered, when the keys closed it
  int refused = 0;                           // the keys it told it refused
};

// Asks through the program's real box (`ask` puts the question), reading a clock the test
// sets, and types the keys on the box in the order of their times. A box still up after the
// last key, with no button on its way to a click (a button's shortcut clicks it a moment
// later), was not answered: it is closed. The keys `typedBefore`, at times before the box
// showed (below 0), go to a text box in a window of its own, before the question is asked.
inline KeysOnABox TypeOnTheBox(const std::function<MessageAnswer(MessageBox&)>& ask,
                               const std::vector<TimedKey>& keys,
                               const std::vector<TimedKey>& typedBefore = {}) {
  SetKeyClock clock;
  QtMessageBox messages(clock);
  KeysOnABox seen;
  messages.SignalRefusedKeys([&seen] { ++seen.refused; });
  QLineEdit typedIn;
  if (!typedBefore.empty()) {
    typedIn.show();
    (void)WaitUntilActive(typedIn);
    for (const TimedKey& key : typedBefore) {
      clock.now = key.ms;
      TypeKey(typedIn, key);
    }
    clock.now = std::max<std::int64_t>(clock.now, 0);
  }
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
