/*
 * These tests pin the byte layout of the project record, whose last field ends at byte 31256. One
 * fixture exists twice, as a filled ProjectRecord and as a hand-written table of offsets and
 * bytes, so encoding and decoding are each checked against the table and not merely against each
 * other. Further tests cover the empty-cell markers, a default record, round trips from a record
 * and from arbitrary bytes, and texts that don't match their field width. Fields are packed
 * without gaps, so a change in one width moves the offsets of the fields after it.
 */
#include "core/model/project_record.h"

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
using testing::Slice;
using testing::TextBytes;

// Every field holds its own recognisable value; profile point i and pump point k carry values
// that follow from i and k.
ProjectRecord FixtureRecord() {
  // The integers count up from 0x1001 in file order, so two swapped fields can't pass unnoticed,
  // and their two bytes differ, so a wrong byte order shows too. The floats set here are exactly
  // representable, which lets the table state their bytes exactly.
  ProjectRecord r;
  r.ProjectName = "Rising main 7";
  // The blank after \xE9 also ends the hex escape; a hex digit in its place would be taken as part
  // of it.
  r.Designer = "Ren\xE9 Dlamini";  // a Windows-1252 byte, kept as it is
  r.ProjectDate = "2024/03/15";
  r.ProjectDescription = "From the works to reservoir B";

  r.OperatingFlowRate = 1.5f;
  r.FlowRateUnit = 0x1001;
  r.FluidType = 0x1002;
  r.PipeMaterial = 0x1003;
  r.RupturePercent = 0x1004;
  r.DistanceUnit = 0x1005;
  r.LevelUnit = 0x1006;
  r.DiameterUnit = 0x1007;
  r.AllowableDifferentialPressure = 2.5f;
  r.DifferentialPressureUnit = 0x1008;
  r.ValveClass = 0x1009;
  r.FillingVelocity = 3.5f;
  r.FillingVelocityUnit = 0x100A;
  r.Elevation = 4.5f;
  r.ElevationUnit = 0x100B;
  r.ReleaseDistance = 5.5f;
  r.ReleaseDistanceUnit = 0x100C;
  // A negative value checks two's complement storage: -2 becomes FE FF.
  r.GeneralReserved = -2;
  r.SystemType = 0x100D;
  r.FluidTemperature = 6.5f;
  r.TemperatureUnit = 0x100E;
  r.StandardisedSize = 0x100F;

  // Indexes start at 1. Element 0 has no place in the file: PointDescription(1) directly follows
  // StandardisedSize.
  for (int i = 1; i <= MaxProfilePoints; ++i) {
    r.PointDescription[i] = "P" + std::to_string(i);
    r.AccumulatedLength[i] = 10.0f * static_cast<float>(i);
    r.InvertLevel[i] = -static_cast<float>(i);
    r.PipeDiameter[i] = static_cast<float>(i) + 0.75f;
    // Kinds here run to 400, far past the named ones, because the record stores any 16-bit value.
    // 400 is 0x0190, which fills both bytes as 90 01.
    r.ControlPointKind[i] = static_cast<std::int16_t>(i);
    r.ControlPointValue[i] = 0.25f * static_cast<float>(i);
    r.OutletSize[i] = 100.0f * static_cast<float>(i);
    r.IntakeSize[i] = 2.0f * static_cast<float>(i);
    r.ExistingValveDescription[i] = "V" + std::to_string(i);
  }

  r.EconomicPeriod = 0x1010;
  r.EscalationRate = 7.5f;
  r.DiscountRate = 8.5f;

  r.USUnits = 0x1011;
  r.CurrencyDollar = 0x1012;
  r.SoundOff = 0x1013;
  // The lowest 16-bit value, stored as 00 80.
  r.PreferenceReserved = -32768;

  for (int k = 1; k <= PumpPointCount; ++k) {
    r.PumpHead[k] = 20.0f + static_cast<float>(k);
    r.PumpFlow[k] = 0.125f * static_cast<float>(k);
    r.PumpEfficiency[k] = 60.0f + static_cast<float>(k);
  }
  r.PumpFlowUnit = 0x1014;
  r.PumpHeadUnit = 0x1015;
  r.PumpingHours = 9.5f;
  r.EnergyCost = 10.5f;
  r.WaterSalesProfit = 11.5f;
  r.WaterVolumeUnit = 0x1016;
  r.EconomicDataActive = 0x1017;

  r.Roughness = 12.5f;
  r.RoughnessUnit = 0x1018;
  r.ExistingValveSizeAsDiameter = 0x1019;
  r.ExistingValveSizeUnit = 0x101A;
  return r;
}

