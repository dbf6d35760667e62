/*
 * Decides which typed characters a number box takes, judging each against the text kept around it,
 * and replays a whole text through such a filter so that a paste meets the same test as typing.
 */
#include "core/text/numeric_keys.h"

#include <cstddef>

namespace qkiro {

bool NumericBoxTakes(int character, std::string_view kept) {
  if (character == '.') return kept.find('.') == std::string_view::npos;
  return (character >= '0' && character <= '9') || character == BackspaceChar ||
         character == EnterChar;
}

int NumberBoxCharacter(int character, std::string_view kept) {
  return character == ',' && kept.find('.') == std::string_view::npos ? '.' : character;
}

bool IsEditShortcut(int character) {
  // Control characters count from 1 in letter order: 'C' gives 3, 'Z' gives 26.
  constexpr auto ctrl = [](char letter) { return letter - 'A' + 1; };
  return character == ctrl('A') || character == ctrl('C') || character == ctrl('V') ||
         character == ctrl('X') || character == ctrl('Z');
}

int NumberTextWidth(const std::function<bool(int, std::string_view)>& takes) {
  constexpr int kSingleDigits = 39;  // 340282346638528859811704183484516925440
  // The extra place is the point; a filter taking a sign and an E gets 40 + 1 + 4 = 45.
  int width = kSingleDigits + 1;
  if (takes('-', {})) ++width;
  if (takes('E', {}) || takes('e', {})) width += 4;
  return width;
}

bool TypeableText(std::string_view text, const std::function<bool(int, std::string_view)>& takes) {
  // Tested first, so a huge paste never runs the filter more than width times.
  if (text.size() > static_cast<std::size_t>(NumberTextWidth(takes))) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto character = static_cast<unsigned char>(text[i]);
    // A control character types no text of its own.
    if (character < SpaceChar || !takes(character, text.substr(0, i))) return false;
  }
  return true;
}

}  // namespace qkiro
