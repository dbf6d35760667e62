/*
 * Decides whether a pipeline record can be opened, and words the refusal when it cannot. A Checker
 * is led through the fields and keeps the first problem it meets, so the order of the calls
 * decides which field the user is told about. Raw bytes are first tested for length, then decoded,
 * and then take the same path as a record already in memory. Nothing is corrected on the way: the
 * record is only read.
 */
#include "core/model/project_record_check.h"

#include <cmath>
#include <string_view>

#include "core/model/general_form.h"
#include "core/model/record_copy.h"
#include "core/model/units.h"
#include "core/model/valve_lists.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// Both limits are themselves allowed values. Within takes a count, so its callers add 1: a rupture
// percentage of 100 passes and 101 is refused.
constexpr int kMaxRupturePercent = 100;
constexpr int kMaxEconomicPeriod = 80;  // 0 is read as 1

class Checker {
 public:
  // A code that must lie in 0 to count - 1.
  void Within(std::string_view field, int value, int count) {
    // Once a problem is held, later checks do nothing, which keeps the first one. A negative code
    // is tested for on its own because the fields are signed 16-bit values.
    if (!problem_ && (value < 0 || value >= count)) Fail(field, text::IntegerText(value));
  }
  void Flag(std::string_view field, int value) { Within(field, value, 2); }
  void Finite(std::string_view field, float value) {
    // Only NaN and the infinities are refused. Zero, negative numbers and the large markers for
    // empty cells, such as EmptyControlValue, are finite and pass.
    if (!problem_ && !std::isfinite(value)) Fail(field, text::GeneralText(value));
  }
  // A text whose bytes are all characters of the code page (or blanks a short file left zero);
  // a description of several lines also holds its line breaks.
  void Text(std::string_view field, std::string_view bytes, bool lines = false) {
    // A good text yields nothing, so problem_ stays empty and checking goes on. Without the guard,
    // a good text would wipe out a problem found earlier.
    if (!problem_) problem_ = ForeignTextProblem(field, bytes, lines);
  }
  [[nodiscard]] std::optional<std::string> Problem() const { return problem_; }

 private:
  void Fail(std::string_view field, const std::string& value) {
    problem_ = std::string(field) + " " + value;
  }
  std::optional<std::string> problem_;
};

// Names one element of an array by its 1-based point, as in PipeDiameter(12).
std::string PointField(const char* name, int point) {
  return std::string(name) + "(" + text::IntegerText(point) + ")";
}

}  // namespace

std::optional<std::string> ForeignTextProblem(std::string_view field, std::string_view bytes,
                                              bool lines) {
  const std::optional<unsigned char> byte = text::ForeignTextByte(bytes, lines);
  if (!byte) return std::nullopt;
  // The byte is given by its number, since it may have no visible form.
  return std::string(field) + " holds the byte " + text::IntegerText(*byte) +
         ", no character of a text";
}

