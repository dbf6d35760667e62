/*
 * Prints the head and foot that frame a report page and handles a head that needs more lines than
 * the layout allows for. Printing the head counts the extra lines its texts take and hands the
 * writer their height as head growth. When there is growth, the framed variant registers a handler
 * that closes a full page with the foot and opens the next one with the same head, numbered one
 * higher. The foot ends the page, so it comes last. The date helpers turn a stored or current date
 * into the wording the head shows.
 */
#include "core/reports/page_frame.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "core/draw/colours.h"
#include "core/model/project_state.h"
#include "core/text/fixed_text.h"

namespace qkiro::reports {

namespace {

// January is at index 0, so lookups take the month less 1: month 3 reads index 2, "March".
constexpr std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
// Sunday has to come first, because the table is indexed by the weekday's C encoding, in which
// Sunday is 0.
constexpr std::array<const char*, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Column stops of the head's labels and texts.
constexpr int LabelColumn = 7;
constexpr int TextColumn = 21;

// The text's lines from the column on, each broken at the frame; returns the lines added to
// the one it takes when it fits.
int PrintBrokenLines(PageWriter& page, int column, std::string_view text) {
  // The width allowed is what remains between the column and the frame's right edge, so a text
  // starting further right breaks sooner.
  const std::vector<std::string_view> lines = page.Broken(text, FrameRight - page.ColumnX(column));
  for (const std::string_view line : lines) {
    page.Tab(column);
    page.Print(line);
    page.EndLine();
  }
  // A text that takes three lines returns 2, as the page layout already allows for the first.
  return static_cast<int>(lines.size()) - 1;
}

// A label and a text at column 21: a text beyond 70 characters continues on the next line, and
// only the short form is followed by a blank line. Each part breaks at the frame where it would
// run past it; returns the lines added.
int PrintLongField(PageWriter& page, std::string_view shortLabel, std::string_view longLabel,
                   std::string_view value) {
  constexpr std::size_t Limit = 70;
  page.Tab(LabelColumn);
  // Both forms take two lines when nothing breaks at the frame, which is why the long form itself
  // adds nothing to the count: 60 characters take one line and a blank one, 80 characters take
  // parts of 70 and 10. The limit counts characters, not bytes.
  if (text::CharacterCount(value) <= Limit) {
    page.Print(shortLabel);
    const int added = PrintBrokenLines(page, TextColumn, value);
    page.EndLine();
    return added;
  }
  page.Print(longLabel);
  // The first 70 characters: a cut never splits a character.
  const std::size_t split = text::FixedWidth(value, Limit).size();
  return PrintBrokenLines(page, TextColumn, value.substr(0, split)) +
         PrintBrokenLines(page, TextColumn, value.substr(split));
}

void PrintLine(PageWriter& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
  page.EndLine();
}

}  // namespace

std::string LongDateText(std::string_view stored) {
  const std::string trimmed = text::Trim(stored);
  const std::optional<text::Date> date = text::ParseShortDate(trimmed);
  // A text that cannot be read as a date is returned trimmed but otherwise as stored, so the head
  // still shows what was entered.
  if (!date) return trimmed;
  const std::chrono::year_month_day ymd{std::chrono::year{date->year},
                                        std::chrono::month{static_cast<unsigned>(date->month)},
                                        std::chrono::day{static_cast<unsigned>(date->day)}};
  // Rejects a day the calendar does not have, such as 31 February. It must come before the weekday
  // is worked out and before the month is used as an index.
  if (!ymd.ok()) return trimmed;
  const std::chrono::weekday weekday{std::chrono::sys_days{ymd}};
  return std::string(WeekdayNames[weekday.c_encoding()]) + ", " + std::to_string(date->day) + " " +
         MonthNames[static_cast<std::size_t>(date->month - 1)] + " " + std::to_string(date->year);
}

std::string PrintedDateText(const text::Date& date) {
  // A month outside 1 to 12 falls back to index 0 and prints as "Jan", which keeps the lookup
  // inside the table.
  const std::size_t month = date.month >= 1 && date.month <= 12 ? date.month - 1 : 0;
  return std::to_string(date.day) + " " + std::string(MonthNames[month]).substr(0, 3) + " " +
         std::to_string(date.year);
}

PageHead PipelinePageHead(const ProjectState& state, std::string_view fileLabel, int pageNumber,
                          const text::Date& today) {
  return {state.ProjectName, state.Designer,           std::string(fileLabel),
          state.ProjectDate, state.ProjectDescription, today,
          pageNumber};
}

void PrintPageHeader(PageWriter& page, const PageHead& head) {
  page.SetFontName("Times New Roman");
  page.SetFontSize(12);
  page.EndLine();
  page.EndLine();
  page.SetFontSize(21);
  page.SetBold(true);
  page.SetColour(draw::DarkBlue);
  page.SetUnderline(true);
  PrintLine(page, 26, "QUELLAIR");
  PrintLine(page, 24, "KIRO PROGRAM");
  page.SetColour(draw::Black);
  page.Picture(PagePicture::ProductLogo, {14, 5, 52, 21});
  page.Picture(PagePicture::GroupLogo, {140, 5, 50, 21});

  page.SetFontSize(13);
  page.EndLine();
  // Starts the count of extra lines, to which the designer, file name and description add theirs.
  // The date is printed without breaking and adds none.
  int added =
      PrintBrokenLines(page, LabelColumn, text::CodePageCapitals(text::Trim(head.projectName)));
  page.SetUnderline(false);

  page.EndLine();
  page.Tab(LabelColumn);
  page.Print("Designer : ");
  added += PrintBrokenLines(page, TextColumn, text::Trim(head.designer));

  added += PrintLongField(page, "Filename :", "Filename :", text::Trim(head.fileName));
  page.Tab(LabelColumn);
  page.Print("Date : ");
  page.Tab(TextColumn);
  page.Print(LongDateText(head.projectDate));
  page.EndLine();
  added += PrintLongField(page, "Description : ", "Description :", text::Trim(head.description));
  // Has to run while 13 pt is still set, since the extra lines were printed in that size; after
  // the change to 8 pt the growth would come out too small. With no extra lines the growth is 0.
  page.SetHeadGrowth(added * page.LineHeight());

  page.SetFontSize(8);
  page.Tab(10);
  page.Print("Printed: " + PrintedDateText(head.printed));
  page.Tab(150);
  page.Print("Page " + std::to_string(head.pageNumber));
  page.EndLine();
  // The rule starts at 8 mm and is 185 mm long, so it ends at 193, the value of FrameRight.
  page.Rule(8, 1, 185, 0);
}

void PrintFramedHeader(PageWriter& page, PageHead& head, const PageFoot& foot) {
  PrintPageHeader(page, head);
  // A head of one line a text leaves its page as it was laid out.
  if (page.HeadGrowth() <= 0) return;
  // The size goes to 13 pt only to measure the blank line left under the head, and back to 8 pt so
  // that callers find the font as the plain head leaves it.
  page.SetFontSize(13);
  const double top = page.CurrentY() + page.LineHeight();
  page.SetFontSize(8);
  // The limit of FootY + 1 is where the foot's first rule stands. The handler prints the foot,
  // which ends the page, then raises the number before the next head shows it; framing that page
  // registers the handler again for a further one. It holds the head by reference, so the caller
  // must keep the head alive until the last foot, while the foot's version numbers are copied.
  page.KeepAbove(top, FootY + 1, [&head, foot](PageWriter& next) {
    next.SetCurrentX(0);
    next.SetCurrentY(FootY);
    PrintPageFooter(next, foot);
    ++head.pageNumber;
    PrintFramedHeader(next, head, foot);
  });
}

void PrintPageFooter(PageWriter& page, const PageFoot& foot) {
  // Comes before any foot line, because the foot prints below the limit that the body is held
  // above.
  page.EndBody();
  page.SetFontName("Times New Roman");
  page.SetFontSize(10);
  page.SetBold(false);
  page.Rule(8, 1, 185, 0);
  page.SetFontSize(6);
  page.EndLine();
  page.SetFontSize(8);
  page.SetBold(true);
  // Each entry between commas is one printed line, and neighbouring literals without a comma join
  // into one. The breaks are fixed here to suit 8 pt bold and are not worked out from the frame's
  // width.
  for (const char* line :
       {"The software program was developed for the convenience of its users.  Although every "
        "reasonable effort has been made to ensure that the results are",
        "correct and accurate, neither Quellair, KTR nor the program developers, assumes any "
        "responsibility for any results, interpretation thereof or any",
        "use made of the results obtained with this program.  This program is not presented nor "
        "is it intended to be used as a complete study and the use of",
        "this software program or output shall be made under the direction of trained engineers "
        "exercising their independent judgement regarding the proposed",
        "design."}) {
    PrintLine(page, 9, line);
  }
  page.SetFontSize(6);
  page.EndLine();
  page.SetFontSize(9);
  page.SetColour(draw::DarkBlue);
  PrintLine(page, 8,
            "QUELLAIR KIRO PROGRAM : VERSION: " + std::to_string(foot.major) + "." +
                std::to_string(foot.minor) + "." + std::to_string(foot.revision));
  PrintLine(page, 8, "Copyright Quellair and KTR. All rights reserved.");
  PrintLine(page, 8, "Quellair air valves: technical support through your Quellair distributor.");
  // Back to black before the closing rule, so that the blue covers only the three lines above.
  page.SetColour(draw::Black);
  page.Rule(8, 1, 185, 0);
  page.EndPage();
}

}  // namespace qkiro::reports
