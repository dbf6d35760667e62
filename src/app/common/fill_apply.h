#pragma once
// Applies the control steps of a fill to a window's controls, found by their names.

#include <QString>

class QWidget;

namespace qkiro {

struct FillStep;

// The object name of a control or of one element of a control array ("lblk(3)").
[[nodiscard]] QString ControlName(const char* control, int element = -1);

// Writes one step into the control it names: a text box's text, a label's, button's or
// frame's caption, a list's position or items, a scroll bar's value, a date, an option's
// selection, a control's visibility. Every write fires the control's change handlers. False
// when the window has no such control or the step is not a control write.
[[nodiscard]] bool ApplyStepToControl(QWidget& window, const FillStep& step);

}  // namespace qkiro
