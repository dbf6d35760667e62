/*
 * Checks the conversions between numbers and text: pattern formatting, the general, short and
 * shortest texts of singles and doubles, rounding to 16 bits, and the strict and lenient readers.
 * Fixed tables pin down the edge cases, while random runs compare Format with std::to_chars and
 * with a separate exact expansion. Other random runs send a number through its text and back
 * through a reader, so they fail if either direction loses digits. The random engines have fixed
 * seeds.
 */
#include "core/text/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "core/text/fixed_text.h"
#include "support/core/format_by_expansion.h"

namespace qkiro::text {
namespace {

// One row of the pattern table. The texts are pointers to string literals, which live for the
// whole run, so gtest can copy the rows freely.
struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// gtest finds this function through the argument's namespace and uses it to describe a row in its
// output; without it the row would appear as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " with \"" << c.pattern << "\"";
}

// Holds no state; it only ties the parameter type to the test so that each row runs as a test of
// its own.
class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesTheExpectedText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.value, c.pattern), c.expected);
}

// Whether a value is a tie depends on what the double holds, not on its decimal text. 0.125 is
// held exactly and gives 0.13, while 1.005 is held as 1.00499999... and gives 1.00. In the same
// way 0.0005 is held slightly above the tie and goes up to 0.001, but 9.9995 is held slightly
// below and stays at 9.999. The sign is settled after rounding: -0.4 under "##0" rounds to zero
// and loses its minus.
INSTANTIATE_TEST_SUITE_P(
    ProgramPatterns, FormatTable,
    testing::Values(
        // Integer digits: '0' always shown, '#' only as needed.
        FormatCase{0.5, "#0.00", "0.50"}, FormatCase{5, "##0", "5"}, FormatCase{5, "000", "005"},
        FormatCase{25, "000", "025"}, FormatCase{100, "000", "100"},
        FormatCase{1234, "000", "1234"}, FormatCase{0, "##00", "00"}, FormatCase{5, "##00", "05"},
        FormatCase{100, "##00", "100"}, FormatCase{1.5, "###000.000", "001.500"},
        FormatCase{3.25, "###00.000", "03.250"}, FormatCase{1234.567, "###0.00", "1234.57"},
        FormatCase{0, "###0.000", "0.000"}, FormatCase{400000, "##0", "400000"},
        FormatCase{0, "#0.000", "0.000"}, FormatCase{150, "#0.000", "150.000"},
        FormatCase{-1.5, "#0.00", "-1.50"}, FormatCase{7.5, "#0.00", "7.50"},
        FormatCase{955, "#0", "955"}, FormatCase{0.2, "#0.000", "0.200"},
        FormatCase{12, "#0.0", "12.0"}, FormatCase{-0.0123456789, "#0.000000", "-0.012346"},
        FormatCase{0.25, "##0.0", "0.3"}, FormatCase{99.95, "##0.0", "100.0"},
        FormatCase{-12.3456, "##0.000", "-12.346"}, FormatCase{0.00005, "#0.0000", "0.0001"},
        // Thousands grouping.
        FormatCase{-1234.4, "###,###,###,###,##0", "-1,234"},
        FormatCase{999.5, "###,###,###,###,##0", "1,000"},
        FormatCase{0, "###,###,###,###,##0", "0"},
        FormatCase{123456, "###,###,###,###,##0", "123,456"},
        FormatCase{1234567890123.0, "###,###,###,###,##0", "1,234,567,890,123"},
        FormatCase{-1e18, "###,###,###,###,##0", "-1,000,000,000,000,000,000"},
        // Exact ties go away from zero; the rest goes by the exact binary value.
        FormatCase{0.5, "#0", "1"}, FormatCase{2.5, "#0", "3"}, FormatCase{-2.5, "#0", "-3"},
        FormatCase{0.125, "#0.00", "0.13"}, FormatCase{-0.125, "#0.00", "-0.13"},
        FormatCase{1.005, "#0.00", "1.00"}, FormatCase{2.675, "#0.00", "2.67"},
        FormatCase{0.0005, "#0.000", "0.001"}, FormatCase{9.9995, "#0.000", "9.999"},
        FormatCase{0.49999999999999994, "#0", "0"},
        // A value that shows as zero has no sign.
        FormatCase{-0.0004, "#0.000", "0.000"}, FormatCase{-0.0, "#0.00", "0.00"},
        FormatCase{-0.4, "##0", "0"}, FormatCase{-0.4, "###,###,###,###,##0", "0"},
        // Large values keep every digit.
        FormatCase{1e20, "#0", "100000000000000000000"},
        FormatCase{1e23, "#0", "99999999999999991611392"},
        FormatCase{1e16, "##0.00", "10000000000000000.00"},
        // Optional decimals.
        FormatCase{1.5, "#0.0#", "1.5"}, FormatCase{1.25, "#0.0#", "1.25"},
        FormatCase{2, "#0.##", "2"}, FormatCase{0.5, "#.##", ".5"}, FormatCase{1.999, "#0.##", "2"},
        // Not finite, and no pattern at all.
        FormatCase{std::numeric_limits<double>::quiet_NaN(), "#0.000", "NaN"},
        FormatCase{std::numeric_limits<double>::infinity(), "##0", "Infinity"},
        FormatCase{-std::numeric_limits<double>::infinity(), "##0", "-Infinity"},
        FormatCase{0.1, "", "0.1"}));

