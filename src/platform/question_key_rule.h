#pragma once
// Whether a key typed on a message box answers it, judged by when the keys and the box came, and
// the clock those times are read on. No Qt here: the rule is fed plain times in milliseconds.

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

// When input events came, on a steady clock in milliseconds. The window system stamps an event
// with its own time as it happens; a busy program may get round to it much later, and the
// stamp, not the moment it is handled, is when the user pressed the key. A stamp is put on the
// steady clock by the smallest gap seen between the clock and the stamps (the event handled
// soonest); a stamp earlier than the last means the window system's clock began again, and the
// gap is learnt anew. An event without a stamp (0) came now.
class KeyClock {
 public:
  virtual ~KeyClock() = default;

  [[nodiscard]] virtual std::int64_t Now() const = 0;

  // The time of an event stamped `stamp` by the window system, never later than now.
  std::int64_t Arrival(std::uint64_t stamp) {
    const std::int64_t now = Now();
    if (stamp == 0) return now;
    const auto at = static_cast<std::int64_t>(stamp);
    const std::int64_t gap = now - at;
    if (!hasStamp_ || stamp < lastStamp_ || gap < gap_) gap_ = gap;
    hasStamp_ = true;
    lastStamp_ = stamp;
    return at + gap_;
  }

 private:
  bool hasStamp_ = false;
  std::uint64_t lastStamp_ = 0;
  std::int64_t gap_ = 0;
};

// The program's clock: milliseconds since some fixed moment, never set back.
class SteadyKeyClock final : public KeyClock {
 public:
  [[nodiscard]] std::int64_t Now() const override;
};

}  // namespace qkiro
