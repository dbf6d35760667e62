#pragma once
// The splash window's texts and label animation.

#include <cstdint>
#include <string>

namespace qkiro {

// "Version: " followed by major.minor.revision as plain decimal numbers.
[[nodiscard]] std::string VersionText(int major, int minor, int revision);

inline constexpr int IntroTickMilliseconds = 150;
inline constexpr int IntroSlideTicks = 20;  // ticks on which the first labels move
inline constexpr int IntroTimerTicks = 40;  // the label timer stops itself after these
inline constexpr int IntroSlideStep = 3;    // units of the 256-unit vertical scale per tick
inline constexpr int IntroScaleHeight = 256;
inline constexpr int IntroMilliseconds = 6000;  // the splash gives way to the agreement

struct IntroAnimation {
  std::int16_t IntroTickCount = 0;  // ticks on which the first labels have moved, 0 to 20
  int timerTicks = 0;               // the label timer's own count
  bool running = true;
};

enum class IntroStep {
  None,    // the timer has stopped
  Slide,   // move the first labels up by one step
  Settle,  // final colours for the first labels, show the second ones
};

struct IntroTick {
  IntroStep step = IntroStep::None;
  bool timerStops = false;  // this was the timer's last tick
};

// One tick of the label timer: 20 slides, then settling (repeated harmlessly); the 40th tick
// stops the timer.
[[nodiscard]] IntroTick TickIntro(IntroAnimation& animation);

// How far the first labels have risen after `slides` slides on a window whose inner height is
// `innerHeight` (any unit): `slides` x 3 / 256 of it.
[[nodiscard]] double IntroRise(int slides, double innerHeight);

}  // namespace qkiro
