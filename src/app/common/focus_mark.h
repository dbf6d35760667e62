#pragma once
// The focus shown on every control that has it.

class QApplication;
class QWidget;

namespace qkiro {

// From now on every control shows the style's focus mark while it has the keyboard focus,
// however it got it: by Tab, an access key, a click or the program. The styles otherwise draw
// it only after the keys moved the focus in the window, so a window opened on its button, or a
// button clicked, took Enter without looking focused.
void MarkFocusHoweverItCame(QApplication& application);

// For the controls the style draws no mark on (a scroll bar, a list, a box of several lines): a
// line round the control while it has the focus, in the colour the style draws round a focused
// text box.
void MarkFocus(QWidget& control);

}  // namespace qkiro
