#pragma once
// The character a key press types, as the key-press handlers of the data windows see it, and
// the numeric key filters on text boxes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/numeric_keys.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace qkiro {

// The character code of a key press: nothing for keys that type none (arrows, Delete, Tab,
// function keys); with Ctrl held, the control character of the letter (Ctrl+V is 22).
[[nodiscard]] std::optional<int> TypedCharacter(const QKeyEvent& event);

// Whether a box takes a typed character where it goes into the text that stays, such as
// NumericBoxTakes.
using BoxTakes = TypedCharacterFilter;

// The text of a box that stays when a character is typed: without its selection.
[[nodiscard]] std::string KeptText(const QLineEdit& box);

// Lets every change the user makes to the box (typed, pasted, cut, undone) in only when the
// box's whole text could have been typed (TypeableText); otherwise the box keeps its text.
void CheckUserEdits(QLineEdit& box, BoxTakes takes);
// The same with the rule of a box whose rule changes (a grid editor moving between columns).
void CheckUserEdits(QLineEdit& box, std::function<bool(std::string_view text)> typeable);

// A paste by key (Ctrl+V, Shift+Insert) into the box does nothing while the clipboard holds no
// text: nothing copied since the desktop started, the program that copied gone, or only a
// picture. The multi-line box of this Qt would end the program on such a paste, and a line box
// would drop its selection. The context menu's Paste is disabled then by the boxes themselves.
// Every text box gets it from its builder (form_controls.h) and CheckUserEdits; once per box.
void GuardPaste(QWidget& box);

// Drops every typed character the box does not take before it reaches the box; keys that type
// no character and the edit shortcuts (Ctrl+A, C, V, X, Z) pass. A paste, by key or by the
// box's context menu, is checked whole (CheckUserEdits). Text set by code is not filtered.
void FilterTypedKeys(QLineEdit& box, BoxTakes takes);

}  // namespace qkiro
