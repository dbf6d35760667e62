#pragma once
// The character a key press types, as the key-press handlers of the data windows see it, and
// the numeric key filters on text boxes.

#include <optional>

class QKeyEvent;
class QLineEdit;

namespace qkiro {

// The character code of a key press: nothing for keys that type none (arrows, Delete, Tab,
// function keys); with Ctrl held, the control character of the letter (Ctrl+V is 22).
[[nodiscard]] std::optional<int> TypedCharacter(const QKeyEvent& event);

// Whether a box takes a typed character, such as NumericBoxTakes.
using BoxTakes = bool (*)(int character);

// Drops every typed character the box does not take before it reaches the box; keys that type
// no character pass, and text set by code or pasted through the box's context menu is not
// filtered.
void FilterTypedKeys(QLineEdit& box, BoxTakes takes);

}  // namespace qkiro
