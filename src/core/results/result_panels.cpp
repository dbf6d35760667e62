/*
 * Builds the results window's side panels as text from the run's tables and the project's values.
 * Stored values are divided by a unit's factor on their way to text, while efficiencies,
 * percentages and the period are formatted as they stand. The functions only read their arguments
 * and return fresh text, so they can be called in any order.
 */
#include "core/results/result_panels.h"

#include <algorithm>

#include "core/model/message_titles.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// value / factor in single precision, formatted and trimmed.
std::string Shown(float value, float factor, std::string_view pattern) {
  // The factor is stored units per shown unit and must not be zero: 1500 with a factor of 1000
  // shows as 1.5. The quotient is rounded to single precision before formatting, which can decide
  // the last printed digit.
  const auto quotient =
      static_cast<float>(static_cast<double>(value) / static_cast<double>(factor));
  return text::Trim(text::Format(quotient, pattern));
}

// An unknown code's empty text stays empty here instead of printing as "()".
std::string Bracketed(std::string_view unit) {
  return unit.empty() ? std::string() : "(" + std::string(unit) + ")";
}

}  // namespace

DistanceLists DistanceListItems(const AnalysisTable& table, float distanceFactor) {
  DistanceLists lists;
  // The count is held to the table's size, so a negative or too large one cannot lead the loop
  // outside the array.
  const int n = std::clamp<int>(table.AnalysisPointCount, 0, MaxAnalysisPoints);
  lists.items.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    // Points are stored from index 1, so point i becomes list item i - 1.
    lists.items.push_back(
        Shown(table.AnalysisChainage[static_cast<std::size_t>(i)][1], distanceFactor, "#0.000"));
  }
  // With no points both indexes stay -1, no selection; with one point both are 0.
  if (n > 0) {
    lists.beginIndex = 0;
    lists.endIndex = n - 1;
  }
  return lists;
}

std::string PumpHeadUnitText(int PumpHeadUnit) { return Bracketed(HeadUnits().Text(PumpHeadUnit)); }

std::string PumpFlowUnitText(int PumpFlowUnit) {
  return Bracketed(PumpFlowUnits().Text(PumpFlowUnit));
}

TextGrid DutyPointGridText(const DutyPoints& duty, float pumpHeadFactor, float pumpFlowFactor,
                           int PumpHeadUnit, int PumpFlowUnit) {
  TextGrid grid(DutyPointGridLayout::Rows, DutyPointGridLayout::Columns);
  grid.set(0, 0, "Duty Point");
  grid.set(0, 1, "Effective de-aeration");
  grid.set(0, 2, "Uneffective de-aeration");
  // These units only name the row; the factors passed beside them do the conversion, so code and
  // factor must belong to the same unit.
  grid.set(1, 0, "Pumping head " + PumpHeadUnitText(PumpHeadUnit));
  grid.set(2, 0, "Flow rate " + PumpFlowUnitText(PumpFlowUnit));
  grid.set(3, 0, "Efficiency (%)");
  grid.set(1, 1, Shown(duty.DutyHead, pumpHeadFactor, "##0.000"));
  grid.set(2, 1, Shown(duty.DutyFlow, pumpFlowFactor, "##0.000"));
  // A percentage has no unit to convert, so it skips the division in Shown.
  grid.set(3, 1, text::Trim(text::Format(duty.DutyEfficiency, "##0.0")));
  grid.set(1, 2, Shown(duty.DutyHeadNoAir, pumpHeadFactor, "##0.000"));
  grid.set(2, 2, Shown(duty.DutyFlowNoAir, pumpFlowFactor, "##0.000"));
  grid.set(3, 2, text::Trim(text::Format(duty.DutyEfficiencyNoAir, "##0.0")));
  return grid;
}

EconomicParameterTexts EconomicParameterLabels(const ProjectState& state) {
  EconomicParameterTexts texts;
  // Only exactly 1 takes the singular; 0 gives "0 Years".
  texts.period =
      text::Format(state.EconomicPeriod, "#0") + (state.EconomicPeriod == 1 ? " Year" : " Years");
  texts.escalation = text::ShortestText(state.EscalationRate, "#0.0") + " %";
  texts.discountRate = text::ShortestText(state.DiscountRate, "#0.0") + " %";
  return texts;
}

TextGrid EconomicGridText(const EconomicGrid& economic) {
  TextGrid grid(EconomicGrid::Rows, EconomicGrid::Columns);
  // The text grid is made with the same Rows and Columns, so each cell has its place.
  for (int r = 0; r < EconomicGrid::Rows; ++r) {
    for (int c = 0; c < EconomicGrid::Columns; ++c) {
      grid.set(r, c, economic.text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }
  return grid;
}

Notice DutyPointComment() {
  return {CommentTitle,
          "If the duty points of the effectively de-aerated system and the uneffectively "
          "de-aerated system are the same it indicates that for this specific pump system the "
          "flow velocity is probably sufficient to transport the air down even the steepest "
          "downward slopes.",
          NoticeIcon::Information};
}

std::array<std::string, 4> EscalationRateLabels(float escalationRate) {
  // The rates the run used: the entered one and the same 2 % higher, in double, each in the
  // escalation box's own text.
  const auto label = [](double rate) {
    return "(" + text::ShortestText(rate, "#0.0") + " % escalation)";
  };
  const std::string entered = label(escalationRate);
  // The 2 is added in percentage points, not as a factor: an entered 6 gives 8, not 6.12. Widening
  // first keeps the sum from being rounded to single precision.
  const std::string higher = label(static_cast<double>(escalationRate) + 2);
  return {entered, higher, entered, higher};
}

}  // namespace qkiro
