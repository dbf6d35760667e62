/*
 * Turns the Yes/No choice into an ordered list of enable or disable steps, and moves the pump
 * table from its text boxes to the project state. CheckPumpCurve reads the boxes into a separate
 * PumpCurve, and ApplyPumpCurve copies such a curve without testing it. It should therefore only
 * be given a curve whose check carries no refusal.
 */
#include "core/entry/economic_input.h"

#include <cstddef>

#include "core/model/message_titles.h"
#include "core/text/box_number.h"

namespace qkiro {
namespace {

constexpr std::array<std::string_view, 11> kRateControls = {
    "fraPump", "fraGravitation", "Label10",       "Label11",         "Label12",   "Label13",
    "Label14", "lblPeriod",      "txtEscalation", "txtDiscountRate", "vscPeriod",
};
constexpr std::array<std::string_view, 4> kGravitationControls = {
    "Label8", "lblCurrencyUnit", "txtWaterCost", "comWaterVolumeUnit"};
constexpr std::array<std::string_view, 7> kPumpLabels = {
    "Label2", "Label3", "Label5", "Label6", "Label7", "Label9", "lblCurrencyUnit1"};
// There is one control of each of these names per pump point, addressed by its element index.
constexpr std::array<std::string_view, 4> kPumpArrays = {"Label4", "txtH", "txtQ", "txtEfficiency"};
constexpr std::array<std::string_view, 5> kPumpTail = {"txtPumphours", "txtEnergyCost",
                                                       "comFlowUnits", "comHeadUnits", "sscView"};

}  // namespace

std::vector<EconomicControl> EconomicInputControls(std::int16_t systemType) {
  std::vector<EconomicControl> controls;
  for (std::string_view name : kRateControls) controls.push_back({name});
  // Every type other than pumping gets the gravitation group: 11 shared controls and 4 of its own,
  // 15 in all.
  if (!Is(systemType, SystemKind::Pumping)) {
    for (std::string_view name : kGravitationControls) controls.push_back({name});
    return controls;
  }
  for (std::string_view name : kPumpLabels) controls.push_back({name});
  // Points form the outer loop, so the order is Label4(0), txtH(0), txtQ(0), txtEfficiency(0),
  // then Label4(1). With six points this adds 24 controls, which makes 11 + 7 + 24 + 5 = 47 for a
  // pumping system.
  for (int i = 0; i < PumpPointCount; ++i) {
    for (std::string_view name : kPumpArrays) controls.push_back({name, i});
  }
  for (std::string_view name : kPumpTail) controls.push_back({name});
  return controls;
}

EconomicSwitch EnableEconomicInput(bool optYes, bool optNo, std::int16_t systemType) {
  EconomicSwitch result;
  auto set = [&](bool enabled) {
    for (const EconomicControl& control : EconomicInputControls(systemType)) {
      result.steps.push_back({control, enabled});
    }
    result.EconomicDataActive = enabled ? 1 : 0;
  };
  // No is handled before Yes. If both were set, the steps of both would be listed and the flag
  // would end at 1. With neither set the flag stays without a value, which differs from a 0 to be
  // stored.
  if (optNo) set(false);
  if (optYes) set(true);
  return result;
}

Notice PumpCurveIncompleteNotice() {
  return {KiroErrorTitle, "The pump curve data must be completed before it can be viewed.",
          NoticeIcon::Warning};
}

Notice PumpCurveAllZeroNotice() {
  return {InputErrorTitle, "All the pump data cannot be zero !", NoticeIcon::Warning};
}

// Stops at the first refused box. The curve then holds the points read before it and zeros after
// them, so it is of use only when refusal is empty.
PumpCurveCheck CheckPumpCurve(const EconomicFormData& form) {
  PumpCurveCheck check;
  check.curve.headUnit = static_cast<std::int16_t>(form.comHeadUnits);
  check.curve.flowUnit = static_cast<std::int16_t>(form.comFlowUnits);
  bool anyPositive = false;
  for (std::size_t p = 0; p < PumpPointCount; ++p) {
    // A box that holds no number counts as an empty one; the key filter lets "1.2" through
    // twice, and a paste lets anything through.
    const std::optional<float> head = ReadSingle(form.txtH[p]);
    const std::optional<float> flow = ReadSingle(form.txtQ[p]);
    const std::optional<float> efficiency = ReadSingle(form.txtEfficiency[p]);
    // The order of the tests picks the box that is named, and each value is looked at only once it
    // is known to exist. The index in the name counts from 0: a negative flow at the third point
    // gives txtQ(2).
    const char* refused = !head || *head < 0             ? "txtH"
                          : !flow || *flow < 0             ? "txtQ"
                          : !efficiency || *efficiency < 0 ? "txtEfficiency"
                                                           : nullptr;
    if (refused != nullptr) {
      check.refusal = PumpCurveIncompleteNotice();
      check.field = std::string(refused) + "(" + std::to_string(p) + ")";
      return check;
    }
    check.curve.head[p] = *head;
    check.curve.flow[p] = *flow;
    check.curve.efficiency[p] = *efficiency;
    // A single value above 0 anywhere in the table is enough, so a point with zero flow or zero
    // head passes.
    anyPositive = anyPositive || *head > 0 || *flow > 0 || *efficiency > 0;
  }
  // Negative values were refused in the loop, so no positive value here means that every box holds
  // 0.
  if (!anyPositive) {
    check.refusal = PumpCurveAllZeroNotice();
    check.field = "txtH(0)";
  }
  return check;
}

void ApplyPumpCurve(const PumpCurve& curve, ProjectState& state) {
  for (std::size_t p = 0; p < PumpPointCount; ++p) {
    // The state counts points from 1 and the curve from 0, so the first box goes to entry 1 and
    // entry 0 is left alone.
    state.PumpHead[p + 1] = curve.head[p];
    state.PumpFlow[p + 1] = curve.flow[p];
    state.PumpEfficiency[p + 1] = curve.efficiency[p];
  }
  state.PumpHeadUnit = curve.headUnit;
  state.PumpFlowUnit = curve.flowUnit;
}

}  // namespace qkiro
