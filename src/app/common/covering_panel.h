#pragma once
// A panel shown over other controls of its window (a question, a note, a summary) keeps the
// controls it covers from the keyboard while it shows: what the user cannot see takes no focus
// by Tab and answers no access key, so a key shared with a covered button reaches the panel's.

class QWidget;

namespace qkiro {

// From now on, whenever the panel shows, the controls beside it that lie wholly under it are
// disabled; they are given back as the panel hides. A control its window had disabled stays so.
void KeepCoveredFromKeys(QWidget& panel);

}  // namespace qkiro
