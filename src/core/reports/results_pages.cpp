#include "core/reports/results_pages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/text/fixed_text.h"

namespace qkiro::reports {

namespace {

// The column stops of grid columns 0 to 7; the pressure rating is left out of the page.
constexpr std::array<int, 8> ResultColumns{8, 14, 35, 50, 64, 97, 108, 120};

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
  page.SetCurrentY(FootY);
  PrintPageFooter(page, foot);
}

// A row short of a column prints that cell empty. A cell is never cut: what its column cannot
// hold goes on in the next line of the row.
std::string PrintedCell(const std::vector<std::string>& row, std::size_t column) {
  return column < row.size() ? text::Trim(row[column]) : std::string();
}

// A row's printed cells at their columns.
std::vector<RowCell> ResultCells(const std::vector<std::string>& printed) {
  std::vector<RowCell> cells;
  cells.reserve(printed.size());
  for (std::size_t c = 0; c < printed.size(); ++c) {
    cells.push_back({ResultColumns[c], printed[c]});
  }
  return cells;
}

constexpr std::string_view CellSeparator = " | ";

bool IsTableLine(std::string_view line) { return line.find(CellSeparator) != std::string::npos; }

bool IsRuleLine(std::string_view line) {
  return !line.empty() && line.find_first_not_of('-') == std::string::npos;
}

// The cells of a table line, without the bar that closes a row: a narrowed table drops that
// border, as its room is what it lacks.
std::vector<std::string> Cells(std::string_view line) {
  constexpr std::string_view ClosingBar = " |";
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  if (line.ends_with(ClosingBar)) line.remove_suffix(ClosingBar.size());
  std::vector<std::string> cells;
  for (std::size_t at = 0;;) {
    const std::size_t next = line.find(CellSeparator, at);
    cells.push_back(text::TrimRight(line.substr(at, next - at)));
    if (next == std::string::npos) return cells;
    at = next + CellSeparator.size();
  }
}

// The table's lines [first, end) with every column as wide as its widest cell.
void NarrowTable(std::vector<std::string>& lines, std::size_t first, std::size_t end) {
  std::vector<std::size_t> widths;
  for (std::size_t i = first; i < end; ++i) {
    if (!IsTableLine(lines[i])) continue;
    const std::vector<std::string> cells = Cells(lines[i]);
    if (widths.size() < cells.size()) widths.resize(cells.size(), 0);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      widths[c] = std::max(widths[c], text::CharacterCount(cells[c]));
    }
  }
  std::size_t tableWidth = 0;
  for (const std::size_t width : widths) tableWidth += width;
  tableWidth += CellSeparator.size() * (widths.size() - 1);
  for (std::size_t i = first; i < end; ++i) {
    if (!IsTableLine(lines[i])) {
      lines[i] = std::string(tableWidth, '-');
      continue;
    }
    const std::vector<std::string> cells = Cells(lines[i]);
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) line += CellSeparator;
      text::AppendFixedWidth(line, cells[c], widths[c]);
    }
    lines[i] = text::TrimRight(line);
  }
}

// Whole characters only: the end of the longest start of `line` that fits, 0 when none does.
std::size_t FittingEnd(std::string_view line, const CommentFits& fits) {
  std::size_t end = line.size();
  while (end > 0 && !fits(line.substr(0, end))) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  }
  return end;
}

void BreakLine(std::string_view line, const CommentFits& fits, std::vector<std::string>& out) {
  // A rule is cut at the frame: a piece of it under itself would read as a stray dash.
  if (IsRuleLine(line) && !fits(line)) {
    out.emplace_back(line.substr(0, FittingEnd(line, fits)));
    return;
  }
  while (!fits(line)) {
    const std::size_t end = FittingEnd(line, fits);
    if (end == 0) break;  // not one character fits: the line prints as it is
    // The last blank that ends a word, so that no piece is only blanks.
    const std::size_t text = line.find_first_not_of(' ');
    const std::size_t blank = line.substr(0, end + 1).find_last_of(' ');
    const bool atBlank = blank != std::string_view::npos && blank > text;
    out.push_back(text::TrimRight(line.substr(0, atBlank ? blank : end)));
    line = line.substr(atBlank ? blank : end);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  }
  out.emplace_back(line);
}

