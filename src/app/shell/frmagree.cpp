/*
 * Asks the user to accept the agreement and turns the answer into one of two callbacks. The
 * constructor builds the controls, connects clicks and pointer moves, and lets Form_Load fill in
 * the pictures and the remaining texts. Accepting runs openMainWindow_, while the Cancel button
 * and the window's frame run endProgram_. Each way out closes the window through closeEvent, where
 * unloading_ tells a close that the code asked for from one by the user, so that an accepted
 * agreement does not end the program.
 */
#include "app/shell/frmagree.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/common/form_controls.h"
#include "app/common/hints.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/message_titles.h"
#include "core/shell/screen_check.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

// The buttons' text colour, and its colour under the pointer.
constexpr draw::Colour kButtonText = draw::DarkBlue;
constexpr draw::Colour kHoverText = draw::Blue;

// A caption that wraps its words, named as the window's code knows it.
QLabel* Text(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
             int height) {
  return WordWrapped(Named(Label(parent, text, left, top, width, height), name));
}

}  // namespace

frmAgree::frmAgree(Platform& platform, std::function<void()> openMainWindow,
                   std::function<void()> endProgram)
    : QWidget(nullptr),
      platform_(platform),
      openMainWindow_(std::move(openMainWindow)),
      endProgram_(std::move(endProgram)) {
  setObjectName(QStringLiteral("frmAgree"));
  // Qt deletes the window after an accepted close, so it has to be created with new, and its
  // creator must not delete it after that or use its pointer.
  setAttribute(Qt::WA_DeleteOnClose);

  // Its controls sit at fixed places, so the window keeps its laid-out size.
  setFixedSize(TwipsToPixels(9300), TwipsToPixels(5055));
  imgBubbles = Control(new QLabel(this), "imgBubbles", QString(), 165, 165, 1800, 4725);
  imgBubbles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  GdViewerKTR = Control(new QLabel(this), "GdViewerKTR", QString(), 2055, 165, 1350, 900);
  GdViewerQuellair = Control(new QLabel(this), "GdViewerQuellair", QString(), 6885, 165, 2250, 900);

  Label2 = Text(this, "Label2",
                QStringLiteral("Please read the following agreement and if you accept the terms "
                               "thereof continue to the program by clicking on the I accept "
                               "button"),
                2055, 1155, 7080, 420);
  Frame1 = Frame(this, "Frame1", QString(), 2055, 1665, 7080, 2775);
  Label1 = Bold(Text(Frame1, "Label1", QStringLiteral("Agreement:"), 180, 225, 6720, 210));
  lblT1 = Text(Frame1, "lblT1",
               QStringLiteral("QUELLAIR developed the QUELLAIR KIRO Program, to determine the "
                              "position and size of air valves to ensure sufficient de-aeration "
                              "of pipelines. The aim is to provide the engineers with a useful and "
                              "time saving tool with which to optimize the design of a pipeline."),
               180, 525, 6720, 840);
  lblT2 = Bold(Text(Frame1, "lblT2", QString(), 180, 1455, 6720, 630));
  lblT3 = Text(Frame1, "lblT3", QString(), 180, 2175, 6720, 420);

  sscAccept =
      Button(this, "sscAccept", "I accept", "I accept the agreement", 5145, 4530, 1950, 360);
  sscAccept->setIcon(PictureIcon(WindowPicture::TickGlyph));
  sscCancel = Button(this, "sscCancel", "I do not accept", "I do not accept the agreement", 7185,
                     4530, 1950, 360);
  sscCancel->setIcon(PictureIcon(WindowPicture::CrossGlyph));
  // Gives both buttons their normal text colour from the start; it needs both of them to exist.
  Form_MouseMove();

  connect(sscAccept, &QPushButton::clicked, this, &frmAgree::sscAccept_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmAgree::sscCancel_Click);
  OnPointerMove(*sscAccept, [this] { sscAccept_MouseMove(); });
  OnPointerMove(*sscCancel, [this] { sscCancel_MouseMove(); });
  // The buttons have no handler here for the pointer leaving them, so the surfaces around them put
  // the normal colours back when the pointer moves over them.
  for (QWidget* neutral : {static_cast<QWidget*>(this), static_cast<QWidget*>(Frame1),
                           static_cast<QWidget*>(imgBubbles), static_cast<QWidget*>(lblT2)}) {
    OnPointerMove(*neutral, [this] { Form_MouseMove(); });
  }
  Form_Load();
  // Centres the window on the part of the screen that panels leave free. With 1920 x 1040 pixels
  // free and a window of 620 x 337, the centres are (959, 519) and (309, 168), so the top left
  // corner goes to (650, 351). Without a primary screen the window system chooses the place.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void frmAgree::Form_Load() {
  // At 15 twips a pixel the label is 120 x 315 pixels, so the tiled picture fits its width and is
  // cut off below. The top alignment set in the constructor matters here: a QLabel centres
  // vertically by default and would show the middle part.
  imgBubbles->setPixmap(Tiled(Picture(WindowPicture::Bubbles), QSize(120, 600)));
  const std::string folder = platform_.program.Folder();
  // A logo that cannot be shown skips the rest of the logos, silently.
  const QPixmap group = PictureFile(WindowPicture::GroupLogoFile, folder);
  if (!group.isNull()) {
    GdViewerKTR->setPixmap(group);
    const QPixmap product = PictureFile(WindowPicture::ProductLogoFile, folder);
    if (!product.isNull()) GdViewerQuellair->setPixmap(product);
  }
  setWindowTitle(QStringLiteral("  QUELLAIR KIRO - AGREEMENT"));
  lblT3->setText(
      QStringLiteral("QUELLAIR KIRO is not presented as, nor is it intended to be used as a "
                     "program for the design against hammer and/or surge."));
  lblT2->setText(
      QStringLiteral("It is hereby agreed that you are using this program at your own risk and "
                     "that in the event of damage, of any kind, you shall have no claim against "
                     "QUELLAIR, KTR or its developers."));
}

