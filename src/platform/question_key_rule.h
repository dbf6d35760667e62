#pragma once
// Whether a key typed on a message box answers it, judged by when the keys and the box came, and
// the clock those times are read on. No Qt here: the rule is fed plain times in milliseconds.

#include <array>
#include <cstddef>
#include <cstdint>

namespace qkiro {

// How long a message box is up before a key answers it: a quick typist's keys typed as it
// appeared were meant for the box they were typing in.
inline constexpr std::int64_t QuestionKeyPauseMs = 400;
// On a question whose answer loses work, how long the keyboard must have rested (since the box
// showed and since the last key) before a key answers: keys that follow each other at a typing
// pace are typing that went on through the box, whatever the keys.
inline constexpr std::int64_t LossKeyPauseMs = 1000;

// One box's keys. Only keys other than modifiers come here: Shift, Ctrl or Alt alone neither
// answer nor count.
class QuestionKeyRule {
 public:
  // losesWork: one of the box's answers loses the user's work.
  explicit QuestionKeyRule(bool losesWork) : losesWork_(losesWork) {}

  void Shown(std::int64_t at) {
    shown_ = at;
    isShown_ = true;
  }

  // A key pressed at `at`: whether the box may take it. Every key counts, taken or not.
  [[nodiscard]] bool Takes(std::int64_t at) {
    if (!isShown_) return false;
    if (!losesWork_) return at - shown_ >= QuestionKeyPauseMs;
    const std::int64_t rested = at - (hasKey_ && lastKey_ > shown_ ? lastKey_ : shown_);
    if (!hasKey_ || at > lastKey_) lastKey_ = at;
    hasKey_ = true;
    return rested >= LossKeyPauseMs;
  }

 private:
  const bool losesWork_;
  bool isShown_ = false;
  std::int64_t shown_ = 0;
  bool hasKey_ = false;
  std::int64_t lastKey_ = 0;
};

// How far ahead of the learnt gap a stamp may lie and still teach it at once: the first events
// may have been handled a little late. A stamp farther ahead is set apart (KeyClock).
inline constexpr std::int64_t KeyStampSlackMs = 500;
// How many stamps in a row, set apart and agreeing with one another, teach the gap anew.
inline constexpr int KeyStampsAgreeing = 3;
// How many of the latest stamps the gap is learnt from.
inline constexpr std::size_t KeyStampsKept = 16;

// When input events came, on a steady clock in milliseconds. The window system stamps an event
// with its own time as it happens; a busy program may get round to it much later, and the
// stamp, not the moment it is handled, is when the user pressed the key. A stamp is put on the
// steady clock by the smallest gap between the clock and the stamps among the latest events (the
// event handled soonest), so a gap of long ago fades. A stamp that goes back, or lies ahead of
// that gap by more than KeyStampSlackMs, may be any program's time, not the window system's: its
// event came now and teaches nothing, so one odd stamp moves no other event. Only several such
// stamps in a row that agree with one another (the window system's clock began again, or the
// first events all came late) teach the gap anew. An event without a stamp (0) came now.
class KeyClock {
 public:
  virtual ~KeyClock() = default;

  [[nodiscard]] virtual std::int64_t Now() const = 0;

  // The time of an event stamped `stamp` by the window system, never later than now. Every
  // event is given once or more (as it goes from control to control): the stamp teaches once.
  std::int64_t Arrival(std::uint64_t stamp);

 private:
  [[nodiscard]] std::int64_t Gap() const;
  void Learn(std::int64_t gap);

  std::array<std::int64_t, KeyStampsKept> gaps_{};  // the latest trusted gaps, in a ring
  std::size_t kept_ = 0;
  std::size_t next_ = 0;
  std::uint64_t lastStamp_ = 0;  // the latest trusted stamp
  // The stamps set apart since the latest trusted one, each agreeing with the others.
  int apart_ = 0;
  std::uint64_t apartStamp_ = 0;
  std::int64_t apartLeast_ = 0;
  std::int64_t apartMost_ = 0;
};

// The program's clock: milliseconds since some fixed moment, never set back.
class SteadyKeyClock final : public KeyClock {
 public:
  [[nodiscard]] std::int64_t Now() const override;
};

}  // namespace qkiro
