/*
 * Checks the text form of a calendar date in both directions, and that the current date is
 * plausible. Writing pads to 2026/01/05; reading takes looser forms, such as one-digit months and
 * other separators, and gives nothing back for a date that does not exist.
 */
#include "core/text/short_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace qkiro::text {
namespace {

TEST(ShortDateText, WritesYearMonthDay) {
  EXPECT_EQ(ShortDateText({2026, 12, 12}), "2026/12/12");
  EXPECT_EQ(ShortDateText({2026, 1, 5}), "2026/01/05");
  EXPECT_EQ(ShortDateText({987, 3, 4}), "0987/03/04");
}

TEST(ParseShortDate, ReadsYearFirstDates) {
  struct Case {
    std::string_view text;
    Date expected;
  };
  const Case cases[] = {
      {"2026/12/12", {2026, 12, 12}}, {"2026/1/5", {2026, 1, 5}},     {"2026-01-05", {2026, 1, 5}},
      {"2026.1.05", {2026, 1, 5}},    {"  2026/1/5  ", {2026, 1, 5}}, {"2024/02/29", {2024, 2, 29}},
      {"2000/2/29", {2000, 2, 29}},   {"2026/12/31", {2026, 12, 31}},
  };
  for (const Case& c : cases) {
    const std::optional<Date> date = ParseShortDate(c.text);
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(*date, c.expected) << c.text;
    // Reading back the padded form must give the same date: 2026.1.05 is written as 2026/01/05,
    // which reads as the same day.
    EXPECT_EQ(ParseShortDate(ShortDateText(*date)), date) << c.text;
  }
}

TEST(ParseShortDate, RefusesOtherTextsAndImpossibleDates) {
  const std::string_view refused[] = {
      "",           "   ",        "2026/02/30", "2025/02/29", "1900/02/29", "2026/13/01",
      "2026/00/10", "2026/01/00", "2026/04/31", "2026/01-05", "26/1/5",     "2026/1/5x",
      "2026/001/5", "12/12/2026", "2026//1",    "2026/1/",    "0000/01/01", "2026 1 5",
      "2026/1/5/",  "+2026/1/5",  "\t2026/1/5",
  };
  for (const std::string_view text : refused) {
    EXPECT_FALSE(ParseShortDate(text).has_value()) << "\"" << text << "\"";
  }
}

TEST(Today, IsARealDateWithinADayOfUtc) {
  const Date today = Today();
  EXPECT_EQ(ParseShortDate(ShortDateText(today)), today);
  using namespace std::chrono;
  const sys_days local{year{today.year} / today.month / today.day};
  // A local date can lie one calendar day from the UTC date; floor drops the time of day, so that
  // whole days are compared.
  const sys_days utc = floor<days>(system_clock::now());
  EXPECT_LE(std::chrono::abs(local - utc).count(), 1);
}

}  // namespace
}  // namespace qkiro::text