TEST(Format, SingleValuesGoByTheirExactBinaryValue) {
  EXPECT_EQ(Format(0.1f, "#0.000"), "0.100");
  EXPECT_EQ(Format(2.675f, "#0.00"), "2.67");  // 2.6749999523...
  // Both operands are floats, so the quotient is the single nearest 1.85, not the double.
  EXPECT_EQ(Format(1850.0f / 1000.0f, "#0.00"), "1.85");
  EXPECT_EQ(Format(0.125f, "#0.00"), "0.13");
}

TEST(Format, TheNeighboursOfATieRoundByTheirSide) {
  // std::nextafter moves by the smallest step a double allows, so these values differ from the tie
  // only in their last bit. Rounding an already shortened decimal text would take them for the tie
  // itself and give 0.13 for the value just below 0.125.
  EXPECT_EQ(Format(std::nextafter(0.125, 1.0), "#0.00"), "0.13");
  EXPECT_EQ(Format(std::nextafter(0.125, 0.0), "#0.00"), "0.12");
  EXPECT_EQ(Format(std::nextafter(-2.5, -3.0), "#0"), "-3");
  EXPECT_EQ(Format(std::nextafter(-2.5, 0.0), "#0"), "-2");
}

// Away from exact ties the text is the correctly rounded one.
TEST(Format, AgreesWithCorrectRoundingAwayFromTies) {
  std::mt19937_64 random(20261212);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> scale(-6, 9);
  for (int i = 0; i < 5000; ++i) {
    // Magnitudes stay within 10^10, so the text with three decimals needs at most 16 characters
    // and fits the buffer.
    const double value = mantissa(random) * std::pow(10.0, scale(random));
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    ASSERT_EQ(result.ec, std::errc());
    std::string expected(buffer, result.ptr);
    // std::to_chars keeps the minus of a small negative value such as -0.0004, while Format drops
    // it.
    if (expected == "-0.000") expected = "0.000";
    ASSERT_EQ(Format(value, "#0.000"), expected) << value;
  }
}

TEST(FormatText, FormatsNumbersAndLeavesOtherTextsAlone) {
  EXPECT_EQ(FormatText(" .25", "##0.00"), "0.25");
  EXPECT_EQ(FormatText("-.5", "#0.000"), "-0.500");
  EXPECT_EQ(FormatText("16", "#0.000"), "16.000");
  EXPECT_EQ(FormatText("PN16", "#0.000"), "PN16");
  EXPECT_EQ(FormatText("", "#0.000"), "");
  // The comma makes this no number, so the text comes back unchanged; ParseNumber refuses it as
  // well.
  EXPECT_EQ(FormatText("1,000", "#0.000"), "1,000");
}

