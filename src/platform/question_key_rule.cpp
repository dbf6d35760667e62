/*
 * Places event stamps on the steady clock by adding the smallest of the recently learnt
 * differences between the two. Arrival decides whether a stamp is trusted, repeated or set apart,
 * Learn stores its difference, and Gap picks the smallest, so Learn has to come first.
 */
#include "platform/question_key_rule.h"

#include <algorithm>
#include <chrono>

namespace qkiro {

std::int64_t KeyClock::Arrival(std::uint64_t stamp) {
  const std::int64_t now = Now();
  if (stamp == 0) return now;
  const auto at = static_cast<std::int64_t>(stamp);
  const std::int64_t gap = now - at;
  if (kept_ == 0) {
    Learn(gap);
  } else if (stamp == lastStamp_) {
    // The event seen again on its way: taught already.
  } else if (stamp > lastStamp_ && gap >= Gap() - KeyStampSlackMs) {
    Learn(gap);
  } else {
    // Set apart: its event came now. Stamps that go on agreeing teach the gap anew.
    if (apart_ > 0 && stamp == apartStamp_) return now;
    const bool agrees = apart_ > 0 && stamp > apartStamp_ &&
                        std::max(apartMost_, gap) - std::min(apartLeast_, gap) <= KeyStampSlackMs;
    apart_ = agrees ? apart_ + 1 : 1;
    apartLeast_ = agrees ? std::min(apartLeast_, gap) : gap;
    apartMost_ = agrees ? std::max(apartMost_, gap) : gap;
    apartStamp_ = stamp;
    if (apart_ < KeyStampsAgreeing) return now;
    // The old gaps are forgotten, or a smaller one among them would still win in Gap().
    kept_ = 0;
    Learn(apartLeast_);
  }
  lastStamp_ = stamp;
  // With a smallest gap of 1000, stamp 5000 handled at 6300 gives 6000.
  return std::min(at + Gap(), now);
}

std::int64_t KeyClock::Gap() const {
  return *std::min_element(gaps_.begin(), gaps_.begin() + static_cast<std::ptrdiff_t>(kept_));
}

void KeyClock::Learn(std::int64_t gap) {
  if (kept_ == 0) next_ = 0;
  gaps_[next_] = gap;
  // After index 15 this wraps to 0, and the oldest gap is overwritten.
  next_ = (next_ + 1) % gaps_.size();
  kept_ = std::min(kept_ + 1, gaps_.size());
  apart_ = 0;
}

std::int64_t SteadyKeyClock::Now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace qkiro
