#pragma once
// The keyboard's way back from a window the program waits in.

#include <QPointer>

class QWidget;

namespace qkiro {

// Held while the program waits for the user in a window of its own (a question, a dialog, a
// file or printer dialog, a pop-up menu): when it ends, the keyboard goes back to the user's
// place in the window that was active (ReturnToUserPlace). A question that follows another
// before the window system has settled goes back to the same window.
class KeyboardReturn {
 public:
  KeyboardReturn();
  ~KeyboardReturn();
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace qkiro
