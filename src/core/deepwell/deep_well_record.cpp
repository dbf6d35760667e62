/*
 * Converts a deep-well record to its 720 file bytes and back by running one field list in both
 * directions, so reading and writing cannot disagree on the order. The codec object decides the
 * direction: the writer puts fields into a zeroed array, the reader fills a default record.
 */
#include "core/deepwell/deep_well_record.h"

#include "core/model/record_codec.h"

namespace qkiro {
namespace {

// The file layout, in field order. Record is DeepWellRecord when reading and const
// DeepWellRecord when writing.
template <typename Record, typename Io>
void DeepWellRecordLayout(Record& r, Io& io) {
  record_codec::ProjectHeaderLayout(io, r.DeepWellProjectName, r.DeepWellDesigner, r.DeepWellDate,
                                    r.DeepWellDescription);

  // Seven 4-byte singles and six 2-byte integers follow without padding and fill offsets 680 to
  // 719; moving one line shifts the fields after it.
  io.Single(r.DeepWellFlowRate);
  io.Integer(r.DeepWellFlowRateUnit);
  io.Single(r.DeepWellPumpHead);
  io.Integer(r.DeepWellHeadUnit);
  io.Integer(r.DeepWellFluidType);
  io.Integer(r.DeepWellLevelUnit);
  io.Single(r.GroundLevel);
  io.Single(r.WaterRestLevel);
  io.Single(r.OperatingLevel);
  io.Single(r.PumpLevel);
  io.Single(r.DeepWellDiameter);
  io.Integer(r.DeepWellDiameterUnit);
  io.Integer(r.InstallationType);
}

}  // namespace

std::array<std::uint8_t, DeepWellRecordLength> EncodeDeepWellRecord(const DeepWellRecord& record) {
  std::array<std::uint8_t, DeepWellRecordLength> bytes{};
  record_codec::RecordWriter writer(bytes);
  DeepWellRecordLayout(record, writer);
  return bytes;
}

DeepWellRecord DecodeDeepWellRecord(std::span<const std::uint8_t, DeepWellRecordLength> bytes) {
  DeepWellRecord record;
  record_codec::RecordReader reader(bytes);
  DeepWellRecordLayout(record, reader);
  return record;
}

}  // namespace qkiro
