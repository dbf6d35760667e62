/*
 * Supplies the splash window's version text and steps its label animation, whose state the caller
 * keeps between ticks.
 */
#include "core/shell/start_up.h"

#include "core/text/format.h"

namespace qkiro {

std::string VersionText(int major, int minor, int revision) {
  return "Version: " + text::Format(major, "0") + "." + text::Format(minor, "0") + "." +
         text::Format(revision, "0");
}

IntroTick TickIntro(IntroAnimation& animation) {
  if (!animation.running) return {};
  IntroTick tick;
  if (animation.IntroTickCount < IntroSlideTicks) {
    tick.step = IntroStep::Slide;
    ++animation.IntroTickCount;
  } else {
    tick.step = IntroStep::Settle;
  }
  // Counts settling ticks too, whereas IntroTickCount stops at 20.
  if (++animation.timerTicks >= IntroTimerTicks) {
    animation.running = false;
    tick.timerStops = true;
  }
  return tick;
}

double IntroRise(int slides, double innerHeight) {
  // The leading double keeps the division fractional: 20 slides give 60 / 256, about 0.234 of the
  // height.
  return static_cast<double>(slides) * IntroSlideStep * innerHeight / IntroScaleHeight;
}

}  // namespace qkiro
