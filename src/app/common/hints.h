#pragma once
// The hint panel of the main window's status bar and the reset of the mouse pointer, one
// mechanism for every window: the control with the keyboard writes its tool tip, the pointer over a few
// controls writes theirs, the pointer over a window's background writes the window's text, and
// the pointer over some controls puts the default pointer back. A hint stays until another one
// is written.

#include <QString>
#include <functional>

class QWidget;

namespace qkiro {

class Pointer;

// Where the hints are written: the hint panel of the main window's status bar in the program.
class HintSink {
 public:
  virtual void SetHint(const QString& text) = 0;
  // The hint shown now.
  [[nodiscard]] virtual QString Hint() const = 0;

 protected:
  ~HintSink() = default;
};

// From now on the hint panel names the control that has the keyboard in the window, whichever
// project window or road gave it the focus: the control's tool tip (that of a box within a list,
// of the list), or the one of its tip source (HintFrom); an empty tip empties the panel. The
// background, which holds no control, leaves the hint as it is.
void HintsFollowFocus(QWidget& window, HintSink& hints, const QWidget* background = nullptr);

// The control's hint on focus is the tool tip of the source: a scroll bar names its label's.
void HintFrom(QWidget& control, const QWidget& tipSource);

// The pointer moving over the control writes the control's own tool tip.
void HintOnPointer(QWidget& control, HintSink& hints);

// The pointer moving over the window's background writes a fixed text. Children with a pointer
// handler of their own keep theirs; other children do not pass the move on.
void HintOnBackground(QWidget& window, HintSink& hints, const QString& text);

// The pointer moving over the control sets the default pointer; the panel is left alone.
void DefaultPointerOnMove(QWidget& control, Pointer& pointer);

// The pointer moving over the control runs the action (hover colours); the move goes no further.
void OnPointerMove(QWidget& control, std::function<void()> action);

// A left click (press and release) on a control that has no click of its own, such as a label
// or a picture, runs the action.
void OnClick(QWidget& control, std::function<void()> action);

}  // namespace qkiro
