#pragma once
// The safe replacement of a whole file: the new content goes to a temporary file beside the
// target and replaces it only once it is complete and on disk, so a failed write leaves the
// old file as it was and no partial file behind.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace qkiro {

struct [[nodiscard]] SafeFileResult {
  bool ok = true;
  std::string message;  // why it failed, naming the file; empty when ok
};

// Whether the new content must be on disk before the call returns. A scratch file that the
// program writes again at every run (the comment files) only needs the replacement to be whole,
// not to outlast a power cut, and a flush costs more than the rest of a run.
enum class FileDurability { Flushed, Scratch };

// Makes the file hold exactly bytes. A symbolic link is followed to the file it names, which is
// replaced while the link stays. A replaced file keeps its permissions (and its owner where the
// system allows). An existing file the user may not write, or that is no regular file, is
// refused and left alone; so is an empty path. A new file gets the permissions the umask gives.
SafeFileResult ReplaceFileSafely(const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes,
                                 FileDurability durability = FileDurability::Flushed);

// Whether ReplaceFileSafely could start on the file, asked before its content is made: the same
// refusals (an empty path, a read-only file, one that is no regular file or that cannot be
// opened for writing) and a folder that takes no new file, in the same words. Changes nothing.
SafeFileResult CheckFileReplaceable(const std::filesystem::path& path);

inline SafeFileResult ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                        FileDurability durability = FileDurability::Flushed) {
  return ReplaceFileSafely(
      path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
      durability);
}

}  // namespace qkiro
