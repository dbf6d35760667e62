/*
 * Holds the unit tables and the lookups that turn a stored unit code into a text or a conversion
 * factor. A code is simply an index into its table, so the order of the entries is part of the
 * stored data and must match the code enums. The functions at the end wrap each table in a
 * UnitList, a light view that copies no entries; the tables are constant and last for the whole
 * run, so a list or a text view from it can be kept.
 */
#include "core/model/units.h"

#include <array>

namespace qkiro {
namespace {

// Shared by the tables below, so a foot is the same in heads, lengths, diameters and velocities.
// The per-minute and per-day flow factors are written out and do not follow a change here.
constexpr double kFoot = 0.3048;
constexpr double kYard = 0.9144;
constexpr double kMile = 1609.344;
constexpr double kCubicFoot = 0.028316847;
constexpr double kUsGallon = 0.003785411784;
constexpr double kEurGallon = 0.004546092;

constexpr std::array kFlowUnits{
    Unit{"Mega liters/day", 0.01157407407},
    Unit{"m³/h", 0.0002777777777},
    Unit{"m³/s", 1},
    Unit{"l/s", 0.001},
    Unit{"ft³/s", kCubicFoot},
    Unit{"gal/s (USA)", kUsGallon},
    Unit{"gal/min (USA)", 0.0000630902},
    Unit{"Million gal/hour (USA)", 3785.411784 / 3600},
    Unit{"Million gal/day (USA)", 0.04381263639},
    Unit{"gal/s (EUR)", kEurGallon},
    Unit{"gal/min (EUR)", 0.0000757682},
    Unit{"Million gal/hour (EUR)", 1.262803333},
    Unit{"Million gal/day (EUR)", 0.052616806},
};

// Codes do not carry over from the flow list: m³/h is 0 here and 1 there. The 1.0 matters, since 1
// / 3600 in integers would be 0.
constexpr std::array kPumpFlowUnits{
    Unit{"m³/h", 1.0 / 3600},
    Unit{"m³/s", 1},
    Unit{"ft³/h", kCubicFoot / 3600},
    Unit{"gal/s (USA)", kUsGallon},
};

constexpr std::array kHeadUnits{Unit{"m", 1}, Unit{"ft", kFoot}};

constexpr std::array kProfileLengthUnits{
    Unit{"m", 1}, Unit{"km", 1000}, Unit{"ft", kFoot}, Unit{"yards", kYard}, Unit{"miles", kMile},
};

constexpr std::array kGeneralLengthUnits{
    Unit{"m", 1}, Unit{"km", 1000}, Unit{"ft", kFoot}, Unit{"yd", kYard}, Unit{"miles", kMile},
};

constexpr std::array kDiameterUnits{
    Unit{"mm", 1, 1000},
    Unit{"m", 1},
    Unit{"in", 0.0254},
    Unit{"ft", kFoot},
};

constexpr std::array kSmallLengthUnits{Unit{"mm", 1, 1000}, Unit{"in", 25.4, 1000}};

// These convert to bar, also through ToSI: 250 kPa × 0.01 is 2.5.
constexpr std::array kPressureUnits{
    Unit{"kPa", 0.01},
    Unit{"Bar", 1},
    Unit{"Psi", 0.06894757},
    Unit{"kg/cm²", 0.980665},
};

constexpr std::array kVelocityUnits{
    Unit{"m/s", 1},
    Unit{"km/h", 1000.0 / 3600},
    Unit{"ft/s", kFoot},
    Unit{"mile/hour", kMile / 3600},
};

// Both entries keep the default factor 1, so the list is built as not converting; otherwise 68 °F
// would come back as 68, as if converted.
constexpr std::array kTemperatureUnits{Unit{"°C"}, Unit{"°F"}};

// A price per unit is divided by its factor, not multiplied: 2 per litre is 2 / 0.001 = 2000 per
// m³.
constexpr std::array kVolumeUnits{
    Unit{"per litre", 0.001},          Unit{"per m³", 1},
    Unit{"per mega liter", 1000},      Unit{"per ft³", kCubicFoot},
    Unit{"per gal (USA)", kUsGallon},  Unit{"per million gal (USA)", 1000000 * kUsGallon},
    Unit{"per gal (EUR)", kEurGallon}, Unit{"per million gal (EUR)", 1000000 * kEurGallon},
};

}  // namespace

std::string_view UnitList::Text(int code) const {
  return Contains(code) ? units_[static_cast<std::size_t>(code)].text : std::string_view{};
}

std::optional<double> UnitList::Factor(int code) const {
  // The check comes before the cast, which would turn a negative code into a huge index.
  if (!converts_ || !Contains(code)) return std::nullopt;
  const Unit& unit = units_[static_cast<std::size_t>(code)];
  return unit.factor / unit.divisor;
}

std::optional<double> UnitList::ToSI(int code, double value) const {
  if (!converts_ || !Contains(code)) return std::nullopt;
  const Unit& unit = units_[static_cast<std::size_t>(code)];
  // Multiplies first, so 250 mm is 250 / 1000, rounded once; multiplying by Factor's already
  // rounded 0.001 could differ in the last bit.
  return value * unit.factor / unit.divisor;
}

std::vector<std::string> UnitList::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(units_.size());
  for (const Unit& unit : units_) texts.emplace_back(unit.text);
  return texts;
}

UnitList FlowUnits() { return {kFlowUnits, true}; }
UnitList PumpFlowUnits() { return {kPumpFlowUnits, true}; }
UnitList HeadUnits() { return {kHeadUnits, true}; }
UnitList ProfileLengthUnits() { return {kProfileLengthUnits, true}; }
UnitList GeneralLengthUnits() { return {kGeneralLengthUnits, true}; }
UnitList DiameterUnits() { return {kDiameterUnits, true}; }
UnitList SmallLengthUnits() { return {kSmallLengthUnits, true}; }
UnitList PressureUnits() { return {kPressureUnits, true}; }
UnitList VelocityUnits() { return {kVelocityUnits, true}; }
UnitList TemperatureUnits() { return {kTemperatureUnits, false}; }
UnitList VolumeUnits() { return {kVolumeUnits, true}; }

}  // namespace qkiro
