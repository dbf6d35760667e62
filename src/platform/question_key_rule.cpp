#include "platform/question_key_rule.h"

#include <chrono>

namespace qkiro {

std::int64_t SteadyKeyClock::Now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace qkiro
