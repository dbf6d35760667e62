#include "app/shell/frminfo.h"

#include <QLabel>
#include <QPushButton>

#include "app/common/fonts.h"
#include "app/common/hints.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "core/model/message_titles.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QLabel* Text(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  SetTextColour(label, QColor(0, 0, 128));
  return label;
}

QLabel* Link(QWidget* parent, const char* name, const char* text, const char* tip, QRect place) {
  QLabel* link = Text(parent, name, text, place);
  QFont font = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, 700);
  font.setUnderline(true);
  link->setFont(font);
  link->setToolTip(QString::fromUtf8(tip));
  link->setCursor(Qt::PointingHandCursor);
  return link;
}

}  // namespace

frmInfo::frmInfo(MDIProject& main) : InformationWindow(main, &main) {
  setObjectName(QStringLiteral("frmInfo"));
  setWindowTitle(QStringLiteral("  INFO"));
  const int width = TwipsToPixels(6000);
  const int height = TwipsToPixels(4200);
  setFixedSize(width, height);

  imgBubbles = AddBubbleBackground();
  GdViewerKTR = new QLabel(this);
  GdViewerKTR->setObjectName(QStringLiteral("GdViewerKTR"));
  GdViewerKTR->setGeometry(12, 10, 90, 60);
  GdViewerQuellair = new QLabel(this);
  GdViewerQuellair->setObjectName(QStringLiteral("GdViewerQuellair"));
  GdViewerQuellair->setGeometry(width - 162, 10, 150, 60);

  Label5 = Text(this, "Label5", "QUELLAIR", QRect(20, 80, 200, 26));
  Label5->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13.5, 700));
  Label2 = Text(this, "Label2", "Address: PO Box 1000, Example Park, 0001",
                QRect(20, 110, width - 40, 18));
  Label3 = Text(this, "Label3", "Tel: +00 (0)10 555 0100", QRect(20, 130, width - 40, 18));
  Label1 = Text(this, "Label1", "Fax: +00 (0)10 555 0101", QRect(20, 150, width - 40, 18));
  Label4 = Text(this, "Label4", "Website:", QRect(20, 178, 70, 20));
  lblInternet = Link(this, "lblInternet", "www.example.org", "Go to Quellair's internet homepage",
                     QRect(92, 178, 200, 20));
  Label6 = Text(this, "Label6", "E-mail:", QRect(20, 202, 70, 20));
  lblEmail = Link(this, "lblEmail", "info@example.org", "Send Quellair an e-mail",
                  QRect(92, 202, 200, 20));
  lblReturncolor = Text(this, "lblReturncolor", "Return Color", QRect());
  SetTextColour(lblReturncolor, QColor(0, 0, 255));
  lblReturncolor->hide();
  lblColor = Text(this, "lblColor", "Color", QRect());
  SetTextColour(lblColor, QColor(255, 0, 0));
  lblColor->hide();
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(Picture(WindowPicture::ProductIcon));
  Image1->setGeometry(20, height - 44, 32, 32);
  sscOK->setGeometry(width - 100, height - 40, 80, 26);

  OnClick(*lblEmail, [this] { lblEmail_Click(); });
  OnClick(*lblInternet, [this] { lblInternet_Click(); });
  OnPointerMove(*lblEmail, [this] { lblEmail_MouseMove(); });
  OnPointerMove(*lblInternet, [this] { lblInternet_MouseMove(); });
  for (QWidget* neutral : {static_cast<QWidget*>(this), static_cast<QWidget*>(imgBubbles),
                           static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label6)}) {
    OnPointerMove(*neutral, [this] { Form_MouseMove(); });
  }
  Form_Load();
  ColourLinks(nullptr);
}

void frmInfo::Form_Load() { (void)ShowLogos(*GdViewerKTR, *GdViewerQuellair); }

void frmInfo::ColourLinks(QLabel* hovered) {
  const QColor normal = TextColour(lblReturncolor);
  const QColor hover = TextColour(lblColor);
  SetTextColour(lblInternet, hovered == lblInternet ? hover : normal);
  SetTextColour(lblEmail, hovered == lblEmail ? hover : normal);
}

void frmInfo::lblEmail_MouseMove() { ColourLinks(lblEmail); }
void frmInfo::lblInternet_MouseMove() { ColourLinks(lblInternet); }
void frmInfo::Form_MouseMove() { ColourLinks(nullptr); }

void frmInfo::lblEmail_Click() {
  if (!main_.platform().shell.OpenAddress(ContactMailTarget)) {
    main_.platform().messages.Show(Message{ProgramErrorExclaimedTitle,
                                           "Could not open your default E-Mail reader.",
                                           MessageIcon::Warning});
  }
}

void frmInfo::lblInternet_Click() {
  if (!main_.platform().shell.OpenAddress(ContactWebTarget)) {
    main_.platform().messages.Show(
        Message{ProgramErrorExclaimedTitle,
                "Could not open your default Internet Browser and connect to the web site.",
                MessageIcon::Warning});
  }
}

}  // namespace qkiro