// A flow label keeps the first characters of the short number, trimmed, then the pattern.
TEST(FormatText, FlowLabelOfCutShortNumber) {
  // The cut happens before the pattern is applied, so the digits lost are not brought back. 12.345
  // becomes " 12.345", the first five characters are " 12.3", trimming leaves "12.3" and the
  // pattern gives "12.300". The leading blank takes up one of the five places.
  const auto label = [](float v, std::size_t width, const char* pattern) {
    return FormatText(Trim(FixedWidth(ShortNumber(v), width)), pattern);
  };
  EXPECT_EQ(label(12.345f, 5, "##0.000"), "12.300");
  EXPECT_EQ(label(100.0f, 5, "##00"), "100");
  EXPECT_EQ(label(0.0f, 5, "##00"), "00");
}

// A single with its two texts. The short text drops the zero before the point and puts a blank
// where a minus would stand.
struct FloatTextCase {
  float value;
  const char* general;
  const char* shortText;
};

TEST(GeneralText, SingleValues) {
  // Singles show at most seven significant digits. The exponent form starts at 1E+07, while
  // 9999999 is still plain; at the small end 0.0001 is plain and 1E-05 is not. The form is chosen
  // after rounding: 1e-4f is held slightly below 0.0001 but rounds to it and stays plain, and
  // 99999997952 rounds up to 1E+11.
  const FloatTextCase cases[] = {
      {0.0f, "0", " 0"},
      {-0.0f, "0", " 0"},
      {0.1f, "0.1", " .1"},
      {0.5f, "0.5", " .5"},
      {-0.25f, "-0.25", "-.25"},
      {12.0f, "12", " 12"},
      {-3.5f, "-3.5", "-3.5"},
      {12.345f, "12.345", " 12.345"},
      {100.25f, "100.25", " 100.25"},
      {1250.5f, "1250.5", " 1250.5"},
      {123456.7f, "123456.7", " 123456.7"},
      {5000001.0f, "5000001", " 5000001"},
      {9999999.0f, "9999999", " 9999999"},
      {1.0f / 3.0f, "0.3333333", " .3333333"},
      {2.0f / 3.0f, "0.6666667", " .6666667"},
      {-2.0f / 3.0f, "-0.6666667", "-.6666667"},
      {1000000.5f, "1000001", " 1000001"},  // an exact tie goes away from zero
      {0.01f, "0.01", " .01"},              // 0.0099999997...
      {99999997952.0f, "1E+11", " 1E+11"},
      {1e7f, "1E+07", " 1E+07"},
      {12345678.0f, "1.234568E+07", " 1.234568E+07"},
      {16777216.0f, "1.677722E+07", " 1.677722E+07"},
      {-1e7f, "-1E+07", "-1E+07"},
      {3.4028235e38f, "3.402823E+38", " 3.402823E+38"},
      {1e-4f, "0.0001", " .0001"},
      {0.00012345f, "0.00012345", " .00012345"},
      {1e-5f, "1E-05", " 1E-05"},
      {1.5e-6f, "1.5E-06", " 1.5E-06"},
      {-1.5e-6f, "-1.5E-06", "-1.5E-06"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45", " 1.401298E-45"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN", " NaN"},
      {-std::numeric_limits<float>::infinity(), "-Infinity", "-Infinity"},
  };
  for (const FloatTextCase& c : cases) {
    EXPECT_EQ(GeneralText(c.value), c.general) << c.value;
    EXPECT_EQ(ShortNumber(c.value), c.shortText) << c.value;
  }
}