// Written by hand from the file layout: offsets, little-endian integers, IEEE floats.
const std::vector<FieldBytes>& FixtureBytes() {
  // For the profile arrays the table lists elements 1, 2 and 400, which fix the start, the stride
  // and the end: description 400 is at 736 + 399 * 25 = 10711, and length 400 at 10736 + 399 * 4 =
  // 12332. Several floats start at offsets that are not multiples of 4, such as 698, so the layout
  // doesn't match a struct with ordinary alignment. As an example of a value, 1.5 is 0x3FC00000,
  // written lowest byte first as 00 00 C0 3F.
  static const std::vector<FieldBytes> table = {
      {"ProjectName", 0, TextBytes("Rising main 7", 80)},
      {"Designer", 80, TextBytes("Ren\xE9 Dlamini", 80)},
      {"ProjectDate", 160, TextBytes("2024/03/15", 20)},
      {"ProjectDescription", 180, TextBytes("From the works to reservoir B", 500)},
      {"OperatingFlowRate", 680, {0x00, 0x00, 0xC0, 0x3F}},
      {"FlowRateUnit", 684, {0x01, 0x10}},
      {"FluidType", 686, {0x02, 0x10}},
      {"PipeMaterial", 688, {0x03, 0x10}},
      {"RupturePercent", 690, {0x04, 0x10}},
      {"DistanceUnit", 692, {0x05, 0x10}},
      {"LevelUnit", 694, {0x06, 0x10}},
      {"DiameterUnit", 696, {0x07, 0x10}},
      {"AllowableDifferentialPressure", 698, {0x00, 0x00, 0x20, 0x40}},
      {"DifferentialPressureUnit", 702, {0x08, 0x10}},
      {"ValveClass", 704, {0x09, 0x10}},
      {"FillingVelocity", 706, {0x00, 0x00, 0x60, 0x40}},
      {"FillingVelocityUnit", 710, {0x0A, 0x10}},
      {"Elevation", 712, {0x00, 0x00, 0x90, 0x40}},
      {"ElevationUnit", 716, {0x0B, 0x10}},
      {"ReleaseDistance", 718, {0x00, 0x00, 0xB0, 0x40}},
      {"ReleaseDistanceUnit", 722, {0x0C, 0x10}},
      {"GeneralReserved", 724, {0xFE, 0xFF}},
      {"SystemType", 726, {0x0D, 0x10}},
      {"FluidTemperature", 728, {0x00, 0x00, 0xD0, 0x40}},
      {"TemperatureUnit", 732, {0x0E, 0x10}},
      {"StandardisedSize", 734, {0x0F, 0x10}},
      {"PointDescription(1)", 736, TextBytes("P1", 25)},
      {"PointDescription(2)", 761, TextBytes("P2", 25)},
      {"PointDescription(400)", 10711, TextBytes("P400", 25)},
      {"AccumulatedLength(1)", 10736, {0x00, 0x00, 0x20, 0x41}},
      {"AccumulatedLength(2)", 10740, {0x00, 0x00, 0xA0, 0x41}},
      {"AccumulatedLength(400)", 12332, {0x00, 0x00, 0x7A, 0x45}},
      {"InvertLevel(1)", 12336, {0x00, 0x00, 0x80, 0xBF}},
      {"InvertLevel(2)", 12340, {0x00, 0x00, 0x00, 0xC0}},
      {"InvertLevel(400)", 13932, {0x00, 0x00, 0xC8, 0xC3}},
      {"PipeDiameter(1)", 13936, {0x00, 0x00, 0xE0, 0x3F}},
      {"PipeDiameter(2)", 13940, {0x00, 0x00, 0x30, 0x40}},
      {"PipeDiameter(400)", 15532, {0x00, 0x60, 0xC8, 0x43}},
      {"ControlPointKind(1)", 15536, {0x01, 0x00}},
      {"ControlPointKind(2)", 15538, {0x02, 0x00}},
      {"ControlPointKind(400)", 16334, {0x90, 0x01}},
      {"ControlPointValue(1)", 16336, {0x00, 0x00, 0x80, 0x3E}},
      {"ControlPointValue(2)", 16340, {0x00, 0x00, 0x00, 0x3F}},
      {"ControlPointValue(400)", 17932, {0x00, 0x00, 0xC8, 0x42}},
      {"OutletSize(1)", 17936, {0x00, 0x00, 0xC8, 0x42}},
      {"OutletSize(2)", 17940, {0x00, 0x00, 0x48, 0x43}},
      {"OutletSize(400)", 19532, {0x00, 0x40, 0x1C, 0x47}},
      {"IntakeSize(1)", 19536, {0x00, 0x00, 0x00, 0x40}},
      {"IntakeSize(2)", 19540, {0x00, 0x00, 0x80, 0x40}},
      {"IntakeSize(400)", 21132, {0x00, 0x00, 0x48, 0x44}},
      {"ExistingValveDescription(1)", 21136, TextBytes("V1", 25)},
      {"ExistingValveDescription(2)", 21161, TextBytes("V2", 25)},
      {"ExistingValveDescription(400)", 31111, TextBytes("V400", 25)},
      {"EconomicPeriod", 31136, {0x10, 0x10}},
      {"EscalationRate", 31138, {0x00, 0x00, 0xF0, 0x40}},
      {"DiscountRate", 31142, {0x00, 0x00, 0x08, 0x41}},
      {"USUnits", 31146, {0x11, 0x10}},
      {"CurrencyDollar", 31148, {0x12, 0x10}},
      {"SoundOff", 31150, {0x13, 0x10}},
      {"PreferenceReserved", 31152, {0x00, 0x80}},
      {"PumpHead(1)", 31154, {0x00, 0x00, 0xA8, 0x41}},
      {"PumpHead(6)", 31174, {0x00, 0x00, 0xD0, 0x41}},
      {"PumpFlow(1)", 31178, {0x00, 0x00, 0x00, 0x3E}},
      {"PumpFlow(6)", 31198, {0x00, 0x00, 0x40, 0x3F}},
      {"PumpEfficiency(1)", 31202, {0x00, 0x00, 0x74, 0x42}},
      {"PumpEfficiency(6)", 31222, {0x00, 0x00, 0x84, 0x42}},
      {"PumpFlowUnit", 31226, {0x14, 0x10}},
      {"PumpHeadUnit", 31228, {0x15, 0x10}},
      {"PumpingHours", 31230, {0x00, 0x00, 0x18, 0x41}},
      {"EnergyCost", 31234, {0x00, 0x00, 0x28, 0x41}},
      {"WaterSalesProfit", 31238, {0x00, 0x00, 0x38, 0x41}},
      {"WaterVolumeUnit", 31242, {0x16, 0x10}},
      {"EconomicDataActive", 31244, {0x17, 0x10}},
      {"Roughness", 31246, {0x00, 0x00, 0x48, 0x41}},
      {"RoughnessUnit", 31250, {0x18, 0x10}},
      {"ExistingValveSizeAsDiameter", 31252, {0x19, 0x10}},
      {"ExistingValveSizeUnit", 31254, {0x1A, 0x10}},
  };
  return table;
}

