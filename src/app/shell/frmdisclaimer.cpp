#include "app/shell/frmdisclaimer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/common/fonts.h"
#include "app/common/twips.h"
#include "app/shell/frmabout.h"
#include "app/shell/mdiproject.h"

namespace qkiro {
namespace {

constexpr int kEmptyLines = 7;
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
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, 700));
  QPalette navy = palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  setPalette(navy);

  GdViewerKTR = new QLabel(this);
  GdViewerKTR->setObjectName(QStringLiteral("GdViewerKTR"));
  GdViewerQuellair = new QLabel(this);
  GdViewerQuellair->setObjectName(QStringLiteral("GdViewerQuellair"));

  // The window is as large as its design, or larger where the installed font needs it.
  const QFontMetrics metrics(font());
  int textWidth = 0;
  for (const char* line : kText) {
    textWidth = std::max(textWidth, metrics.horizontalAdvance(QString::fromUtf8(line)));
  }
  const int lines = kEmptyLines + static_cast<int>(std::size(kText));
  const int width = std::max(TwipsToPixels(6630), textWidth + 24);
  const int height = std::max(TwipsToPixels(3720), lines * metrics.lineSpacing() + 48);
  setFixedSize(width, height);
  GdViewerKTR->setGeometry(12, 8, 90, 60);
  GdViewerQuellair->setGeometry(width - 162, 8, 150, 60);
  sscOK->setGeometry(width - 92, height - 34, 80, 26);
  Form_Load();
}

frmDisclaimer::~frmDisclaimer() { main_.setEnabled(true); }

void frmDisclaimer::Form_Load() {
  main_.setEnabled(false);
  (void)ShowLogos(*GdViewerKTR, *GdViewerQuellair);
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
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  int baseline = metrics.ascent();
  for (const QString& line : printed_) {
    painter.drawText(6, baseline, line);
    baseline += metrics.lineSpacing();
  }
}

}  // namespace qkiro