// Kept apart from the single rows because the type of the value decides how many digits are shown:
// a single stored in a double field would be written with up to 15 digits instead of 7.
struct DoubleTextCase {
  double value;
  const char* general;
  const char* shortText;
};

TEST(GeneralText, DoubleValues) {
  // Fifteen significant digits hide the last bits of a double, so 0.1 + 0.2, held as
  // 0.30000000000000004, shows as 0.3. A single widened to double shows its own error instead:
  // 0.1f gives 0.100000001490116. The exponent form starts at 1E+15.
  const DoubleTextCase cases[] = {
      {0.0, "0", " 0"},
      {0.1, "0.1", " .1"},
      {0.1 + 0.2, "0.3", " .3"},
      {-1234.5, "-1234.5", "-1234.5"},
      {1.0 / 3.0, "0.333333333333333", " .333333333333333"},
      {-2.0 / 3.0, "-0.666666666666667", "-.666666666666667"},
      {static_cast<double>(0.1f), "0.100000001490116", " .100000001490116"},
      {999999999999999.0, "999999999999999", " 999999999999999"},
      {1e15, "1E+15", " 1E+15"},
      {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
      {1e100, "1E+100", " 1E+100"},
      {1e-5, "1E-05", " 1E-05"},
      {0.0001, "0.0001", " .0001"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308", " 1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324",
       " 4.94065645841247E-324"},
      {std::numeric_limits<double>::infinity(), "Infinity", " Infinity"},
  };
  for (const DoubleTextCase& c : cases) {
    EXPECT_EQ(GeneralText(c.value), c.general) << c.value;
    EXPECT_EQ(ShortNumber(c.value), c.shortText) << c.value;
  }
}

// A value born from a short decimal text shows that text again, so it reads back unchanged.
TEST(GeneralText, ShortDecimalsReadBackExactly) {
  // Six decimal digits survive a trip through a single and fifteen through a double, so texts of
  // that length must come back to the same value. The exponents keep the singles between 1e-7 and
  // 1e18 and the doubles between about 1e-226 and 1e255, clear of overflow and of the less precise
  // values near zero.
  std::mt19937 random(7);
  std::uniform_int_distribution<long> mantissa6(100000, 999999);
  std::uniform_int_distribution<long long> mantissa15(100000000000000LL, 999999999999999LL);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (int i = 0; i < 5000; ++i) {
    const std::string singleText =
        std::to_string(mantissa6(random)) + "e" + std::to_string(exponent(random));
    float single = 0;
    std::from_chars(singleText.data(), singleText.data() + singleText.size(), single);
    const std::string shown = GeneralText(single);
    float back = 0;
    const auto readSingle = std::from_chars(shown.data(), shown.data() + shown.size(), back);
    // std::from_chars stops at the first character it cannot use, so the end pointer shows whether
    // the whole text was read.
    ASSERT_EQ(readSingle.ptr, shown.data() + shown.size()) << shown;
    ASSERT_EQ(back, single) << singleText << " shown as " << shown;

    const std::string doubleText =
        std::to_string(mantissa15(random)) + "e" + std::to_string(exponent(random) * 20);
    const double value = *ParseNumber(doubleText);
    const std::optional<double> valueBack = ParseNumber(GeneralText(value));
    ASSERT_TRUE(valueBack.has_value()) << GeneralText(value);
    ASSERT_EQ(*valueBack, value) << doubleText << " shown as " << GeneralText(value);
  }
  // Seven-digit values too (1/3 is not one: its seven-digit text reads back as a neighbour).
  for (const float f : {0.1f, 100.25f, 5000001.0f, 9999999.0f, 1.234567e-3f, 1250.5f}) {
    EXPECT_EQ(static_cast<float>(*ParseNumber(GeneralText(f))), f) << GeneralText(f);
  }
}

// A box filled from a stored single shows a text that reads back to it: today's text where that
// already does, otherwise the fewest digits (at most 9) that do.
TEST(ShortestText, ReadsBackToTheStoredSingle) {
  struct Case {
    float value;
    const char* pattern;  // empty: the general text
    const char* text;
  };
  // 23999.999f is held as 23999.998046875. Seven digits would give 24000, which reads back as
  // another single, so an eighth digit is needed: 23999.998. A pattern is treated the same way:
  // 8.25 under "#0.0" would show 8.3, which is a different single, so the text becomes 8.25, while
  // 8.0 keeps its decimal.
  const Case cases[] = {
      {12345.678f, "", "12345.678"},
      {23999.999f, "", "23999.998"},
      {1234.5678f, "", "1234.5677"},
      {12345678.0f, "", "12345678"},
      {123456789.0f, "", "123456790"},
      {123456789012.0f, "", "1.2345679E+11"},
      {0.1f, "", "0.1"},
      {0.3f, "", "0.3"},
      {250.0f, "", "250"},
      {1e7f, "", "1E+07"},
      {1.5e-5f, "", "1.5E-05"},
      {-1234.5678f, "", "-1234.5677"},
      {1.0f / 3.0f, "", "0.33333334"},
      {0.0f, "", "0"},
      // Rates keep the one decimal they showed where it is the whole value.
      {8.0f, "#0.0", "8.0"},
      {8.25f, "#0.0", "8.25"},
      {8.3f, "#0.0", "8.3"},
      {0.3f, "#0.00", "0.30"},
      {1.2345f, "#0.0", "1.2345"},
      {6.125f, "#0.00", "6.125"},
  };
  for (const Case& c : cases) {
    const std::string shown =
        *c.pattern == '\0' ? ShortestText(c.value) : ShortestText(c.value, c.pattern);
    EXPECT_EQ(shown, c.text) << c.value;
    const std::optional<double> back = ParseNumber(shown);
    ASSERT_TRUE(back.has_value()) << shown;
    // The comparison has to be made in single precision: "0.1" read as a double is not equal to
    // 0.1f until it is narrowed.
    EXPECT_EQ(static_cast<float>(*back), c.value) << shown;
  }

  // Every single reads back, from 9 digits on.
  std::mt19937 random(11);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0xFFFFFFFFu);
  // Random bit patterns reach each exponent equally often, including both signs and the tiny
  // values near zero. About one in 256 is an infinity or NaN and is skipped.
  for (int i = 0; i < 20000; ++i) {
    const auto value = std::bit_cast<float>(bits(random));
    if (!std::isfinite(value)) continue;
    const std::string shown = ShortestText(value);
    const std::optional<double> back = ParseNumber(shown);
    ASSERT_TRUE(back.has_value()) << shown;
    ASSERT_EQ(static_cast<float>(*back), value) << shown;
  }
}

