#pragma once
// The program's real message box shown on the screen, with keys typed on it as a user types
// them: at times counted from the moment it shows. Header only: the test programs bring QTest.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/message_box.h"

namespace qkiro::testing {

// Runs `act` on the message box that the next modal loop shows.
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
  int ms = 0;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What the box made of the keys.
struct KeysOnABox {
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool answered = false;  // the keys closed it; otherwise it was still up after the last
  MessageAnswer answer = MessageAnswer::Ok;  // what it answered, when the keys closed it
};

// Shows the message through `messages`, types the keys on the box, and closes it once the last
// key has had time to answer it (a button's shortcut clicks it a moment later).
inline KeysOnABox TypeOnTheBox(MessageBox& messages, const Message& message,
                               const std::vector<TimedKey>& keys) {
  KeysOnABox seen;
  bool leftUp = false;
  WhenABoxShows([&](QMessageBox& box) {
    seen.defaultButton = box.standardButton(box.defaultButton());
    const auto type = [&box](const TimedKey& key) {
      // Where the keyboard is on the box: the button it has moved to.
      QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
      QTest::keyClick(focus, key.key, key.modifiers);
    };
    int last = 0;
    for (const TimedKey& key : keys) {
      last = std::max(last, key.ms);
      if (key.ms == 0) {
        type(key);
      } else {
        QTimer::singleShot(key.ms, &box, [type, key] { type(key); });
      }
    }
    // A box the keys closed has gone with this timer.
    QTimer::singleShot(last + 300, &box, [&box, &leftUp] {
      leftUp = true;
      box.reject();
    });
  });
  const MessageAnswer answer = messages.Show(message);
  seen.answered = !leftUp;
  if (seen.answered) seen.answer = answer;
  return seen;
}

}  // namespace qkiro::testing
