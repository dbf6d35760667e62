/*
 * Builds the main window's caption from a blank-padded project name, and its banner from the
 * system kind.
 */
#include "core/model/project_texts.h"

#include "core/text/fixed_text.h"

namespace qkiro {

std::string MainWindowCaption(std::string_view projectName) {
  return "  " + std::string(ProgramTitle) + " (" + text::TrimRight(projectName) + ")";
}

std::string SystemBanner(SystemKind kind) {
  switch (kind) {
    case SystemKind::Pumping:
      return "PUMPING SYSTEM";
    case SystemKind::Gravitation:
      return "GRAVITATION SYSTEM";
    case SystemKind::DeepWell:
      return "DEEP WELL SYSTEM";
  }
  // Reached only by a value outside the three enumerators.
  return {};
}

}  // namespace qkiro
