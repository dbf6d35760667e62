#include "core/results/csv_export.h"

#include <sys/stat.h>

#include "core/model/safe_file.h"
#include "core/text/fixed_text.h"

namespace qkiro {
namespace fs = std::filesystem;

FileDialogRequest ExportRequest(const fs::path& programFolder) {
  FileDialogRequest request;
  request.title = std::string(ExportTitle);
  request.startFolder = ProjectsFolder(programFolder);
  request.filter = std::string(ExportFilter);
  request.filterIndex = 2;
  request.overwritePrompt = true;
  request.kind = FileDialogKind::Save;
  return request;
}

bool GridHasResults(const TextGrid& grid) { return !text::Trim(grid.cell(1, 2)).empty(); }

std::string CsvText(const TextGrid& grid) {
  std::string csv;
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (c > 0) csv += ',';
      csv += '"';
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

bool WriteExportFile(const fs::path& path, std::string_view bytes) {
  // A file marked read-only stays as it is, even for a user the system would let write it.
  // stat follows a symbolic link to the file it names.
  struct stat info {};
  if (!path.empty() && ::stat(path.c_str(), &info) == 0 &&
      (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return false;
  }
  return ReplaceFileSafely(path, bytes).ok;
}

Notice ExportSucceededNotice(ResultTable table) {
  return {"QUELLAIR KIRO",
          table == ResultTable::Theoretic
              ? "The calculated results were successfully exported."
              : "The calculated optimized pipeline results were successfully exported.",
          NoticeIcon::Information};
}

Notice ExportFailedNotice(ResultTable table) {
  return {"QUELLAIR KIRO",
          table == ResultTable::Theoretic
              ? "Can't export the calculated results !"
              : "Can't export the calculated optimized pipeline results !",
          NoticeIcon::Warning};
}

}  // namespace qkiro
