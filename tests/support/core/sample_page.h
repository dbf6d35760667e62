#pragma once
// The head and foot the printed-page tests frame their pages with, the text of a recorded
// text call, and a page on a recording surface with 2 mm characters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/page_frame.h"
#include "support/core/millimetre_metrics.h"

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

class RecordedPageTest : public ::testing::Test {
 protected:
  MillimetreMetrics metrics_;
  RecordingPageSurface surface_{metrics_};
  PageWriter page_{surface_};

  // The calls between the head's closing rule and the foot's first rule, placed at 241 mm.
  [[nodiscard]] std::vector<std::string> Body() const {
    std::vector<std::string> body;
    bool inBody = false;
    for (const std::string& call : surface_.calls()) {
      if (call == "line 8.0 242.0 193.0 242.0 | &H0") break;
      if (inBody) body.push_back(call);
      if (call.starts_with("line ")) inBody = true;
    }
    return body;
  }
};

}  // namespace qkiro::reports