TEST(ProjectRecord, EncodesEveryFieldAtItsFileOffset) {
  const auto bytes = EncodeProjectRecord(FixtureRecord());
  testing::ExpectFieldBytes(bytes, FixtureBytes());
}

TEST(ProjectRecord, DecodesEveryFieldFromItsFileOffset) {
  const auto bytes = testing::RecordOfFieldBytes<ProjectRecordLength>(FixtureBytes());
  // What the hand-written bytes hold: the fixture, texts at full width, and points 3 to 399
  // and pump points 2 to 5 all zero bytes.
  ProjectRecord expected = FixtureRecord();
  // Decoding keeps trailing blanks, so the fixture's short texts must be widened before they can
  // compare equal.
  expected.ProjectName.resize(80, ' ');
  expected.Designer.resize(80, ' ');
  expected.ProjectDate.resize(20, ' ');
  expected.ProjectDescription.resize(500, ' ');
  for (int i = 1; i <= MaxProfilePoints; ++i) {
    if (i >= 3 && i <= 399) {
      // Zero bytes in a text come back as 25 NUL characters; they are neither trimmed nor turned
      // into blanks. The count constructor is needed because a literal would end at its first NUL.
      expected.PointDescription[i] = std::string(25, '\0');
      expected.AccumulatedLength[i] = 0;
      expected.InvertLevel[i] = 0;
      expected.PipeDiameter[i] = 0;
      expected.ControlPointKind[i] = 0;
      expected.ControlPointValue[i] = 0;
      expected.OutletSize[i] = 0;
      expected.IntakeSize[i] = 0;
      expected.ExistingValveDescription[i] = std::string(25, '\0');
    } else {
      expected.PointDescription[i].resize(25, ' ');
      expected.ExistingValveDescription[i].resize(25, ' ');
    }
  }
  // The table lists pump points 1 and 6, so those between them decode from zero bytes.
  for (int k = 2; k <= 5; ++k) {
    expected.PumpHead[k] = 0;
    expected.PumpFlow[k] = 0;
    expected.PumpEfficiency[k] = 0;
  }
  EXPECT_EQ(DecodeProjectRecord(bytes), expected);
}

