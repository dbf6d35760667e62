#pragma once
// The read-only panels of the results window as text: the section lists of the profile plot,
// the duty-point grid and the economic criteria the user entered.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/analysis_table.h"
#include "core/engine/duty_points.h"
#include "core/engine/economic_assessment.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"
#include "core/results/results_grid.h"

namespace qkiro {

// The "Begin" and "End" lists: item k is point k + 1 of the table, its chainage in the display
// distance unit ("#0.000"); equal chainages give equal items. The selection is the whole line.
struct DistanceLists {
  std::vector<std::string> items;  // the same items in both lists
  int beginIndex = -1;             // comBegin: the first item
  int endIndex = -1;               // comEnd: the last item
  friend bool operator==(const DistanceLists&, const DistanceLists&) = default;
};

[[nodiscard]] DistanceLists DistanceListItems(const AnalysisTable& table, float distanceFactor);

// "(m)", "(ft)"; nothing for another code.
[[nodiscard]] std::string PumpHeadUnitText(int PumpHeadUnit);
// The pump-flow unit list's own word in brackets, "(m³/h)" to "(gal/s (USA))"; nothing for
// another code.
[[nodiscard]] std::string PumpFlowUnitText(int PumpFlowUnit);

// The duty-point grid: 4 rows by 3 columns, row 0 and column 0 fixed. Heads and flows in the
// units the pump curve was entered in ("##0.000"), efficiencies as stored ("##0.0").
struct DutyPointGridLayout {
  static constexpr int Rows = 4;
  static constexpr int Columns = 3;
  static constexpr std::array<int, Columns> columnWidth{1900, 1800, 1800};  // twips
  static constexpr std::array<GridAlignment, Columns> columnAlignment{
      GridAlignment::LeftCentre, GridAlignment::Centre, GridAlignment::Centre};
  static constexpr int titleRowHeight = 500;  // twips
};

// pumpHeadFactor is metres per pump-head unit, pumpFlowFactor m³/s per pump-flow unit.
[[nodiscard]] TextGrid DutyPointGridText(const DutyPoints& duty, float pumpHeadFactor,
                                         float pumpFlowFactor, int PumpHeadUnit, int PumpFlowUnit);

// The values of the "User entered citeria" frame: lblPeriod, lblEscalation, lblDiscountRate.
struct EconomicParameterTexts {
  std::string period;
  std::string escalation;
  std::string discountRate;
  friend bool operator==(const EconomicParameterTexts&, const EconomicParameterTexts&) = default;
};

[[nodiscard]] EconomicParameterTexts EconomicParameterLabels(const ProjectState& state);

// The legend's escalation texts, lblEscalationRates 0 to 3: 0 and 2 the entered rate (entries A
// and B), 1 and 3 two points more (C and D), as "(6.00 % escalation)".
[[nodiscard]] std::array<std::string, 4> EscalationRateLabels(float escalationRate);

// The economic grid of an assessment as a text grid, row 0 the headings.
[[nodiscard]] TextGrid EconomicGridText(const EconomicGrid& grid);

// The "Comment" button's message on the pump and system curves page.
[[nodiscard]] Notice DutyPointComment();

}  // namespace qkiro
