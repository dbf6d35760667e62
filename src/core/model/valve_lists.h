#pragma once
// The valve pressure-class and standardised-size lists of the general-data window, which
// depend on the unit system and the fluid. Code 0 is "Calculate automatically" or "Not
// Standardized"; code k names the k-th class or size of the list shown.

#include <string>
#include <vector>

namespace qkiro {

// usUnits and fluid as the project holds them: US units when usUnits is not 0, sewage when
// fluid is not 0.
[[nodiscard]] std::vector<std::string> ValveClassItems(int usUnits, int fluid);
[[nodiscard]] std::vector<std::string> StandardSizeItems(int usUnits, int fluid);

}  // namespace qkiro
