/*
 * Paints the disclaimer straight onto the window instead of using labels. The constructor measures
 * kText to size the window, Form_Load fills printed_ with blank lines and the text, and paintEvent
 * draws whatever printed_ holds. The main window is disabled from Form_Load on, and both
 * Form_Unload and the destructor enable it again.
 */
#include "app/shell/frmdisclaimer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/common/display_list_painter.h"
#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/shell/frmabout.h"
#include "app/shell/mdiproject.h"

namespace qkiro {
namespace {

// Blank lines that bring the text below the logos. The logos end at 1020 twips, 68 pixels at 15
// twips a pixel; seven lines of 13 pixels take 91.
constexpr int kEmptyLines = 7;
// Each entry is painted as one line without wrapping, so the longest one decides how wide the
// window must be.
constexpr const char* kText[] = {
    "The software program was developed for the convenience of its users.",
    "Although every reasonable effort has been made to ensure that the",
    "results are correct and accurate, QUELLAIR, KTR nor the program",
    "developers assumes no responsibility for any results, interpretation",
    "thereof or any use made of the results obtained with this program. This",
    "program is not presented nor is it intended to be used as a complete",
    "study and the use of this software program or output shall be made under",
    "the direction of trained engineers exercising their independent judgement",
    "regarding the proposed optimized design.",
};

}  // namespace

frmDisclaimer::frmDisclaimer(MDIProject& main) : InformationWindow(main, nullptr) {
  setObjectName(QStringLiteral("frmDisclaimer"));
  setWindowTitle(QStringLiteral("  DISCLAIMER"));
  // Set before measuring, since both the sizes below and paintEvent use font().
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, 700));

  GdViewerKTR = Named(new QLabel(this), "GdViewerKTR");
  GdViewerQuellair = Named(new QLabel(this), "GdViewerQuellair");

  // The window is as large as its design, or larger where the installed font needs it.
  const QFontMetrics metrics(font());
  int textWidth = 0;
  for (const char* line : kText) {
    textWidth = std::max(textWidth, metrics.horizontalAdvance(QString::fromUtf8(line)));
  }
  const int lines = kEmptyLines + static_cast<int>(std::size(kText));
  const int width = std::max(6630, PixelsToTwips(textWidth + 24));  // twips
  // Seven blank and nine text lines make 16. At 13 pixels a line that is 208, with 48 to spare 256
  // pixels, or 3840 twips at 15 a pixel, so the window grows beyond the 3720 of its design.
  const int height = std::max(3720, PixelsToTwips(lines * metrics.lineSpacing() + 48));
  setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
  Placed(GdViewerKTR, 180, 120, 1350, 900);
  Placed(GdViewerQuellair, width - 2430, 120, 2250, 900);
  Placed(sscOK, width - 1380, height - 510, 1200, 390);
  Form_Load();
}

frmDisclaimer::~frmDisclaimer() { main_.setEnabled(true); }

void frmDisclaimer::Form_Load() {
  main_.setEnabled(false);
  (void)ShowLogos(*GdViewerKTR, *GdViewerQuellair);
  // Emptied first, so that loading again does not add the text twice.
  printed_.clear();
  for (int i = 0; i < kEmptyLines; ++i) printed_ << QString();
  for (const char* line : kText) printed_ << QString::fromUtf8(line);
}

void frmDisclaimer::Form_Unload() {
  SetGeneralDataNormal(main_);
  main_.setEnabled(true);
}

void frmDisclaimer::paintEvent(QPaintEvent* event) {
  InformationWindow::paintEvent(event);
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(ColourOf(draw::DarkBlue));
  const QFontMetrics metrics(font());
  // drawText takes the baseline and not the top of a line, so starting at the ascent puts the
  // first line just inside the window's upper edge.
  int baseline = metrics.ascent();
  for (const QString& line : printed_) {
    painter.drawText(6, baseline, line);
    baseline += metrics.lineSpacing();
  }
}

}  // namespace qkiro
