#pragma once
// After a refusal, the keyboard focus goes where the correction goes.

class QWidget;

namespace qkiro {

// The refused box or cell becomes the user's place in its window and takes the keyboard, now or
// as the message about it or a dialog still over it closes. A text box's text is selected, so
// what is typed next replaces it. A hidden or disabled box is left alone.
void FocusForCorrection(QWidget* box);

}  // namespace qkiro
