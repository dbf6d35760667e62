#include "app/shell/frmagree.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/common/hints.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/message_titles.h"
#include "core/shell/screen_check.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kBrightBlue(0, 0, 255);

void SetButtonText(QPushButton* button, const QColor& colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, colour);
  button->setPalette(palette);
}

QLabel* Text(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

}  // namespace

frmAgree::frmAgree(Platform& platform, std::function<void()> openMainWindow,
                   std::function<void()> endProgram)
    : QWidget(nullptr),
      platform_(platform),
      openMainWindow_(std::move(openMainWindow)),
      endProgram_(std::move(endProgram)) {
  setObjectName(QStringLiteral("frmAgree"));
  setAttribute(Qt::WA_DeleteOnClose);

  imgBubbles = new QLabel(this);
  imgBubbles->setObjectName(QStringLiteral("imgBubbles"));
  imgBubbles->setFixedWidth(120);
  // The strip takes the window's height; its picture never sets that height.
  imgBubbles->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  imgBubbles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  GdViewerKTR = new QLabel(this);
  GdViewerKTR->setObjectName(QStringLiteral("GdViewerKTR"));
  GdViewerKTR->setFixedSize(90, 60);
  GdViewerQuellair = new QLabel(this);
  GdViewerQuellair->setObjectName(QStringLiteral("GdViewerQuellair"));
  GdViewerQuellair->setFixedSize(150, 60);

  Label2 = Text(this, "Label2",
                QStringLiteral("Please read the following agreement and if you accept the terms "
                               "thereof continue to the program by clicking on the I accept "
                               "button"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Label1 = Text(Frame1, "Label1", QStringLiteral("Agreement:"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  lblT1 = Text(Frame1, "lblT1",
               QStringLiteral("QUELLAIR developed the QUELLAIR KIRO Program, to determine the "
                              "position and size of air valves to ensure sufficient de-aeration "
                              "of pipelines. The aim is to provide the engineers with a useful and "
                              "time saving tool with which to optimize the design of a pipeline."));
  lblT2 = Text(Frame1, "lblT2", QString());
  lblT2->setFont(bold);
  lblT3 = Text(Frame1, "lblT3", QString());
  auto* texts = new QVBoxLayout(Frame1);
  texts->addWidget(Label1);
  texts->addWidget(lblT1);
  texts->addWidget(lblT2);
  texts->addWidget(lblT3);
  texts->addStretch(1);

  sscAccept =
      new QPushButton(PictureIcon(WindowPicture::TickGlyph), QStringLiteral("I accept"), this);
  sscAccept->setObjectName(QStringLiteral("sscAccept"));
  sscAccept->setToolTip(QStringLiteral("I accept the agreement"));
  sscCancel = new QPushButton(PictureIcon(WindowPicture::CrossGlyph),
                              QStringLiteral("I do not accept"), this);
  sscCancel->setObjectName(QStringLiteral("sscCancel"));
  sscCancel->setToolTip(QStringLiteral("I do not accept the agreement"));
  for (QPushButton* button : {sscAccept, sscCancel}) {
    button->setMinimumWidth(130);
    SetButtonText(button, kNavy);
  }

  auto* logos = new QHBoxLayout;
  logos->addWidget(GdViewerKTR);
  logos->addStretch(1);
  logos->addWidget(GdViewerQuellair);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(sscAccept);
  buttons->addWidget(sscCancel);
  auto* right = new QVBoxLayout;
  right->addLayout(logos);
  right->addWidget(Label2);
  right->addWidget(Frame1, 1);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(imgBubbles);
  layout->addLayout(right, 1);

  connect(sscAccept, &QPushButton::clicked, this, &frmAgree::sscAccept_Click);
  connect(sscCancel, &QPushButton::clicked, this, &frmAgree::sscCancel_Click);
  OnPointerMove(*sscAccept, [this] { sscAccept_MouseMove(); });
  OnPointerMove(*sscCancel, [this] { sscCancel_MouseMove(); });
  for (QWidget* neutral : {static_cast<QWidget*>(this), static_cast<QWidget*>(Frame1),
                           static_cast<QWidget*>(imgBubbles), static_cast<QWidget*>(lblT2)}) {
    OnPointerMove(*neutral, [this] { Form_MouseMove(); });
  }
  Form_Load();
  // As high as the texts need at this width, so the agreement frame holds no empty band.
  resize(620, layout->totalHeightForWidth(620));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void frmAgree::Form_Load() {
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

void frmAgree::sscAccept_MouseMove() {
  SetButtonText(sscAccept, kNavy);
  SetButtonText(sscCancel, kNavy);
  SetButtonText(sscAccept, kBrightBlue);
}

void frmAgree::sscCancel_MouseMove() {
  SetButtonText(sscAccept, kNavy);
  SetButtonText(sscCancel, kNavy);
  SetButtonText(sscCancel, kBrightBlue);
}

void frmAgree::Form_MouseMove() {
  SetButtonText(sscAccept, kNavy);
  SetButtonText(sscCancel, kNavy);
}

void frmAgree::sscAccept_Click() {
  const ScreenSize screen = platform_.screen.Size();
  if (!CheckScreenSize(800, 600,
                       ScreenSizeInTwips(screen.width, screen.height, screen.logical_dpi))) {
    platform_.messages.Show(
        Message{KiroTitle, "The recommended screen size is 800 x 600 !", MessageIcon::Information});
  }
  hide();
  openMainWindow_();
  Unload();
}

void frmAgree::sscCancel_Click() {
  hide();
  Unload();
  endProgram_();
}

void frmAgree::Unload() {
  unloading_ = true;
  close();
}

void frmAgree::closeEvent(QCloseEvent* event) {
  // Closing the window by its frame declines, as the Cancel button does.
  if (!unloading_) {
    unloading_ = true;
    QWidget::closeEvent(event);
    endProgram_();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace qkiro