// Resetting both buttons first means that a pointer going straight from one button to the other
// leaves just one highlighted.
void frmAgree::sscAccept_MouseMove() {
  Form_MouseMove();
  Coloured(sscAccept, kHoverText);
}

void frmAgree::sscCancel_MouseMove() {
  Form_MouseMove();
  Coloured(sscCancel, kHoverText);
}

void frmAgree::Form_MouseMove() {
  for (QPushButton* button : {sscAccept, sscCancel}) Coloured(button, kButtonText);
}

void frmAgree::sscAccept_Click() {
  const ScreenSize screen = platform_.screen.Size();
  // The screen's size in pixels is turned into twips with its logical dpi before the check. The
  // result only decides whether the notice appears; the steps after it run either way.
  if (!CheckScreenSize(800, 600,
                       ScreenSizeInTwips(screen.width, screen.height, screen.logical_dpi))) {
    platform_.messages.Show(
        Message{KiroTitle, "The recommended screen size is 800 x 600 !", MessageIcon::Information});
  }
  // The agreement disappears first, but is closed only after the main window has been opened. By
  // default Qt ends the program when the last visible window closes, so closing before opening
  // could end the start right here.
  hide();
  openMainWindow_();
  Unload();
}

// Unload sets unloading_, so closeEvent does not call endProgram_ and the call below is the only
// one. Reading endProgram_ after the close works because Qt's delete on close is deferred to the
// event loop; the object still exists here.
void frmAgree::sscCancel_Click() {
  hide();
  Unload();
  endProgram_();
}

void frmAgree::Unload() {
  // Has to be set before close(), which delivers closeEvent before it returns, also for a window
  // that is already hidden.
  unloading_ = true;
  close();
}

void frmAgree::closeEvent(QCloseEvent* event) {
  // Closing the window by its frame declines, as the Cancel button does.
  if (!unloading_) {
    // Set before the callback, so that another close of this window while the program is ending
    // does not call endProgram_ a second time.
    unloading_ = true;
    QWidget::closeEvent(event);
    endProgram_();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace qkiro
