#pragma once
// A fill as one readable line a step, so that tests can compare a whole sequence of window
// writes at once: "window.control(element) Action value".

#include <string>
#include <vector>

#include "core/model/form_fill.h"

namespace qkiro::testing {

// The window's object name ("MDIProject", "frmGeneral").
[[nodiscard]] std::string WindowName(ProjectWindow window);

// A flags step names no window: ". Flags ...".
[[nodiscard]] std::string FillLine(const FillStep& step);
[[nodiscard]] std::vector<std::string> FillLines(const FormFill& fill);

}  // namespace qkiro::testing
