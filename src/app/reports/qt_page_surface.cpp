/*
 * Turns page output given in millimetres into painter calls on a print job, and measures text for
 * the layout. BeginPage opens the document on first use and asks the job for a new page after
 * that; the drawing methods fetch the painter through one check, so they do nothing before the
 * document opens or after a failure. EndDocument finishes the job or drops it. Text widths come
 * from a per-font table filled on first use.
 */
#include "app/reports/qt_page_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <array>

#include "app/common/fonts.h"
#include "platform/print_dialog.h"

namespace qkiro {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Rules a quarter of a millimetre wide.
constexpr double RuleWidth = 0.25;

QPixmap PagePixmap(reports::PagePicture picture) {
  switch (picture) {
    case reports::PagePicture::ProductLogo:
      return Picture(WindowPicture::ProductLogo);
    case reports::PagePicture::GroupLogo:
      return Picture(WindowPicture::GroupLogo);
    case reports::PagePicture::TurbineInstallation:
      return Picture(WindowPicture::DeepWellInstallation, 0);
    case reports::PagePicture::SubmersibleInstallation:
      return Picture(WindowPicture::DeepWellInstallation, 1);
  }
  // A value outside the cases gives a null pixmap, which Picture then leaves undrawn.
  return {};
}

}  // namespace

// A character 5.3 pixels wide may count as 5 on the screen; at 50 times the size it counts as 265,
// and dividing by 50 gives 5.3 again.
double PageTextMetrics::PrintedWidth(std::string_view text, const draw::Font& font) const {
  // The screen rounds each character's advance to its pixels, a few per cent off at a page's
  // sizes either way; at a large size the rounding vanishes, as on the printer's pages.
  constexpr double Enlarged = 50;
  draw::Font large = font;
  large.size *= Enlarged;
  return screen_.TextWidth(text, large) / Enlarged;
}

// The returned reference points into a vector that grows with each new font, so use it before
// asking for another font.
const PageTextMetrics::FontWidths& PageTextMetrics::WidthsOf(const draw::Font& font) const {
  for (const FontWidths& widths : fonts_) {
    if (widths.font == font) return widths;
  }
  FontWidths widths{font, {}, 0};
  // Codes below 32 keep width 0; TextWidth never adds them up, as it measures such texts whole.
  for (std::size_t c = 32; c < widths.characters.size(); ++c) {
    const char character[] = {static_cast<char>(c), 0};
    widths.characters[c] = PrintedWidth(character, font);
  }
  // Thousandths of text made of each lower-case letter and the blank.
  static constexpr std::array<int, 26> LetterWeights{64, 14, 27, 35, 100, 20, 14, 42, 63,
                                                     3,  6,  35, 20, 56,  56, 17, 4,  49,
                                                     56, 71, 31, 10, 18,  3,  18, 2};
  constexpr int BlankWeight = 166;
  double weighted = BlankWeight * widths.characters[' '];
  for (std::size_t i = 0; i < LetterWeights.size(); ++i) {
    weighted += LetterWeights[i] * widths.characters['a' + i];
  }
  // The 26 letter weights add up to 834 and the blank brings them to 1000, hence the divisor.
  // Change one weight and another must make up for it.
  widths.average = weighted / 1000;
  fonts_.push_back(widths);
  return fonts_.back();
}

double PageTextMetrics::TextWidth(std::string_view text, const draw::Font& font) const {
  const FontWidths& widths = WidthsOf(font);
  double width = 0;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // A control character or a byte of a multi-byte UTF-8 character has no entry in the table, so
    // the whole text is measured at once and the partial sum is discarded.
    if (code < 32 || code >= widths.characters.size()) return PrintedWidth(text, font);
    width += widths.characters[code];
  }
  return width;
}

double PageTextMetrics::AverageWidth(const draw::Font& font) const {
  return WidthsOf(font).average;
}

