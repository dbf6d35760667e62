#pragma once
// Text metrics in round millimetres for the printed-page tests: every character 2 mm wide, a
// line half the point size in millimetres, pictures at their catalogue size.

#include "core/draw/text_metrics.h"
#include "core/reports/page_surface.h"

namespace qkiro::reports {

class MillimetreMetrics final : public draw::TextMetrics {
 public:
  [[nodiscard]] double TextWidth(std::string_view text, const draw::Font& font) const override {
    return static_cast<double>(text.size()) * AverageWidth(font);
  }
  [[nodiscard]] double LineHeight(const draw::Font& font) const override {
    return font.size / 2 * TwipsPerMillimetre;
  }
  [[nodiscard]] double AverageWidth(const draw::Font&) const override {
    return 2 * TwipsPerMillimetre;
  }
  [[nodiscard]] std::optional<draw::PixelSize> PictureSize(draw::PictureId) const override {
    return std::nullopt;
  }
};

}  // namespace qkiro::reports
