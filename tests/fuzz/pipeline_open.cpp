// Opens arbitrary bytes as a pipeline project file: a record is either refused with the state
// untouched, or opened into a state whose grid and fill can be built and saved again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/model/pipeline_project.h"
#include "core/model/project_record.h"
#include "core/model/project_record_check.h"
#include "core/model/record_copy.h"
#include "core/shell/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, qkiro::ProjectRecordLength> bytes{};
  std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
  const qkiro::ProjectRecord record = qkiro::DecodeProjectRecord(bytes);

  qkiro::ProjectState state;
  state.ProjectName = "untouched";
  qkiro::RecordImages images;
  const qkiro::OpenOutcome outcome =
      qkiro::OpenProjectRecord(record, state, images.project, qkiro::text::Date{2026, 12, 12});
  if (!outcome.opened) {
    if (state.ProjectName != "untouched" || !(images.project == qkiro::ProjectRecord{})) {
      __builtin_trap();
    }
    return 0;
  }
  if (state.PointCount < 2 || state.PointCount > qkiro::MaxProfilePoints) __builtin_trap();
  // What was opened stores again as a record that opens.
  qkiro::ProjectRecord again;
  qkiro::CopyStateToRecord(state, again);
  qkiro::CopyProfileToRecord(state, state.PointCount, again);
  if (qkiro::CheckProjectRecord(again, state.PointCount)) __builtin_trap();
  return 0;
}
