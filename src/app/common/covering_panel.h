#pragma once
// A panel shown over other controls of its window (a question, a note, a summary) keeps the
// controls it covers from the keyboard while it shows: what the user cannot see takes no focus
// by Tab and answers no access key, so a key shared with a covered button reaches the panel's.

class QAbstractButton;
class QWidget;

namespace qkiro {

// From now on, whenever the panel shows, the controls of its parent that lie wholly under it
// are disabled (within a control it covers in part, the ones under it); they are given back as
// the panel hides. A control its window had disabled stays so.
void KeepCoveredFromKeys(QWidget& panel);

// A panel that works as a small dialog inside its window: besides keeping what it covers from
// the keys, it takes the focus to its first control as it shows (the panel itself holds it
// while none of its controls can), Tab, Shift+Tab and the arrows between its buttons go round
// its own controls, Esc presses the escape button, and the access keys of the window answer
// only with the panel's own controls. As it hides, the focus goes back where it was.
void HoldKeysWhileShown(QWidget& panel, QAbstractButton& escape);

// The panel of the window that holds the keys now, or none.
[[nodiscard]] QWidget* PanelHoldingKeys(const QWidget& window);

}  // namespace qkiro
