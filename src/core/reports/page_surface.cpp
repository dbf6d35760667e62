/*
 * Records page output as lines of text instead of drawing it, so that a report can be checked by
 * comparing its calls. Each drawing call becomes one entry with positions to one decimal, and full
 * drawings are kept beside the entries. A failure can be set up for opening or for a given page;
 * once failed, the surface ignores everything except Open and Abort.
 */
#include "core/reports/page_surface.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/text/format.h"

namespace qkiro::reports {

namespace {

// Millimetres to one decimal, the way the recorded lines show them: as the "0.0" pattern, a
// half away from zero. A whole report records some ten thousand of them, so positive values take
// the shortest road; an exact half (x.25 or x.75 mm, the only ones binary holds) is moved off its
// tie first.
std::string Mm(double value) {
  // Written as a negation so that NaN also takes the general route, along with negative values.
  // Below 1e9 the result has at most 11 characters, which the 32-character buffer always holds.
  if (!(value >= 0) || value >= 1e9) return text::Format(value, "0.0");
  // For 12.25, 12.25 * 4 = 49 leaves 1, so 12.30 is formatted and gives "12.3"; the exact tie
  // would round to the even digit, "12.2".
  if (std::fmod(value * 4, 2) == 1) value += 0.05;
  std::array<char, 32> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                          std::chars_format::fixed, 1);
  // to_chars writes no terminating null, so the length comes from the end pointer.
  return std::string(digits.data(), end);
}

std::string FontText(const PageFont& font) {
  std::string out = font.name + " " + text::GeneralText(font.size);
  if (font.bold) out += " bold";
  if (font.underline) out += " underline";
  return out;
}

const char* PictureName(PagePicture picture) {
  switch (picture) {
    case PagePicture::ProductLogo:
      return "product logo";
    case PagePicture::GroupLogo:
      return "group logo";
    case PagePicture::TurbineInstallation:
      return "turbine installation";
    case PagePicture::SubmersibleInstallation:
      return "submersible installation";
  }
  return "";
}

std::string RectText(const PageRect& r) {
  return Mm(r.x) + " " + Mm(r.y) + " " + Mm(r.width) + " " + Mm(r.height);
}

}  // namespace

// Underline is left out of the font used for measuring.
draw::Font MetricsFont(const PageFont& font) { return {font.name, font.size, font.bold}; }

// The call is recorded even when opening is refused. The failure flag is set anew here, so a
// successful open clears an earlier failure.
bool RecordingPageSurface::Open() {
  calls_.emplace_back("open document");
  failed_ = refuseOpen_;
  return !failed_;
}

void RecordingPageSurface::Abort() { calls_.emplace_back("abort document"); }

void RecordingPageSurface::BeginPage() {
  if (failed_) return;
  // With failAtPage_ at 2, page 1 is recorded, and the second call fails before counting, so no
  // "page 2" entry appears.
  if (pages_ + 1 == failAtPage_) {
    failed_ = true;
    return;
  }
  ++pages_;
  calls_.push_back("page " + std::to_string(pages_));
}

void RecordingPageSurface::Text(double x, double y, std::string_view text, const PageFont& font,
                                draw::Colour colour) {
  if (failed_) return;
  std::string call = "text ";
  call.reserve(64 + font.name.size() + text.size());
  call.append(Mm(x)).append(" ").append(Mm(y)).append(" | ").append(FontText(font));
  call.append(" | ").append(draw::ColourText(colour)).append(" | ").append(text);
  calls_.push_back(std::move(call));
}

void RecordingPageSurface::Line(double x1, double y1, double x2, double y2, draw::Colour colour) {
  if (failed_) return;
  calls_.push_back("line " + Mm(x1) + " " + Mm(y1) + " " + Mm(x2) + " " + Mm(y2) + " | " +
                   draw::ColourText(colour));
}

void RecordingPageSurface::Picture(PagePicture picture, const PageRect& rect) {
  if (failed_) return;
  calls_.push_back(std::string("picture ") + PictureName(picture) + " " + RectText(rect));
}

void RecordingPageSurface::Drawing(const draw::DisplayList& drawing, const PageRect& rect) {
  if (failed_) return;
  // The entry holds only the item count, while the copy keeps the content. Both are added
  // together, so the n-th drawing entry belongs to the n-th stored drawing.
  drawings_.push_back(drawing);
  calls_.push_back("drawing " + std::to_string(drawing.items.size()) + " items " + RectText(rect));
}

void RecordingPageSurface::EndDocument() {
  if (failed_) return;
  calls_.emplace_back("end of document");
}

}  // namespace qkiro::reports
