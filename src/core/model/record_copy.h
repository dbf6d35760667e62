#pragma once
// Copies between the working variables and the pipeline record image. Working texts are UTF-8
// of a fixed number of characters; record texts are the file's Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/project_record.h"
#include "core/model/project_state.h"

namespace qkiro {

// A working text as record bytes: padded or cut to width characters, then Windows-1252.
[[nodiscard]] std::string RecordText(std::string_view utf8, std::size_t width);
// Record bytes as a working text of width characters; a zero byte (a file that ends inside
// its record) reads as a blank.
[[nodiscard]] std::string WorkingText(std::string_view bytes, std::size_t width);

// Every field outside the profile, the preferences and the six pump points included.
void CopyStateToRecord(const ProjectState& state, ProjectRecord& record);
void CopyRecordToState(const ProjectRecord& record, ProjectState& state);

// Points 1 to count of the nine profile arrays.
void CopyProfileToRecord(const ProjectState& state, int count, ProjectRecord& record);
void CopyProfileToState(const ProjectRecord& record, int count, ProjectState& state);

// The number of points an opened record holds: the first point whose accumulated length,
// invert level and diameter are all 0 ends the profile (at least 2 points); 400 if none does.
[[nodiscard]] std::int16_t OpenedPointCount(const ProjectRecord& record);

}  // namespace qkiro
