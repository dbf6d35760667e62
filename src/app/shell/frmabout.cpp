#include "app/shell/frmabout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/common/fonts.h"
#include "app/common/twips.h"
#include "app/shell/mdiproject.h"
#include "core/shell/start_up.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

QLabel* TitleLabel(QWidget* parent, const char* name, const QColor& colour) {
  auto* label = new QLabel(QStringLiteral("QUELLAIR KIRO PROGRAM"), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(DesignFont(QStringLiteral("Bookman Old Style"), 20.25, 600));
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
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
  Label2 = TitleLabel(this, "Label2", QColor(0, 0, 128));
  // As wide as its design, or wider where the installed title font needs it.
  const int titleWidth = QFontMetrics(Label2->font()).horizontalAdvance(Label2->text());
  const int width = std::max(TwipsToPixels(6600), titleWidth + 32);
  setFixedSize(width, TwipsToPixels(3900));

  imgBubbles = AddBubbleBackground();
  Label2->setGeometry(0, 16, width, 40);
  Label3 = TitleLabel(this, "Label3", QColor(255, 255, 0));
  Label3->setGeometry(1, 17, width, 40);  // 10 twips right and below: the shadow
  Label2->raise();                        // the navy title over its yellow shadow

  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setAlignment(Qt::AlignCenter);
  lblVersion->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
  lblVersion->setGeometry(0, 66, width, 20);

  Label1 = new QLabel(
      QStringLiteral("This program is protected by copyright. Copying the program or any part of "
                     "it, or passing it on to others, without the written permission of QUELLAIR "
                     "is not allowed and will be pursued under the law."),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setStyleSheet(QStringLiteral("color: #000080;"));
  Label1->setGeometry(24, 100, width - 48, 80);

  sscOK->setGeometry(width - 100, TwipsToPixels(3900) - 40, 80, 26);
  Form_Load();
}

frmAbout::~frmAbout() { main_.setEnabled(true); }

void frmAbout::Form_Load() {
  if (ProjectForm* general = main_.FormIfLoaded(ProjectWindow::General)) {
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
