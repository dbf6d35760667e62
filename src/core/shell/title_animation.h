#pragma once
// The welcome title of the main window: typed one character per tick, then the program title.

#include <cstdint>
#include <string>
#include <string_view>

namespace qkiro {

// The main window's title once the animation has ended or a project command stopped it.
inline constexpr std::string_view ProgramCaption = "  QUELLAIR KIRO PROGRAM";
// The text the animation types.
inline constexpr std::string_view WelcomeText = "  Welcome to the QUELLAIR KIRO PROGRAM";
// Every animated title is this wide: filled up with blanks or cut.
inline constexpr int WelcomeCaptionWidth = 45;
// The tick that ends the animation; one tick every 100 ms.
inline constexpr int WelcomeTickLimit = 82;
inline constexpr int WelcomeTickMilliseconds = 100;

struct TitleAnimation {
  std::int16_t WelcomeCharCount = 0;  // characters the next tick shows
  std::int16_t WelcomeTickCount = 0;  // ticks so far
  bool running = true;                // the timer is enabled
};

struct TitleTick {
  std::string caption;   // the window's title after the tick
  bool stopped = false;  // this tick ended the animation: the timer is to be stopped
};

// One tick: the next partial welcome title, 45 characters wide; the 82nd tick ends the
// animation with the program title. A stopped animation changes nothing and keeps the title.
[[nodiscard]] TitleTick TickTitle(TitleAnimation& animation,
                                  std::string_view welcome = WelcomeText);

// New and Open end the animation at once; the title becomes ProgramCaption.
void StopTitle(TitleAnimation& animation);

}  // namespace qkiro
