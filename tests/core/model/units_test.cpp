/*
 * Pins down the unit lists: the texts they offer, the factor behind each code and the conversion
 * of values. A code is a position in its list counted from 0, so the same number means different
 * units in different lists. Factor and ToSI give an optional result, which is empty where a code
 * has no conversion.
 */
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qkiro {
namespace {

// The order is part of the contract, because a code is only a position: moving an entry would give
// another unit to every code after it. Code 2 is m³/s among the flow units but ft³/h among the
// pump flow units.
TEST(Units, ListsHoldTheBoxTextsInCodeOrder) {
  EXPECT_EQ(FlowUnits().Texts(),
            (std::vector<std::string>{"Mega liters/day", "m³/h", "m³/s", "l/s", "ft³/s",
                                      "gal/s (USA)", "gal/min (USA)", "Million gal/hour (USA)",
                                      "Million gal/day (USA)", "gal/s (EUR)", "gal/min (EUR)",
                                      "Million gal/hour (EUR)", "Million gal/day (EUR)"}));
  EXPECT_EQ(PumpFlowUnits().Texts(),
            (std::vector<std::string>{"m³/h", "m³/s", "ft³/h", "gal/s (USA)"}));
  EXPECT_EQ(HeadUnits().Texts(), (std::vector<std::string>{"m", "ft"}));
  // This list and the next differ only in the text at code 3, "yards" against "yd"; both convert
  // it by 0.9144.
  EXPECT_EQ(ProfileLengthUnits().Texts(),
            (std::vector<std::string>{"m", "km", "ft", "yards", "miles"}));
  EXPECT_EQ(GeneralLengthUnits().Texts(),
            (std::vector<std::string>{"m", "km", "ft", "yd", "miles"}));
  EXPECT_EQ(DiameterUnits().Texts(), (std::vector<std::string>{"mm", "m", "in", "ft"}));
  EXPECT_EQ(SmallLengthUnits().Texts(), (std::vector<std::string>{"mm", "in"}));
  EXPECT_EQ(PressureUnits().Texts(), (std::vector<std::string>{"kPa", "Bar", "Psi", "kg/cm²"}));
  EXPECT_EQ(VelocityUnits().Texts(),
            (std::vector<std::string>{"m/s", "km/h", "ft/s", "mile/hour"}));
  EXPECT_EQ(TemperatureUnits().Texts(), (std::vector<std::string>{"°C", "°F"}));
  EXPECT_EQ(VolumeUnits().Texts(),
            (std::vector<std::string>{"per litre", "per m³", "per mega liter", "per ft³",
                                      "per gal (USA)", "per million gal (USA)", "per gal (EUR)",
                                      "per million gal (EUR)"}));
}

// Flows convert to m³/s, so a million US gallons an hour is 3785.411784 m³ over 3600 s, about
// 1.0515. Pressures convert to bar and not to pascal.
TEST(Units, FactorsConvertToSI) {
  struct Case {
    const char* name;
    UnitList list;
    int code;
    double factor;
  };
  const Case cases[] = {
      {"Mega liters/day", FlowUnits(), 0, 0.01157407407},
      {"m³/h", FlowUnits(), 1, 0.0002777777777},
      {"Million gal/hour (USA)", FlowUnits(), 7, 3785.411784 / 3600},
      {"Million gal/day (EUR)", FlowUnits(), 12, 0.052616806},
      {"pump ft³/h", PumpFlowUnits(), 2, 0.028316847 / 3600},
      {"pump gal/s (USA)", PumpFlowUnits(), 3, 0.003785411784},
      {"head ft", HeadUnits(), 1, 0.3048},
      {"yards", ProfileLengthUnits(), 3, 0.9144},
      {"yd", GeneralLengthUnits(), 3, 0.9144},
      {"miles", GeneralLengthUnits(), 4, 1609.344},
      {"diameter mm", DiameterUnits(), 0, 0.001},
      {"diameter in", DiameterUnits(), 2, 0.0254},
      {"roughness in", SmallLengthUnits(), 1, 0.0254},
      {"Psi to bar", PressureUnits(), 2, 0.06894757},
      {"mile/hour", VelocityUnits(), 3, 1609.344 / 3600},
      {"per million gal (USA)", VolumeUnits(), 5, 3785.411784},
  };
  // EXPECT_DOUBLE_EQ allows only 4 units in the last place, so the shortened constants have to
  // match digit for digit: 1.0 / 3600 would fail against 0.0002777777777.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(*c.list.Factor(c.code), c.factor) << c.name;
  EXPECT_FLOAT_EQ(static_cast<float>(*FlowUnits().Factor(7)), 1.0515033f);
}

// These comparisons allow no rounding difference. Dividing by 1000 and multiplying by 0.001 can
// differ in the last bit, so ToSI has to calculate in the same way as the expressions here: 300 mm
// as 300.0 / 1000, half an inch as 0.5 * 25.4 / 1000.
TEST(Units, DividingUnitsConvertExactly) {
  EXPECT_EQ(*DiameterUnits().ToSI(0, 300), 300.0 / 1000);
  EXPECT_EQ(*SmallLengthUnits().ToSI(1, 0.5), 0.5 * 25.4 / 1000);
  EXPECT_EQ(*PressureUnits().ToSI(0, 20), 20 * 0.01);
}

TEST(Units, CodeOutsideTheListHasNoTextAndConvertsNothing) {
  // The pressure list has codes 0 to 3, so 4 is the first one past its end.
  for (const int code : {-1, 4, 32767}) {
    EXPECT_EQ(PressureUnits().Text(code), "") << code;
    // EXPECT_FALSE tests whether the optional is empty; one that held a factor of 0 would count as
    // true and fail.
    EXPECT_FALSE(PressureUnits().Factor(code)) << code;
    EXPECT_FALSE(PressureUnits().ToSI(code, 1)) << code;
  }
  EXPECT_FALSE(TemperatureUnits().Factor(0)) << "temperatures are never converted";
  EXPECT_EQ(TemperatureUnits().Text(1), "°F");
}

}  // namespace
}  // namespace qkiro
