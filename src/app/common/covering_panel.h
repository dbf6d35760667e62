#pragma once
// A panel shown over other controls of its window (a question, a note, a summary) keeps the
// controls it covers from the keyboard while it shows: what the user cannot see takes no focus
// by Tab and answers no access key, so a key shared with a covered button reaches the panel's.

class QAbstractButton;
class QWidget;

namespace qkiro {

// From now on, whenever the panel shows, the controls of its parent that lie wholly under it
// are disabled (within a control it covers in part, the ones under it); they are given back as
// the panel hides. A control its window had disabled stays so. When the focus is in the panel's
// window as it shows, it goes to the panel's first control (to the panel itself while none of
// its controls can take it), and back to the user's place as the panel hides.
void KeepCoveredFromKeys(QWidget& panel);

// The same for a panel that works as a small dialog inside its window: while it shows, Tab,
// Shift+Tab and the arrows between its buttons go round its own controls, Esc presses the
// escape button, and the access keys of the window answer only with the panel's own controls.
void HoldKeysWhileShown(QWidget& panel, QAbstractButton& escape);

// The panel of the window that holds the keys now, or none.
[[nodiscard]] QWidget* PanelHoldingKeys(const QWidget& window);

}  // namespace qkiro