std::optional<std::string> CheckProjectRecord(const ProjectRecord& r, int pointCount) {
  Checker c;
  // A pipeline file is for pumping or gravitation, never a deep well.
  c.Within("SystemType", r.SystemType, Stored(SystemKind::DeepWell));
  c.Text("ProjectName", r.ProjectName);
  c.Text("Designer", r.Designer);
  c.Text("ProjectDate", r.ProjectDate);
  c.Text("ProjectDescription", r.ProjectDescription, true);
  c.Flag("USUnits", r.USUnits);
  c.Flag("CurrencyDollar", r.CurrencyDollar);
  c.Flag("SoundOff", r.SoundOff);
  c.Within("FluidType", r.FluidType, static_cast<int>(FluidTypeItems().size()));
  c.Within("PipeMaterial", r.PipeMaterial, static_cast<int>(PipeMaterialItems().size()));

  c.Finite("OperatingFlowRate", r.OperatingFlowRate);
  c.Within("FlowRateUnit", r.FlowRateUnit, FlowUnits().size());
  c.Finite("Roughness", r.Roughness);
  c.Within("RoughnessUnit", r.RoughnessUnit, SmallLengthUnits().size());
  c.Within("RupturePercent", r.RupturePercent, kMaxRupturePercent + 1);
  c.Within("DistanceUnit", r.DistanceUnit, ProfileLengthUnits().size());
  c.Within("LevelUnit", r.LevelUnit, ProfileLengthUnits().size());
  c.Within("DiameterUnit", r.DiameterUnit, DiameterUnits().size());
  c.Finite("AllowableDifferentialPressure", r.AllowableDifferentialPressure);
  c.Within("DifferentialPressureUnit", r.DifferentialPressureUnit, PressureUnits().size());
  // The number of valve classes is asked for with the record's own measurement system and fluid,
  // so the limit belongs to that combination. StandardisedSize below is limited in the same way.
  c.Within("ValveClass", r.ValveClass,
           static_cast<int>(ValveClassItems(r.USUnits, r.FluidType).size()));
  c.Finite("FillingVelocity", r.FillingVelocity);
  c.Within("FillingVelocityUnit", r.FillingVelocityUnit, VelocityUnits().size());
  c.Finite("Elevation", r.Elevation);
  c.Within("ElevationUnit", r.ElevationUnit, GeneralLengthUnits().size());
  c.Finite("ReleaseDistance", r.ReleaseDistance);
  c.Within("ReleaseDistanceUnit", r.ReleaseDistanceUnit, GeneralLengthUnits().size());
  c.Finite("FluidTemperature", r.FluidTemperature);
  c.Within("TemperatureUnit", r.TemperatureUnit, TemperatureUnits().size());
  c.Within("StandardisedSize", r.StandardisedSize,
           static_cast<int>(StandardSizeItems(r.USUnits, r.FluidType).size()));

  // Points past pointCount are not looked at, and a count of 0 or less skips the loop. The second
  // condition keeps the index inside the arrays, whose last element is 400. Problems are found
  // point by point: a bad IntakeSize at point 1 is reported before a bad PointDescription at point
  // 2.
  for (int n = 1; n <= pointCount && n <= MaxProfilePoints; ++n) {
    const auto i = static_cast<std::size_t>(n);
    c.Text(PointField("PointDescription", n), r.PointDescription[i]);
    c.Text(PointField("ExistingValveDescription", n), r.ExistingValveDescription[i]);
    c.Finite(PointField("AccumulatedLength", n), r.AccumulatedLength[i]);
    c.Finite(PointField("InvertLevel", n), r.InvertLevel[i]);
    c.Finite(PointField("PipeDiameter", n), r.PipeDiameter[i]);
    c.Within(PointField("ControlPointKind", n), r.ControlPointKind[i], ControlKindCount);
    c.Finite(PointField("ControlPointValue", n), r.ControlPointValue[i]);
    c.Finite(PointField("OutletSize", n), r.OutletSize[i]);
    c.Finite(PointField("IntakeSize", n), r.IntakeSize[i]);
  }

  c.Within("EconomicPeriod", r.EconomicPeriod, kMaxEconomicPeriod + 1);
  c.Finite("EscalationRate", r.EscalationRate);
  c.Finite("DiscountRate", r.DiscountRate);
  // All six pump points are checked, even when EconomicDataActive is 0.
  for (int n = 1; n <= PumpPointCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    c.Finite(PointField("PumpHead", n), r.PumpHead[i]);
    c.Finite(PointField("PumpFlow", n), r.PumpFlow[i]);
    c.Finite(PointField("PumpEfficiency", n), r.PumpEfficiency[i]);
  }
  c.Within("PumpFlowUnit", r.PumpFlowUnit, PumpFlowUnits().size());
  c.Within("PumpHeadUnit", r.PumpHeadUnit, HeadUnits().size());
  c.Finite("PumpingHours", r.PumpingHours);
  c.Finite("EnergyCost", r.EnergyCost);
  c.Finite("WaterSalesProfit", r.WaterSalesProfit);
  c.Within("WaterVolumeUnit", r.WaterVolumeUnit, VolumeUnits().size());
  c.Flag("EconomicDataActive", r.EconomicDataActive);
  c.Flag("ExistingValveSizeAsDiameter", r.ExistingValveSizeAsDiameter);
  c.Within("ExistingValveSizeUnit", r.ExistingValveSizeUnit, SmallLengthUnits().size());
  return c.Problem();
}

std::optional<std::string> CheckOpenedProjectRecord(const ProjectRecord& record) {
  // The number of points comes from the record itself, so leftover values in points beyond it do
  // not cause a refusal.
  return CheckProjectRecord(record, OpenedPointCount(record));
}

std::optional<std::string> ProjectRecordBytesRefusal(std::span<const std::uint8_t> bytes) {
  // The length must be settled first: the fixed-length span below may only be made over exactly
  // that many bytes, and the decoder relies on it.
  if (bytes.size() != ProjectRecordLength)
    return "a record of " + text::IntegerText(bytes.size()) + " bytes";
  return CheckOpenedProjectRecord(DecodeProjectRecord(
      std::span<const std::uint8_t, ProjectRecordLength>(bytes.data(), ProjectRecordLength)));
}

}  // namespace qkiro