// A rate the run computed in double from a single shows as that single: the economic grid's
// "6.3%", not "6.30000019073486%".
TEST(ShortestText, DoubleHeldBySingleShowsAsTheSingle) {
  // 8.3f widened is 8.30000019..., and less 2 it is 6.30000019..., exactly the single nearest 6.3,
  // so the shortest text for that single is used. A double that no single holds, such as 0.1 or
  // 1.0 / 3.0, gets the digits it needs as a double.
  EXPECT_EQ(ShortestText(static_cast<double>(8.3f) - 2), "6.3");
  EXPECT_EQ(ShortestText(static_cast<double>(8.25f) - 3 + 5), "10.25");
  EXPECT_EQ(ShortestText(static_cast<double>(8.3f) - 2, "#0.0"), "6.3");
  EXPECT_EQ(ShortestText(static_cast<double>(6.0f) + 2, "#0.00"), "8.00");
  EXPECT_EQ(ShortestText(0.1), "0.1");
  EXPECT_EQ(ShortestText(1.0 / 3.0), "0.3333333333333333");
}

TEST(RoundToInt16, HalvesGoToEvenAndOverflowIsReported) {
  struct Case {
    double value;
    std::int16_t expected;
    bool overflow;
  };
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The range is judged after rounding. 32767.5 goes to the even 32768, which does not fit, while
  // -32768.5 goes to the even -32768, which does. NaN and the infinities count as overflow.
  const Case cases[] = {
      {0.0, 0, false},           {0.5, 0, false},           {1.5, 2, false},
      {2.5, 2, false},           {3.5, 4, false},           {-0.5, 0, false},
      {-1.5, -2, false},         {-2.5, -2, false},         {2.4999999, 2, false},
      {2.5000001, 3, false},     {-2.6, -3, false},         {0.49999999999999994, 0, false},
      {32767.0, 32767, false},   {32767.4, 32767, false},   {32767.5, 0, true},
      {-32768.0, -32768, false}, {-32768.5, -32768, false}, {-32768.6, 0, true},
      {1e10, 0, true},           {-1e300, 0, true},         {kNaN, 0, true},
      {kInf, 0, true},           {-kInf, 0, true},
  };
  for (const Case& c : cases) {
    const Int16Result r = RoundToInt16(c.value);
    EXPECT_EQ(r.overflow, c.overflow) << c.value;
    // On overflow just the flag is checked; the zero in those rows is a filler.
    if (!c.overflow) {
      EXPECT_EQ(r.value, c.expected) << c.value;
    }
  }
}

