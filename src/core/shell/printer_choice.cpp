/*
 * Finds a printer by exact device name and decides whether the earlier printer must be put back.
 */
#include "core/shell/printer_choice.h"

namespace qkiro {

std::optional<std::size_t> SelectPrinter(const std::vector<std::string>& installed,
                                         std::string_view name) {
  for (std::size_t i = 0; i < installed.size(); ++i) {
    if (installed[i] == name) return i;
  }
  return std::nullopt;
}

bool PrinterRestoreDue(std::string_view DefaultPrinterName, std::string_view currentPrinter) {
  // An empty recorded name means there is nothing to restore.
  return !DefaultPrinterName.empty() && DefaultPrinterName != currentPrinter;
}

}  // namespace qkiro
