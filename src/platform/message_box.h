#pragma once
// Modal message boxes: how the program tells the user something or asks a Yes/No question.

#include <string>

#include "core/model/notice.h"

namespace qkiro {

// The icons are the ones the core's notices carry.
using MessageIcon = NoticeIcon;

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Title first, as in the core's Notice.
struct Message {
  std::string title;  // shown exactly as given
  std::string text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  friend bool operator==(const Message&, const Message&) = default;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;

  // Shows the message modally and returns the button pressed. A Yes/No box closed without a
  // choice answers No.
  MessageAnswer Show(const Message& message) { return Present(message); }
  // A message the core returned, with an OK button.
  MessageAnswer Show(const Notice& notice) {
    return Present(Message{notice.title, notice.text, notice.icon, MessageButtons::Ok});
  }
  // Every notice in order.
  void ShowAll(const Notices& notices) {
    for (const Notice& notice : notices) Show(notice);
  }
  // A question: question icon, Yes and No; true on Yes.
  [[nodiscard]] bool Ask(const std::string& title, const std::string& text) {
    return Present(Message{title, text, MessageIcon::Question, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
  }

 protected:
  virtual MessageAnswer Present(const Message& message) = 0;
};

}  // namespace qkiro
