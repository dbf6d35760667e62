/*
 * Checks unit conversion and the lists of units it draws on. A value is multiplied by the source
 * unit's factor to the group's base unit and divided by the target's, and the answer in these
 * cases is either a caption to show or a notice, not both. Units are looked up by group name and
 * list text, so the texts in these tables must match the converter's lists, apart from surrounding
 * blanks.
 */
#include "core/utilities/unit_converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qkiro {
namespace {

struct ConversionCase {
  const char* group;
  const char* from;
  const char* to;
  const char* value;
  // The caption expected from a successful conversion; the refusal table leaves it empty and its
  // test does not read it.
  const char* caption;
};

TEST(UnitConverter, ConvertsThroughTheBaseUnitOfEachGroup) {
  // One foot is 0.3048 m and one inch 0.0254 m, so foot to inch gives 0.3048 / 0.0254 = 12; a
  // hectare is 10000 m² and a square foot 0.09290304 m², which gives 107639.104167097.
  const ConversionCase cases[] = {
      {"Area", "meter squared (m²)", "meter squared (m²)", "0", " = 0"},
      {"Area", "hectare (ha)", "square feet (ft²)", "1", " = 107639.104167097"},
      {"Flow rate", "cubic metres per hour (m³/h)", "litre per second (l/s)", "1",
       " = 0.2777777777"},
      {"Flow rate", "million gallons per hour (Mgal/h)(USA)", "cubic metres per second (m³/s)", "1",
       " = 1.051503"},
      {"Length", "inch (in)", "millimetre (mm)", "1", " = 25.4"},
      {"Length", "foot (ft)", "inch (in)", "1", " = 12"},
      {"Length", "meter (m)", "meter (m)", "12.5", " = 12.5"},
      {"Pressure", "atmosphere (atm)", "pound force per inch squared (psi)", "1",
       " = 14.69594877551"},
      {"Pressure", "kilogram force per metre squared (kg/m²)", "millimetres of water (mm)", "1",
       " = 1.00000000000094"},
      {"Pressure", "Newtons per millimetre squared (N/mm²)", "mega Pascals (MPa)", "1", " = 1"},
      {"Time", "day (d)", "hour (h)", "1", " = 24"},
      {"Time", "week (w)", "day (d)", "1", " = 7"},
      {"Time", "year (y)", "day (d)", "1", " = 365"},
      {"Time", "second (s)", "nanosecond (ns)", ".5", " = 500000000"},
      {"Volume", "US gallon (gal)", "litre (l)", "2", " = 7.570823568"},
      {"Volume", "kilo litre (Kl)", "cubic meter (m³)", "3", " = 3"},
      // List texts are taken without their surrounding blanks.
      {" Length ", " foot (ft)", "inch (in) ", "2", " = 24"},
      // A source unit the group does not hold counts 0.
      {"Length", "furlong", "meter (m)", "5", " = 0"},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(std::string(c.group) + ": " + c.from + " to " + c.to);
    const Conversion conversion = ConvertUnits(c.group, c.from, c.to, c.value);
    EXPECT_FALSE(conversion.notice.has_value());
    // The word none stands for a missing caption, so the comparison fails with a readable text
    // instead of reading an empty optional.
    EXPECT_EQ(conversion.caption.value_or("none"), c.caption);
  }
}

TEST(UnitConverter, RefusesWhatIsNoNumberOrNoResult) {
  // An overflow is refused too: 1e300 km² is 1e306 m² and 1e312 mm², above the largest double of
  // about 1.8e308. A lone point is no number, though .5 is read above.
  const ConversionCase cases[] = {
      {"Length", "meter (m)", "meter (m)", "", ""},
      {"Length", "meter (m)", "meter (m)", ".", ""},
      {"Length", "meter (m)", "meter (m)", "1.2.3", ""},
      {"Length", "meter (m)", "meter (m)", "12a", ""},
      // A target the group does not hold divides by 0; the group name counts letter case.
      {"Length", "meter (m)", "furlong", "1", ""},
      {"length", "meter (m)", "meter (m)", "1", ""},
      {"Length", "meter (m)", "furlong", "0", ""},  // 0 ÷ 0
      {"Area", "kilometers squared (km²)", "millimetre squared (mm²)", "1e300", ""},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " " + c.to + " " + c.value);
    const Conversion conversion = ConvertUnits(c.group, c.from, c.to, c.value);
    EXPECT_FALSE(conversion.caption.has_value());
    // Stops the test here when there is no notice, as the lines below dereference it.
    ASSERT_TRUE(conversion.notice.has_value());
    EXPECT_EQ(conversion.notice->text,
              "There was an error converting the value.  Please ensure it is a valid number");
    EXPECT_EQ(conversion.notice->icon, NoticeIcon::Warning);
    EXPECT_EQ(conversion.notice->title, "Unit converter");
  }
}

TEST(UnitConverter, GroupsListTheirUnitsInOrder) {
  EXPECT_EQ(UnitGroupNames(), (std::vector<std::string>{"Area", "Flow rate", "Length", "Pressure",
                                                        "Time", "Volume"}));
  const std::pair<const char*, std::size_t> sizes[] = {{"Area", 11},  {"Flow rate", 13},
                                                       {"Length", 8}, {"Pressure", 18},
                                                       {"Time", 9},   {"Volume", 11}};
  for (const auto& [group, size] : sizes) {
    const std::vector<std::string> texts = UnitTexts(group);
    // Stops the whole test on a wrong size, so the fixed index 7 and the front() and back() calls
    // below act on lists that are long enough.
    ASSERT_EQ(texts.size(), size) << group;
  }
  EXPECT_EQ(UnitTexts("Area").front(), "meter squared (m²)");
  EXPECT_EQ(UnitTexts("Flow rate")[7], "million gallons per hour (Mgal/h)(USA)");
  EXPECT_EQ(UnitTexts("Volume").back(), "US gallon (gal)");
  EXPECT_TRUE(UnitTexts("Mass").empty());
}

}  // namespace
}  // namespace qkiro
