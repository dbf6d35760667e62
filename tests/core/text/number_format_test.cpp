#include "core/text/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <limits>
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
      {"12,5", PointFormat, std::nullopt},  // a group of three digits or none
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

// A pasted number: its commas as the keys type them, unless the program's or the desktop's form
// reads the text as another number.
TEST(PastedNumberText, TakesACommaAsTheKeysDoUnlessAnotherReadingDiffers) {
  struct Case {
    std::string_view text;
    const NumberFormat& desktop;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"0,5", PointFormat, "0.5"},
      {"0,5", DecimalComma, "0.5"},
      {"350,25", DecimalComma, "350.25"},
      {",5", PointFormat, ".5"},
      {",", PointFormat, "."},  // no number yet: the box judges
      {"12,5 m", PointFormat, "12.5 m"},
      {"1,750", PointFormat, std::nullopt},  // 1.75 typed, 1750 with a comma between thousands
      {"1,750", DecimalComma, std::nullopt},
      {"1.750", DecimalComma, std::nullopt},  // 1.75 as typed, 1750 on the desktop
      {"1.750,5", DecimalComma, "1750.5"},
      {"1,000.5", PointFormat, "1000.5"},
      {"1.5,5", PointFormat, "1.5,5"},  // a second point: the box refuses it
      {"1.750", PointFormat, "1.750"},  // nothing to read two ways
      {"12.5", DecimalComma, "12.5"},   // "." groups thousands there, but never two digits
      {"5\u00b2", PointFormat, "5\u00b2"},
      {"1\u202F750,5", Spaced, "1750.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PastedNumberText(c.text, c.desktop), c.expected)
        << c.text << " with " << c.desktop.decimal << " " << c.desktop.group;
  }
}

// A spreadsheet's cell is copied with its line end, and may hold blanks around its number: it
// is that number. A text of more cells or lines keeps them, for the box to refuse whole.
TEST(PastedNumberText, ASpreadsheetCellIsItsNumber) {
  struct Case {
    std::string_view text;
    const NumberFormat& desktop;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"12.5\n", PointFormat, "12.5"},
      {"12.5\r\n", DecimalComma, "12.5"},
      {"350,25\r\n", DecimalComma, "350.25"},
      {"350,25\r", PointFormat, "350.25"},
      {" 42 ", PointFormat, "42"},
      {"  1.204,5 \r\n", DecimalComma, "1204.5"},
      {"1,750\n", PointFormat, std::nullopt},  // still two readings
      {"12.5\n\n", PointFormat, "12.5\n"},     // two line ends: two lines
      {"12.5\t7\r\n", PointFormat, "12.5\t7"},
      {"1\n2\n", PointFormat, "1\n2"},
      {"\n12.5", PointFormat, "\n12.5"},
      {"  ", PointFormat, "  "},  // nothing but blanks: the box refuses them
      {"\r\n", PointFormat, "\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PastedNumberText(c.text, c.desktop), c.expected)
        << c.text << " with " << c.desktop.decimal << " " << c.desktop.group;
  }
}

// Two readings that differ are both named, in the order program, desktop, typed.
TEST(ReadOutsideNumber, NamesTheTwoReadingsThatDiffer) {
  using F = NumberReadingForm;
  const OutsideNumber point = ReadOutsideNumber("1,750", PointFormat);
  EXPECT_FALSE(point.text.has_value());
  EXPECT_EQ(point.first, (NumberReading{1750, F::Program}));
  EXPECT_EQ(point.second, (NumberReading{1.75, F::Typed}));
  const OutsideNumber comma = ReadOutsideNumber("1.750", DecimalComma);
  EXPECT_FALSE(comma.text.has_value());
  EXPECT_EQ(comma.first, (NumberReading{1.75, F::Program}));
  EXPECT_EQ(comma.second, (NumberReading{1750, F::Desktop}));
}

