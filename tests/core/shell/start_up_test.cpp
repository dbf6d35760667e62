/*
 * Checks the version line and the intro animation, whose state TickIntro advances by one timer
 * tick per call.
 */
#include "core/shell/start_up.h"

#include <gtest/gtest.h>


namespace qkiro {
namespace {

TEST(VersionText, JoinsThePlainNumbers) {
  EXPECT_EQ(VersionText(4, 2, 0), "Version: 4.2.0");
  EXPECT_EQ(VersionText(10, 0, 12), "Version: 10.0.12");
}

TEST(IntroAnimation, SlidesTwentyTimesThenSettlesAndStopsOnTheFortiethTick) {
  IntroAnimation animation;
  for (int tick = 1; tick <= IntroTimerTicks; ++tick) {
    const IntroTick result = TickIntro(animation);
    EXPECT_EQ(result.step, tick <= 20 ? IntroStep::Slide : IntroStep::Settle) << "tick " << tick;
    EXPECT_EQ(result.timerStops, tick == 40) << "tick " << tick;
  }
  // Forty ticks ran but the count stays at 20, so it counts slides and not ticks.
  EXPECT_EQ(animation.IntroTickCount, 20);
  EXPECT_EQ(TickIntro(animation).step, IntroStep::None);
}

TEST(IntroAnimation, TwentySlidesRaiseTheLabelsBySixtyOfTheTwoHundredFiftySixUnits) {
  EXPECT_DOUBLE_EQ(IntroRise(20, 256), 60);
  // The rise scales with the height: 6330 x 60 / 256 is about 1483.6.
  EXPECT_NEAR(IntroRise(20, 6330), 1483.6, 0.1);
  EXPECT_DOUBLE_EQ(IntroRise(0, 6330), 0);
}

}  // namespace
}  // namespace qkiro
