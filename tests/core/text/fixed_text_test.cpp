#include "core/text/fixed_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace qkiro::text {
namespace {

TEST(FixedWidth, PadsOrCutsToWholeCharacters) {
  struct Case {
    std::string_view text;
    std::size_t width;
    std::string_view expected;
  };
  const Case cases[] = {
      {"abc", 5, "abc  "},
      {"abcdef", 3, "abc"},
      {"abc", 3, "abc"},
      {"", 2, "  "},
      {"abc", 0, ""},
      {"m\u00b3/s", 3, "m\u00b3/"},
      {"m\u00b3/s", 2, "m\u00b3"},
      {"m\u00b3", 4, "m\u00b3  "},
      {"\u20acuro", 1, "\u20ac"},
      {"\U0001F600x", 1, "\U0001F600"},
      // A malformed byte is one character and stays as it is.
      {"\xE2\x82", 1, "\xE2"},
      {"a\xFF", 3, "a\xFF "},
  };
  for (const Case& c : cases) {
    const std::string result = FixedWidth(c.text, c.width);
    EXPECT_EQ(result, c.expected) << c.text << " to " << c.width;
    EXPECT_EQ(CharacterCount(result), c.width);
  }
}

TEST(CharacterCount, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount("abc"), 3u);
  EXPECT_EQ(CharacterCount("m\u00b3/s"), 4u);
  EXPECT_EQ(CharacterCount("\u20ac\U0001F600"), 2u);
  EXPECT_EQ(CharacterCount("\xC3"), 1u);
  EXPECT_EQ(CharacterCount("\xC0\x80"), 2u);  // overlong: two bad bytes
}

TEST(Trim, RemovesSpacesOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t "), "\ta\t");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(TrimRight("   "), "");
  EXPECT_EQ(TrimRight("a\n"), "a\n");
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(CharacterCount(utf8), 256u);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, BytesToCharacters) {
  struct Case {
    unsigned char byte;
    std::string_view utf8;
  };
  const Case cases[] = {
      {'A', "A"},         {0x80, "\u20ac"},   {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"},
      {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"}, {0x8A, "\u0160"},
      {0x92, "\u2019"},   {0x96, "\u2013"},   {0x99, "\u2122"},   {0x9F, "\u0178"},
      {0xA0, "\u00a0"},   {0xB0, "\u00b0"},   {0xB2, "\u00b2"},   {0xB3, "\u00b3"},
      {0xE9, "\u00e9"},   {0xFF, "\u00ff"},
  };
  for (const Case& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << static_cast<int>(c.byte);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << static_cast<int>(c.byte);
  }
}

TEST(Cp1252, CharactersWithoutByteAndMalformedBytesBecomeQuestionMarks) {
  struct Case {
    std::string_view utf8;
    std::string_view bytes;
  };
  const Case cases[] = {
      {"m\u00b3/s", "m\xB3/s"},
      {"\u65e5", "?"},               // no byte for it
      {"\U0001F600", "?"},           // one character, one mark
      {"\u0080", "?"},               // a control the code page puts a character on
      {"\xE2\x82", "??"},            // cut sequence
      {"\xC0\x80", "??"},            // overlong
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
      {"a\xFFz", "a?z"},
      {"\x80", "?"},  // lone continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
}

// What a box takes and a file's text may hold: the printable characters of the code page.
TEST(Cp1252, PrintableCharactersOfTheCodePageOnly) {
  struct Case {
    char32_t c;
    bool taken;
  };
  const Case characters[] = {
      {U'a', true},    {U' ', true},    {U'~', true},    {0x00FC, true},  // ü
      {0x20AC, true},  {0x0160, true},  {0x00A0, true},  {0x00FF, true},
      {0x0141, false}, {0x017A, false}, {0x4E2D, false}, {0x1F600, false},  // Ł ź 中 😀
      {U'\n', false},  {U'\t', false},  {0x001A, false}, {0x007F, false},
      {0x0081, false}, {0x009D, false}, {0x0085, false},
  };
  for (const Case& c : characters) {
    EXPECT_EQ(IsCodePageCharacter(c.c), c.taken) << static_cast<unsigned>(c.c);
  }
  // In a file's text a zero (a short file's blank) passes too, and in a description a tab and
  // line breaks.
  for (const unsigned char byte : {0x00, 0x20, 0x41, 0x80, 0x9F, 0xA0, 0xFF}) {
    EXPECT_TRUE(IsFileTextByte(byte)) << static_cast<int>(byte);
  }
  for (const unsigned char byte : {0x09, 0x0A, 0x0D}) {
    EXPECT_FALSE(IsFileTextByte(byte)) << static_cast<int>(byte);
    EXPECT_TRUE(IsFileTextByte(byte, true)) << static_cast<int>(byte);
  }
  for (const unsigned char byte : {0x01, 0x1A, 0x1B, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_FALSE(IsFileTextByte(byte)) << static_cast<int>(byte);
  }
  EXPECT_EQ(ForeignTextByte("Farm well\r\n  ", true), std::nullopt);
  EXPECT_EQ(ForeignTextByte("Farm well\r\n  "), '\r');
  EXPECT_EQ(ForeignTextByte(std::string_view("\x89PNG\r\n\x1A\n", 8), true), 0x1A);
}

}  // namespace
}  // namespace qkiro::text
