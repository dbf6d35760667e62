#pragma once
// The record image of a pipeline project file ("qla"): one record of 31,256 bytes, no header.
// Each field carries the working variable of the same name, in the unit its unit field names.
// Texts hold the file's single-byte (Windows-1252) bytes, exactly the field width; converting
// them to and from the working texts is the business of the copies between state and record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/model/project_state.h"

namespace qkiro {

inline constexpr std::size_t ProjectRecordLength = 31256;

// A profile text array of a cleared record: every point all blanks.
[[nodiscard]] ProfileArray<std::string> BlankPointTexts();

// Default-constructed, the record is cleared: every text all blanks, every number 0.
struct ProjectRecord {
  // ProjectHeader, offsets 0 to 679.
  std::string ProjectName = std::string(ProjectNameWidth, ' ');
  std::string Designer = std::string(DesignerWidth, ' ');
  std::string ProjectDate = std::string(ProjectDateWidth, ' ');
  std::string ProjectDescription = std::string(DescriptionWidth, ' ');

  // GeneralData, offsets 680 to 735.
  float OperatingFlowRate = 0;
  std::int16_t FlowRateUnit = 0;
  std::int16_t FluidType = 0;
  std::int16_t PipeMaterial = 0;
  std::int16_t RupturePercent = 0;
  std::int16_t DistanceUnit = 0;
  std::int16_t LevelUnit = 0;
  std::int16_t DiameterUnit = 0;
  float AllowableDifferentialPressure = 0;
  std::int16_t DifferentialPressureUnit = 0;
  std::int16_t ValveClass = 0;
  float FillingVelocity = 0;
  std::int16_t FillingVelocityUnit = 0;
  float Elevation = 0;
  std::int16_t ElevationUnit = 0;
  float ReleaseDistance = 0;
  std::int16_t ReleaseDistanceUnit = 0;
  std::int16_t GeneralReserved = 0;
  std::int16_t SystemType = 0;
  float FluidTemperature = 0;
  std::int16_t TemperatureUnit = 0;
  std::int16_t StandardisedSize = 0;

  // ProfileData, offsets 736 to 31135; points 1 to 400, element 0 unused and not stored.
  ProfileArray<std::string> PointDescription = BlankPointTexts();
  ProfileArray<float> AccumulatedLength{};
  ProfileArray<float> InvertLevel{};
  ProfileArray<float> PipeDiameter{};
  ProfileArray<std::int16_t> ControlPointKind{};
  ProfileArray<float> ControlPointValue{};
  ProfileArray<float> OutletSize{};
  ProfileArray<float> IntakeSize{};
  ProfileArray<std::string> ExistingValveDescription = BlankPointTexts();

  // EconomicRates, offsets 31136 to 31145.
  std::int16_t EconomicPeriod = 0;
  float EscalationRate = 0;
  float DiscountRate = 0;

  // UserPreferences, offsets 31146 to 31153.
  std::int16_t USUnits = 0;
  std::int16_t CurrencyDollar = 0;
  std::int16_t SoundOff = 0;
  std::int16_t PreferenceReserved = 0;

  // PumpAndCostData, offsets 31154 to 31245; pump points 1 to 6, element 0 unused.
  PumpArray<float> PumpHead{};
  PumpArray<float> PumpFlow{};
  PumpArray<float> PumpEfficiency{};
  std::int16_t PumpFlowUnit = 0;
  std::int16_t PumpHeadUnit = 0;
  float PumpingHours = 0;
  float EnergyCost = 0;
  float WaterSalesProfit = 0;
  std::int16_t WaterVolumeUnit = 0;
  std::int16_t EconomicDataActive = 0;

  // AppendedGeneralData, offsets 31246 to 31255.
  float Roughness = 0;
  std::int16_t RoughnessUnit = 0;
  std::int16_t ExistingValveSizeAsDiameter = 0;
  std::int16_t ExistingValveSizeUnit = 0;

  bool operator==(const ProjectRecord&) const = default;
};

// The record's bytes, field by field at their file offsets. A text of the wrong length is
// padded with blanks or cut to its width.
[[nodiscard]] std::array<std::uint8_t, ProjectRecordLength> EncodeProjectRecord(
    const ProjectRecord& record);

// The record held by the bytes, taken as they are: texts keep every byte, floats every bit.
[[nodiscard]] ProjectRecord DecodeProjectRecord(
    std::span<const std::uint8_t, ProjectRecordLength> bytes);

}  // namespace qkiro