// A refused number says why in one sentence: where it came from, the text quoted as a cell
// holds it (its start only, on one line), and the reason the import's notice gives it too.
TEST(RefusedNumberText, NamesTheTextAndItsReason) {
  using R = NumberRefusal;
  struct Case {
    std::string text;
    const NumberFormat& desktop;
    NumberRefusal refusal;
    std::string said;  // after "The pasted text"
  };
  const Case cases[] = {
      {"1,750", PointFormat, R::ReadsTwoWays,
       " (\"1,750\") reads as 1750 with a decimal point and a comma between thousands, and as "
       "1.75 with its comma as the decimal point."},
      {"1.750\r\n", DecimalComma, R::ReadsTwoWays,
       " (\"1.750\") reads as 1.75 with a decimal point and a comma between thousands, and as "
       "1750 in the desktop's number format."},
      {std::string(43, '9'), PointFormat, R::TooLong,
       " (\"" + std::string(30, '9') + "...\") is too long."},
      {"1e39", PointFormat, R::TooLarge, " (\"1e39\") is too large."},
      {"Mr Hyde", PointFormat, R::NotANumber, " (\"Mr Hyde\") is not a number."},
      {"1 204,50", DecimalComma, R::NotANumber,
       " (\"1 204,50\") is not a number: a blank between thousands."},
      {"12\t13\n14", PointFormat, R::NotANumber, " (\"12 13 14\") is not a number."},
      {"\u0141\u00f3d\u017a " + std::string(30, 'x'), PointFormat, R::NotANumber,
       " (\"\u0141\u00f3d\u017a " + std::string(25, 'x') + "...\") is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const OutsideNumber read = ReadOutsideNumber(c.text, c.desktop);
    EXPECT_EQ(RefusedNumberText("The pasted text", c.text, c.refusal, read),
              "The pasted text" + c.said);
  }
}

// The processor time this thread has taken, in seconds: what a spell of other work on the
// machine leaves alone.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// How many times as long one read of a long text made of the pattern takes at the larger size as
// at the smaller: each the least of three reads, taken in turn.
double GrowthOfReading(const std::string& pattern, std::size_t smaller, std::size_t larger,
                       const NumberFormat& desktop) {
  const std::size_t sizes[] = {smaller, larger};
  std::string texts[2];
  double least[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  for (int s = 0; s < 2; ++s) {
    while (texts[s].size() < sizes[s]) texts[s] += pattern;
    texts[s].resize(sizes[s]);
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    for (int s = 0; s < 2; ++s) {
      const double start = ThreadSeconds();
      (void)PastedNumberText(texts[s], desktop);
      least[s] = std::min(least[s], ThreadSeconds() - start);
    }
  }
  return least[1] / std::max(least[0], 1e-9);
}

// Whether reading grows by less than the limit from the smaller size to the larger: measured
// again where it did not, up to three times, since a cache shared with other work can slow one
// measurement; a reading that really grows faster does so every time.
bool GrowsWithin(double limit, const std::string& pattern, std::size_t smaller, std::size_t larger,
                 const NumberFormat& desktop) {
  for (int measurement = 0; measurement < 3; ++measurement) {
    if (GrowthOfReading(pattern, smaller, larger, desktop) < limit) return true;
  }
  return false;
}

// A long paste is read in time in proportion to its length, whatever it holds. The program is
// compared with itself, never with the clock: a text four times as long takes four times as
// long to read, and one sixteen times as long sixteen times, on any machine; a reading that grows
// with the square of the length takes sixteen and 256 times. Each limit lies midway between the
// two. The 256 kB step comes first, so a slow reading fails before it meets the megabyte.
TEST(PastedNumberText, ReadsALongTextInLinearTime) {
  constexpr std::size_t kB = 1024;
  const std::string patterns[] = {"1,", "12,", "1,234,", "9"};
  for (const std::string& pattern : patterns) {
    for (const NumberFormat* desktop : {&PointFormat, &DecimalComma}) {
      ASSERT_TRUE(GrowsWithin(8, pattern, 64 * kB, 256 * kB, *desktop))
          << "256 kB of " << pattern << " against 64 kB";
      EXPECT_TRUE(GrowsWithin(64, pattern, 64 * kB, 1024 * kB, *desktop))
          << "1 MB of " << pattern << " against 64 kB";
    }
  }
}

}  // namespace
}  // namespace qkiro::text
