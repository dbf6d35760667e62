/*
 * Moves a project between its working state and its file record, in two independent parts: the
 * general fields, and the points of the profile up to a given count. One template per part serves
 * both directions, and each public function fixes the direction by its argument order and by the
 * text converter it passes, RecordText towards the record and WorkingText back. Numbers are
 * assigned as they are; only texts are converted. For a record just read, OpenedPointCount derives
 * the count that CopyProfileToState needs.
 */
#include "core/model/record_copy.h"

#include <algorithm>

#include "core/text/fixed_text.h"

namespace qkiro {

// The width is applied while the text is still UTF-8 because it counts characters, not bytes: "m³"
// is two characters but three UTF-8 bytes, and becomes two bytes in Windows-1252.
std::string RecordText(std::string_view utf8, std::size_t width) {
  return text::Utf8ToCp1252(text::FixedWidth(utf8, width));
}

std::string WorkingText(std::string_view bytes, std::size_t width) {
  std::string raw(bytes);
  // Zeros become blanks before the conversion, so none reaches the working text as a character.
  // The width comes last, once the text is UTF-8 again.
  std::replace(raw.begin(), raw.end(), '\0', ' ');
  return text::FixedWidth(text::Cp1252ToUtf8(raw), width);
}

namespace {

// The fields outside the profile, in record order; From and To are a state and a record
// (or the other way round), Text converts a text between them.
template <typename From, typename To, typename TextCopy>
void CopyGeneralFields(const From& f, To& t, TextCopy text) {
  // Both directions run through this one list, so a field added here is saved and opened alike,
  // and one left out is lost both ways. The member needs the same name in state and record.
  t.ProjectName = text(f.ProjectName, ProjectNameWidth);
  t.Designer = text(f.Designer, DesignerWidth);
  t.ProjectDate = text(f.ProjectDate, ProjectDateWidth);
  t.ProjectDescription = text(f.ProjectDescription, DescriptionWidth);

  t.OperatingFlowRate = f.OperatingFlowRate;
  t.FlowRateUnit = f.FlowRateUnit;
  t.FluidType = f.FluidType;
  t.PipeMaterial = f.PipeMaterial;
  t.RupturePercent = f.RupturePercent;
  t.DistanceUnit = f.DistanceUnit;
  t.LevelUnit = f.LevelUnit;
  t.DiameterUnit = f.DiameterUnit;
  t.AllowableDifferentialPressure = f.AllowableDifferentialPressure;
  t.DifferentialPressureUnit = f.DifferentialPressureUnit;
  t.ValveClass = f.ValveClass;
  t.FillingVelocity = f.FillingVelocity;
  t.FillingVelocityUnit = f.FillingVelocityUnit;
  t.Elevation = f.Elevation;
  t.ElevationUnit = f.ElevationUnit;
  t.ReleaseDistance = f.ReleaseDistance;
  t.ReleaseDistanceUnit = f.ReleaseDistanceUnit;
  t.GeneralReserved = f.GeneralReserved;
  t.SystemType = f.SystemType;
  t.FluidTemperature = f.FluidTemperature;
  t.TemperatureUnit = f.TemperatureUnit;
  t.StandardisedSize = f.StandardisedSize;

  t.EconomicPeriod = f.EconomicPeriod;
  t.EscalationRate = f.EscalationRate;
  t.DiscountRate = f.DiscountRate;

  t.USUnits = f.USUnits;
  t.CurrencyDollar = f.CurrencyDollar;
  t.SoundOff = f.SoundOff;
  t.PreferenceReserved = f.PreferenceReserved;

  t.PumpHead = f.PumpHead;
  t.PumpFlow = f.PumpFlow;
  t.PumpEfficiency = f.PumpEfficiency;
  t.PumpFlowUnit = f.PumpFlowUnit;
  t.PumpHeadUnit = f.PumpHeadUnit;
  t.PumpingHours = f.PumpingHours;
  t.EnergyCost = f.EnergyCost;
  t.WaterSalesProfit = f.WaterSalesProfit;
  t.WaterVolumeUnit = f.WaterVolumeUnit;
  t.EconomicDataActive = f.EconomicDataActive;

  t.Roughness = f.Roughness;
  t.RoughnessUnit = f.RoughnessUnit;
  t.ExistingValveSizeAsDiameter = f.ExistingValveSizeAsDiameter;
  t.ExistingValveSizeUnit = f.ExistingValveSizeUnit;
}

template <typename From, typename To, typename TextCopy>
void CopyProfilePoints(const From& f, int count, To& t, TextCopy text) {
  // A count of -3 copies nothing and one above MaxProfilePoints stops there, so the loop stays
  // inside the arrays. Points are numbered from 1: element 0 and the points after the last keep
  // what the target already held.
  const int last = std::clamp(count, 0, MaxProfilePoints);
  for (int n = 1; n <= last; ++n) {
    const auto i = static_cast<std::size_t>(n);
    t.PointDescription[i] = text(f.PointDescription[i], PointTextWidth);
    t.AccumulatedLength[i] = f.AccumulatedLength[i];
    t.InvertLevel[i] = f.InvertLevel[i];
    t.PipeDiameter[i] = f.PipeDiameter[i];
    t.ControlPointKind[i] = f.ControlPointKind[i];
    t.ControlPointValue[i] = f.ControlPointValue[i];
    t.OutletSize[i] = f.OutletSize[i];
    t.IntakeSize[i] = f.IntakeSize[i];
    t.ExistingValveDescription[i] = text(f.ExistingValveDescription[i], PointTextWidth);
  }
}

}  // namespace

void CopyStateToRecord(const ProjectState& state, ProjectRecord& record) {
  CopyGeneralFields(state, record, RecordText);
}

void CopyRecordToState(const ProjectRecord& record, ProjectState& state) {
  CopyGeneralFields(record, state, WorkingText);
}

void CopyProfileToRecord(const ProjectState& state, int count, ProjectRecord& record) {
  CopyProfilePoints(state, count, record, RecordText);
}

void CopyProfileToState(const ProjectRecord& record, int count, ProjectState& state) {
  CopyProfilePoints(record, count, state, WorkingText);
}

std::int16_t OpenedPointCount(const ProjectRecord& record) {
  for (int n = 1; n <= MaxProfilePoints; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // All three must be zero: a first point at length 0 and level 0 still counts when it has a
    // diameter. The scan stops at the first blank point, so filled points behind a gap are not
    // counted.
    if (record.AccumulatedLength[i] == 0.0f && record.InvertLevel[i] == 0.0f &&
        record.PipeDiameter[i] == 0.0f) {
      // Blank point n means n - 1 points: 6 gives 5, while 1 or 2 is raised to the minimum of 2.
      return static_cast<std::int16_t>(std::max(n - 1, 2));
    }
  }
  return MaxProfilePoints;
}

}  // namespace qkiro
