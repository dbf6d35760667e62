#pragma once
// The project's own data as printed: the general data page, the profile data pages and the
// economic data page. Each takes the working values as last saved, opened or validated, never
// the live windows, and frames its pages with the page head and foot.

#include <string>

#include "core/reports/page_frame.h"

namespace qkiro {
struct ProjectState;
}

namespace qkiro::reports {

// Points of the profile table on a page, a line each, under a head of one line a text; a grown
// head and a description broken onto a second line leave room for fewer.
inline constexpr int ProfilePointsPerPage = 23;

// One page each, from the head to the foot, which ends it; the caller numbers the page. Under
// a grown head what does not fit goes on on a next page, which adds 1 to head.pageNumber.
void PrintGeneralData(PageWriter& page, PageHead& head, const PageFoot& foot,
                      const ProjectState& state);
void PrintEconomicData(PageWriter& page, PageHead& head, const PageFoot& foot,
                       const ProjectState& state);
// As many pages as the points need; each page adds 1 to head.pageNumber before it is printed.
void PrintProfileData(PageWriter& page, PageHead& head, const PageFoot& foot,
                      const ProjectState& state);

// The printed spellings of the general-data window's lists: "Standardized on 50 mm",
// "16 Bar (232 Psi)"; empty for a code the list does not hold.
[[nodiscard]] std::string PrintedStandardSize(int usUnits, int fluid, int code);
[[nodiscard]] std::string PrintedValveClass(int usUnits, int fluid, int code);

}  // namespace qkiro::reports