TEST(ProjectRecord, StoresTheEmptyCellMarkersAsTheirFloatBytes) {
  ProjectRecord r;
  r.ControlPointValue[3] = EmptyControlValue;
  r.OutletSize[3] = EmptyOutletSize;
  r.IntakeSize[3] = EmptyIntakeSize;
  const auto bytes = EncodeProjectRecord(r);
  // Element 3 lies two floats past the start of its array, hence the 8. The bytes read as
  // 0x4A989682, which is 5000001. Floats of this size are 0.5 apart, so the next two markers,
  // 5000002 and 5000003, each raise the lowest byte by 2, to 84 and 86.
  EXPECT_EQ(Slice(bytes, 16336 + 8, 4), (Bytes{0x82, 0x96, 0x98, 0x4A}));
  EXPECT_EQ(Slice(bytes, 17936 + 8, 4), (Bytes{0x84, 0x96, 0x98, 0x4A}));
  EXPECT_EQ(Slice(bytes, 19536 + 8, 4), (Bytes{0x86, 0x96, 0x98, 0x4A}));
  const ProjectRecord back = DecodeProjectRecord(bytes);
  // Exact comparison is valid because the three markers are whole numbers that a float holds
  // without rounding. A marker that came back even slightly changed would no longer be recognised
  // as an empty cell.
  EXPECT_EQ(back.ControlPointValue[3], EmptyControlValue);
  EXPECT_EQ(back.OutletSize[3], EmptyOutletSize);
  EXPECT_EQ(back.IntakeSize[3], EmptyIntakeSize);
}

TEST(ProjectRecord, ClearedRecordIsBlankTextsAndZeroNumbers) {
  const auto bytes = EncodeProjectRecord(ProjectRecord{});
  struct Range {
    std::size_t begin, end;
    std::uint8_t value;
  };
  // The ranges are half-open and join without a gap, so the reserved fields are checked as well.
  // The profile numbers take 10400 bytes: 400 points with six floats and one 16-bit integer, 26
  // bytes each. They are zeros here, not markers.
  const Range ranges[] = {
      {0, 680, ' '},        // header texts
      {680, 736, 0},        // general data
      {736, 10736, ' '},    // point descriptions
      {10736, 21136, 0},    // profile numbers
      {21136, 31136, ' '},  // existing valve descriptions
      {31136, 31256, 0},    // rates, preferences, pump data, appended data
  };
  for (const Range& range : ranges) {
    for (std::size_t i = range.begin; i < range.end; ++i) {
      // Stops at the first wrong byte, since one shifted field could otherwise report thousands of
      // failures.
      ASSERT_EQ(bytes[i], range.value) << "offset " << i;
    }
  }
}

// Fills the points between 3 and 399 too, which the hand-written table leaves at zero.
TEST(ProjectRecord, FullRecordSurvivesARoundTrip) {
  ProjectRecord r = FixtureRecord();
  for (int i = 1; i <= MaxProfilePoints; ++i) {
    // The text fills its field completely and changes letter with each point, so reading from a
    // neighbouring point would be noticed.
    r.PointDescription[i] = std::string(25, static_cast<char>('A' + i % 26));
    r.ControlPointKind[i] = static_cast<std::int16_t>(i % 8);
    // Most products with 0.1f are rounded, but the comparison can still be exact because storing a
    // float must keep its bits.
    r.ControlPointValue[i] = i % 3 == 0 ? EmptyControlValue : 0.1f * static_cast<float>(i);
    r.OutletSize[i] = i % 5 == 0 ? EmptyOutletSize : 1e-3f * static_cast<float>(i);
    // Negative zero equals zero when compared as a number, so comparing records can't reveal a
    // lost sign. Encoding the decoded record again and comparing bytes can.
    r.IntakeSize[i] = i % 7 == 0 ? EmptyIntakeSize : -0.0f;
    r.ExistingValveDescription[i] = "Valve \x80\xFF " + std::to_string(i);
    // Widened here, at most 12 characters being used, so that the expected record needs no change
    // for this field.
    r.ExistingValveDescription[i].resize(25, ' ');
  }
  const auto bytes = EncodeProjectRecord(r);
  const ProjectRecord back = DecodeProjectRecord(bytes);
  // Texts come back at their full width.
  ProjectRecord expected = r;
  expected.ProjectName.resize(80, ' ');
  expected.Designer.resize(80, ' ');
  expected.ProjectDate.resize(20, ' ');
  expected.ProjectDescription.resize(500, ' ');
  EXPECT_EQ(back, expected);
  EXPECT_EQ(EncodeProjectRecord(back), bytes);
}

