/*
 * Types the welcome text into the window title tick by tick, the caller holding the state.
 */
#include "core/shell/title_animation.h"

namespace qkiro {

TitleTick TickTitle(TitleAnimation& animation, std::string_view welcome) {
  if (!animation.running) return {std::string(ProgramCaption), false};
  const std::size_t shown =
      std::min<std::size_t>(static_cast<std::size_t>(animation.WelcomeCharCount), welcome.size());
  std::string caption(welcome.substr(0, shown));
  caption.resize(WelcomeCaptionWidth, ' ');
  TitleTick tick{caption, false};

  ++animation.WelcomeCharCount;
  // The count runs from 0 to the full length, so the whole text shows once before typing restarts
  // from blank.
  if (static_cast<std::size_t>(animation.WelcomeCharCount) > welcome.size()) {
    animation.WelcomeCharCount = 0;
  }
  ++animation.WelcomeTickCount;
  if (animation.WelcomeTickCount >= WelcomeTickLimit) {
    animation.running = false;
    // Replaces the partial text prepared above.
    tick.caption = ProgramCaption;
    tick.stopped = true;
  }
  return tick;
}

void StopTitle(TitleAnimation& animation) { animation.running = false; }

}  // namespace qkiro
