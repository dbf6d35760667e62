#pragma once
// The control-point panel of the profile window: its layout by kind, the unit texts of its
// value boxes, and the check of its OK before the kind and value go into the grid row.

#include <optional>
#include <string>
#include <string_view>

#include "core/model/notice.h"

namespace qkiro {

// Panel widths in twips: narrow for a kind without a value, wide to show the value box.
inline constexpr int ControlPointPanelNarrow = 1755;
inline constexpr int ControlPointPanelWide = 3675;
// The right end of the panel's rule under its heading, narrow and wide.
inline constexpr int ControlPointRuleNarrow = 1700;
inline constexpr int ControlPointRuleWide = 3600;

// The kinds with a value box: 1 drainage, 3 isolating + drainage, 5 supply/demand, 6 reservoir.
[[nodiscard]] bool ControlKindHasValue(int kind);
[[nodiscard]] int ControlPointPanelWidth(int kind);

// The unit label of a value box: the diameter unit (list index of comDiameterUnits) for the
// two drainage kinds, "%" for supply/demand, the level unit (list index of
// comCoordinatesUnitY) for the reservoir. Nothing for another kind or an index outside the
// list, and the label keeps its text.
[[nodiscard]] std::optional<std::string> ControlPointUnitText(int kind, int diameterUnit,
                                                              int levelUnit);

// At most this many characters of a value reach the grid.
inline constexpr std::size_t ControlPointValueWidth = 20;

// What OK writes into the row: the kind's grid name (column 5) and the value (column 6,
// empty for a kind without one).
struct ControlPointWrite {
  std::string kindText;
  std::string valueText;
  friend bool operator==(const ControlPointWrite&, const ControlPointWrite&) = default;
};

struct ControlPointCheck {
  std::optional<Notice> refusal;  // the panel stays open and the row unchanged
  ControlPointWrite write;
};

// Checks the selected kind with the text of its value box (ignored for a kind without one).
// A value must be a number: the drainage diameter also above zero, the supply or demand may
// carry a sign. The value is written without blanks around it and cut to 20 characters.
[[nodiscard]] ControlPointCheck CheckControlPoint(int kind, std::string_view valueBox);

}  // namespace qkiro
