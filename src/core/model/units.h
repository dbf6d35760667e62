#pragma once
// The unit lists of the unit boxes. A box's list index is the code the project stores; each
// unit converts to SI by its factor. The windows fill their boxes from these lists and the
// engine converts with them, so every unit text is spelled once.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qkiro {

// Operating flow rate and deep-well flow; SI unit m³/s.
enum class FlowUnitCode : std::int16_t {
  MegaLitersPerDay = 0,
  CubicMetresPerHour = 1,
  CubicMetresPerSecond = 2,
  LitresPerSecond = 3,
  CubicFeetPerSecond = 4,
  UsGallonsPerSecond = 5,
  UsGallonsPerMinute = 6,
  UsMillionGallonsPerHour = 7,
  UsMillionGallonsPerDay = 8,
  EurGallonsPerSecond = 9,
  EurGallonsPerMinute = 10,
  EurMillionGallonsPerHour = 11,
  EurMillionGallonsPerDay = 12,
};

// Pump-curve flows; SI unit m³/s.
enum class PumpFlowUnitCode : std::int16_t {
  CubicMetresPerHour = 0,
  CubicMetresPerSecond = 1,
  CubicFeetPerHour = 2,
  UsGallonsPerSecond = 3,
};

// Pump heads and deep-well levels; SI unit m.
enum class HeadUnitCode : std::int16_t { Metres = 0, Feet = 1 };

// Distances, levels, release spacing and elevation; SI unit m.
enum class LengthUnitCode : std::int16_t {
  Metres = 0,
  Kilometres = 1,
  Feet = 2,
  Yards = 3,
  Miles = 4,
};

// Pipe and drainage-valve diameters; SI unit m.
enum class DiameterUnitCode : std::int16_t {
  Millimetres = 0,
  Metres = 1,
  Inches = 2,
  Feet = 3,
};

// Pipe roughness and existing-valve sizes; SI unit m.
enum class SmallLengthUnitCode : std::int16_t { Millimetres = 0, Inches = 1 };

// Allowable differential pressure; converted to bar.
enum class PressureUnitCode : std::int16_t {
  KiloPascal = 0,
  Bar = 1,
  Psi = 2,
  KilogramPerSquareCentimetre = 3,
};

// Filling velocity; SI unit m/s.
enum class VelocityUnitCode : std::int16_t {
  MetresPerSecond = 0,
  KilometresPerHour = 1,
  FeetPerSecond = 2,
  MilesPerHour = 3,
};

// Fluid temperature; shown and stored only, never converted.
enum class TemperatureUnitCode : std::int16_t { Celsius = 0, Fahrenheit = 1 };

// Volume of the water-sales profit; converted to m³.
enum class VolumeUnitCode : std::int16_t {
  Litre = 0,
  CubicMetre = 1,
  MegaLiter = 2,
  CubicFoot = 3,
  UsGallon = 4,
  UsMillionGallons = 5,
  EurGallon = 6,
  EurMillionGallons = 7,
};

// One unit of a list: a value v in this unit is v × factor / divisor in SI. Most units only
// multiply; the divisor keeps the units that the conversion divides (millimetres by 1000)
// exact to the last bit.
struct Unit {
  std::string_view text;
  double factor = 1;
  double divisor = 1;
};

// A unit list in box order. A code outside the list has no text and no factor, and
// converting with it gives nothing, so the caller can leave its value unchanged.
class UnitList {
 public:
  constexpr UnitList(std::span<const Unit> units, bool converts)
      : units_(units), converts_(converts) {}

  [[nodiscard]] int size() const { return static_cast<int>(units_.size()); }
  [[nodiscard]] bool Contains(int code) const { return code >= 0 && code < size(); }
  // The list text of a code, empty outside the list.
  [[nodiscard]] std::string_view Text(int code) const;
  // SI per unit (factor / divisor); nothing outside the list or for a list without factors.
  [[nodiscard]] std::optional<double> Factor(int code) const;
  // value × factor / divisor; nothing outside the list or for a list without factors.
  [[nodiscard]] std::optional<double> ToSI(int code, double value) const;
  // Every text in box order, to fill a unit box.
  [[nodiscard]] std::vector<std::string> Texts() const;

 private:
  std::span<const Unit> units_;
  bool converts_;
};

[[nodiscard]] UnitList FlowUnits();
// The flow factors to m³/s in FlowUnitCode order, each to the digits the deep-well sizing and the
// unit converter write them (Million gal/hour (USA) 1.051503); FlowUnits() keeps the US
// gallon's exact ratio there.
inline constexpr std::array<double, 13> WrittenFlowFactors = {
    0.01157407407,  0.0002777777777, 1,          0.001,         0.028316847,
    0.003785411784, 0.0000630902,    1.051503,   0.04381263639, 0.004546092,
    0.0000757682,   1.262803333,     0.052616806};
[[nodiscard]] UnitList PumpFlowUnits();
[[nodiscard]] UnitList HeadUnits();
// The length list as the profile boxes show it ("yards") and as the general-data boxes show
// it ("yd"); both have the same codes and factors.
[[nodiscard]] UnitList ProfileLengthUnits();
[[nodiscard]] UnitList GeneralLengthUnits();
[[nodiscard]] UnitList DiameterUnits();
[[nodiscard]] UnitList SmallLengthUnits();
// Factors to bar.
[[nodiscard]] UnitList PressureUnits();
[[nodiscard]] UnitList VelocityUnits();
// Texts only: temperatures are never converted.
[[nodiscard]] UnitList TemperatureUnits();
// Factors are the cubic metres in one unit.
[[nodiscard]] UnitList VolumeUnits();

}  // namespace qkiro
