#pragma once
// Fixed-width single-byte texts of the project files, and the code page they use.
// Working texts are UTF-8; widths count characters, not bytes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qkiro::text {

// Pads with blanks or cuts to exactly width characters; a cut never splits a character. A
// malformed UTF-8 byte counts as one character here and in CharacterCount.
[[nodiscard]] std::string FixedWidth(std::string_view utf8, std::size_t width);
// The same appended to `out`.
void AppendFixedWidth(std::string& out, std::string_view utf8, std::size_t width);
// The same for the text already at the end of `text`, from byte `from` on.
void FitWidth(std::string& text, std::size_t from, std::size_t width);

// Removes blanks (spaces only) at both ends, or only at the end.
[[nodiscard]] std::string Trim(std::string_view text);
[[nodiscard]] std::string TrimRight(std::string_view text);
// Trim as a view into the text, for text that is read or copied on at once.
[[nodiscard]] std::string_view TrimView(std::string_view text);

// Number of characters of a UTF-8 text.
[[nodiscard]] std::size_t CharacterCount(std::string_view utf8);

// The characters of a UTF-8 text that `keep` takes, in their order, and the ones it left out.
// A malformed byte is U+FFFD, never kept.
struct KeptCharacters {
  std::string text;
  std::vector<char32_t> left;
  friend bool operator==(const KeptCharacters&, const KeptCharacters&) = default;
};
[[nodiscard]] KeptCharacters KeepCharacters(std::string_view utf8,
                                            const std::function<bool(char32_t)>& keep);
// A character as UTF-8.
[[nodiscard]] std::string Utf8Character(char32_t c);
// The text without its last character, a whole character however many bytes it takes.
[[nodiscard]] std::string_view WithoutLastCharacter(std::string_view utf8);

// Every letter of the code page in its capital: "ß", which has none there, becomes "SS"; a
// letter without case and every other character stay as they are.
[[nodiscard]] std::string CodePageCapitals(std::string_view utf8);

// Whether a text box may take the character for a project file: a printable character the code
// page holds. Control characters are not, nor the five bytes the code page leaves undefined.
[[nodiscard]] bool IsCodePageCharacter(char32_t c);
// What a box bound to a text of the file says of a character it does not take.
inline constexpr std::string_view CodePageHint = "Type characters the project file can hold";
// Whether a byte of a text read from a project file can be part of a text: a printable
// character of the code page or a zero (a short file's missing byte, read as a blank); in a
// description of several lines also a tab, a line feed or a carriage return. The first byte
// that cannot, if any.
[[nodiscard]] bool IsFileTextByte(unsigned char byte, bool lines = false);
[[nodiscard]] std::optional<unsigned char> ForeignTextByte(std::string_view bytes,
                                                           bool lines = false);

// Windows-1252 bytes to UTF-8 and back; a character without a byte becomes "?", and so does
// each byte of a malformed UTF-8 sequence. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and so on, so every byte survives a round
// trip.
[[nodiscard]] std::string Cp1252ToUtf8(std::string_view bytes);
[[nodiscard]] std::string Utf8ToCp1252(std::string_view utf8);
// The same in place: the text never grows.
void ConvertToCp1252(std::string& text);

}  // namespace qkiro::text
