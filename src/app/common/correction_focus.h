#pragma once
// After a refusal, the keyboard focus goes where the correction goes.

class QWidget;

namespace qkiro {

// Gives the refused box or cell the keyboard focus once the message about it has closed: its
// window is activated and the box focused now, again once the events the closed message box
// left behind have run (it gives the focus back to the control that had it), and on the
// window's next activation when a dialog still stands over it. A text box's text is selected,
// so what is typed next replaces it. A hidden or disabled box is left alone.
void FocusForCorrection(QWidget* box);

}  // namespace qkiro
