#pragma once
// Text widths and line heights of the fonts the program draws with, at 96 dpi, in twips; the
// sizes of the pictures a picture source gives.

#include <QFontMetricsF>
#include <utility>
#include <vector>

#include "app/common/display_list_painter.h"
#include "core/draw/text_metrics.h"

namespace qkiro {

class QtTextMetrics final : public draw::TextMetrics {
 public:
  explicit QtTextMetrics(PictureSource pictures);
  [[nodiscard]] double TextWidth(std::string_view text, const draw::Font& font) const override;
  [[nodiscard]] double LineHeight(const draw::Font& font) const override;
  [[nodiscard]] double AverageWidth(const draw::Font& font) const override;
  [[nodiscard]] std::optional<draw::PixelSize> PictureSize(draw::PictureId id) const override;

 private:
  // The metrics of a font, made once: a page or a graph measures every text it writes.
  [[nodiscard]] const QFontMetricsF& MetricsOf(const draw::Font& font) const;

  PictureSource pictures_;
  mutable std::vector<std::pair<draw::Font, QFontMetricsF>> fonts_;
};

}  // namespace qkiro
