#pragma once
// The twip layouts were measured in other fonts than the installed ones, so a list or a label
// can be too narrow for its text. These widen such controls to their texts while keeping the
// window's arrangement.

#include <QString>

class QWidget;

namespace qkiro {

// The longest text a control will be given while the window is open (a chainage, a readout), so
// it is sized for it before it holds it.
void SetLongestText(QWidget* control, const QString& text);

// The width the control needs to show its widest text in full (the items of a drop-down list,
// a one-line label's text, the longest text set above) in its own font, with its style's frame
// and arrow; 0 for other controls.
[[nodiscard]] int WidthForTexts(const QWidget& control);

// Widens the control when it is narrower than WidthForTexts: first into the free room to its
// right, then by opening its window along the control's right edge, so that whatever stands to
// the right moves right, whatever spans the edge (its frames, a full-width graph) stretches, and
// the window grows by as much. Returns the pixels the window grew by.
int WidenToTexts(QWidget* control);

// WidenToTexts for every drop-down list, list and one-line label inside the window.
int WidenAllToTexts(QWidget& window);

}  // namespace qkiro
