#pragma once
// Choosing a printer by its device name.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qkiro {

// The position of the first installed printer whose device name equals the name exactly (case
// counts); none when no printer matches, and the current printer then stays as it is.
[[nodiscard]] std::optional<std::size_t> SelectPrinter(const std::vector<std::string>& installed,
                                                       std::string_view name);

// Whether the program's end has a printer to put back: a recorded name that is not the current
// printer any more.
[[nodiscard]] bool PrinterRestoreDue(std::string_view DefaultPrinterName,
                                     std::string_view currentPrinter);

}  // namespace qkiro
