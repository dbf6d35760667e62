/*
 * Builds a new pipeline project in three steps: defaults go into the record image, the image is
 * copied into the working state, and the state is turned into a list of window writes. The unit
 * system and the system type are taken from the state, so both must be set before
 * NewPipelineProject is called. Values that belong to the state alone, such as the point count and
 * the file label, are set between the copy and the fill, because the fill reads nothing but the
 * state and today's date.
 */
#include <string>

#include "core/model/pipeline_fill_parts.h"
#include "core/model/pipeline_project.h"
#include "core/model/profile_grid.h"
#include "core/model/record_copy.h"
#include "core/model/valve_lists.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

using namespace pipeline_fill;

// The record of a new project: defaults of the unit system, today's date, an empty profile.
// The preference fields stay as the record holds them.
void ResetRecord(ProjectRecord& r, const ProjectState& s, const text::Date& today) {
  // The state's unit system picks the defaults, not the record's own USUnits, which is carried
  // over unchanged below.
  const bool us = s.USUnits != 0;
  ProjectRecord fresh;
  fresh.USUnits = r.USUnits;
  fresh.CurrencyDollar = r.CurrencyDollar;
  fresh.SoundOff = r.SoundOff;
  fresh.PreferenceReserved = r.PreferenceReserved;
  // Assigning a fresh record clears whatever the previous project left in the image; only the four
  // preference fields copied above survive.
  r = fresh;

  r.ProjectDate = RecordText(text::ShortDateText(today), ProjectDateWidth);
  r.OperatingFlowRate = 0;
  r.FlowRateUnit = us ? 4 : 1;  // ft³/s, m³/h
  r.FluidType = static_cast<std::int16_t>(Fluid::Water);
  r.PipeMaterial = 2;  // uPVC
  // Each default and its unit index must change together. The pairs are close equivalents, not
  // exact ones: 0.0012 in is about 0.0305 mm, and further down 2.9 psi is about 20 kPa and 1.64
  // ft/s about 0.5 m/s.
  r.Roughness = us ? 0.0012f : 0.03f;
  r.RoughnessUnit = us ? 1 : 0;  // in, mm
  r.RupturePercent = 15;
  r.DistanceUnit = us ? 2 : 0;  // ft, m
  r.LevelUnit = us ? 2 : 0;
  r.DiameterUnit = us ? 2 : 0;  // in, mm
  r.AllowableDifferentialPressure = us ? 2.9f : 20.0f;
  r.DifferentialPressureUnit = us ? 2 : 0;  // Psi, kPa
  r.ValveClass = 0;
  r.FillingVelocity = us ? 1.64f : 0.5f;
  r.FillingVelocityUnit = us ? 2 : 0;  // ft/s, m/s
  r.Elevation = us ? 3280.0f : 1000.0f;
  r.ElevationUnit = us ? 2 : 0;
  r.ReleaseDistance = us ? 1968.5f : 600.0f;
  r.ReleaseDistanceUnit = us ? 2 : 0;
  r.GeneralReserved = s.GeneralReserved;
  // The system type is chosen before the reset and comes from the state; the economic boxes and
  // the first control point depend on it later.
  r.SystemType = s.SystemType;
  r.FluidTemperature = us ? 50.0f : 20.0f;
  r.TemperatureUnit = us ? 1 : 0;  // °F, °C
  r.StandardisedSize = 0;

  // These three arrays have empty markers of their own, which replace the values a fresh record
  // starts with.
  r.ControlPointValue.fill(EmptyControlValue);
  r.OutletSize.fill(EmptyOutletSize);
  r.IntakeSize.fill(EmptyIntakeSize);

  r.PumpHeadUnit = us ? 1 : 0;     // ft, m
  r.PumpFlowUnit = us ? 2 : 0;     // ft³/h, m³/h
  r.WaterVolumeUnit = us ? 4 : 0;  // per gal (USA), per litre
  r.EconomicDataActive = 1;
  r.DiscountRate = 5;
  r.EscalationRate = 6;
  r.EconomicPeriod = 20;
  r.ExistingValveSizeAsDiameter = 0;
  r.ExistingValveSizeUnit = us ? 1 : 0;  // in², mm²
}

