/*
 * Adapts the safe-file check and replacement to the two callbacks of a PDF store.
 */
#include "app/reports/safe_pdf_files.h"

#include "core/model/safe_file.h"

namespace qkiro {

namespace {

// No value means success; a failure yields a value even if its message is empty.
std::optional<std::string> Failure(const SafeFileResult& result) {
  if (result.ok) return std::nullopt;
  return result.message;
}

}  // namespace

PdfFileStore SafePdfFiles() {
  return {
      [](const std::filesystem::path& file) { return Failure(CheckFileReplaceable(file)); },
      [](const std::filesystem::path& file, std::span<const std::uint8_t> document) {
        return Failure(ReplaceFileSafely(file, document));
      },
  };
}

}  // namespace qkiro
