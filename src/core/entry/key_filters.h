#pragma once
// Which typed characters the data windows' own boxes and the numeric grid columns take, beyond
// the plain numeric box (core/text/numeric_keys.h).

#include "core/text/numeric_keys.h"

namespace qkiro {

// The supply/demand box of the control-point panel: the numeric box's characters and the
// two signs.
[[nodiscard]] bool SupplyDemandBoxTakes(int character);

// Columns 2, 3, 4, 8 and 9 of the profile grid hold numbers.
[[nodiscard]] bool IsNumericGridColumn(int column);

// A numeric grid column, on the grid or in its editor: the numeric box's characters and Esc.
[[nodiscard]] bool NumericGridColumnTakes(int character);

}  // namespace qkiro
