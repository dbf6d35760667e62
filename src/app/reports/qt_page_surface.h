#pragma once
// The printed pages on a print job: millimetres from the printable area's top-left corner at the
// printer's resolution, texts in the printer's fonts, graphs as vectors stretched into their
// rectangles. The first failure of the printer stops all further output.

#include <QPainter>
#include <array>
#include <vector>

#include "app/common/print_service.h"
#include "app/common/qt_text_metrics.h"
#include "app/pictures/picture_catalogue.h"

namespace qkiro {

// The screen's line heights, but text widths as the printer paints them, free of the screen's
// rounding to whole pixels, which misjudged a long line by millimetres; and a column as wide as
// the font's average character weighted by how often the letters occur in English text, as
// printers count their columns: the plain average over all glyphs would push the pages' far
// columns off the paper. A text of plain ASCII measures as the sum of its characters' widths,
// as the printer's pages place them one after the other; a report measures thousands of texts.
class PageTextMetrics final : public draw::TextMetrics {
 public:
  PageTextMetrics() : screen_(GraphPicture) {}
  [[nodiscard]] double TextWidth(std::string_view text, const draw::Font& font) const override;
  [[nodiscard]] double LineHeight(const draw::Font& font) const override {
    return screen_.LineHeight(font);
  }
  [[nodiscard]] double AverageWidth(const draw::Font& font) const override;
  [[nodiscard]] std::optional<draw::PixelSize> PictureSize(draw::PictureId id) const override {
    return screen_.PictureSize(id);
  }

 private:
  // The widths of a font's ASCII characters and its weighted average, measured once.
  struct FontWidths {
    draw::Font font;
    std::array<double, 128> characters{};
    double average = 0;
  };
  [[nodiscard]] const FontWidths& WidthsOf(const draw::Font& font) const;
  // A text's width as the printer's resolution paints it.
  [[nodiscard]] double PrintedWidth(std::string_view text, const draw::Font& font) const;

  QtTextMetrics screen_;
  mutable std::vector<FontWidths> fonts_;
};

// The document opens when the job begins; a document that got no page is dropped at its end,
// so that no blank page is printed.
class QtPageSurface final : public PrintJobSurface {
 public:
  explicit QtPageSurface(PrintJob& job);

  [[nodiscard]] bool Open() override;
  void Abort() override;
  void BeginPage() override;
  void Text(double x, double y, std::string_view text, const reports::PageFont& font,
            draw::Colour colour) override;
  void Line(double x1, double y1, double x2, double y2, draw::Colour colour) override;
  void Picture(reports::PagePicture picture, const reports::PageRect& rect) override;
  void Drawing(const draw::DisplayList& drawing, const reports::PageRect& rect) override;
  void EndDocument() override;
  [[nodiscard]] const draw::TextMetrics& metrics() const override { return metrics_; }
  [[nodiscard]] bool failed() const override { return failed_; }

 private:
  [[nodiscard]] QPointF Device(double x, double y) const;
  [[nodiscard]] QRectF Device(const reports::PageRect& rect) const;
  // The painter of the open page, or nullptr after a failure.
  [[nodiscard]] QPainter* Painter() const { return failed_ ? nullptr : painter_; }

  PrintJob& job_;
  PageTextMetrics metrics_;
  QPainter* painter_ = nullptr;
  bool paged_ = false;  // the first page was begun
  bool failed_ = false;
};

[[nodiscard]] std::unique_ptr<PrintJobSurface> MakeQtPageSurface(PrintJob& job);

}  // namespace qkiro
