/*
 * Shows the contact details, with two plain labels made to act as links. The constructor lays out
 * the captions, gives the links their font, cursor and handlers, then loads the logos and sets the
 * link colours. Pointer moves over the links and the neutral surfaces all go through ColourLinks,
 * which recolours both links each time. Clicks hand an address to the platform and show a warning
 * if it reports failure.
 */
#include "app/shell/frminfo.h"

#include <QLabel>
#include <QPushButton>

#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "app/shell/mdiproject.h"
#include "core/model/message_titles.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// The links' colour, and their colour under the pointer; the hidden colour labels hold them.
constexpr draw::Colour kLinkColour = draw::Blue;
constexpr draw::Colour kHoverColour = draw::Red;

// A navy caption, named as the window's code knows it.
QLabel* Text(QWidget* parent, const char* name, const char* text, int left, int top, int width,
             int height) {
  return Coloured(Named(Label(parent, QString::fromUtf8(text), left, top, width, height), name),
                  draw::DarkBlue);
}

}  // namespace

frmInfo::frmInfo(MDIProject& main) : InformationWindow(main, &main) {
  setObjectName(QStringLiteral("frmInfo"));
  setWindowTitle(QStringLiteral("  INFO"));
  setFixedSize(TwipsToPixels(6000), TwipsToPixels(4200));

  imgBubbles = AddBubbleBackground();
  GdViewerKTR = Control(new QLabel(this), "GdViewerKTR", QString(), 180, 150, 1350, 900);
  GdViewerQuellair = Control(new QLabel(this), "GdViewerQuellair", QString(), 3570, 150, 2250, 900);

  Label5 = Text(this, "Label5", "QUELLAIR", 300, 1200, 3000, 390);
  Label5->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 13.5, 700));
  Label2 = Text(this, "Label2", "Address: PO Box 1000, Example Park, 0001", 300, 1650, 5400, 270);
  Label3 = Text(this, "Label3", "Tel: +00 (0)10 555 0100", 300, 1950, 5400, 270);
  Label1 = Text(this, "Label1", "Fax: +00 (0)10 555 0101", 300, 2250, 5400, 270);
  Label4 = Text(this, "Label4", "Website:", 300, 2670, 1050, 300);
  lblInternet = Hint(Text(this, "lblInternet", "www.example.org", 1380, 2670, 3000, 300),
                     QStringLiteral("Go to Quellair's internet homepage"));
  Label6 = Text(this, "Label6", "E-mail:", 300, 3030, 1050, 300);
  lblEmail = Hint(Text(this, "lblEmail", "info@example.org", 1380, 3030, 3000, 300),
                  QStringLiteral("Send Quellair an e-mail"));
  // A QLabel has no link look of its own here, so the underline and the hand cursor are what show
  // that these two can be clicked.
  for (QLabel* link : {lblInternet, lblEmail}) {
    QFont font = DesignFont(QStringLiteral("MS Sans Serif"), 9.75, 700);
    font.setUnderline(true);
    link->setFont(font);
    link->setCursor(Qt::PointingHandCursor);
  }
  // This label and lblColor are hidden and have no size; they only carry the two colours.
  // ColourLinks takes its colours from the constants, so a new link colour has to be set there and
  // not on these labels.
  lblReturncolor = Coloured(Text(this, "lblReturncolor", "Return Color", 0, 0, 0, 0), kLinkColour);
  lblReturncolor->hide();
  lblColor = Coloured(Text(this, "lblColor", "Color", 0, 0, 0, 0), kHoverColour);
  lblColor->hide();
  Image1 = Control(new QLabel(this), "Image1", QString(), 300, 3540, 480, 480);
  Image1->setPixmap(Picture(WindowPicture::ProductIcon));
  Placed(sscOK, 4500, 3600, 1200, 390);

  OnClick(*lblEmail, [this] { lblEmail_Click(); });
  OnClick(*lblInternet, [this] { lblInternet_Click(); });
  OnPointerMove(*lblEmail, [this] { lblEmail_MouseMove(); });
  OnPointerMove(*lblInternet, [this] { lblInternet_MouseMove(); });
  // Moving over one of these ends the highlight, as the links have no handler here for the pointer
  // leaving them. The two captions are listed because they lie right beside the links.
  for (QWidget* neutral : {static_cast<QWidget*>(this), static_cast<QWidget*>(imgBubbles),
                           static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label6)}) {
    OnPointerMove(*neutral, [this] { Form_MouseMove(); });
  }
  Form_Load();
  // Text() made the links navy like the other captions; this gives them their link colour before
  // the pointer has moved.
  ColourLinks(nullptr);
}

// The result is dropped, so the window opens in the same way whether or not the logos could be
// shown.
void frmInfo::Form_Load() { (void)ShowLogos(*GdViewerKTR, *GdViewerQuellair); }

// Takes the link under the pointer, or null for none. Null equals neither label, so both get the
// normal colour; with lblEmail, that one turns red and lblInternet blue, whichever was red before.
void frmInfo::ColourLinks(QLabel* hovered) {
  for (QLabel* link : {lblInternet, lblEmail}) {
    Coloured(link, link == hovered ? kHoverColour : kLinkColour);
  }
}

void frmInfo::lblEmail_MouseMove() { ColourLinks(lblEmail); }
void frmInfo::lblInternet_MouseMove() { ColourLinks(lblInternet); }
void frmInfo::Form_MouseMove() { ColourLinks(nullptr); }

void frmInfo::lblEmail_Click() {
  // The target is a mailto address, which the system passes to the mail program. A false result
  // leads to the warning, and the window stays open either way.
  if (!main_.platform().shell.OpenAddress(ContactMailTarget)) {
    main_.platform().messages.Show(Message{ProgramErrorExclaimedTitle,
                                           "Could not open your default E-Mail reader.",
                                           MessageIcon::Warning});
  }
}

void frmInfo::lblInternet_Click() {
  // Works as the e-mail link does, with the web address and a text of its own.
  if (!main_.platform().shell.OpenAddress(ContactWebTarget)) {
    main_.platform().messages.Show(
        Message{ProgramErrorExclaimedTitle,
                "Could not open your default Internet Browser and connect to the web site.",
                MessageIcon::Warning});
  }
}

}  // namespace qkiro
