#pragma once
// A command button as the windows make them: named, captioned, with its tool tip, and never the
// dialog's default button, so that Enter in a box does not press it. Enter on the focused button
// itself presses it, as Space does.

#include <QPushButton>
#include <QString>

class QAbstractButton;

namespace qkiro {

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& tip);

// Enter (or Return) pressed while the button has the focus clicks it. For the buttons made
// elsewhere: picture buttons, the toolbar's buttons.
void PressOnEnter(QAbstractButton& button);

}  // namespace qkiro
