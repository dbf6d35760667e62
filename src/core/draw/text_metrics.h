#pragma once
// How wide a text is and how tall a line, in twips, for the graphs and the printed pages; and
// how large a picture is, or that it is missing. The program measures with the fonts it draws
// with; the fixed metrics give every test and golden run the same numbers.

#include <optional>
#include <string>
#include <string_view>

#include "core/draw/picture_id.h"

namespace qkiro::draw {

// A font by its design family, size in points and weight.
struct Font {
  std::string family = "MS Sans Serif";
  double size = 8;
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Widths and heights in twips.
  [[nodiscard]] virtual double TextWidth(std::string_view text, const Font& font) const = 0;
  [[nodiscard]] virtual double LineHeight(const Font& font) const = 0;
  [[nodiscard]] virtual double AverageWidth(const Font& font) const = 0;
  // The picture's size in pixels; nothing when the picture cannot be had.
  [[nodiscard]] virtual std::optional<PixelSize> PictureSize(PictureId id) const = 0;
};

// Fixed numbers: every character (a UTF-8 sequence counts once) is size x 10 twips wide, a
// bold one size x 11; a line is size x 24 twips; pictures have their catalogue sizes.
class FixedTextMetrics final : public TextMetrics {
 public:
  [[nodiscard]] double TextWidth(std::string_view text, const Font& font) const override;
  [[nodiscard]] double LineHeight(const Font& font) const override;
  [[nodiscard]] double AverageWidth(const Font& font) const override;
  [[nodiscard]] std::optional<PixelSize> PictureSize(PictureId id) const override;
};

}  // namespace qkiro::draw
