#pragma once
// What the economic-data window holds: every text exactly as typed, the six pump points'
// texts, the unit list indexes, the period scroll value and the Yes/No options.

#include <array>
#include <string>

#include "core/model/project_state.h"

namespace qkiro {

struct EconomicFormData {
  std::string txtDiscountRate;
  std::string txtEscalation;
  std::string txtPumphours;
  std::string txtEnergyCost;
  std::string txtWaterCost;
  // Element i holds pump point i + 1.
  std::array<std::string, PumpPointCount> txtH;
  std::array<std::string, PumpPointCount> txtQ;
  std::array<std::string, PumpPointCount> txtEfficiency;
  int comFlowUnits = 0;
  int comHeadUnits = 0;
  int comWaterVolumeUnit = 0;
  int vscPeriod = 1;
  bool optYes = true;
  bool optNo = false;
};

}  // namespace qkiro
