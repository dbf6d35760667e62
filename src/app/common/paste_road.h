#pragma once
// The one road by which text from outside the program comes into a box: the paste keys, the
// box's context menu, the middle click and a drop each read the text once, as plain text, and the
// box puts it in itself through its own checks, or puts in nothing. No box reads the clipboard or
// the selection on its own: the text control of this Qt ends the program when it does so while
// no program owns them, or after their owner answered once and went.

class QWidget;

namespace qkiro {

struct Platform;

// While it lives, the boxes paste from this platform's clipboard and pop their menus up through
// it (the main window holds one for the program); without one, through the desktop's.
class PastesThrough {
 public:
  explicit PastesThrough(Platform& platform);
  ~PastesThrough();
  PastesThrough(const PastesThrough&) = delete;
  PastesThrough& operator=(const PastesThrough&) = delete;

 private:
  Platform* previous_;
};

// Puts the pastes of a line box (QLineEdit), a box of several lines (QPlainTextEdit) or the line
// of a date box (QDateEdit) on the road: Ctrl+V and Shift+Insert paste the clipboard,
// Ctrl+Shift+Insert and the middle click the desktop's selection, the context menu's Paste the
// clipboard's text read as the menu opens, a drop from elsewhere its text at the drop point.
// Nothing to paste leaves the box, its selection and its undo as they were. Text the box's
// checks leave out gives the box's refusal signal (SignalRefusals), as a key it refuses does; a
// paste cut at the box's width is none. Once per box.
void TakePastes(QWidget& box);

// The clipboard's text put into a box on the road, as its paste key puts it: for a control that
// takes a paste into a box of its own (the profile grid's cell into its editor).
void PasteClipboard(QWidget& box);

}  // namespace qkiro
