/*
 * Each rule takes the text or list position of one control and returns what the window should show
 * or store, without keeping any state. The pressure cap is looked up by unit and returned as text,
 * so the box shows exactly the digits of the table. A change of fluid returns the new fluid
 * together with the lists built for it.
 */
#include "core/entry/general_rules.h"

#include <array>

#include "core/model/message_titles.h"
#include "core/model/valve_lists.h"
#include "core/text/box_number.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// All four are the same pressure, 35 kPa, in list order because the unit is the index.
constexpr std::array<PressureCap, 4> kCaps = {
    PressureCap{35, "35"},
    PressureCap{0.35, "0.35"},
    PressureCap{5.076, "5.076"},
    PressureCap{0.3569, "0.3569"},
};

}  // namespace

std::optional<PressureCap> DifferentialPressureCap(int unit) {
  if (unit < 0 || unit >= static_cast<int>(kCaps.size())) return std::nullopt;
  return kCaps[static_cast<std::size_t>(unit)];
}

std::optional<std::string> CapDifferentialPressure(std::string_view box, int unit) {
  const std::optional<PressureCap> cap = DifferentialPressureCap(unit);
  if (!cap || box.empty()) return std::nullopt;
  const std::optional<float> value = ReadSingle(box);
  // The box holds a single; the cap is compared as the single it would be typed as.
  if (!value || !(*value > static_cast<float>(cap->cap))) return std::nullopt;
  // A box holding the cap itself never gets here. The single nearest to 5.076 lies slightly above
  // the double 5.076, so without the cast above even that text would count as too large.
  return std::string(cap->text);
}

Notice EmptyDifferentialPressureNotice() {
  return {InputErrorTitle, "Enter the allowable negative differential pressure",
          NoticeIcon::Warning};
}

bool FillingVelocityAccepted(std::string_view box) { return ReadSingle(box).has_value(); }

Notice ValueRequiredNotice() {
  return {ProgramErrorTitle, "Please enter a value !", NoticeIcon::Warning};
}

FluidChoice FluidTypeChosen(int listIndex, std::int16_t fluidType, std::int16_t usUnits) {
  FluidChoice out;
  out.FluidType = listIndex == 0 ? 0 : 1;
  // The lists are built from out.FluidType, so it has to be set before this.
  if (listIndex != fluidType) {
    out.rebuildLists = true;
    out.valveClasses = ValveClassItems(usUnits, out.FluidType);
    out.standardSizes = StandardSizeItems(usUnits, out.FluidType);
  }
  return out;
}

std::string RuptureCaption(int percent) { return text::IntegerText(percent) + "%"; }

}  // namespace qkiro
