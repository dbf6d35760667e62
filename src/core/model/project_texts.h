#pragma once
// Texts of the main window and the message boxes that new, open, save and delete of both project
// kinds share, spelled once.

#include <string>
#include <string_view>

#include "core/model/project_state.h"

namespace qkiro {

// Message-box titles.
inline constexpr std::string_view ProgramTitle = "QUELLAIR KIRO PROGRAM";
inline constexpr std::string_view ProjectTitle = "QUELLAIR KIRO PROJECT";
inline constexpr std::string_view InputErrorTitle = "Error !";

// The file label of a project that has no file of its own yet; the Save command tests it to
// choose between save and save-as.
inline constexpr std::string_view NewProjectFileLabel = "Quellair (New project file)";

// The main window's caption while a project is loaded: the name without its trailing blanks,
// in brackets ("  QUELLAIR KIRO PROGRAM ()" for a new project).
[[nodiscard]] std::string MainWindowCaption(std::string_view projectName);

// The main window's system banner: "PUMPING SYSTEM", "GRAVITATION SYSTEM", "DEEP WELL SYSTEM".
[[nodiscard]] std::string SystemBanner(SystemKind kind);

}  // namespace qkiro
