#pragma once
// The results of an analysis run as printed: the results grid of a pipeline as a paged table
// and the comment lines of its analyses as a paged list. Each page is framed by the page head
// and foot; an empty grid or list prints no page.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/page_frame.h"

namespace qkiro::reports {

// Lines of a page under a head of one line a text; a grown head leaves fewer.
inline constexpr int ResultRowsPerPage = 29;
inline constexpr int CommentLinesPerPage = 36;

// The titles of the twin sections.
inline constexpr std::string_view NewResultsTitle = "ANALYSED RESULTS OF NEW PIPELINE:";
inline constexpr std::string_view OptimizedResultsTitle = "ANALYSED RESULTS OF OPTIMIZED PIPELINE:";
inline constexpr std::string_view NewCommentsTitle = "COMMENTS ON NEW PIPELINE ANALYSIS PERFORMED:";
inline constexpr std::string_view OptimizedCommentsTitle =
    "COMMENTS ON PIPELINE OPTIMIZATION PERFORMED:";

// The cells of a results grid's data rows, columns 0 to 8 as the results window fills them
// (its title row is not printed).
using ResultRows = std::vector<std::vector<std::string>>;

// The rows, 29 lines to a page, under the analyses the new pipeline was run with; a cell wider
// than its column goes on in a second line of its row. Each page adds 1 to head.pageNumber
// before it is printed.
void PrintResultsTable(PageWriter& page, PageHead& head, const PageFoot& foot,
                       std::string_view title, const ResultRows& rows,
                       std::string_view analysesText);

// Whether a comment line fits between its column and the frame's right edge.
using CommentFits = std::function<bool(std::string_view)>;

// The comment lines as they print: as written where they fit. A table (its lines of cells
// joined by " | ", with the dashed rule under its heading) that runs past the frame has each
// column narrowed to its widest cell, the bar closing its rows dropped and its rule made the
// table's width; a rule still too long is cut at the frame, any other line still too long is
// broken at its last blank that fits, or at the frame when it has none, and goes on under
// itself, or at the front of the next line when that line goes on with the sentence (begins
// with a small letter).
[[nodiscard]] std::vector<std::string> FitCommentLines(const std::vector<std::string>& lines,
                                                       const CommentFits& fits);

// The comment lines fitted to the frame, 36 printed lines to a page; each page adds 1 to
// head.pageNumber.
void PrintComments(PageWriter& page, PageHead& head, const PageFoot& foot, std::string_view title,
                   const std::vector<std::string>& lines);

}  // namespace qkiro::reports
