#include "core/text/number_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace qkiro::text {
namespace {

const NumberFormat DecimalComma{",", "."};
const NumberFormat Spaced{",", "\u202F"};  // a narrow no-break space between thousands

TEST(PointFormText, ReadsTheFormsSeparatorsOnly) {
  struct Case {
    std::string_view text;
    const NumberFormat& format;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"350.25", PointFormat, "350.25"},
      {" 1,750 ", PointFormat, "1750"},
      {"-12,345,678.5e-3", PointFormat, "-12345678.5e-3"},
      {"1.750", PointFormat, "1.750"},
      {"12,5", PointFormat, std::nullopt},   // a group of three digits or none
      {"1,7500", PointFormat, std::nullopt},
      {"1234,567", PointFormat, std::nullopt},
      {",750", PointFormat, std::nullopt},
      {"1,750,", PointFormat, std::nullopt},
      {"1.5,0", PointFormat, std::nullopt},  // no separator in the fraction
      {"1.2.3", PointFormat, std::nullopt},
      {"350,25", DecimalComma, "350.25"},
      {"1.750", DecimalComma, "1750"},
      {"1.750,5", DecimalComma, "1750.5"},
      {"+.5", DecimalComma, std::nullopt},
      {"+,5", DecimalComma, "+.5"},
      {"0,5E3", DecimalComma, "0.5E3"},
      {"12.5", DecimalComma, std::nullopt},
      {"1\u202F750,5", Spaced, "1750.5"},
      {"1.5", Spaced, std::nullopt},
      {"1,750", NumberFormat{".", ""}, std::nullopt},  // a form without groups
      {"", PointFormat, std::nullopt},
      {"12 m", PointFormat, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointFormText(c.text, c.format), c.expected)
        << c.text << " with " << c.format.decimal << " " << c.format.group;
  }
}

}  // namespace
}  // namespace qkiro::text
