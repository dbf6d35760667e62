/*
 * Builds the about window around the measured width of its title and ties it to the state of two
 * other windows. The constructor creates and places the labels, then runs Form_Load, which
 * minimises a general-data window, fills in the version and disables the main window. Form_Unload
 * puts both windows back, and the destructor enables the main window again as well.
 */
#include "app/shell/frmabout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/shell/mdiproject.h"
#include "core/shell/start_up.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// The title and its shadow both come from here, so text, font and alignment match and only name
// and colour differ.
QLabel* TitleLabel(QWidget* parent, const char* name, draw::Colour colour) {
  auto* label =
      Coloured(Named(new QLabel(QStringLiteral("QUELLAIR KIRO PROGRAM"), parent), name), colour);
  label->setFont(DesignFont(QStringLiteral("Bookman Old Style"), 20.25, 600));
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

}  // namespace

void SetGeneralDataNormal(MDIProject& main) {
  if (ProjectForm* general = main.FormIfLoaded(ProjectWindow::General)) {
    general->SetFrameState(Qt::WindowNoState);
  }
}

frmAbout::frmAbout(MDIProject& main) : InformationWindow(main, nullptr) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("  ABOUT THE PROGRAM"));
  Label2 = TitleLabel(this, "Label2", draw::DarkBlue);
  // As wide as its design, or wider where the installed title font needs it.
  const int titleWidth = QFontMetrics(Label2->font()).horizontalAdvance(Label2->text());
  // The 32 pixels are room beside the title. At 15 twips a pixel, a title 450 pixels wide gives
  // 482 pixels or 7230 twips, which beats the 6600 of the design; the controls below take their
  // places from this width.
  const int width = std::max(6600, PixelsToTwips(titleWidth + 32));  // twips
  setFixedSize(TwipsToPixels(width), TwipsToPixels(3900));

  imgBubbles = AddBubbleBackground();
  Placed(Label2, 0, 240, width, 600);
  // The shadow, 15 twips right and below.
  Label3 = Placed(TitleLabel(this, "Label3", draw::Yellow), 15, 255, width, 600);
  // Qt stacks a new child above its older siblings, and Label2 had to exist first to be measured,
  // so without this the shadow would cover it.
  Label2->raise();  // the navy title over its yellow shadow

  lblVersion =
      Coloured(Bold(Named(Label(this, QString(), 0, 990, width, 300), "lblVersion")), draw::Red);
  lblVersion->setAlignment(Qt::AlignCenter);

  Label1 = Coloured(
      WordWrapped(Named(
          Label(this,
                QStringLiteral(
                    "This program is protected by copyright. Copying the program or any part of "
                    "it, or passing it on to others, without the written permission of QUELLAIR "
                    "is not allowed and will be pursued under the law."),
                360, 1500, width - 720, 1200),
          "Label1")),
      draw::DarkBlue);

  Placed(sscOK, width - 1500, 3900 - 600, 1200, 390);
  Form_Load();
}

frmAbout::~frmAbout() { main_.setEnabled(true); }

void frmAbout::Form_Load() {
  if (ProjectForm* general = main_.FormIfLoaded(ProjectWindow::General)) {
    // A maximised window is left as it is; only the normal state is changed.
    if (general->FrameState() == Qt::WindowNoState) general->SetFrameState(Qt::WindowMinimized);
  }
  const ProgramVersion version = main_.platform().program.Version();
  lblVersion->setText(
      QString::fromStdString(VersionText(version.major, version.minor, version.revision)));
  main_.setEnabled(false);
}

void frmAbout::Form_Unload() {
  SetGeneralDataNormal(main_);
  main_.setEnabled(true);
}

}  // namespace qkiro
