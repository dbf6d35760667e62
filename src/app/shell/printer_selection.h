#pragma once
// Making an installed printer the program's current printer by its device name.

#include <string_view>

namespace qkiro {

class Printers;

// The first installed printer whose name equals the name exactly (case counts) becomes the
// current printer; false, and the current printer stays, when none matches.
bool SelectPrinter(Printers& printers, std::string_view name);

}  // namespace qkiro
