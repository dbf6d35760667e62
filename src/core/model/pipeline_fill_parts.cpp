#include "core/model/pipeline_fill_parts.h"

#include "core/model/profile_form.h"
#include "core/model/project_state.h"

namespace qkiro::pipeline_fill {

void SystemLayout(FillBuilder& fill, std::int16_t systemType) {
  const bool pumping = systemType == static_cast<std::int16_t>(SystemKind::Pumping);
  fill.Caption(kMain, "lblSystem", pumping ? "PUMPING SYSTEM" : "GRAVITATION SYSTEM");
  fill.Visible(kEconomic, "fraPump", pumping);
  fill.Visible(kEconomic, "fraGravitation", !pumping);
  fill.Top(kEconomic, "fraButtons", pumping ? 4680 : 3420);
  fill.Height(kEconomic, "", pumping ? 5820 : 4530);
}

std::string CurrencySymbol(std::int16_t currencyDollar) { return currencyDollar != 0 ? "$" : "R"; }

std::string PeriodCaption(int years) {
  return std::to_string(years) + (years == 1 ? " year" : " years");
}

void ExistingValveUnits(FillBuilder& fill, bool asDiameter, int unit) {
  fill.Select(kProfile, asDiameter ? "optDiameter" : "optArea", true);
  fill.Caption(kProfile, "lblAD", ExistingValveSizeCaption(asDiameter));
  fill.ListItems(kProfile, "comAD", ExistingValveSizeItems(asDiameter));
  fill.ListIndex(kProfile, "comAD", unit);
}

}  // namespace qkiro::pipeline_fill
