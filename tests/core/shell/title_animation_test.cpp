/*
 * Runs the typing title one tick at a time and compares the captions it returns. TickTitle changes
 * the TitleAnimation passed to it, so each test starts from a fresh one and the tick numbers hold
 * only for that order of calls.
 */
#include "core/shell/title_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qkiro {
namespace {

std::string Padded(std::string_view text) {
  std::string caption(text);
  caption.resize(WelcomeCaptionWidth, ' ');
  return caption;
}

TEST(TitleAnimation, WelcomeTextIsTheOneTheMainWindowTypes) {
  EXPECT_EQ(WelcomeText.size(), 38u);
  EXPECT_EQ(ProgramCaption, "  QUELLAIR KIRO PROGRAM");
}

TEST(TitleAnimation, TypesOneCharacterPerTickStartsAgainAndEndsOnTheEightySecondTick) {
  struct Case {
    int tick;  // 1-based
    std::string caption;
  };
  // The text has 38 characters, so one pass takes 39 ticks, from no character to all of them. Tick
  // n shows (n - 1) mod 39 characters: tick 81 shows 80 - 78 = 2.
  const Case cases[] = {
      {1, Padded("")},
      {2, Padded(" ")},
      {4, Padded("  W")},
      {39, Padded(WelcomeText)},  // the whole text
      {40, Padded("")},           // and from the start again
      {41, Padded(" ")},
      {78, Padded(WelcomeText)},
      {79, Padded("")},
      {81, Padded("  ")},
      {82, std::string(ProgramCaption)},
  };
  TitleAnimation animation;
  std::vector<TitleTick> ticks;
  for (int i = 1; i <= WelcomeTickLimit; ++i) ticks.push_back(TickTitle(animation));
  for (const Case& c : cases) {
    const TitleTick& tick = ticks[static_cast<std::size_t>(c.tick - 1)];
    EXPECT_EQ(tick.caption, c.caption) << "tick " << c.tick;
    EXPECT_EQ(tick.stopped, c.tick == WelcomeTickLimit) << "tick " << c.tick;
  }
  for (int i = 0; i < WelcomeTickLimit - 1; ++i) {
    EXPECT_EQ(ticks[static_cast<std::size_t>(i)].caption.size(), 45u);
  }
  EXPECT_FALSE(animation.running);
  EXPECT_EQ(animation.WelcomeTickCount, 82);
}

TEST(TitleAnimation, AStoppedAnimationKeepsTheProgramTitle) {
  TitleAnimation animation;
  (void)TickTitle(animation);
  StopTitle(animation);
  const TitleTick tick = TickTitle(animation);
  EXPECT_EQ(tick.caption, ProgramCaption);
  EXPECT_FALSE(tick.stopped);
  // The tick after StopTitle is not counted.
  EXPECT_EQ(animation.WelcomeTickCount, 1);
}

TEST(TitleAnimation, AWelcomeTextLongerThanTheCaptionIsCut) {
  const std::string longText(60, 'x');
  TitleAnimation animation;
  // Starting the count at 50 asks for more characters than the 45 that fit.
  animation.WelcomeCharCount = 50;
  EXPECT_EQ(TickTitle(animation, longText).caption, std::string(45, 'x'));
}

}  // namespace
}  // namespace qkiro