// Lists the window writes for the state as it stands. The sequence matters: a list is filled
// before its index is chosen, and the layout is settled before the boxes are filled.
FormFill NewFill(const ProjectState& s, const text::Date& today) {
  FormFill fill;
  FillBuilder b(fill);
  auto number = [](float value) { return text::ShortestText(value); };

  b.Caption(kMain, "", ProjectCaption(s.ProjectName));
  SystemLayout(b, s.SystemType);
  // False selects area, in step with ExistingValveSizeAsDiameter = 0 and the area units set in
  // ResetRecord.
  GeneralDataAndUnits(b, s, today, false);

  b.Text(kGeneral, "txtDPressure", number(s.AllowableDifferentialPressure));
  b.ListIndex(kGeneral, "comDPressure", s.DifferentialPressureUnit);
  b.Text(kGeneral, "txtReleaseDistance", number(s.ReleaseDistance));
  b.ListIndex(kGeneral, "comReleaseDistanceUnit", s.ReleaseDistanceUnit);
  b.ListIndex(kGeneral, "comTemperatureUnit", s.TemperatureUnit);
  b.Text(kGeneral, "txtTemperature", number(s.FluidTemperature));
  b.Text(kGeneral, "txtElevation", number(s.Elevation));
  b.ListIndex(kGeneral, "comElevationUnits", s.ElevationUnit);

  // A new project is for water.
  b.ListItems(kGeneral, "comValveClass", ValveClassItems(s.USUnits, 0));
  b.ListIndex(kGeneral, "comValveClass", s.ValveClass);

  // Only the boxes of the frame that SystemLayout made visible are filled; those of the other
  // system type get no write.
  if (!Is(s.SystemType, SystemKind::Pumping)) {
    b.ListIndex(kEconomic, "comWaterVolumeUnit", s.WaterVolumeUnit);
    b.Text(kEconomic, "txtWaterCost", number(s.WaterSalesProfit));
  } else {
    for (int i = 1; i <= PumpPointCount; ++i) {
      const auto p = static_cast<std::size_t>(i);
      // Pump points count from 1 in the state and the boxes from 0, so point 1 goes to box 0.
      b.Text(kEconomic, "txtH", number(s.PumpHead[p]), i - 1);
      b.Text(kEconomic, "txtQ", number(s.PumpFlow[p]), i - 1);
      b.Text(kEconomic, "txtEfficiency", number(s.PumpEfficiency[p]), i - 1);
    }
    b.ListIndex(kEconomic, "comHeadUnits", s.PumpHeadUnit);
    b.ListIndex(kEconomic, "comFlowUnits", s.PumpFlowUnit);
    b.Text(kEconomic, "txtPumphours", number(s.PumpingHours));
    b.Text(kEconomic, "txtEnergyCost", number(s.EnergyCost));
  }
  b.Text(kEconomic, "txtDiscountRate", number(s.DiscountRate));
  b.Text(kEconomic, "txtEscalation", number(s.EscalationRate));
  b.ScrollValue(kEconomic, "vscPeriod", s.EconomicPeriod);

  // ResetRecord sets this to 1, so a new project starts with "Yes" selected. Both options are
  // written, which leaves neither at its earlier setting.
  const bool economic = s.EconomicDataActive == 1;
  b.Select(kEconomic, economic ? "optYes" : "optNo", true);
  b.Select(kEconomic, economic ? "optNo" : "optYes", false);
  b.Call(kEconomic, "EnableEconomicInput");
  b.Caption(kEconomic, "lblCurrencyUnit", CurrencySymbol(s.CurrencyDollar));
  b.Caption(kEconomic, "lblCurrencyUnit1", CurrencySymbol(s.CurrencyDollar));

  b.ListItems(kGeneral, "comStandarized", StandardSizeItems(s.USUnits, 0));
  b.ListIndex(kGeneral, "comStandarized", s.StandardisedSize);

  b.Grid(ShowProfileGrid(s));

  b.Visible(kEconomic, "", false);
  b.Visible(kGeneral, "", true);
  b.Top(kGeneral, "", 0);
  b.Left(kGeneral, "", 0);

  FlagWrites created;
  created.PipelineProjectOpen = 1;
  // A new project starts as unsaved, while an opened one is flagged as saved.
  created.PipelineProjectSaved = 0;
  created.ExistingPipeline = 0;
  b.Flags(created);
  b.Select(kProfile, "optNew", true);
  b.Visible(kGeneral, "sspRupture", false);
  b.Call(kProfile, "SetProfilePictures");
  b.Visible(kMain, "lblProgessBar", false);
  b.Visible(kEconomic, "", false);
  return fill;
}

}  // namespace

// Fills the image and the state in place and returns the writes that show them. The reset has to
// come first, since it reads the state that the copy then overwrites.
FormFill NewPipelineProject(ProjectState& state, ProjectRecord& image, const text::Date& today) {
  ResetRecord(image, state, today);

  // The working preferences are the user's, whatever the record image holds.
  const std::int16_t usUnits = state.USUnits;
  const std::int16_t currencyDollar = state.CurrencyDollar;
  const std::int16_t soundOff = state.SoundOff;
  const std::int16_t preferenceReserved = state.PreferenceReserved;
  CopyRecordToState(image, state);
  // All MaxProfilePoints are copied, not just the two in use, so no point of an earlier project
  // stays behind in the state.
  CopyProfileToState(image, MaxProfilePoints, state);
  state.USUnits = usUnits;
  state.CurrencyDollar = currencyDollar;
  state.SoundOff = soundOff;
  state.PreferenceReserved = preferenceReserved;

  // The line starts at a pump station or a reservoir, according to the system type. This is set
  // after the profile copy, which would otherwise replace it, and it goes into the state only; the
  // image keeps its empty marker.
  state.ControlPointKind[1] =
      Stored(Is(state.SystemType, SystemKind::Pumping) ? ControlKind::Pumpstation
                                                       : ControlKind::Reservoir);
  state.PointCount = 2;
  // Must be set before the fill, which writes it to the general window. The analysis check also
  // goes by this label to recognise a project that has no file of its own.
  state.GeneralFileLabel = NewProjectFileLabel;
  return NewFill(state, today);
}

}  // namespace qkiro