TEST(ParseNumber, ReadsWholeNumberTexts) {
  struct Case {
    std::string_view text;
    double expected;
  };
  // This is 10^-1001 times 10^1001, exactly 1. Neither factor fits a double, so the digits and the
  // exponent must be combined before the range is judged.
  const std::string longDigits = "0." + std::string(1000, '0') + "1e1001";
  const Case cases[] = {
      {"0", 0.0},
      {"12", 12.0},
      {"  12  ", 12.0},
      {"+5", 5.0},
      {"-3.25", -3.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {"0.1", 0.1},
      {"1E3", 1000.0},
      {"1e+3", 1000.0},
      {"2.5e-3", 0.0025},
      {"00012.5000", 12.5},
      {"0.1000000000000000000000000000000001", 0.1},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"1e-400", 0.0},
      {longDigits, 1.0},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = ParseNumber(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.expected) << c.text;
  }
}

TEST(ParseNumber, RefusesEverythingElse) {
  // Too large a number is refused, while one too small, such as 1e-400 in the table above, reads
  // as zero. The last entry gives its length because a plain literal would end at the zero byte
  // and test just "1".
  const std::string_view refused[] = {
      "",       " ",     ".",     "-",     "+",
      "1..2",   "1,000", "12abc", "0x10",  "1e",
      "1e+",    "e5",    "inf",   "NaN",   "Infinity",
      "- 5",    "1 2",   "\t5",   "5d3",   "1e400",
      "-1e400", "1.2.3", "--1",   "1e5.5", std::string_view("1\0", 2),
  };
  for (const std::string_view text : refused) {
    EXPECT_FALSE(ParseNumber(text).has_value()) << "\"" << text << "\"";
  }
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  struct Case {
    std::string_view text;
    double expected;
  };
  constexpr double kMax = std::numeric_limits<double>::max();
  const std::string nines(1000, '9');
  // This reader is more lenient than ParseNumber. It passes over blanks, tabs and line breaks even
  // between digits, so "1 2" is 12; it takes d as an exponent letter and ignores an unfinished
  // exponent, so "1e+" is 1. Text without a leading number gives 0, and a number too large is held
  // at the largest double instead of being refused.
  const Case cases[] = {
      {"12abc", 12.0},   {"abc", 0.0},
      {"", 0.0},         {".", 0.0},
      {"-", 0.0},        {"-.5x", -0.5},
      {"1e", 1.0},       {"1e+", 1.0},
      {"1.2.3", 1.2},    {"1 2", 12.0},
      {" 1 . 5", 1.5},   {" 1.5e2x", 150.0},
      {"\t\n 7", 7.0},   {"- 7", -7.0},
      {"+3", 3.0},       {"--3", 0.0},
      {"1d2", 100.0},    {"1D-2", 0.01},
      {"-1.50 m", -1.5}, {"0.00", 0.0},
      {"12\r3", 12.0},   {"1e400", kMax},
      {"-1e400", -kMax}, {"1e99999999999999999999999999", kMax},
      {"1e-400", 0.0},   {"1e-99999999999999999999999999", 0.0},
      {nines, kMax},
  };
  for (const Case& c : cases) {
    // The message shows at most 40 characters, which keeps the row of a thousand nines readable.
    EXPECT_EQ(LeadingNumber(c.text), c.expected) << "\"" << c.text.substr(0, 40) << "\"";
  }
}

