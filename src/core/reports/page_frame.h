#pragma once
// The head and foot every pipeline page is framed with. The head leaves "Times New Roman" 8 pt
// bold in black with the cursor at the end of its closing rule; the foot is printed from where
// its caller placed the cursor and ends the page.

#include <string>
#include <string_view>

#include "core/reports/page_writer.h"
#include "core/text/short_date.h"

namespace qkiro {
struct ProjectState;
}

namespace qkiro::reports {

// The frame's rules run from 8 mm to this edge; nothing printed goes beyond it.
inline constexpr double FrameRight = 193;

struct PageHead {
  std::string projectName;  // as stored: padded, trimmed when printed
  std::string designer;
  std::string fileName;
  std::string projectDate;  // the stored short date; a text that is no date prints unchanged
  std::string description;
  text::Date printed;
  int pageNumber = 0;
};

// The head of a pipeline page from the project's working values, naming the printed project's
// own file by the general-data window's file label: ProjectFileName outlives a new project,
// whose label reads NewProjectFileLabel until it is saved.
[[nodiscard]] PageHead PipelinePageHead(const ProjectState& state, std::string_view fileLabel,
                                        int pageNumber, const text::Date& today);

struct PageFoot {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// A name, designer or file name too wide for the frame goes on in further lines, and so does
// the description after its first line of 70 characters; the writer's HeadGrowth tells the
// page's body how far they moved it down.
void PrintPageHeader(PageWriter& page, const PageHead& head);
void PrintPageFooter(PageWriter& page, const PageFoot& foot);

// Where the foot of a page goes; the body ends above its first rule, a millimetre lower.
inline constexpr double FootY = 241;

// The head of a page laid out for a head of one line a text. Where the head grew, the body
// moves down with it, and what then does not fit above the foot goes on on a next page, framed
// by the same foot and head, numbered one more (head.pageNumber goes up by 1); the body goes on
// there a blank line under the head. The pages of a paged table (PrintPaged) take the plain
// head: their pager already leaves a grown head's lines out of each page's rows.
void PrintFramedHeader(PageWriter& page, PageHead& head, const PageFoot& foot);

// "Tuesday, 3 March 2026" for the stored short date; the text itself when it is no date.
[[nodiscard]] std::string LongDateText(std::string_view stored);
// "3 Mar 2026".
[[nodiscard]] std::string PrintedDateText(const text::Date& date);

}  // namespace qkiro::reports
