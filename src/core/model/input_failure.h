#pragma once
// The first input a check refuses, as data: the window, the box and the message the program
// shows for it.

#include <string>
#include <string_view>

#include "core/model/project_window.h"

namespace qkiro {

// The first input a check refuses: the window to show, the box to focus, and the message box
// text and title; for a profile refusal that names a point, that point (0 for none) and the
// grid column of the refused cell (0 for none).
struct InputFailure {
  ProjectWindow window = ProjectWindow::General;
  std::string field;
  std::string text;
  std::string title;
  int point = 0;
  int column = 0;
  friend bool operator==(const InputFailure&, const InputFailure&) = default;
};

// The message of a box whose number is beyond what the project holds (TooLargeForSingle), by
// the input's name ("operating flow rate").
[[nodiscard]] inline std::string TooLargeMessage(std::string_view name) {
  return "The " + std::string(name) + " is too large !";
}

}  // namespace qkiro
