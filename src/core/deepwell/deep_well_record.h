#pragma once
// The record image of a deep-well project file ("qdw"): one record of 720 bytes, no header.
// It begins with the same ProjectHeader group as the pipeline record. Texts hold the file's
// single-byte (Windows-1252) bytes, exactly the field width.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/model/project_state.h"

namespace qkiro {

inline constexpr std::size_t DeepWellRecordLength = 720;

// Default-constructed, the record is cleared: every text all blanks, every number 0.
struct DeepWellRecord {
  // ProjectHeader, offsets 0 to 679.
  std::string DeepWellProjectName = std::string(ProjectNameWidth, ' ');
  std::string DeepWellDesigner = std::string(DesignerWidth, ' ');
  std::string DeepWellDate = std::string(ProjectDateWidth, ' ');
  std::string DeepWellDescription = std::string(DescriptionWidth, ' ');

  // DeepWellData, offsets 680 to 719.
  float DeepWellFlowRate = 0;
  std::int16_t DeepWellFlowRateUnit = 0;
  float DeepWellPumpHead = 0;
  std::int16_t DeepWellHeadUnit = 0;
  std::int16_t DeepWellFluidType = 0;
  std::int16_t DeepWellLevelUnit = 0;
  float GroundLevel = 0;
  float WaterRestLevel = 0;
  float OperatingLevel = 0;
  float PumpLevel = 0;
  float DeepWellDiameter = 0;
  std::int16_t DeepWellDiameterUnit = 0;
  std::int16_t InstallationType = 0;

  bool operator==(const DeepWellRecord&) const = default;
};

// The record's bytes, field by field at their file offsets. A text of the wrong length is
// padded with blanks or cut to its width.
[[nodiscard]] std::array<std::uint8_t, DeepWellRecordLength> EncodeDeepWellRecord(
    const DeepWellRecord& record);

// The record held by the bytes, taken as they are: texts keep every byte, floats every bit.
[[nodiscard]] DeepWellRecord DecodeDeepWellRecord(
    std::span<const std::uint8_t, DeepWellRecordLength> bytes);

}  // namespace qkiro