QtPageSurface::QtPageSurface(PrintJob& job) : job_(job) {}

std::unique_ptr<PrintJobSurface> MakeQtPageSurface(PrintJob& job) {
  return std::make_unique<QtPageSurface>(job);
}

// Needs an open painter, whose device supplies the resolution: at 600 dots per inch, 25.4 mm
// become 600 dots.
QPointF QtPageSurface::Device(double x, double y) const {
  const QPaintDevice* device = painter_->device();
  return {x * device->logicalDpiX() / MillimetresPerInch,
          y * device->logicalDpiY() / MillimetresPerInch};
}

QRectF QtPageSurface::Device(const reports::PageRect& rect) const {
  return {Device(rect.x, rect.y), Device(rect.x + rect.width, rect.y + rect.height)};
}

bool QtPageSurface::Open() {
  // A second call on an open document returns false without marking a failure.
  if (failed_ || painter_ != nullptr) return false;
  painter_ = job_.Begin();
  failed_ = painter_ == nullptr;
  return !failed_;
}

void QtPageSurface::Abort() {
  job_.Abort();
  painter_ = nullptr;
}

void QtPageSurface::BeginPage() {
  if (failed_) return;
  if (painter_ == nullptr && !Open()) return;
  // Opening the document began its first page.
  if (paged_) failed_ = !job_.NewPage();
  paged_ = true;
}

void QtPageSurface::Text(double x, double y, std::string_view text, const reports::PageFont& font,
                         draw::Colour colour) {
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  QFont qfont = DesignFont(QString::fromStdString(font.name), font.size, font.bold ? 700 : 400);
  qfont.setUnderline(font.underline);
  painter->setFont(qfont);
  painter->setPen(ColourOf(colour));
  const QFontMetricsF fm(qfont, painter->device());
  const QPointF at = Device(x, y);
  // drawText places the baseline, while y is the top of the text, so the font's ascent on the
  // printing device is added.
  painter->drawText(QPointF(at.x(), at.y() + fm.ascent()),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtPageSurface::Line(double x1, double y1, double x2, double y2, draw::Colour colour) {
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  QPen pen(ColourOf(colour));
  // The pen width is in device dots, so the millimetres are converted: about 5.9 dots at 600 dots
  // per inch.
  pen.setWidthF(Device(RuleWidth, 0).x());
  painter->setPen(pen);
  painter->drawLine(Device(x1, y1), Device(x2, y2));
}

void QtPageSurface::Picture(reports::PagePicture picture, const reports::PageRect& rect) {
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  const QPixmap pixmap = PagePixmap(picture);
  if (!pixmap.isNull()) painter->drawPixmap(Device(rect), pixmap, pixmap.rect());
}

void QtPageSurface::Drawing(const draw::DisplayList& drawing, const reports::PageRect& rect) {
  QPainter* painter = Painter();
  // An empty drawing would divide by zero in the scale below.
  if (painter == nullptr || drawing.width <= 0 || drawing.height <= 0) return;
  const QRectF target = Device(rect);
  painter->save();
  // The clip is set while coordinates are still device dots; after the translation and scaling the
  // same rectangle would lie elsewhere.
  painter->setClipRect(target);
  painter->translate(target.topLeft());
  // Each axis has its own factor: a drawing 400 wide and 300 high in a target of 2000 by 900 dots
  // is scaled by 5 and 3.
  painter->scale(target.width() / drawing.width, target.height() / drawing.height);
  PaintDisplayList(*painter, drawing, GraphPicture);
  painter->restore();
}

void QtPageSurface::EndDocument() {
  if (failed_) return;
  if (painter_ != nullptr && !paged_) {
    job_.Abort();  // nothing to print: no blank page
  } else {
    // A document that was never opened counts as failed, unlike one opened without a page.
    failed_ = painter_ == nullptr || !job_.End();
  }
  painter_ = nullptr;
}

}  // namespace qkiro
