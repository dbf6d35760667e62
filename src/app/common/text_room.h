#pragma once
// The twip layouts were measured in other fonts than the installed ones, so a list or a label
// can be too narrow for its text. These widen such controls to their texts while keeping the
// window's arrangement.

#include <QString>

class QTableView;
class QWidget;

namespace qkiro {

// The longest text a control will be given while the window is open (a chainage, a readout), so
// it is sized for it before it holds it; for a marked number box, the number the program gave it.
void SetLongestText(QWidget* control, const QString& text);

// Marks a number box that is given its texts by the program: it needs the width of the text the
// program gave it (SetLongestText), not of what the user types.
void FitToText(QWidget* box);

// The width the control needs to show its widest text in full (the items of a drop-down list,
// a one-line label's text, the longest text set above, a marked number box's given text) in its own
// font, with its style's frame and arrow; 0 for other controls and for a path label, which
// keeps its room.
[[nodiscard]] int WidthForTexts(const QWidget& control);

// Widens the control when it is narrower than WidthForTexts: first into the free room to its
// right, then by opening its window along the control's right edge, so that whatever stands to
// the right moves right, whatever spans the edge (its frames, a full-width graph) stretches, and
// the window grows by as much. Returns the pixels the window grew by.
int WidenToTexts(QWidget* control);

// WidenToTexts without the free room to the right: the window opens along the control's right
// edge at once, so the controls beside it keep their places next to it (a heading box over a
// grid column, whose neighbours head the next columns). Returns the pixels the window grew by.
int OpenToTexts(QWidget* control);

// WidenToTexts for every drop-down list, list, one-line label, check box, option button and
// marked number box inside the window.
int WidenAllToTexts(QWidget& window);

// Marks a control whose caption wraps onto further lines within its width: it needs the width
// at which its wrapped caption fits its height.
void SetCaptionWraps(QWidget* control);

// The width a column of the grid needs for its heading and its cells' texts on one line.
[[nodiscard]] int ColumnWidthForTexts(const QTableView& grid, int column);

// Widens every shown column of the grid, and its row-title column, that is narrower than its
// texts: its cells' texts on one line, its heading wrapped within the title row where the
// heading wraps. cornerText is the row-title column's heading, where the grid draws one. A grid
// whose columns all showed before keeps showing them all: it widens by WidenToTexts; one that
// scrolls sideways keeps its width.
void WidenColumnsToTexts(QTableView& grid, const QString& cornerText = {});

}  // namespace qkiro
