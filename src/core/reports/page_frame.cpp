#include "core/reports/page_frame.h"

#include <array>
#include <chrono>

#include "core/draw/colours.h"
#include "core/model/project_state.h"
#include "core/text/fixed_text.h"

namespace qkiro::reports {

namespace {

constexpr std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A label and a text at column 21: a text beyond 70 characters continues alone on the next
// line, and only the short form is followed by a blank line.
void PrintLongField(PageWriter& page, std::string_view shortLabel, std::string_view longLabel,
                    std::string_view value) {
  constexpr std::size_t Limit = 70;
  page.Tab(7);
  if (value.size() <= Limit) {
    page.Print(shortLabel);
    page.Tab(21);
    page.Print(value);
    page.EndLine();
    page.EndLine();
    return;
  }
  page.Print(longLabel);
  page.Tab(21);
  page.Print(value.substr(0, Limit));
  page.EndLine();
  page.Tab(21);
  page.Print(value.substr(Limit));
  page.EndLine();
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
  if (!date) return trimmed;
  const std::chrono::year_month_day ymd{std::chrono::year{date->year},
                                        std::chrono::month{static_cast<unsigned>(date->month)},
                                        std::chrono::day{static_cast<unsigned>(date->day)}};
  if (!ymd.ok()) return trimmed;
  const std::chrono::weekday weekday{std::chrono::sys_days{ymd}};
  return std::string(WeekdayNames[weekday.c_encoding()]) + ", " + std::to_string(date->day) + " " +
         MonthNames[static_cast<std::size_t>(date->month - 1)] + " " + std::to_string(date->year);
}

std::string PrintedDateText(const text::Date& date) {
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
  PrintLine(page, 7, Upper(text::Trim(head.projectName)));
  page.SetUnderline(false);

  page.EndLine();
  page.Tab(7);
  page.Print("Designer : ");
  page.Tab(21);
  page.Print(text::Trim(head.designer));
  page.EndLine();

  PrintLongField(page, "Filename :", "Filename :", text::Trim(head.fileName));
  page.Tab(7);
  page.Print("Date : ");
  page.Tab(21);
  page.Print(LongDateText(head.projectDate));
  page.EndLine();
  PrintLongField(page, "Description : ", "Description :", text::Trim(head.description));

  page.SetFontSize(8);
  page.Tab(10);
  page.Print("Printed: " + PrintedDateText(head.printed));
  page.Tab(150);
  page.Print("Page " + std::to_string(head.pageNumber));
  page.EndLine();
  page.Rule(8, 1, 185, 0);
}

void PrintPageFooter(PageWriter& page, const PageFoot& foot) {
  page.SetFontName("Times New Roman");
  page.SetFontSize(10);
  page.SetBold(false);
  page.Rule(8, 1, 185, 0);
  page.SetFontSize(6);
  page.EndLine();
  page.SetFontSize(8);
  page.SetBold(true);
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
  page.SetColour(draw::Black);
  page.Rule(8, 1, 185, 0);
  page.EndPage();
}

}  // namespace qkiro::reports
