/*
 * Converts texts between UTF-8 and Windows-1252 and cuts, pads, trims and filters them by
 * character. The functions that go through UTF-8 characters step with DecodeAt, whose length is at
 * least 1 even for a malformed byte, so their loops always advance. The kHighControls table is the
 * one source for bytes 0x80 to 0x9F: both conversions and the checks on characters and bytes use
 * it, so a change there alters what is read, written and accepted together.
 */
#include "core/text/fixed_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qkiro::text {
namespace {

// One character of a UTF-8 text; a malformed byte is a character of its own, not valid.
struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = false;
};

// The position must lie inside the text, as the lead byte is read unchecked. A failure returns the
// default Utf8Char with length 1, so the caller resumes at the very next byte.
Utf8Char DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // The least code point that needs this many bytes. C1 81 would decode to 0x41, below 0x80, and
  // is refused as an overlong form.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1Fu;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0Fu;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07u;
    smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() - at < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {};
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed too.
  if (codePoint < smallest || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return {};
  }
  return {codePoint, length, true};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// Bytes 0x80..0x9F of Windows-1252. The five bytes the code page leaves undefined stand for
// the control characters of the same number, so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  // The high bit of any byte survives the OR, so one comparison at the end answers for the whole
  // text. An empty text counts as ASCII.
  for (const char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

}  // namespace

void AppendFixedWidth(std::string& out, std::string_view utf8, std::size_t width) {
  // Plain ASCII, the common case, is one byte a character.
  if (const std::string_view head = utf8.substr(0, width); IsAscii(head)) {
    // Only the first width bytes were checked. Being ASCII they are also the first width
    // characters, and whatever follows is cut, so its encoding does not matter.
    out += head;
    out.append(width - head.size(), ' ');
    return;
  }
  std::size_t at = 0;
  std::size_t count = 0;
  while (at < utf8.size() && count < width) {
    at += static_cast<unsigned char>(utf8[at]) < 0x80 ? 1 : DecodeAt(utf8, at).length;
    ++count;
  }
  out.append(utf8.substr(0, at));
  // The loop ends with count at width, which adds no blanks, or with the text used up. "é" at
  // width 3 gives its two bytes and two blanks, four bytes in all.
  out.append(width - count, ' ');
}

// The start must not lie past the end of the text, or substr throws. Bytes before it are left
// alone and do not count towards the width.
void FitWidth(std::string& text, std::size_t from, std::size_t width) {
  if (IsAscii(std::string_view(text).substr(from))) {
    const std::size_t size = text.size() - from;
    if (size > width) {
      text.resize(from + width);
    } else {
      text.append(width - size, ' ');
    }
    return;
  }
  std::size_t at = from;
  std::size_t count = 0;
  while (at < text.size() && count < width) {
    at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : DecodeAt(text, at).length;
    ++count;
  }
  // Bytes left over mean that width characters were passed, so the text is cut here; otherwise it
  // ended first, or exactly at the width, and the difference is filled.
  if (at < text.size()) {
    text.resize(at);
  } else {
    text.append(width - count, ' ');
  }
}

std::string FixedWidth(std::string_view utf8, std::size_t width) {
  std::string out;
  out.reserve(width + 8);
  AppendFixedWidth(out, utf8, width);
  return out;
}

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string TrimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size(); at += DecodeAt(utf8, at).length) ++count;
  return count;
}

KeptCharacters KeepCharacters(std::string_view utf8, const std::function<bool(char32_t)>& keep) {
  KeptCharacters kept;
  kept.text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = DecodeAt(utf8, at);
    const char32_t codePoint = c.valid ? c.codePoint : U'\uFFFD';
    // The filter is asked only about valid characters: a well-formed U+FFFD in the text reaches
    // it, a malformed byte does not.
    if (c.valid && keep(codePoint)) {
      kept.text.append(utf8.substr(at, c.length));
    } else {
      kept.left.push_back(codePoint);
    }
    at += c.length;
  }
  return kept;
}

