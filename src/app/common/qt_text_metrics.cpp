#include "app/common/qt_text_metrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <utility>

#include "app/common/fonts.h"
#include "core/draw/twips_per_pixel.h"

namespace qkiro {
namespace {

// A device at 96 dpi, so that the fonts measure as they paint into the graphs' pictures.
const QPaintDevice& Device96() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
  }();
  return device;
}

}  // namespace

const QFontMetricsF& QtTextMetrics::MetricsOf(const draw::Font& font) const {
  for (const auto& [known, metrics] : fonts_) {
    if (known == font) return metrics;
  }
  // The program uses a handful of fonts; a long list would only mean a caller gone astray.
  constexpr std::size_t MaxFonts = 64;
  if (fonts_.size() == MaxFonts) fonts_.clear();
  fonts_.emplace_back(font, QFontMetricsF(DesignFont(QString::fromStdString(font.family), font.size,
                                                     font.bold ? 700 : 400),
                                          &Device96()));
  return fonts_.back().second;
}

QtTextMetrics::QtTextMetrics(PictureSource pictures) : pictures_(std::move(pictures)) {}

double QtTextMetrics::TextWidth(std::string_view text, const draw::Font& font) const {
  return MetricsOf(font).horizontalAdvance(
             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
         draw::TwipsPerPixel;
}

double QtTextMetrics::LineHeight(const draw::Font& font) const {
  return MetricsOf(font).height() * draw::TwipsPerPixel;
}

double QtTextMetrics::AverageWidth(const draw::Font& font) const {
  return MetricsOf(font).averageCharWidth() * draw::TwipsPerPixel;
}

std::optional<draw::PixelSize> QtTextMetrics::PictureSize(draw::PictureId id) const {
  if (!pictures_) return std::nullopt;
  const QImage image = pictures_(id);
  if (image.isNull()) return std::nullopt;
  return draw::PixelSize{image.width(), image.height()};
}

}  // namespace qkiro
