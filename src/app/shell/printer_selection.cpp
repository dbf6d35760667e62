/*
 * Looks the name up in a fresh list of installed printers, then selects the matching entry; false
 * also when that selection fails.
 */
#include "app/shell/printer_selection.h"

#include "core/shell/printer_choice.h"
#include "platform/printers.h"

namespace qkiro {

bool SelectPrinter(Printers& printers, std::string_view name) {
  const std::vector<std::string> installed = printers.InstalledNames();
  const std::optional<std::size_t> match = qkiro::SelectPrinter(installed, name);
  return match && printers.Select(installed[*match]);
}

}  // namespace qkiro
