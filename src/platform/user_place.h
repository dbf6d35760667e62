#pragma once
// The user's place: the window they work in, the control of it they last had, and a box's caret
// and selection. One home keeps it for every window of the program, and one road gives the
// keyboard back to it, whatever closed, hid or showed a window, a question, a menu or a panel.

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace qkiro {

// Where the caret and the selection of a box stand: the selection runs from its anchor, where
// the user began it, to the caret, leftwards or rightwards; none where the two are one.
struct BoxPlace {
  int anchor = 0;
  int caret = 0;
};
[[nodiscard]] BoxPlace PlaceOf(const QLineEdit& box);
void PutPlace(QLineEdit& box, const BoxPlace& place);

// The text the user types into the control: a line edit's own, a spin box's or a date box's (its
// section is where its caret stands); none for other controls.
[[nodiscard]] QLineEdit* TypedText(QWidget& control);

// From now on the home follows the keyboard in every window of the program: each window and
// each project window (a sub-window of the main window's area) remembers the controls the user
// had in it, and a box its caret and selection as the keyboard goes away for a while. A menu of
// the menu bar that closes without a choice gives the keyboard back through ReturnToUserPlace.
// Once, as the main window starts.
void FollowUserPlace();

// The window, or the project window, the control lies in: where its place is kept.
[[nodiscard]] QWidget& PlaceScope(QWidget& control);

// Whether the window or project window has the keyboard of its window (a question over it aside),
// or it lies in a control not on screen: what hides it then gives it back (ReturnToUserPlace).
[[nodiscard]] bool HoldsKeyboard(const QWidget& scope);

// The caret and selection the box had as the keyboard left it for a while (a question, a menu,
// a click on its window's title bar or background, its window hidden), while its text is still
// the same; none while it has the keyboard or once the user went on to another control of its
// window.
[[nodiscard]] std::optional<BoxPlace> HeldPlace(const QLineEdit& box);

// Whether the user is in the control: they came to it and have not left it since, wherever the
// keyboard is meanwhile. The user leaves a control only by going on to another control of its
// window or project window that takes keys; a click on a title bar, a frame, a window's
// background, a scroll bar or the work area, the keyboard going to another window (a question,
// a dialog, a menu, another project window) and back, the control's window hidden for a while,
// or its project window maximised, minimised or restored is no leaving.
[[nodiscard]] bool UserIsIn(const QWidget& control);

// `left` runs each time the user leaves the control, by that one rule, for as long as the control
// lives.
void WhenUserLeaves(QWidget& control, std::function<void()> left);

// The user's place in the control's window is now that control: the first box of a window
// opened afresh, or a refused box whose whole text goes, for the user to correct it.
void MoveUserPlace(QWidget& control, bool selectAll = false);

// The window opens afresh: the places the user had in it are forgotten.
void ForgetUserPlace(const QWidget& scope);

// Whether the window or project window holds a control of the user's to go back to.
[[nodiscard]] bool HasUserPlace(QWidget& scope);

// Held while the program itself moves the keyboard about as it shows a window and makes it the
// active one: the controls the keyboard passes meanwhile are no places of the user's.
class ProgramMovesKeyboard {
 public:
  ProgramMovesKeyboard();
  ~ProgramMovesKeyboard();
  ProgramMovesKeyboard(const ProgramMovesKeyboard&) = delete;
  ProgramMovesKeyboard& operator=(const ProgramMovesKeyboard&) = delete;
};

// The one road back. The keyboard goes to the window (the active one when none is named; a
// window the program waited in when it is gone), within the main window's area to the project
// window in front, and there to the control the user last had that is on screen and enabled,
// with a box's caret and selection. Where the area holds no project window, the window itself
// takes the keys: no key reaches a control that is not on screen.
void ReturnToUserPlace(QWidget* window = nullptr);

}  // namespace qkiro
