#pragma once
// What a printed page is written onto: texts, rules, pictures and drawings placed in millimetres
// from the top-left corner of the printable area, page by page. The program's surface paints on
// the printer; the recording surface keeps every call for the tests.

#include <string>
#include <string_view>
#include <vector>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"

namespace qkiro::reports {

inline constexpr double TwipsPerMillimetre = 1440.0 / 25.4;

struct PageFont {
  std::string name = "Times New Roman";
  double size = 12;  // points
  bool bold = false;
  bool underline = false;
  friend bool operator==(const PageFont&, const PageFont&) = default;
};

// The font as the text metrics know it.
[[nodiscard]] draw::Font MetricsFont(const PageFont& font);

// The pictures the pages paint besides drawings: the two logos of every head and the deep-well
// report's installation, by installation kind.
enum class PagePicture { ProductLogo, GroupLogo, TurbineInstallation, SubmersibleInstallation };

struct PageRect {  // millimetres
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const PageRect&, const PageRect&) = default;
};

class PageSurface {
 public:
  virtual ~PageSurface() = default;
  // A new page; the first output of a document begins the first.
  virtual void BeginPage() = 0;
  // A text with its top-left corner at (x, y).
  virtual void Text(double x, double y, std::string_view text, const PageFont& font,
                    draw::Colour colour) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, draw::Colour colour) = 0;
  virtual void Picture(PagePicture picture, const PageRect& rect) = 0;
  // A graph's drawing fitted into the rectangle.
  virtual void Drawing(const draw::DisplayList& drawing, const PageRect& rect) = 0;
  // Releases the document to the printer.
  virtual void EndDocument() = 0;
  // Widths and heights of the surface's fonts, in twips.
  [[nodiscard]] virtual const draw::TextMetrics& metrics() const = 0;
};

// A page surface on one document of the printer: opened before its first page, then ended or,
// after a failure of the printer, aborted.
class PrintDocument : public PageSurface {
 public:
  // Opens the document; false when the printer refuses it. The first output begins page 1.
  [[nodiscard]] virtual bool Open() = 0;
  // The printer failed since the document opened: nothing more reaches its pages.
  [[nodiscard]] virtual bool failed() const = 0;
  // Drops the document: nothing of it reaches the printer.
  virtual void Abort() = 0;
};

// A surface that keeps every call as a line of text ("text 10.0 20.0 | Times New Roman 12 bold
// | &H0 | QUELLAIR"), measuring with the metrics it is given. As a document it can play a
// printer that refuses the document or fails a page; after a failure it keeps nothing more.
class RecordingPageSurface final : public PrintDocument {
 public:
  explicit RecordingPageSurface(const draw::TextMetrics& metrics) : metrics_(metrics) {}

  // The printer refuses to open the document.
  void RefuseOpen() { refuseOpen_ = true; }
  // Beginning page n of the document fails (0: none does).
  void FailAtPage(int page) { failAtPage_ = page; }

  void BeginPage() override;
  void Text(double x, double y, std::string_view text, const PageFont& font,
            draw::Colour colour) override;
  void Line(double x1, double y1, double x2, double y2, draw::Colour colour) override;
  void Picture(PagePicture picture, const PageRect& rect) override;
  void Drawing(const draw::DisplayList& drawing, const PageRect& rect) override;
  void EndDocument() override;
  [[nodiscard]] const draw::TextMetrics& metrics() const override { return metrics_; }
  [[nodiscard]] bool Open() override;
  [[nodiscard]] bool failed() const override { return failed_; }
  void Abort() override;

  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  [[nodiscard]] int pages() const { return pages_; }
  // The drawings painted, in order.
  [[nodiscard]] const std::vector<draw::DisplayList>& drawings() const { return drawings_; }

 private:
  const draw::TextMetrics& metrics_;
  std::vector<std::string> calls_;
  std::vector<draw::DisplayList> drawings_;
  int pages_ = 0;
  bool refuseOpen_ = false;
  int failAtPage_ = 0;
  bool failed_ = false;
};

}  // namespace qkiro::reports
