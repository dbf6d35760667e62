#include "core/reports/results_pages.h"

#include <algorithm>
#include <array>

#include "core/text/fixed_text.h"

namespace qkiro::reports {

namespace {

struct PrintedColumn {
  int column;  // the column stop
  std::size_t width;
};

// Grid columns 0 to 7; the pressure rating is left out of the page.
constexpr std::array<PrintedColumn, 8> ResultColumns{
    {{8, 5}, {14, 30}, {35, 14}, {50, 14}, {64, 30}, {97, 10}, {108, 10}, {120, 11}}};
// Columns 0 to 2 lose their blanks before the cut as well.
constexpr std::size_t TrimmedBeforeCut = 3;

// The head, the section's title in bold underlined between blank lines, and bold off.
void BeginSectionPage(PageWriter& page, PageHead& head, std::string_view title) {
  ++head.pageNumber;
  PrintPageHeader(page, head);
  page.SetBold(true);
  page.SetFontSize(13);
  page.EndLine();
  page.SetUnderline(true);
  PrintAtColumns(page, {{7, title}});
  page.SetUnderline(false);
  page.SetBold(false);
  page.EndLine();
}

void EndSectionPage(PageWriter& page, const PageFoot& foot) {
  page.SetCurrentY(241);
  PrintPageFooter(page, foot);
}

// A row short of a column prints that cell empty.
std::string PrintedCell(const std::vector<std::string>& row, std::size_t column) {
  const std::string_view text = column < row.size() ? std::string_view(row[column]) : "";
  return text::Trim(text::FixedWidth(column < TrimmedBeforeCut ? text::TrimView(text) : text,
                                     ResultColumns[column].width));
}

// Page after page of items under one heading block each, the foot at 241 mm.
template <typename Heading, typename Item>
void PrintPaged(PageWriter& page, const PageFoot& foot, int count, int perPage, Heading heading,
                Item item) {
  for (int first = 0; first < count; first += perPage) {
    heading();
    const int end = std::min(count, first + perPage);
    for (int i = first; i < end; ++i) item(i);
    EndSectionPage(page, foot);
  }
}

}  // namespace

void PrintResultsTable(PageWriter& page, PageHead& head, const PageFoot& foot,
                       std::string_view title, const ResultRows& rows,
                       std::string_view analysesText) {
  PrintPaged(
      page, foot, static_cast<int>(rows.size()), ResultRowsPerPage,
      [&] {
        BeginSectionPage(page, head, title);
        page.SetFontSize(10);
        PrintAtColumns(page, {{8, "Analyses performed: " + text::Trim(analysesText)}});
        page.Rule(8, 1, 185, 0);
        PrintAtColumns(page, {{8, "Nr"},
                              {14, "Point description"},
                              {34, "Accumulated"},
                              {50, "Pipe invert"},
                              {64, "Air valve"},
                              {97, "Size"},
                              {108, "Valve"},
                              {120, "Model"}});
        PrintAtColumns(page, {{37, "length"}, {53, "level"}, {108, "class"}, {120, "number"}});
        page.Rule(8, 1, 185, 0);
      },
      [&](int i) {
        for (std::size_t c = 0; c < ResultColumns.size(); ++c) {
          page.Tab(ResultColumns[c].column);
          const std::string cell = PrintedCell(rows[static_cast<std::size_t>(i)], c);
          if (c + 1 < ResultColumns.size()) {
            page.PrintCell(cell, ResultColumns[c + 1].column);
          } else {
            page.Print(cell);
          }
        }
        page.EndLine();
      });
}

void PrintComments(PageWriter& page, PageHead& head, const PageFoot& foot, std::string_view title,
                   const std::vector<std::string>& lines) {
  PrintPaged(
      page, foot, static_cast<int>(lines.size()), CommentLinesPerPage,
      [&] { BeginSectionPage(page, head, title); },
      [&](int i) {
        // The head and foot set their own font, so every line sets it again.
        page.SetFontName("Courier New");
        page.SetFontSize(9);
        PrintAtColumns(page, {{6, lines[static_cast<std::size_t>(i)]}});
      });
}

}  // namespace qkiro::reports
