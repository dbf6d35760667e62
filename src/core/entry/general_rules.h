#pragma once
// The few rules the general-data window applies itself: the cap of the allowable negative
// differential pressure, the filling velocity that must be a number, the valve lists that
// follow the fluid, and the rupture caption.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/notice.h"

namespace qkiro {

// The largest allowable negative differential pressure in a unit of comDPressure (0 kPa,
// 1 Bar, 2 Psi, 3 kg/cm²) and the text that replaces a larger one.
struct PressureCap {
  double cap = 0;
  std::string_view text;
};
[[nodiscard]] std::optional<PressureCap> DifferentialPressureCap(int unit);

// The text the pressure box is to hold after the cap test: the cap's text when the box holds
// a number strictly above the cap of the unit, nothing otherwise (an empty box, a text that
// is not a number, a unit without a cap). The number is never converted between units.
[[nodiscard]] std::optional<std::string> CapDifferentialPressure(std::string_view box, int unit);

// The message of an empty pressure box when it loses the focus.
[[nodiscard]] Notice EmptyDifferentialPressureNotice();

// Whether the filling velocity box may lose the focus: any single-precision number passes.
[[nodiscard]] bool FillingVelocityAccepted(std::string_view box);
// "Please enter a value !", the refusal of a filling velocity that is not a number.
[[nodiscard]] Notice ValueRequiredNotice();

// What follows from a fluid chosen in the fluid box: the fluid it names (list position 0 is
// water, any other sewage) and, when the position differs from FluidType, the class and size
// lists to put in, each at item 0. The fluid held already chosen again keeps both lists.
struct FluidChoice {
  std::int16_t FluidType = 0;
  bool rebuildLists = false;
  std::vector<std::string> valveClasses;
  std::vector<std::string> standardSizes;
};
[[nodiscard]] FluidChoice FluidTypeChosen(int listIndex, std::int16_t fluidType,
                                          std::int16_t usUnits);

// The rupture label: the scroll value followed directly by "%".
[[nodiscard]] std::string RuptureCaption(int percent);

}  // namespace qkiro