// A line of prose that begins in the middle of a sentence.
bool GoesOnASentence(std::string_view line) {
  return !line.empty() && line.front() >= 'a' && line.front() <= 'z' && !IsTableLine(line);
}

}  // namespace

std::vector<std::string> FitCommentLines(const std::vector<std::string>& lines,
                                         const CommentFits& fits) {
  std::vector<std::string> fitted = lines;
  // Each run of table and rule lines that holds a table line is one table.
  for (std::size_t first = 0; first < fitted.size();) {
    std::size_t end = first;
    bool table = false;
    while (end < fitted.size() && (IsTableLine(fitted[end]) || IsRuleLine(fitted[end]))) {
      table = table || IsTableLine(fitted[end]);
      ++end;
    }
    if (table && !std::all_of(fitted.begin() + static_cast<std::ptrdiff_t>(first),
                              fitted.begin() + static_cast<std::ptrdiff_t>(end),
                              [&](const std::string& line) { return fits(line); })) {
      NarrowTable(fitted, first, end);
    }
    first = std::max(end, first + 1);
  }
  std::vector<std::string> out;
  out.reserve(fitted.size());
  std::string carried;
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    std::string line = fitted[i];
    if (!carried.empty()) {
      line = std::move(carried) + " " + line;
      carried.clear();
    }
    std::vector<std::string> pieces;
    BreakLine(line, fits, pieces);
    // The comments' prose is written in lines: what a broken line leaves over goes on in the
    // next line when that line goes on with the sentence, not as a word on a line of its own.
    if (pieces.size() > 1 && i + 1 < fitted.size() && GoesOnASentence(fitted[i + 1])) {
      carried = std::move(pieces.back());
      pieces.pop_back();
    }
    std::move(pieces.begin(), pieces.end(), std::back_inserter(out));
  }
  return out;
}

void PrintResultsTable(PageWriter& page, PageHead& head, const PageFoot& foot,
                       std::string_view title, const ResultRows& rows,
                       std::string_view analysesText) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) {
    std::vector<std::string>& printed = cells.emplace_back();
    for (std::size_t c = 0; c < ResultColumns.size(); ++c) printed.push_back(PrintedCell(row, c));
  }
  PrintPaged(
      page, static_cast<int>(rows.size()), ResultRowsPerPage,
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
      [&](int i) { return RowLines(page, ResultCells(cells[static_cast<std::size_t>(i)])); },
      [&](int i) { PrintRow(page, ResultCells(cells[static_cast<std::size_t>(i)])); },
      [&](int, int) { EndSectionPage(page, foot); });
}

void PrintComments(PageWriter& page, PageHead& head, const PageFoot& foot, std::string_view title,
                   const std::vector<std::string>& lines) {
  constexpr int Column = 6;
  // The section's head leaves bold and underline off.
  const PageFont font{"Courier New", 9, false, false};
  const draw::Font measured = MetricsFont(font);
  const double room =
      (FrameRight - (Column - 1) * page.metrics().AverageWidth(measured) / TwipsPerMillimetre) *
      TwipsPerMillimetre;
  const std::vector<std::string> printed = FitCommentLines(lines, [&](std::string_view line) {
    return page.metrics().TextWidth(line, measured) <= room;
  });
  PrintPaged(
      page, static_cast<int>(printed.size()), CommentLinesPerPage,
      [&] {
        BeginSectionPage(page, head, title);
        page.SetFontName(font.name);
        page.SetFontSize(font.size);
      },
      [](int) { return 1; },
      [&](int i) {
        // The head and foot set their own font, so every line sets it again.
        page.SetFontName(font.name);
        page.SetFontSize(font.size);
        PrintAtColumns(page, {{Column, printed[static_cast<std::size_t>(i)]}});
      },
      [&](int, int) { EndSectionPage(page, foot); });
}

}  // namespace qkiro::reports
