#pragma once
// The answer of a command whose window or procedure the program does not have yet.

#include "core/model/notice.h"

namespace qkiro {

[[nodiscard]] inline Notice NotYetAvailableNotice() {
  return {"QUELLAIR KIRO PROGRAM", "This function is not yet available.", NoticeIcon::Information};
}

}  // namespace qkiro
