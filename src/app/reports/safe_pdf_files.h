#pragma once
// The program's PDF files, written through its safe replacement of a whole file, as every file
// it saves: handed to the platform's print jobs.

#include "platform/qt_printing.h"

namespace qkiro {

// A PDF file is refused before its first page for what the replacement would refuse (a
// read-only file, a folder that takes no new file), and written whole or not at all.
[[nodiscard]] PdfFileStore SafePdfFiles();

}  // namespace qkiro
