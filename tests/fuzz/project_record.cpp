// Decodes arbitrary bytes as a pipeline record and encodes it again: every byte must come back,
// whatever the texts and floats hold.
#include "core/model/project_record.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, qkiro::ProjectRecordLength> bytes{};
  std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
  const qkiro::ProjectRecord record = qkiro::DecodeProjectRecord(bytes);
  if (qkiro::EncodeProjectRecord(record) != bytes) __builtin_trap();
  return 0;
}
