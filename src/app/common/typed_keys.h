#pragma once
// The character a key press types, as the key-press handlers of the data windows see it, and
// the numeric key filters on text boxes.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/numeric_keys.h"

class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

namespace qkiro {

class Bell;
class HintSink;

// Where a number box shows a key it refuses, so that no key vanishes unseen: every number box's
// filter (the data windows' boxes, the profile grid and its editor, the deep-well boxes) gives
// this one signal. `takes` names what the box takes.
class RefusedKeySignal {
 public:
  virtual void KeyRefused(QWidget& box, const QString& takes) = 0;

 protected:
  ~RefusedKeySignal() = default;
};

// The signal in the program: the warning sound while the sound preference is on, and the hint
// panel naming what the box takes, written again at each refused key while the user goes on
// typing in that box. The words go once the next key or paste is taken: the panel shows again
// what it showed before them (the box's hint), unless something else was written there since.
class RefusedKeys final : public RefusedKeySignal {
 public:
  RefusedKeys(Bell& bell, const std::int16_t& soundOff, HintSink& hints);
  ~RefusedKeys();
  RefusedKeys(const RefusedKeys&) = delete;
  RefusedKeys& operator=(const RefusedKeys&) = delete;
  void KeyRefused(QWidget& box, const QString& takes) override;

 private:
  class NextInput;
  // The refusal's words go, for the text shown before them.
  void Withdraw();

  Bell& bell_;
  const std::int16_t& soundOff_;
  HintSink& hints_;
  std::unique_ptr<NextInput> next_;
  bool showing_ = false;
  QString words_;   // the refusal's, while they show
  QString before_;  // what the panel showed before them
};

// The signal a box gives for a character it does not take, typed or pasted, naming what it
// takes; `takes` is asked at each refusal, as a grid editor's rule moves with its column.
// Once per box.
void SignalRefusals(QWidget& box, RefusedKeySignal& refused, std::function<QString()> takes);
// Gives the box's signal; nothing for a box that has none. `why`, where the refusal has a reason
// of its own (a pasted text that is no number), goes before what the box takes.
void SignalRefused(QWidget& box, const QString& why = QString());

// The character code of a key press: nothing for keys that type none (arrows, Delete, Tab,
// function keys); with Ctrl held, the control character of the letter (Ctrl+V is 22).
[[nodiscard]] std::optional<int> TypedCharacter(const QKeyEvent& event);

// Whether a box takes a typed character where it goes into the text that stays, such as
// NumericBoxTakes.
using BoxTakes = TypedCharacterFilter;

// The text of a box that stays when a character is typed: without its selection.
[[nodiscard]] std::string KeptText(const QLineEdit& box);
// The box's text with `inserted` over the selection, or at the caret: what a key or a paste
// makes of it.
[[nodiscard]] QString TextWithInsert(const QLineEdit& box, const QString& inserted);

// Sets a box's text from code without its change signal (a change taken back, or given again).
// In the box the user is in (ShowFromStart) the caret and the selection stay where the user
// left them: a change taken back shows the text, caret and selection from before the key, and
// other text keeps the caret as near as it allows. Any other box shows its text from the start.
void PutBoxText(QLineEdit& box, const QString& text);

// Sets a box's text from code with its change signal, as a fill does, the caret and selection
// going where PutBoxText puts them. The box's check of the user's edits does not look at it: a
// number the keys could not type (1.2345679E+11) is the program's, and no refused key is
// signalled for it.
void SetProgramText(QLineEdit& box, const QString& text);

// Lets every change the user makes to the box (typed, pasted, cut, undone) in only when the
// box's whole text could have been typed (TypeableText); otherwise the box keeps its text.
// Its pastes take the one road (TakePastes), which brings a number in with its point.
void CheckUserEdits(QLineEdit& box, BoxTakes takes);
// The same with the rule of a box whose rule changes (a grid editor moving between columns).
void CheckUserEdits(QLineEdit& box, std::function<bool(std::string_view text)> typeable);
// Whether the box's edits are checked so (a number box, or a grid editor on a number column).
[[nodiscard]] bool ChecksUserEdits(const QLineEdit& box);

// Drops every typed character the box does not take before it reaches the box; keys that type
// no character and the edit shortcuts (Ctrl+A, C, V, X, Z) pass. A number box's decimal comma
// types its point (TypeDecimalPoint). A paste, by any road, is checked whole (CheckUserEdits).
// Text set by code is not filtered. A refused key or paste gives the signal with `takes`. The
// box shows its number from the start
// (ShowFromStart).
void FilterTypedKeys(QLineEdit& box, BoxTakes takes, RefusedKeySignal& refused,
                     std::string_view takesHint);

// A comma typed into a number box that holds no decimal point types the point; true when it did.
// Every number box's key filter asks it first.
[[nodiscard]] bool TypeDecimalPoint(QLineEdit& box, int character);

// A box narrower than its text shows its start, not its end, whenever the user is not in it:
// after the program sets its text and when the user leaves it for another control. The box the
// user is in keeps its caret and selection while a question, a dialog or a menu has the
// keyboard, or its window is hidden for a while. Once per box.
void ShowFromStart(QLineEdit& box);

// The hint text of a core table as the hint panel takes it.
[[nodiscard]] QString HintText(std::string_view text);

}  // namespace qkiro
