#pragma once
// The head and foot the printed-page tests frame their pages with, and the text of a
// recorded text call.

#include <string>

#include "core/reports/page_frame.h"

namespace qkiro::reports {

inline constexpr PageFoot Foot{3, 1, 7};

inline PageHead Head(int pageNumber = 1) {
  PageHead head;
  head.projectName = "Northern main   ";
  head.designer = "  J. Doe ";
  head.fileName = "C:\\Projects\\north.qkp";
  head.projectDate = "2026/03/03";
  head.description = "Rising main";
  head.printed = {2026, 12, 12};
  head.pageNumber = pageNumber;
  return head;
}

// "text 10.0 20.0 | Times New Roman 12 | &H0 | QUELLAIR" reads "QUELLAIR".
inline std::string TextOf(const std::string& call) { return call.substr(call.rfind(" | ") + 3); }

}  // namespace qkiro::reports
