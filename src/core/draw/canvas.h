#pragma once
// Drawing in twips with a picture-box pen: colour, width, line style, font, and a current
// position that lines start from and texts are printed at. Every call is recorded in a
// display list. A call whose position cannot be a 16-bit twip (too large, not finite), or
// whose picture is missing, fails and draws nothing; in the stopping mode the first failure
// ends the drawing and every later call is passed over.

#include <optional>
#include <string_view>

#include "core/draw/display_list.h"
#include "core/draw/text_metrics.h"

namespace qkiro::draw {

enum class FailureMode { GoOn, Stop };

class Canvas {
 public:
  // Draws on at the end of the list, with the pen and position it left.
  Canvas(DisplayList& list, const TextMetrics& metrics, FailureMode mode = FailureMode::GoOn);

  // Starts the surface afresh: no drawing, the background everywhere, the pen's position at
  // the top-left corner.
  void Clear(double width, double height);

  void SetForeColor(Colour colour);
  void SetDrawWidth(int pixels);
  void SetDrawStyle(LineStyle style);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetCurrent(double x, double y);
  void SetCurrentX(double x);
  void SetCurrentY(double y);
  [[nodiscard]] const Pen& pen() const { return list_.pen; }
  [[nodiscard]] double CurrentX() const { return list_.currentX; }
  [[nodiscard]] double CurrentY() const { return list_.currentY; }

  // Each returns false when it failed (or was passed over after a stop). A line, also a
  // failed one, never moves the position on a failure.
  bool Line(double x1, double y1, double x2, double y2);  // position to the end point
  bool LineTo(double x, double y);
  bool Circle(double x, double y, double radius, Colour colour);
  // A text with its top-left corner at the position, which then goes to the start of the
  // next line (x 0).
  bool Print(std::string_view text);
  // A picture at its own size, 15 twips to a pixel, top-left corner at (x, y).
  bool PaintPicture(PictureId id, double x, double y);

  [[nodiscard]] double TextWidth(std::string_view text) const;
  // The picture's size in twips; nothing when it is missing.
  [[nodiscard]] std::optional<PixelSize> PictureTwips(PictureId id) const;

  [[nodiscard]] bool stopped() const { return stopped_; }
  [[nodiscard]] int failures() const { return failures_; }
  [[nodiscard]] const TextMetrics& metrics() const { return metrics_; }
  // A failure of the drawing outside the canvas's own calls (a position the drawing could not
  // compute); counts, and stops the drawing in the stopping mode. Returns false.
  bool Fail();

 private:
  [[nodiscard]] bool Fits(double x, double y) const;

  DisplayList& list_;
  const TextMetrics& metrics_;
  FailureMode mode_;
  bool stopped_ = false;
  int failures_ = 0;
};

}  // namespace qkiro::draw
