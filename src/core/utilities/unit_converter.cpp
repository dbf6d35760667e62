/*
 * Converts a value between two units of one group by way of the group's base unit, with constant
 * tables as its data. The list texts serve as keys: ConvertUnits finds the group, then both
 * factors, multiplies into the base unit and divides out of it. Lookups report a miss as nullptr
 * or 0, and the finite test at the end catches a missing target. The flow rate rows take their
 * factors by index from WrittenFlowFactors, so labels and indices must stay paired.
 */
#include "core/utilities/unit_converter.h"

#include <array>
#include <cmath>

#include "core/model/message_titles.h"
#include "core/model/units.h"
#include "core/text/fixed_text.h"
#include "core/text/format.h"

namespace qkiro {
namespace {

// The base is the square metre: 1 square yard to square feet is 0.83612736 / 0.09290304 = 9.
constexpr std::array kArea{
    ConverterUnit{"meter squared (m²)", 1},
    ConverterUnit{"kilometers squared (km²)", 1000000},
    ConverterUnit{"decimetre squared (dm²)", 0.01},
    ConverterUnit{"centimetre squared (cm²)", 0.0001},
    ConverterUnit{"millimetre squared (mm²)", 0.000001},
    ConverterUnit{"hectare (ha)", 10000},
    ConverterUnit{"acre", 4046.87260987},
    ConverterUnit{"square mile", 2589988.11034},
    ConverterUnit{"square yards (yd²)", 0.83612736},
    ConverterUnit{"square feet (ft²)", 0.09290304},
    ConverterUnit{"square inch (in²)", 0.00064516},
};

// The factors the deep-well sizing uses too.
constexpr std::array kFlowRate{
    ConverterUnit{"mega liters per day (Ml/day)", WrittenFlowFactors[0]},
    ConverterUnit{"cubic metres per hour (m³/h)", WrittenFlowFactors[1]},
    ConverterUnit{"cubic metres per second (m³/s)", WrittenFlowFactors[2]},
    ConverterUnit{"litre per second (l/s)", WrittenFlowFactors[3]},
    ConverterUnit{"cubic feet per second (ft³/s)", WrittenFlowFactors[4]},
    ConverterUnit{"gallons per second (gal/s)(USA)", WrittenFlowFactors[5]},
    ConverterUnit{"gallons per minute (gal/min)(USA)", WrittenFlowFactors[6]},
    ConverterUnit{"million gallons per hour (Mgal/h)(USA)", WrittenFlowFactors[7]},
    ConverterUnit{"million gallons per day (Mgal/day)(USA)", WrittenFlowFactors[8]},
    ConverterUnit{"gallons per second (gal/s)(EUR)", WrittenFlowFactors[9]},
    ConverterUnit{"gallons per minute (gal/min)(EUR)", WrittenFlowFactors[10]},
    ConverterUnit{"million gallons per hour (Mgal/h)(EUR)", WrittenFlowFactors[11]},
    ConverterUnit{"million gallons per day (Mgal/day)(EUR)", WrittenFlowFactors[12]},
};

// The base is the metre: 1 mile to feet is 1609.344 / 0.3048 = 5280.
constexpr std::array kLength{
    ConverterUnit{"millimetre (mm)", 0.001}, ConverterUnit{"centimetre (cm)", 0.01},
    ConverterUnit{"meter (m)", 1},           ConverterUnit{"kilometre (km)", 1000},
    ConverterUnit{"inch (in)", 0.0254},      ConverterUnit{"foot (ft)", 0.3048},
    ConverterUnit{"yard (yd)", 0.9144},      ConverterUnit{"miles (mile)", 1609.344},
};

// The base is the pascal: 2 bar to millibar is 200000 / 100 = 2000. Units may share a factor, as
// MPa and N/mm² do, because the text identifies a row.
constexpr std::array kPressure{
    ConverterUnit{"Pascals (Pa)", 1},
    ConverterUnit{"Newtons per metre squared (N/m²)", 1},
    ConverterUnit{"kilo Pascals (KPa)", 1000},
    ConverterUnit{"mega Pascals (MPa)", 1000000},
    ConverterUnit{"Newtons per millimetre squared (N/mm²)", 1000000},
    ConverterUnit{"bar", 100000},
    ConverterUnit{"millibar (mbar)", 100},
    ConverterUnit{"kilogram force per metre squared (kg/m²)", 9.80665012480924},
    ConverterUnit{"kilogram force per millimetre squared (kg/mm²)", 9806650.12480924},
    ConverterUnit{"pound force per foot squared (lb/ft²)", 47.880259514837},
    ConverterUnit{"pound force per inch squared (psi)", 6894.75729317},
    ConverterUnit{"atmosphere (atm)", 101325},
    ConverterUnit{"metres mercury (m Hg)", 133322.191153411},
    ConverterUnit{"inches mercury (in Hg)", 3386.3836291108},
    ConverterUnit{"feet of water (ft)", 2989.06694959979},
    ConverterUnit{"inches of water (in)", 249.088907503},
    ConverterUnit{"metres of water (m)", 9806.65012480924},
    ConverterUnit{"millimetres of water (mm)", 9.8066501248},
};

// The base is the second, and a year counts 365 days. The 1.0 in the small fractions keeps the
// division in doubles; with integers 1 / 1000000 would be 0.
constexpr std::array kTime{
    ConverterUnit{"second (s)", 1},
    ConverterUnit{"minute (min)", 60},
    ConverterUnit{"hour (h)", 3600},
    ConverterUnit{"day (d)", 24.0 * 3600},
    ConverterUnit{"week (w)", 24.0 * 3600 * 7},
    ConverterUnit{"year (y)", 24.0 * 3600 * 365},
    ConverterUnit{"millisecond (ms)", 0.001},
    ConverterUnit{"microsecond", 1.0 / 1000000},
    ConverterUnit{"nanosecond (ns)", 1.0 / 1000000000},
};

// The base is the cubic metre: 10 UK gallons to litres is 0.04546092 / 0.001 = 45.46092. The two
// gallons need different texts, since the lookup stops at the first match.
constexpr std::array kVolume{
    ConverterUnit{"cubic meter (m³)", 1},
    ConverterUnit{"cubic centimetre (cm³)", 0.000001},
    ConverterUnit{"milli litre (ml)", 0.000001},
    ConverterUnit{"litre (l)", 1.0 / 1000},
    ConverterUnit{"kilo litre (Kl)", 1},
    ConverterUnit{"mega litre (Ml)", 1000},
    ConverterUnit{"inches cubed (in³)", 0.000016387064},
    ConverterUnit{"feet cubed (ft³)", 0.028316846592},
    ConverterUnit{"yards cubed (yd³)", 0.764554857984},
    ConverterUnit{"UK gallon (gal)", 0.004546092},
    ConverterUnit{"US gallon (gal)", 0.003785411784},
};

// The spans point into the arrays above, which live as long as the program, so no group owns or
// copies its units.
constexpr std::array kGroups{
    UnitGroup{"Area", kArea},     UnitGroup{"Flow rate", kFlowRate},
    UnitGroup{"Length", kLength}, UnitGroup{"Pressure", kPressure},
    UnitGroup{"Time", kTime},     UnitGroup{"Volume", kVolume},
};

// The pointer leads into kGroups and stays valid for the program's life; nullptr means no group
// has that name.
const UnitGroup* FindGroup(std::string_view groupText) {
  const std::string name = text::Trim(groupText);
  for (const UnitGroup& group : kGroups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

// A missing group or unit gives 0, so a table row must never have the factor 0. Accepting nullptr
// here spares ConvertUnits a check of its own.
double FactorOf(const UnitGroup* group, std::string_view unitText) {
  if (group == nullptr) return 0;
  const std::string unit = text::Trim(unitText);
  for (const ConverterUnit& candidate : group->units) {
    if (candidate.text == unit) return candidate.factor;
  }
  return 0;
}

}  // namespace

std::span<const UnitGroup> UnitGroups() { return kGroups; }

std::vector<std::string> UnitGroupNames() {
  std::vector<std::string> names;
  for (const UnitGroup& group : kGroups) names.emplace_back(group.name);
  return names;
}

std::vector<std::string> UnitTexts(std::string_view groupText) {
  std::vector<std::string> texts;
  if (const UnitGroup* group = FindGroup(groupText)) {
    for (const ConverterUnit& unit : group->units) texts.emplace_back(unit.text);
  }
  return texts;
}

Conversion ConvertUnits(std::string_view groupText, std::string_view fromText,
                        std::string_view toText, std::string_view valueText) {
  Conversion conversion;
  const UnitGroup* group = FindGroup(groupText);
  const double source = FactorOf(group, fromText);
  const double target = FactorOf(group, toText);
  const std::optional<double> value = text::ParseNumber(valueText);
  // The 0 only lets the arithmetic run; the test below refuses a missing value whatever comes out.
  const double product = value.value_or(0) * source;
  const double quotient = product / target;
  // An unknown target has divided by 0: a value of 5 gives infinity and 0 gives NaN, and both are
  // refused. The product must fit as well, so 1e308 kilometres to kilometres fails on its way
  // through metres.
  if (!value || !std::isfinite(product) || !std::isfinite(quotient)) {
    conversion.notice =
        Notice{std::string(ConverterTitle),
               "There was an error converting the value.  Please ensure it is a valid number",
               NoticeIcon::Warning};
    return conversion;
  }
  // Caption and notice exclude each other: only a finite quotient gets this far.
  conversion.caption = " = " + text::GeneralText(quotient);
  return conversion;
}

}  // namespace qkiro
