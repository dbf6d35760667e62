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

TEST(CodePageCapitals, EveryLetterOfTheCodePageTakesItsCapital) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Rising Main N\u00f6rd", "RISING MAIN N\u00d6RD"},
      {"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee"
       "\u00ef",
       "\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce"
       "\u00cf"},
      {"\u00f0\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8\u00f9\u00fa\u00fb\u00fc\u00fd\u00fe",
       "\u00d0\u00d1\u00d2\u00d3\u00d4\u00d5\u00d6\u00d8\u00d9\u00da\u00db\u00dc\u00dd\u00de"},
      {"\u0161\u0153\u017e\u00ff", "\u0160\u0152\u017d\u0178"},
      // No capital sharp s in the code page: it is written as two.
      {"Stra\u00dfe", "STRASSE"},
      // Signs and letters without case stay, and so does a malformed byte.
      {"\u00f7\u00d7\u00b5\u0192\u00aa\u00ba 12,5 m\u00b3/s \u20ac",
       "\u00f7\u00d7\u00b5\u0192\u00aa\u00ba 12,5 M\u00b3/S \u20ac"},
      {"a\xFF"
       "b",
       "A\xFF"
       "B"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageCapitals(c.text), c.expected) << c.text;

  // Every character of the code page has its capital in the code page.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const std::string character = Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
    const std::string capital = CodePageCapitals(character);
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(capital)), capital) << byte;
  }
}

TEST(WithoutLastCharacter, RemovesAWholeCharacter) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {"", ""},
      {"7", ""},
      {"12.5", "12."},
      {"5\u00b2", "5"},
      {"12 \u20ac", "12 "},
      {"1\U0001F600", "1"},
      // A malformed byte is a character of its own.
      {"5\xE2\x82", "5\xE2"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutLastCharacter(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace qkiro::text
