/*
 * Turns project state into the window writes that new and opened projects have in common. Each
 * function that takes a FillBuilder appends its writes in call order and only reads the state, so
 * the state must be complete before these run. GeneralDataAndUnits is the largest piece: it starts
 * with the file label and ends with the existing-valve units. The layout, currency and period
 * helpers are called by the two fills directly.
 */
#include "core/model/pipeline_fill_parts.h"

#include "core/model/profile_form.h"
#include "core/model/project_state.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro::pipeline_fill {

void SystemLayout(FillBuilder& fill, std::int16_t systemType) {
  const bool pumping = Is(systemType, SystemKind::Pumping);
  fill.Caption(kMain, "lblSystem", pumping ? "PUMPING SYSTEM" : "GRAVITATION SYSTEM");
  fill.Visible(kEconomic, "fraPump", pumping);
  fill.Visible(kEconomic, "fraGravitation", !pumping);
  // The button row and the window height follow the visible frame: 4680 and 5820 with the pump
  // frame, 3420 and 4530 with the other. Any system type but Pumping gets the second layout.
  fill.Top(kEconomic, "fraButtons", pumping ? 4680 : 3420);
  fill.Height(kEconomic, "", pumping ? 5820 : 4530);
}

std::string CurrencySymbol(std::int16_t currencyDollar) { return currencyDollar != 0 ? "$" : "R"; }

std::string PeriodCaption(int years) {
  // Only 1 is singular, so 0 would read "0 years".
  return text::IntegerText(years) + (years == 1 ? " year" : " years");
}

void ExistingValveUnits(FillBuilder& fill, bool asDiameter, int unit) {
  fill.Select(kProfile, asDiameter ? "optDiameter" : "optArea", true);
  fill.Caption(kProfile, "lblAD", ExistingValveSizeCaption(asDiameter));
  fill.ListItems(kProfile, "comAD", ExistingValveSizeItems(asDiameter));
  // The index counts within the list set just above, so the list has to be in place first.
  fill.ListIndex(kProfile, "comAD", unit);
}

void FileLabel(FillBuilder& fill, const ProjectState& s) {
  fill.Caption(kGeneral, "lblFileName", s.GeneralFileLabel);
}

void GeneralDataAndUnits(FillBuilder& fill, const ProjectState& s, const text::Date& today,
                         bool valveSizeAsDiameter) {
  auto number = [](float value) { return text::ShortestText(value); };
  FileLabel(fill, s);
  fill.Text(kGeneral, "txtProject", text::Trim(s.ProjectName));
  fill.Text(kGeneral, "txtDesigner", text::Trim(s.Designer));
  fill.Date(kGeneral, "dtpDate", s.ProjectDate, today);
  fill.Text(kGeneral, "txtDescription", text::Trim(s.ProjectDescription));
  fill.ListIndex(kGeneral, "comFluidType", s.FluidType);
  fill.ListIndex(kGeneral, "comPipeMaterial", s.PipeMaterial);
  fill.Text(kGeneral, "txtKValue", number(s.Roughness));
  fill.ListIndex(kGeneral, "comKValueUnit", s.RoughnessUnit);
  fill.ScrollValue(kGeneral, "vscRupture", s.RupturePercent);
  fill.Caption(kGeneral, "lblRupture", text::IntegerText(s.RupturePercent) + "%");
  fill.Text(kGeneral, "txtFlowrate", number(s.OperatingFlowRate));
  fill.ListIndex(kGeneral, "comFlowrate", s.FlowRateUnit);
  fill.Text(kGeneral, "txtFillrate", number(s.FillingVelocity));
  fill.ListIndex(kGeneral, "comFillrate", s.FillingVelocityUnit);

  fill.ListIndex(kProfile, "comDiameterUnits", s.DiameterUnit);
  fill.ListIndex(kProfile, "comCoordinatesUnitX", s.DistanceUnit);
  fill.ListIndex(kProfile, "comCoordinatesUnitY", s.LevelUnit);
  // The caller decides between diameter and area; the unit index from the state must belong to
  // that choice.
  ExistingValveUnits(fill, valveSizeAsDiameter, s.ExistingValveSizeUnit);
}

}  // namespace qkiro::pipeline_fill
