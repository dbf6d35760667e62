#pragma once
// A project window: a sub-window of the main window's MDI area, sized in twips. Hiding keeps it
// loaded with everything it holds; unloading deletes it. Closing its frame only hides it, so a
// click on the frame's close box never loses what the window holds. The frame stays wholly on
// the work area: where the area is smaller than the window, the frame is cut to it and the
// window's controls scroll inside the frame. A size the user gives the frame with its border
// stands in for the window's own until the window asks for another.

#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

class QMdiArea;
class QScrollArea;

namespace qkiro {

struct FillStep;

class ProjectForm : public QWidget {
  Q_OBJECT
 public:
  // Creates the window hidden inside the area; widthTwips x heightTwips is its outer size.
  ProjectForm(QMdiArea& area, const QString& name, const QString& caption, int widthTwips,
              int heightTwips);
  ~ProjectForm() override;

  QMdiSubWindow* frame() const { return frame_; }

  // Loaded and visible (a minimised window is visible too).
  [[nodiscard]] bool IsShown() const;
  // Visible at top 0, left 0 of the main window's client area, in front of the others, and
  // restored when it was minimised.
  void ShowAtTopLeft();
  // Visible where it stands, in front of the others, and restored when it was minimised; a
  // maximised window stays maximised. The keyboard goes to the control the user last had in
  // it, with its caret and selection; a window opened afresh starts in its first box, where its
  // work starts.
  void ShowForm();
  // Hidden with everything it holds; the keyboard it had goes to the window now in front, or to
  // the main window.
  void HideForm();
  // The project the window shows is replaced: it opens again in its first box.
  void StartAfresh();
  // Hides the window and deletes it with its frame once control returns to the event loop;
  // whoever holds it forgets it at once.
  void Unload();

  // Outer size in twips, as the windows' own code sets it.
  void SetHeightTwips(int twips);
  void SetWidthTwips(int twips);
  // Widens the window by pixels its controls needed beyond their twips; widths set in twips
  // afterwards keep the extra.
  void GrowWidth(int pixels);

  // One step of a fill the project model returned for this window: the window's own visibility,
  // place, height and width here, its controls in ApplyControlStep. False when the window has no
  // such control or does not take the step.
  [[nodiscard]] bool ApplyFillStep(const FillStep& step);

  // Focuses the window's control of that name, if it has one, for the user to correct it
  // (FocusForCorrection).
  void FocusControl(const std::string& name);

  // The project the window shows is closed or replaced: the notes and questions about its data
  // shown over the window close with it, and never cover the next project's boxes.
  virtual void CloseNotes() {}

  // The frame's minimised, maximised or normal state; changing it does not show the window.
  [[nodiscard]] Qt::WindowStates FrameState() const;
  void SetFrameState(Qt::WindowStates state);

 signals:
  // An input of the window changed, by the user or by a fill: the project holds data its file
  // does not, and the results are no longer those of the inputs. The main window takes every
  // window's change through this one road.
  void InputEdited();

 protected:
  // A change of one of the window's inputs, by the user or by a fill, before it goes on. A value
  // the input held already is no change: true, and nothing more. When the window's ChangeMayGo
  // declines, the input is put back as it was and false is answered; otherwise the input's value
  // is remembered and InputEdited goes out. A scroll bar's thumb being dragged answers true and
  // waits for the button's release, when the value settled on goes through the same road.
  bool InputChanged(QWidget& input);
  // Remembers the inputs' present values: what a declined change puts back. Option buttons of
  // one group are remembered together.
  void RememberInputs(std::initializer_list<QWidget*> inputs);
  // Whether a change of the window's input may go on: false keeps what the change would drop.
  // A window that asks first runs takeBack just before its question: the input shows its former
  // value while the question is up, and takes the new one again if the change goes on.
  [[nodiscard]] virtual bool ChangeMayGo(QWidget& /*input*/,
                                         const std::function<void()>& /*takeBack*/) {
    return true;
  }
  // A fill step for a control of the window; false when the window has no such control or the
  // control does not take the step.
  [[nodiscard]] virtual bool ApplyControlStep(const FillStep& step);
  // The control that takes the focus when the window opens; none leaves the focus to the area.
  [[nodiscard]] virtual QWidget* FirstBox() const { return nullptr; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame's outer size the window asks for, fitted at once; a size other than the one it
  // asked for before replaces the size the user gave the frame.
  void ResizeFrame(int width, int height);
  // The frame at the size the window asks for, or cut to the work area and moved onto it where
  // the area is smaller; the window itself keeps its size, and scrolls where the frame is cut.
  // A hidden frame lays the window out at once, so that the room a control widens into before
  // the first show is the room the window will have.
  void FitFrame();

  QMdiArea& area_;
  // The work area's viewport, kept from the start: an event that comes while the area is being
  // taken down (a pointer's leave) is compared with it without a call on the dying area.
  const QWidget* areaViewport_ = nullptr;
  QMdiSubWindow* frame_ = nullptr;
  // Between the frame and the window: it scrolls the window where the frame is cut.
  QScrollArea* page_ = nullptr;
  // The control of the window that has the keyboard, while one has it, followed until the
  // window goes: its controls lose the keyboard as they go with it.
  QPointer<QWidget> holder_;
  QMetaObject::Connection following_;
  // The frame's outer size the window asks for, in pixels.
  int wantedWidth_ = 0;
  int wantedHeight_ = 0;
  // The frame's outer size the user gave it with its border (or its size command), in pixels.
  std::optional<QSize> userSize_;
  // The size the fit gave the frame last; the fit's own resizing is no size of the user's.
  QSize fittedSize_;
  bool fitting_ = false;
  // The state a hidden frame takes when it is shown: a sub-window would show itself on a state
  // change.
  Qt::WindowStates hiddenState_ = Qt::WindowNoState;
  int extraWidth_ = 0;
  // Each remembered input's last value that went through InputChanged.
  QHash<const QWidget*, QVariant> inputValues_;
  // An input being put back: its own change signal is no change of the user's.
  bool puttingBack_ = false;
  // The input whose change the user declined last, and the value declined, until their next
  // press of a key or a button.
  const QWidget* declined_ = nullptr;
  QVariant declinedValue_;
};

}  // namespace qkiro
