#pragma once
// Modal message boxes: how the program tells the user something or asks a Yes/No (or
// Yes/No/Cancel) question.

#include <functional>
#include <optional>
#include <string>

#include "core/model/notice.h"
#include "platform/keyboard_return.h"

namespace qkiro {

// The icons are the ones the core's notices carry.
using MessageIcon = NoticeIcon;

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Title first, as in the core's Notice.
struct Message {
  std::string title;  // shown exactly as given
  std::string text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  // The answer that loses the user's work, on a question where one does: it is never the button
  // Enter presses, keys typed on through the box answer nothing, and a button's letter answers
  // only with Alt.
  std::optional<MessageAnswer> losingAnswer = std::nullopt;
  friend bool operator==(const Message&, const Message&) = default;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;

  // Shows the message modally and returns the button pressed. A Yes/No box closed without a
  // choice answers No; a Yes/No/Cancel box answers Cancel. Keys that reach a box in its first
  // moments were typed before the user could read it: they answer nothing.
  MessageAnswer Show(const Message& message) { return Wait(message); }
  // A message the core returned, with an OK button.
  MessageAnswer Show(const Notice& notice) {
    return Wait(Message{notice.title, notice.text, notice.icon, MessageButtons::Ok});
  }
  // Every notice in order.
  void ShowAll(const Notices& notices) {
    for (const Notice& notice : notices) Show(notice);
  }
  // A question: question icon, Yes and No; true on Yes.
  [[nodiscard]] bool Ask(const std::string& title, const std::string& text) {
    return Wait(Message{title, text, MessageIcon::Question, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
  }
  // A question whose Yes drops the user's work (results, edits, a file): the same, answered Yes
  // only on purpose (a click, Alt+Y, or Enter or Space on Yes after a pause); No is the default
  // button, so a stray Enter keeps the work, and no key typed on through the box answers it.
  [[nodiscard]] bool AskBeforeLoss(const std::string& title, const std::string& text) {
    return Wait(Message{title, text, MessageIcon::Question, MessageButtons::YesNo,
                        MessageAnswer::Yes}) == MessageAnswer::Yes;
  }
  // Whether to save the changes before a command lets them go: Yes (the default) saves, No
  // throws them away, Cancel calls the command off. No is answered only on purpose, as the Yes
  // of AskBeforeLoss.
  [[nodiscard]] MessageAnswer AskToSave(const std::string& title, const std::string& text) {
    return Wait(Message{title, text, MessageIcon::Question, MessageButtons::YesNoCancel,
                        MessageAnswer::No});
  }
  // A question that can also be called off: question icon, Yes, No and Cancel.
  [[nodiscard]] MessageAnswer AskOrCancel(const std::string& title, const std::string& text) {
    return Wait(Message{title, text, MessageIcon::Question, MessageButtons::YesNoCancel});
  }

  // Where a box on show tells that it refused a key (one typed before the keyboard rested, or
  // a letter that needs Alt): at once, so that a user who types on sees that a box is up.
  // Nothing until one is given; an empty one takes it back.
  void SignalRefusedKeys(std::function<void()> signal) { refusedKey_ = std::move(signal); }

 protected:
  virtual MessageAnswer Present(const Message& message) = 0;

  // A key the box on show refused: pressed, not a modifier alone.
  void KeyRefused() const {
    if (refusedKey_) refusedKey_();
  }

 private:
  MessageAnswer Wait(const Message& message) {
    const KeyboardReturn back;
    return Present(message);
  }

  std::function<void()> refusedKey_;
};

}  // namespace qkiro
