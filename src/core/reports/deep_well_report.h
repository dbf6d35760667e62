#pragma once
// The one-page report of a deep-well project: what the deep-well window holds at the moment of
// printing (unsaved entries too), the sizing's result captions as shown and the drawing of the
// installation, under the deep-well page head.

#include <array>
#include <string>

#include "core/deepwell/deep_well_form.h"
#include "core/reports/page_frame.h"

namespace qkiro::reports {

struct DeepWellReport {
  DeepWellFormData form;
  std::string fileLabel;                 // the project's DeepWellFileLabel
  std::string requiredValve;             // lblRequiredValve
  std::array<std::string, 3> collector;  // lblConnectorA, lblConnectorB, lblConnectorC
};

// The page head of the deep-well window's project: its name, designer, date and description
// as now typed, and the project's own file by its file label.
[[nodiscard]] PageHead DeepWellPageHead(const DeepWellReport& report, int pageNumber,
                                        const text::Date& today);
void PrintDeepWellPageHeader(PageWriter& page, const DeepWellReport& report, int pageNumber,
                             const text::Date& today);

// One page, from the head to the foot, which ends it; under a grown head what does not fit goes
// on on a next page, numbered one more.
void PrintDeepWellReport(PageWriter& page, const DeepWellReport& report, const PageFoot& foot,
                         int pageNumber, const text::Date& today);

}  // namespace qkiro::reports
