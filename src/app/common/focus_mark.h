#pragma once
// The focus shown on the controls the style draws no mark on (a scroll bar, a list, a box of
// several lines): a line round the control while it has the focus, in the colour the style
// draws round a focused text box.

class QWidget;

namespace qkiro {

void MarkFocus(QWidget& control);

}  // namespace qkiro
