#include "core/text/box_number.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qkiro {
namespace {

// A box is read whole: a text that only starts with a number is none.
TEST(BoxNumber, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(ReadSingle(" 12.5 "), 12.5f);
  EXPECT_EQ(ReadSingle("-7"), -7.0f);
  EXPECT_EQ(ReadSingle("1e2"), 100.0f);
  for (const std::string_view text :
       {"", " ", "-", ".", "-.", "0.6.1", "1..5", "12abc", "1e400", "1e39", "1,5", "1d3", "1e"}) {
    EXPECT_FALSE(ReadSingle(text)) << text;
  }
}

// What the deep-well boxes let stand while a number is typed.
TEST(BoxNumber, StartsANumberAsItIsTyped) {
  struct Case {
    std::string_view text;
    bool starts;
  };
  const Case cases[] = {
      {"-", true},    {".", true},    {"-.", true},    {"+", true},     {"2.", true},
      {"1e", true},   {"1e-", true},  {"1.5E+", true}, {"1e5", true},   {" -", true},
      {"-5", true},   {"70", true},   {" 12 ", true},  {"e", false},    {"-e", false},
      {".e", false},  {"1..", false}, {"12a", false},  {"- ", false},   {"1e2.5", false},
      {"1,5", false}, {"1d3", false}, {"--", false},   {"1e5e", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StartsANumber(c.text), c.starts) << c.text;
}

// What a deep-well box keeps as it is typed or pasted: a blank never, so "1 000" cannot stop
// at "1 ", and a sign or an exponent only where it makes a number.
TEST(BoxNumber, ADeepWellBoxKeepsATypedNumberWithoutBlanks) {
  struct Case {
    std::string_view text;
    bool kept;
  };
  const Case cases[] = {
      {"", true},      {"-", true},   {"-15", true},    {"1e-5", true}, {"+.5E3", true},
      {"1 ", false},   {" 1", false}, {"1 000", false}, {"1\t", false}, {"15-", false},
      {"1e5-", false}, {"e", false},  {"1,5", false},   {"x", false},   {"1e2.5", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedNumberStart(c.text), c.kept) << c.text;
  const int refused[] = {' ', ',', 'x', 'd', 27, 22};
  for (const int key : refused) EXPECT_FALSE(NumberCharacterTakes(key)) << key;
  const int taken[] = {'0', '9', '.', '+', '-', 'e', 'E', 8, 13};
  for (const int key : taken) EXPECT_TRUE(NumberCharacterTakes(key)) << key;
}

}  // namespace
}  // namespace qkiro
