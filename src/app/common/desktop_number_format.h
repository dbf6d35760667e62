#pragma once
// How the desktop writes numbers (LC_NUMERIC), for numbers that come in from outside.

#include "core/text/number_format.h"

namespace qkiro {

// The separators of the program's default locale, which is the system's unless a test sets
// another.
[[nodiscard]] text::NumberFormat DesktopNumberFormat();

}  // namespace qkiro
