/*
 * Turns a ProjectRecord into its 31,256 file bytes and back. Both directions run the same layout
 * template, one with a writer and the other with a reader, so a field added or moved there changes
 * both at once. The codec keeps a running position and adds no padding, so the order and width of
 * the calls alone set each field's offset.
 */
#include "core/model/project_record.h"

#include "core/model/record_codec.h"

namespace qkiro {
namespace {

// The file layout, in field order. Record is ProjectRecord when reading and const
// ProjectRecord when writing.
template <typename Record, typename Io>
void ProjectRecordLayout(Record& r, Io& io) {
  record_codec::ProjectHeaderLayout(io, r.ProjectName, r.Designer, r.ProjectDate,
                                    r.ProjectDescription);

  io.Single(r.OperatingFlowRate);
  io.Integer(r.FlowRateUnit);
  io.Integer(r.FluidType);
  io.Integer(r.PipeMaterial);
  io.Integer(r.RupturePercent);
  io.Integer(r.DistanceUnit);
  io.Integer(r.LevelUnit);
  io.Integer(r.DiameterUnit);
  io.Single(r.AllowableDifferentialPressure);
  io.Integer(r.DifferentialPressureUnit);
  io.Integer(r.ValveClass);
  io.Single(r.FillingVelocity);
  io.Integer(r.FillingVelocityUnit);
  io.Single(r.Elevation);
  io.Integer(r.ElevationUnit);
  io.Single(r.ReleaseDistance);
  io.Integer(r.ReleaseDistanceUnit);
  io.Integer(r.GeneralReserved);
  io.Integer(r.SystemType);
  io.Single(r.FluidTemperature);
  io.Integer(r.TemperatureUnit);
  io.Integer(r.StandardisedSize);

  // Each profile array is stored whole before the next one begins, and all 400 points go out
  // whether used or not. The descriptions take 400 * 25 = 10,000 bytes, so AccumulatedLength
  // starts at 736 + 10,000 = 10,736.
  io.Texts(r.PointDescription, PointTextWidth);
  io.Singles(r.AccumulatedLength);
  io.Singles(r.InvertLevel);
  io.Singles(r.PipeDiameter);
  io.Integers(r.ControlPointKind);
  io.Singles(r.ControlPointValue);
  io.Singles(r.OutletSize);
  io.Singles(r.IntakeSize);
  io.Texts(r.ExistingValveDescription, PointTextWidth);

  io.Integer(r.EconomicPeriod);
  io.Single(r.EscalationRate);
  io.Single(r.DiscountRate);

  io.Integer(r.USUnits);
  io.Integer(r.CurrencyDollar);
  io.Integer(r.SoundOff);
  io.Integer(r.PreferenceReserved);

  io.Singles(r.PumpHead);
  io.Singles(r.PumpFlow);
  io.Singles(r.PumpEfficiency);
  io.Integer(r.PumpFlowUnit);
  io.Integer(r.PumpHeadUnit);
  io.Single(r.PumpingHours);
  io.Single(r.EnergyCost);
  io.Single(r.WaterSalesProfit);
  io.Integer(r.WaterVolumeUnit);
  io.Integer(r.EconomicDataActive);

  io.Single(r.Roughness);
  io.Integer(r.RoughnessUnit);
  io.Integer(r.ExistingValveSizeAsDiameter);
  io.Integer(r.ExistingValveSizeUnit);
}

}  // namespace

ProfileArray<std::string> BlankPointTexts() {
  ProfileArray<std::string> texts;
  // Element 0 is blanked too: it is not stored, so a decoded record keeps this default there, and
  // operator== compares it.
  texts.fill(std::string(PointTextWidth, ' '));
  return texts;
}

std::array<std::uint8_t, ProjectRecordLength> EncodeProjectRecord(const ProjectRecord& record) {
  std::array<std::uint8_t, ProjectRecordLength> bytes{};
  record_codec::RecordWriter writer(bytes);
  ProjectRecordLayout(record, writer);
  return bytes;
}

ProjectRecord DecodeProjectRecord(std::span<const std::uint8_t, ProjectRecordLength> bytes) {
  ProjectRecord record;
  record_codec::RecordReader reader(bytes);
  // The reader does not test its position against the end; the fixed length of the span is what
  // keeps it inside the bytes.
  ProjectRecordLayout(record, reader);
  return record;
}

}  // namespace qkiro
