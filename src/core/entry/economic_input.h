#pragma once
// Rules of the economic-data window: the controls its Yes/No switch greys out or enables, the
// analyses period spinner, and the check of the pump table before the pump curve is shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/economic_form.h"
#include "core/model/notice.h"
#include "core/model/project_state.h"

namespace qkiro {

// A control of the window by name; element is the index in a control array, -1 otherwise.
struct EconomicControl {
  std::string_view control;
  int element = -1;
  friend bool operator==(const EconomicControl&, const EconomicControl&) = default;
};

// The controls the switch sets, in the order it sets them: the rates and the period, then the
// group of the system type (the water-sales profit for gravitation, the pump table, hours and
// energy cost for pumping). The other group, the options, Help and the navigation buttons are
// never switched.
[[nodiscard]] std::vector<EconomicControl> EconomicInputControls(std::int16_t systemType);

struct EconomicSwitchStep {
  EconomicControl control;
  bool enabled = false;
  friend bool operator==(const EconomicSwitchStep&, const EconomicSwitchStep&) = default;
};

// What EnableEconomicInput does: No greys the controls out and clears EconomicDataActive, Yes
// enables them and sets it; with neither option selected nothing changes.
struct EconomicSwitch {
  std::vector<EconomicSwitchStep> steps;
  std::optional<std::int16_t> EconomicDataActive;
};
[[nodiscard]] EconomicSwitch EnableEconomicInput(bool optYes, bool optNo, std::int16_t systemType);

// The period spinner: 80 at its top end, 1 at its bottom end; the upper arrow adds a year.
inline constexpr int PeriodTop = 80;
inline constexpr int PeriodBottom = 1;
inline constexpr int PeriodLargeStep = 5;
inline constexpr int PeriodAtLoad = 1;

// The six pump-curve points with their units, as View copies them into the state.
struct PumpCurve {
  std::array<float, PumpPointCount> head{};
  std::array<float, PumpPointCount> flow{};
  std::array<float, PumpPointCount> efficiency{};
  std::int16_t headUnit = 0;
  std::int16_t flowUnit = 0;
  friend bool operator==(const PumpCurve&, const PumpCurve&) = default;
};

[[nodiscard]] Notice PumpCurveIncompleteNotice();
[[nodiscard]] Notice PumpCurveAllZeroNotice();

// The check of View pump curve. Point by point, head, flow and efficiency in turn: a box that
// is empty or holds no number, then a negative value, refuses with the incomplete-data notice;
// then a table without any value above 0 refuses with the all-zero notice. Otherwise the curve.
struct PumpCurveCheck {
  std::optional<Notice> refusal;
  std::string field;  // the refused box, as "txtH(0)": the first one short of a number
                      // (the first head where all are zero)
  PumpCurve curve;
};
[[nodiscard]] PumpCurveCheck CheckPumpCurve(const EconomicFormData& form);

// PumpHead, PumpFlow and PumpEfficiency (points 1 to 6) and the two units.
void ApplyPumpCurve(const PumpCurve& curve, ProjectState& state);

}  // namespace qkiro
