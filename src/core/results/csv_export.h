#pragma once
// The export of a result grid to a comma-separated file: the save dialog it asks for, the
// file's bytes and the safe write, and the messages.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/model/file_dialog.h"
#include "core/model/notice.h"
#include "core/model/safe_file.h"
#include "core/results/results_grid.h"

namespace qkiro {

// The two result grids.
enum class ResultTable { Theoretic, Optimized };

inline constexpr std::string_view ExportTitle = "SAVE THE CALCULATED RESULTS";
inline constexpr std::string_view ExportFilter = "All Files (*.*)|*.*|Text Files (*.csv)|*.csv|";

// The save dialog of an export: its title, the "Projects" folder of the program, the filter
// with the CSV entry chosen and no name. The export asks before a file is replaced, not the
// dialog: the question loses work, and goes by the program's rule for such questions.
[[nodiscard]] FileDialogRequest ExportRequest(const std::filesystem::path& programFolder);

// The name an export is written under: the chosen name, with ".csv" added when its file name
// has no extension, as the dialog's filter offers; a name with any extension is kept as it is.
[[nodiscard]] std::string ExportFileName(const std::string& chosen);

// The grid holds results: its accumulated length of row 1 is not blank.
[[nodiscard]] bool GridHasResults(const TextGrid& grid);

// The file's text: every row from the titles on, each cell without its blanks at both ends in
// double quotes (a quote inside doubled), separated by commas, every line ending in CR LF.
[[nodiscard]] std::string CsvText(const TextGrid& grid);

// Writes the bytes to a temporary file beside the target and renames it over the target once
// everything is written and flushed, so a failed write leaves no partial file and any earlier
// file untouched. A replaced file keeps its permissions. A target that exists and cannot be
// written, or is marked read-only, is a failure too; the result says why.
SafeFileResult WriteExportFile(const std::filesystem::path& target, std::string_view bytes);

[[nodiscard]] Notice ExportSucceededNotice(ResultTable table);
// The failure, with the reason the system gave on a second line when there is one.
[[nodiscard]] Notice ExportFailedNotice(ResultTable table, std::string_view reason = {});

}  // namespace qkiro
