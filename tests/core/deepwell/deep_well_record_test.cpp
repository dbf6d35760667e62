/*
 * Checks the byte layout of a stored deep well against a table written separately from the
 * encoder. The same fixture exists twice, as a DeepWellRecord and as bytes at fixed offsets, so
 * encoder and decoder are each held against the table and not only against one another. The
 * remaining tests cover a default record, texts longer than their field, and a round trip from
 * arbitrary bytes.
 */
#include "core/deepwell/deep_well_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/core/field_bytes.h"

namespace qkiro {
namespace {

using Bytes = testing::FieldByteValues;
using testing::FieldBytes;
using testing::TextBytes;

DeepWellRecord FixtureRecord() {
  DeepWellRecord r;
  r.DeepWellProjectName = "Borehole 7";
  // The escape ends at E9 because "o" is no hex digit, so é is the single byte 0xE9 and takes one
  // place of the 80.
  r.DeepWellDesigner = "Th\xE9o Mokoena";
  r.DeepWellDate = "2024/03/15";
  r.DeepWellDescription = "Farm supply";
  r.DeepWellFlowRate = 1.5f;
  r.DeepWellFlowRateUnit = 0x2001;
  r.DeepWellPumpHead = 2.5f;
  r.DeepWellHeadUnit = 0x2002;
  r.DeepWellFluidType = 0x2003;
  r.DeepWellLevelUnit = 0x2004;
  r.GroundLevel = 3.5f;
  r.WaterRestLevel = 4.5f;
  r.OperatingLevel = 5.5f;
  r.PumpLevel = 6.5f;
  r.DeepWellDiameter = 7.5f;
  r.DeepWellDiameterUnit = 0x2005;
  r.InstallationType = -1;
  return r;
}

// Written by hand from the file layout.
const std::vector<FieldBytes>& FixtureBytes() {
  // Numbers are little-endian and fields follow without padding: 1.5f is 0x3FC00000, stored as 00
  // 00 C0 3F, and the 2-byte unit at 684 puts the next float at 686.
  static const std::vector<FieldBytes> table = {
      {"DeepWellProjectName", 0, TextBytes("Borehole 7", 80)},
      {"DeepWellDesigner", 80, TextBytes("Th\xE9o Mokoena", 80)},
      {"DeepWellDate", 160, TextBytes("2024/03/15", 20)},
      {"DeepWellDescription", 180, TextBytes("Farm supply", 500)},
      {"DeepWellFlowRate", 680, {0x00, 0x00, 0xC0, 0x3F}},
      {"DeepWellFlowRateUnit", 684, {0x01, 0x20}},
      {"DeepWellPumpHead", 686, {0x00, 0x00, 0x20, 0x40}},
      {"DeepWellHeadUnit", 690, {0x02, 0x20}},
      {"DeepWellFluidType", 692, {0x03, 0x20}},
      {"DeepWellLevelUnit", 694, {0x04, 0x20}},
      {"GroundLevel", 696, {0x00, 0x00, 0x60, 0x40}},
      {"WaterRestLevel", 700, {0x00, 0x00, 0x90, 0x40}},
      {"OperatingLevel", 704, {0x00, 0x00, 0xB0, 0x40}},
      {"PumpLevel", 708, {0x00, 0x00, 0xD0, 0x40}},
      {"DeepWellDiameter", 712, {0x00, 0x00, 0xF0, 0x40}},
      {"DeepWellDiameterUnit", 716, {0x05, 0x20}},
      {"InstallationType", 718, {0xFF, 0xFF}},
  };
  return table;
}

TEST(DeepWellRecord, EncodesEveryFieldAtItsFileOffset) {
  const auto bytes = EncodeDeepWellRecord(FixtureRecord());
  testing::ExpectFieldBytes(bytes, FixtureBytes());
}

TEST(DeepWellRecord, DecodesEveryFieldFromItsFileOffset) {
  const auto bytes = testing::RecordOfFieldBytes<DeepWellRecordLength>(FixtureBytes());
  DeepWellRecord expected = FixtureRecord();
  // Decoding keeps the padding, so the expected texts are filled with blanks to their full width.
  expected.DeepWellProjectName.resize(80, ' ');
  expected.DeepWellDesigner.resize(80, ' ');
  expected.DeepWellDate.resize(20, ' ');
  expected.DeepWellDescription.resize(500, ' ');
  EXPECT_EQ(DecodeDeepWellRecord(bytes), expected);
}

TEST(DeepWellRecord, ClearedRecordIsBlankTextsAndZeroNumbers) {
  const auto bytes = EncodeDeepWellRecord(DeepWellRecord{});
  for (std::size_t i = 0; i < DeepWellRecordLength; ++i) {
    ASSERT_EQ(bytes[i], i < 680 ? ' ' : 0) << "offset " << i;
  }
}

TEST(DeepWellRecord, LongTextsAreCutToTheirWidth) {
  DeepWellRecord r;
  // One character too many: uncut, the 81st N would land on offset 80 and the 501st D on offset
  // 680.
  r.DeepWellProjectName = std::string(81, 'N');
  r.DeepWellDescription = std::string(501, 'D');
  const auto bytes = EncodeDeepWellRecord(r);
  EXPECT_EQ(bytes[79], 'N');
  EXPECT_EQ(bytes[80], ' ') << "the designer field starts blank";
  EXPECT_EQ(bytes[679], 'D');
  EXPECT_EQ(bytes[680], 0) << "the flow rate starts zero";
}

TEST(DeepWellRecord, ReencodingDecodedBytesGivesTheSameBytes) {
  std::array<std::uint8_t, DeepWellRecordLength> bytes{};
  std::uint32_t seed = 54321;
  for (auto& b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  // Read little-endian this is 0xFFC01234, a quiet NaN with payload 0x1234. NaN never equals
  // itself, so the test compares bytes, not records.
  const std::uint8_t quietNanWithPayload[] = {0x34, 0x12, 0xC0, 0xFF};
  std::memcpy(bytes.data() + 712, quietNanWithPayload, 4);
  EXPECT_EQ(EncodeDeepWellRecord(DecodeDeepWellRecord(bytes)), bytes);
}

}  // namespace
}  // namespace qkiro
