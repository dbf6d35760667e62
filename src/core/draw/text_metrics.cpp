#include "core/draw/text_metrics.h"

namespace qkiro::draw {

double FixedTextMetrics::TextWidth(std::string_view text, const Font& font) const {
  int characters = 0;
  for (const char c : text) {
    // Continuation bytes of a UTF-8 sequence belong to the character before them.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++characters;
  }
  return characters * AverageWidth(font);
}

double FixedTextMetrics::LineHeight(const Font& font) const { return font.size * 24; }

double FixedTextMetrics::AverageWidth(const Font& font) const {
  return font.size * (font.bold ? 11 : 10);
}

std::optional<PixelSize> FixedTextMetrics::PictureSize(PictureId id) const {
  return draw::PictureSize(id);
}

}  // namespace qkiro::draw
