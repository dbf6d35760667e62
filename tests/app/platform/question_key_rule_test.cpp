// Which keys a message box takes, by the times the box and the keys came, and when a key came
// by the window system's stamp: plain times, no window.
#include "platform/question_key_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qkiro {
namespace {

// One run of keys against one box. A key's time may be negative, for a key that came before the
// box showed.
struct KeyTimes {
  const char* what;
  bool losesWork;
  std::vector<std::int64_t> keys;  // ms after the box showed, in order
  // One answer for each entry of `keys`, by position: the loop is bounded by `keys` alone, so the
  // two lists need the same length.
  std::vector<bool> taken;
};

// A question that loses work counts its rest from the latest of the show and the last key, taken
// or refused; a plain one counts from the show alone. With keys at 300 and pause + 200, the second
// comes pause - 100 after the first and is refused as well, which restarts the rest.
TEST(QuestionKeyRule, TakesAKeyOnlyOnceTheKeyboardHasRested) {
  constexpr std::int64_t pause = LossKeyPauseMs;
  constexpr std::int64_t plain = QuestionKeyPauseMs;
  // The cases with plain numbers also bound the constants: refusing a key at 900 and taking one at
  // 1'000 holds the loss pause above 900 ms and at most 1'000, and the plain 300 and 500 do the
  // same for the shorter pause.
  const KeyTimes cases[] = {
      {"loss: as it appears", true, {0}, {false}},
      {"loss: before it showed", true, {-50}, {false}},
      {"loss: just inside the pause", true, {pause - 1}, {false}},
      {"loss: once rested", true, {pause}, {true}},
      {"loss: typing at 200 ms a key",
       true,
       {200, 400, 600, 800, 1000, 1200},
       {false, false, false, false, false, false}},
      {"loss: typing at 400 ms a key", true, {400, 800, 1200, 1600}, {false, false, false, false}},
      {"loss: a key after a pause, and the next one typed on",
       true,
       {pause, pause + 300},
       {true, false}},
      {"loss: a pause after every key", true, {pause, 2 * pause, 3 * pause}, {true, true, true}},
      {"loss: a refused key holds off the next",
       true,
       {300, pause + 200, pause + 300 + pause},
       {false, false, true}},
      // The rest is a second whatever the constant says: a user who goes on typing at a slow
      // pace is still typing.
      {"loss: typing on at 600 ms a key", true, {600, 1'200, 1'800}, {false, false, false}},
      {"loss: typing on at 900 ms a key", true, {900, 1'800, 2'700}, {false, false, false}},
      {"loss: a second after the box showed", true, {1'000}, {true}},
      {"loss: a key a second after the last, and one 600 ms after that",
       true,
       {1'100, 2'100, 2'700, 3'700},
       {true, true, false, true}},
      {"loss: keys that came before it showed count from the show",
       true,
       {-500, -100, pause},
       {false, false, true}},
      {"plain: as it appears", false, {0}, {false}},
      {"plain: inside its first moments", false, {plain - 1}, {false}},
      {"plain: once read, at any pace",
       false,
       {plain, plain + 100, plain + 200},
       {true, true, true}},
      {"plain: typing through its first moments goes on past them",
       false,
       {100, 300, 500},
       {false, false, true}},
  };
  for (const KeyTimes& c : cases) {
    SCOPED_TRACE(c.what);
    QuestionKeyRule rule(c.losesWork);
    // Far enough from zero that keys before the show still have positive times: -500 becomes
    // 49'500.
    constexpr std::int64_t shown = 50'000;
    rule.Shown(shown);
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      // Refused keys must be passed in too, and in order, since each call may move the start of
      // the rest that the next one is judged by.
      EXPECT_EQ(rule.Takes(shown + c.keys[k]), c.taken[k]) << "key " << k;
    }
  }
}

TEST(QuestionKeyRule, TakesNoKeyBeforeTheBoxShows) {
  for (const bool losesWork : {false, true}) {
    QuestionKeyRule rule(losesWork);
    // The time is far past either pause, so the refusal can come only from `Shown` not having been
    // called.
    EXPECT_FALSE(rule.Takes(1'000'000));
  }
}

// Replaces just the reading of the time, so `Arrival` under test is the one `KeyClock` supplies.
class SetClock final : public KeyClock {
 public:
  [[nodiscard]] std::int64_t Now() const override { return now; }
  std::int64_t now = 0;
};

// An event handled at `now`, stamped `stamp` by the window system, and when it is taken to have
// come.
struct Handled {
  std::int64_t now;
  // On a clock with its own zero, unrelated to `now`; 0 means the event carries no stamp.
  std::uint64_t stamp;
  std::int64_t arrival;
};

TEST(KeyClock, PutsTheWindowSystemsStampOnItsOwnClock) {
  struct Case {
    const char* what;
    std::vector<Handled> events;
  };
  // An arrival is the stamp plus the learnt gap between the clocks, and never later than `now`. A
  // first event at 7'000 stamped 100 gives 6'900, so stamp 300 handled at 9'500 came at 7'200. A
  // stamp far off that gap counts as come now until three in a row agree: stamps 3'000, 3'100 and
  // 3'200 each give 6'500, which puts the next, 3'900, at 10'400.
  const Case cases[] = {
      {"an event without a stamp came now", {{7'000, 0, 7'000}}},
      {"the first stamp: handled as it came", {{7'000, 100, 7'000}}},
      {"keys queued by a busy program come at their stamps",
       {{7'000, 100, 7'000}, {9'500, 300, 7'200}, {9'501, 600, 7'500}, {9'502, 900, 7'800}}},
      {"the soonest handled event sets the gap",
       {{7'500, 100, 7'500}, {8'000, 1'000, 8'000}, {9'000, 1'200, 8'200}}},
      {"a stamp never puts an event after now", {{7'000, 100, 7'000}, {7'100, 250, 7'100}}},
      {"stamps that go back and agree: the window system's clock began again",
       {{7'000, 5'000'000, 7'000},
        {8'000, 40, 8'000},
        {8'300, 300, 8'300},
        {8'600, 600, 8'560},
        {9'000, 1'000, 8'960}}},
      {"an unstamped event leaves the gap as it was",
       {{7'000, 100, 7'000}, {8'000, 0, 8'000}, {9'000, 1'100, 8'000}}},
      {"one stamp 5 s ahead came now, and moves no later event",
       {{7'000, 100, 7'000},
        {8'000, 6'100, 8'000},
        {9'000, 2'000, 8'900},
        {40'000, 33'050, 39'950}}},
      {"a key stamped 5 s ahead, its press and its release, moves no later event",
       {{7'000, 100, 7'000}, {8'000, 6'100, 8'000}, {8'100, 6'200, 8'100}, {9'000, 2'000, 8'900}}},
      {"one stamp that goes back came now; the next event came when pressed",
       {{7'000, 100, 7'000}, {8'000, 1'100, 8'000}, {8'500, 50, 8'500}, {9'000, 1'600, 8'500}}},
      {"a stamp that goes back, then events seen again: they teach nothing",
       {{7'000, 100, 7'000},
        {8'000, 50, 8'000},
        {8'001, 50, 8'001},
        {8'002, 50, 8'002},
        {9'000, 1'600, 8'500}}},
      {"three stamps ahead that agree: the first events all came late",
       {{9'000, 100, 9'000},
        {9'500, 3'000, 9'500},
        {9'600, 3'100, 9'600},
        {9'700, 3'200, 9'700},
        {10'500, 3'900, 10'400}}},
      {"a stamp ahead between stamps that agree breaks their run",
       {{7'000, 100, 7'000},
        {8'000, 5'000, 8'000},
        {8'100, 5'100, 8'100},
        {8'200, 1'300, 8'200},
        {8'300, 5'300, 8'300},
        {9'000, 2'000, 8'900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new clock for each case, because the gap learnt from one event carries over to the next.
    SetClock clock;
    for (std::size_t e = 0; e < c.events.size(); ++e) {
      // Set before `Arrival`, which measures the stamp against the present time.
      clock.now = c.events[e].now;
      EXPECT_EQ(clock.Arrival(c.events[e].stamp), c.events[e].arrival) << "event " << e;
    }
  }
}

// The gap is learnt from the latest stamps: a window system's clock that runs slow (here 10 ms a
// second behind ours) is followed, each event put by the least gap of the last ones kept.
TEST(KeyClock, LearnsTheGapFromTheLatestStampsOnly) {
  SetClock clock;
  constexpr std::int64_t slower = 10;  // ms a second
  constexpr auto kept = static_cast<std::int64_t>(KeyStampsKept);
  for (std::int64_t second = 0; second < 100; ++second) {
    clock.now = 7'000 + second * 1'000;
    const auto stamp = static_cast<std::uint64_t>(100 + second * (1'000 - slower));
    // The gap is 6'900 + 10 * second, so the least one kept is the oldest. At second 3, with at
    // least four stamps kept, stamp 3'070 plus 6'900 gives 9'970, 30 ms behind 10'000. Once the
    // first stamp drops out, the lag stays at (kept - 1) * 10; were none forgotten, it would reach
    // 990 ms by the last second.
    const std::int64_t behind = std::min(second, kept - 1) * slower;
    EXPECT_EQ(clock.Arrival(stamp), clock.now - behind) << "second " << second;
  }
}

TEST(SteadyKeyClock, NeverGoesBack) {
  const SteadyKeyClock clock;
  const std::int64_t first = clock.Now();
  // Equality is allowed, as two readings in quick succession can give the same value.
  EXPECT_GE(clock.Now(), first);
}

}  // namespace
}  // namespace qkiro