std::string Utf8Character(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::string_view WithoutLastCharacter(std::string_view utf8) {
  // Ends as the start of the last character, found by walking from the front; for an empty text it
  // stays 0 and the result is empty.
  std::size_t last = 0;
  for (std::size_t at = 0; at < utf8.size(); at += DecodeAt(utf8, at).length) last = at;
  return utf8.substr(0, last);
}

std::string CodePageCapitals(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = DecodeAt(utf8, at);
    char32_t capital = c.codePoint;
    if (!c.valid) {
      // Malformed bytes are copied unchanged, as they have no code point to write back.
      out.append(utf8.substr(at, c.length));
      at += c.length;
      continue;
    }
    // 0xF7 is the division sign; subtracting 0x20 would turn it into 0xD7, the multiplication
    // sign.
    if ((c.codePoint >= U'a' && c.codePoint <= U'z') ||
        (c.codePoint >= 0xE0 && c.codePoint <= 0xFE && c.codePoint != 0xF7)) {
      capital = c.codePoint - 0x20;  // Latin-1's small letters sit 0x20 above their capitals
    } else if (c.codePoint == 0xDF) {
      out.append("SS");
      at += c.length;
      continue;
    } else if (c.codePoint == 0x0161 || c.codePoint == 0x0153 || c.codePoint == 0x017E) {
      capital = c.codePoint - 1;  // š œ ž
    } else if (c.codePoint == 0xFF) {
      capital = 0x0178;  // ÿ
    }
    AppendUtf8(out, capital);
    at += c.length;
  }
  return out;
}

bool IsCodePageCharacter(char32_t c) {
  if (c < 0x20 || c == 0x7F) return false;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
  // What is left is U+0080 to U+009F and everything above U+00FF, which counts only if the table
  // lists it: U+20AC is found and accepted, U+0100 is not found.
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    // The undefined bytes' stand-ins are control characters, no text.
    if (kHighControls[k] == c) return c > 0x9F;
  }
  return false;
}

bool IsFileTextByte(unsigned char byte, bool lines) {
  if (byte == 0) return true;
  if (byte == '\t' || byte == '\n' || byte == '\r') return lines;
  // Byte 0x80 becomes U+20AC and passes; 0x81 maps to U+0081, a control character, and is refused.
  const char32_t c = (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
  return IsCodePageCharacter(c);
}

std::optional<unsigned char> ForeignTextByte(std::string_view bytes, bool lines) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsFileTextByte(byte, lines)) return byte;
  }
  return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t codePoint = (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
    AppendUtf8(out, codePoint);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out(utf8);
  ConvertToCp1252(out);
  return out;
}

void ConvertToCp1252(std::string& text) {
  // Every character takes at least the one byte it becomes, so the writing never overtakes
  // the reading.
  const std::string_view utf8 = text;
  // The view looks into the buffer of text itself, so text must not be resized before the loop is
  // done.
  std::size_t to = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    // A run of plain ASCII, the common case, is the same bytes.
    std::size_t ascii = at;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    if (ascii > at) {
      // Until the first multi-byte character both positions agree and nothing has to move. For
      // "€5" the euro sign becomes byte 0x80 at 0, then the 5 moves from 3 to 1 and the text
      // shrinks to two bytes.
      if (to != at)
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(at),
                  text.begin() + static_cast<std::ptrdiff_t>(ascii),
                  text.begin() + static_cast<std::ptrdiff_t>(to));
      to += ascii - at;
      at = ascii;
      continue;
    }
    const Utf8Char c = DecodeAt(utf8, at);
    at += c.length;
    char byte = '?';
    if (!c.valid) {
      byte = '?';
    } else if (c.codePoint < 0x80 || (c.codePoint >= 0xA0 && c.codePoint <= 0xFF)) {
      byte = static_cast<char>(c.codePoint);
    } else {
      // U+0080 to U+009F go through the table too: U+0081 is found at k = 1 and gives 0x81, while
      // U+0080 is not listed and stays a question mark.
      for (std::size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] == c.codePoint) byte = static_cast<char>(0x80 + k);
      }
    }
    text[to++] = byte;
  }
  text.resize(to);
}

}  // namespace qkiro::text
