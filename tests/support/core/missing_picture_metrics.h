/*
 * Forwards each measurement to a FixedTextMetrics unchanged, except that one chosen picture
 * reports no size, which lets a test run layout code down its path for a picture that cannot be
 * found.
 */
#pragma once
// The fixed text metrics of a program that has lost one picture.

#include <optional>
#include <string_view>

#include "core/draw/text_metrics.h"

namespace qkiro::testing {

class MissingPictureMetrics final : public draw::TextMetrics {
 public:
  explicit MissingPictureMetrics(draw::PictureId missing) : missing_(missing) {}
  [[nodiscard]] double TextWidth(std::string_view text, const draw::Font& font) const override {
    return fixed_.TextWidth(text, font);
  }
  [[nodiscard]] double LineHeight(const draw::Font& font) const override {
    return fixed_.LineHeight(font);
  }
  [[nodiscard]] double AverageWidth(const draw::Font& font) const override {
    return fixed_.AverageWidth(font);
  }
  [[nodiscard]] std::optional<draw::PixelSize> PictureSize(draw::PictureId id) const override {
    // This comes before the forward, so the chosen picture stays without a size even where the
    // fixed metrics know one.
    if (id == missing_) return std::nullopt;
    return fixed_.PictureSize(id);
  }

 private:
  draw::PictureId missing_;
  draw::FixedTextMetrics fixed_;
};

}  // namespace qkiro::testing