// Format against the exact expansion rounded digit by digit: random singles and doubles of
// every size, halfway values of the patterns' decimals and their neighbours, integers, zeros of
// both signs, under the patterns the program uses and some it could.
TEST(Format, MatchesTheRoundedExactExpansion) {
  // The long row of decimals asks for far more digits than the 17 that identify a double, so an
  // implementation working from a shortened text would fail there.
  const std::string_view patterns[] = {"##0.00",
                                       "#0.000",
                                       "0",
                                       "##0.000",
                                       "000",
                                       "###000.000",
                                       "###,###,###,###,##0",
                                       "#",
                                       "0.0",
                                       "#.##",
                                       "#0.0#",
                                       "0.000000000000000000000000000000000000000000000000",
                                       "",
                                       "#,##0.0",
                                       ".00",
                                       "00.#"};
  std::mt19937_64 random(42);
  // ASSERT_EQ returns from the lambda only. A mismatch skips the remaining patterns for that
  // value, and the loops below go on with the next one.
  const auto check = [&](double value) {
    for (const std::string_view pattern : patterns) {
      ASSERT_EQ(Format(value, pattern), test::FormatByExpansion(value, pattern))
          << "value " << value << " pattern " << pattern;
    }
  };
  for (const double value : {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, 9.5, 99.5, 999.995, 0.125, -0.125,
                             0.0005, 1e300, -1e300, 5e-324, std::numeric_limits<double>::max()}) {
    check(value);
  }
  for (int trial = 0; trial < 20000; ++trial) {
    // The low 32 bits of a draw are taken as the bit pattern of a single, which reaches sizes that
    // a uniform range would hardly touch.
    std::uint32_t bits32 = static_cast<std::uint32_t>(random());
    float single = 0;
    std::memcpy(&single, &bits32, sizeof single);
    if (std::isfinite(single)) check(single);
    const std::int64_t k = static_cast<std::int64_t>(random() % 2000001) - 1000000;
    const int scale = static_cast<int>(random() % 5);
    // Here scale is the number of decimals at which the value lies halfway: k = 12 and scale = 2
    // give 12.5 / 100 = 0.125. Many such quotients have no exact binary form and land just beside
    // the tie.
    const double halfway = (static_cast<double>(k) + 0.5) / std::pow(10.0, scale);
    check(halfway);
    check(std::nextafter(halfway, 0.0));
    check(std::nextafter(halfway, 1e9));
    // Eighths are exact in binary, so values such as 0.125 and 0.375 are true ties at two
    // decimals.
    check(static_cast<double>(k) / 8);
    check(static_cast<float>(static_cast<double>(k) / 1000));
    // A whole number from 1 to 1000000 times a power of two from -80 to 39, which spans about
    // 8e-25 to 5.5e17.
    const double magnitude = std::ldexp(static_cast<double>(random() % 1000000 + 1),
                                        static_cast<int>(random() % 120) - 80);
    check(trial % 2 == 0 ? magnitude : -magnitude);
  }
}

}  // namespace
}  // namespace qkiro::text
