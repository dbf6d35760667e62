/*
 * Carries a result grid out to a comma-separated file in steps the caller joins: the dialog
 * request, the final file name, the text, the write and the message. The functions share no state.
 * GridHasResults tells whether there is anything to export; CsvText does not ask it and writes an
 * empty grid's cells too.
 */
#include "core/results/csv_export.h"

#include "core/model/message_titles.h"
#include "core/model/safe_file.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace fs = std::filesystem;

FileDialogRequest ExportRequest(const fs::path& programFolder) {
  FileDialogRequest request;
  request.title = std::string(ExportTitle);
  request.startFolder = ProjectsFolder(programFolder);
  request.filter = std::string(ExportFilter);
  // Filter entries count from 1, so 2 is the "*.csv" pair of ExportFilter.
  request.filterIndex = 2;
  request.kind = FileDialogKind::Save;
  return request;
}

std::string ExportFileName(const std::string& chosen) {
  // Only the last part of the path is tested, so a dot in a folder name does not count:
  // "run.1/results" becomes "run.1/results.csv", while "results.v2" stays.
  return fs::path(chosen).filename().has_extension() ? chosen : chosen + ".csv";
}

// Row 0 holds the titles, so row 1 is the first that can hold a result.
bool GridHasResults(const TextGrid& grid) { return !text::Trim(grid.cell(1, 2)).empty(); }

std::string CsvText(const TextGrid& grid) {
  std::string csv;
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (c > 0) csv += ',';
      csv += '"';
      // Every cell is quoted, so a comma inside one does not split it. A cell of 2" is written as
      // "2""".
      for (const char ch : text::Trim(grid.cell(r, c))) {
        if (ch == '"') csv += '"';
        csv += ch;
      }
      csv += '"';
    }
    csv += "\r\n";
  }
  return csv;
}

SafeFileResult WriteExportFile(const fs::path& path, std::string_view bytes) {
  // The safe replacement leaves a read-only file as it is, even for a user the system would
  // let write it.
  return ReplaceFileSafely(path, bytes);
}

Notice ExportSucceededNotice(ResultTable table) {
  return {KiroTitle,
          table == ResultTable::Theoretic
              ? "The calculated results were successfully exported."
              : "The calculated optimized pipeline results were successfully exported.",
          NoticeIcon::Information};
}

Notice ExportFailedNotice(ResultTable table, std::string_view reason) {
  std::string text = table == ResultTable::Theoretic
                         ? "Can't export the calculated results !"
                         : "Can't export the calculated optimized pipeline results !";
  // Without a reason no line break is added, so the message does not end in an empty line.
  if (!reason.empty()) text += "\n" + std::string(reason);
  return {KiroTitle, std::move(text), NoticeIcon::Warning};
}

}  // namespace qkiro