TEST(ProjectRecord, ReencodingDecodedBytesGivesTheSameBytes) {
  // Arbitrary bytes: NaNs with payloads, zero bytes in texts, any integers.
  std::array<std::uint8_t, ProjectRecordLength> bytes{};
  // A fixed seed gives the same bytes on each run. The unsigned multiplication wraps by
  // definition, and the top byte is taken because the low bits of such a generator repeat after
  // short periods.
  std::uint32_t seed = 12345;
  for (auto& b : bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  // Little-endian 0x7F800001, a NaN whose quiet bit is clear. Some floating-point moves set that
  // bit, which would change the third byte from 80 to C0, so the conversion has to carry the bits
  // and not the number. Offset 680 is OperatingFlowRate.
  const std::uint8_t signallingNan[] = {0x01, 0x00, 0x80, 0x7F};
  std::memcpy(bytes.data() + 680, signallingNan, 4);
  // Bytes are compared and not records, because a NaN never equals itself.
  EXPECT_EQ(EncodeProjectRecord(DecodeProjectRecord(bytes)), bytes);
}

TEST(ProjectRecord, TextsAreCutOrPaddedToTheirWidth) {
  // The setter is a plain function pointer, so the lambdas in the table can't capture anything.
  // The size of the expected bytes is also the field's width, which the checks below use to find
  // the next field.
  struct Case {
    const char* name;
    void (*set)(ProjectRecord&, const std::string&);
    std::string value;
    std::size_t offset;
    Bytes expected;
  };
  const Case cases[] = {
      {"81-character name cut to 80",
       [](ProjectRecord& r, const std::string& v) { r.ProjectName = v; },
       std::string(80, 'N') + "X", 0, Bytes(80, 'N')},
      {"all-blank designer stays blanks",
       [](ProjectRecord& r, const std::string& v) { r.Designer = v; }, std::string(80, ' '), 80,
       Bytes(80, ' ')},
      {"empty date padded", [](ProjectRecord& r, const std::string& v) { r.ProjectDate = v; }, "",
       160, Bytes(20, ' ')},
      {"25-character point description fills exactly",
       [](ProjectRecord& r, const std::string& v) { r.PointDescription[1] = v; },
       "ABCDEFGHIJKLMNOPQRSTUVWXY", 736, TextBytes("ABCDEFGHIJKLMNOPQRSTUVWXY", 25)},
      {"26-character point description cut to 25",
       [](ProjectRecord& r, const std::string& v) { r.PointDescription[2] = v; },
       "abcdefghijklmnopqrstuvwxyz", 761, TextBytes("abcdefghijklmnopqrstuvwxy", 25)},
      {"short valve description padded",
       [](ProjectRecord& r, const std::string& v) { r.ExistingValveDescription[400] = v; }, "AV",
       31111, TextBytes("AV", 25)},
  };
  for (const Case& c : cases) {
    // A fresh record for each case leaves the other fields cleared, so the byte after the field
    // under test has a known value.
    ProjectRecord r;
    c.set(r, c.value);
    const auto bytes = EncodeProjectRecord(r);
    EXPECT_EQ(Slice(bytes, c.offset, c.expected.size()), c.expected) << c.name;
    // The neighbouring field is untouched by a cut text.
    const std::size_t next = c.offset + c.expected.size();
    // A neighbouring text starts with a blank and a neighbouring number with a zero byte. The cut
    // name ends at 80, where the designer's blank must stand and not the surplus X; valve
    // description 400 ends at 31136, where the numbers begin, so 0 is expected.
    if (next < 680 || (next >= 736 && next < 10736) || (next >= 21136 && next < 31136)) {
      EXPECT_EQ(bytes[next], ' ') << c.name;
    } else {
      EXPECT_EQ(bytes[next], 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace qkiro
