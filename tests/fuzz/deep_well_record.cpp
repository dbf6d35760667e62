// Decodes arbitrary bytes as a deep-well record and encodes it again: every byte must come back,
// whatever the texts and floats hold.
#include "core/deepwell/deep_well_record.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, qkiro::DeepWellRecordLength> bytes{};
  std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
  const qkiro::DeepWellRecord record = qkiro::DecodeDeepWellRecord(bytes);
  if (qkiro::EncodeDeepWellRecord(record) != bytes) __builtin_trap();
  return 0;
}
