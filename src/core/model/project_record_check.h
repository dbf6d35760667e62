#pragma once
// Whether a pipeline record read from a file holds only values its fields can take, before
// anything of it reaches the state.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/model/project_record.h"

namespace qkiro {

// The first field that holds a value it cannot take, named with that value; nothing when the
// record can be opened. Points 1 to pointCount are looked at.
[[nodiscard]] std::optional<std::string> CheckProjectRecord(const ProjectRecord& record,
                                                            int pointCount);

// The open's own check: CheckProjectRecord over the points the open takes (OpenedPointCount).
[[nodiscard]] std::optional<std::string> CheckOpenedProjectRecord(const ProjectRecord& record);
// The same on a record's bytes, as the open would read them: what a write asks first.
[[nodiscard]] std::optional<std::string> ProjectRecordBytesRefusal(
    std::span<const std::uint8_t> bytes);

// Why a text field read from a file cannot be a text: the first byte that is no character of the
// code page (a description of several lines may hold its line breaks); nothing when it can.
[[nodiscard]] std::optional<std::string> ForeignTextProblem(std::string_view field,
                                                            std::string_view bytes,
                                                            bool lines = false);

}  // namespace qkiro
