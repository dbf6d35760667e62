#include "platform/keyboard_return.h"

#include <QApplication>
#include <QWidget>

#include "platform/user_place.h"

namespace qkiro {
namespace {

// The window the last wait gave the keyboard back to; its activation may not have arrived yet.
QPointer<QWidget>& Returning() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

KeyboardReturn::KeyboardReturn() : window_(QApplication::activeWindow()) {
  if (window_ == nullptr) window_ = Returning();
}

KeyboardReturn::~KeyboardReturn() {
  if (window_ == nullptr || !window_->isVisible()) return;
  Returning() = window_;
  ReturnToUserPlace(window_);
}

}  // namespace qkiro
