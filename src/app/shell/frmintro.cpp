/*
 * Runs the splash window on two timers. tmrWelcome ticks repeatedly and moves the first set of
 * titles up until the animation settles; tmrIntro fires once and hands over to the agreement
 * through openAgreement_. Form_Load writes the version, loads the picture, prepares the gradient
 * for paintEvent and starts tmrIntro. Esc ends the program through endProgram_ instead. Both ways
 * out go through Close, whose closed_ flag keeps a later key or timer from starting the other one.
 */
#include "app/shell/frmintro.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "app/common/fonts.h"
#include "app/common/form_controls.h"
#include "app/common/twips.h"
#include "app/pictures/picture_catalogue.h"
#include "core/model/message_titles.h"
#include "platform/platform.h"

namespace qkiro {
namespace {

constexpr int kInnerWidth = 6150;  // twips
constexpr int kInnerHeight = 6330;

// Design places in twips: left, top, width, height.
struct Place {
  int left, top, width, height;
};
// The first set's starting places, from which PlaceFirstSet subtracts the rise. The window is 6330
// twips high, so the titles at 6480 and 7200 begin below its lower edge and slide into view.
constexpr Place kQuellair{255, 6000, 5655, 675};
constexpr Place kUtility{255, 6480, 5655, 675};
constexpr Place kVersion{1755, 7200, 2655, 435};
// The second set's fixed places, where it stays hidden until the first set settles. It lies 15
// twips further left than the first, 240 against 255 and 1740 against 1755, which is one pixel at
// 96 dpi.
constexpr Place kQuellair1{240, 4495, 5655, 675};
constexpr Place kUtility1{240, 4980, 5655, 675};
constexpr Place kVersion1{1740, 5700, 2655, 435};

// The colour the first titles take once they settle; the hidden colour label holds it.
constexpr draw::Colour kSettled = draw::Red;

QLabel* Title(QWidget* parent, const char* name, const char* caption, const Place& place,
              double points, draw::Colour colour) {
  auto* label = Coloured(Named(Label(parent, QString::fromUtf8(caption), place.left, place.top,
                                     place.width, place.height),
                               name),
                         colour);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setFont(DesignFont(QStringLiteral("Bookman Old Style"), points, 600));
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

}  // namespace

frmIntro::frmIntro(Platform& platform, std::function<void()> openAgreement,
                   std::function<void()> endProgram)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      platform_(platform),
      openAgreement_(std::move(openAgreement)),
      endProgram_(std::move(endProgram)) {
  setObjectName(QStringLiteral("frmIntro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TwipsToPixels(kInnerWidth), TwipsToPixels(kInnerHeight));
  // Lets the window itself take the keyboard focus, since Esc arrives through its keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  GdViewerIntro = Control(new QLabel(this), "GdViewerIntro", QString(), 952, 240, 4260, 4215);
  GdViewerIntro->setAlignment(Qt::AlignCenter);
  constexpr draw::Colour firstColour = draw::LightGrey;
  constexpr draw::Colour secondColour = draw::LightBlue;
  lblQuellair = Title(this, "lblQuellair", "QUELLAIR", kQuellair, 21.75, firstColour);
  lblUtility = Title(this, "lblUtility", "KIRO PROGRAM", kUtility, 21.75, firstColour);
  lblVersion = Title(this, "lblVersion", "Version", kVersion, 14.25, firstColour);
  lblQuellair1 = Title(this, "lblQuellair1", "QUELLAIR", kQuellair1, 21.75, secondColour);
  lblUtility1 = Title(this, "lblUtility1", "KIRO PROGRAM", kUtility1, 21.75, secondColour);
  lblVersion1 = Title(this, "lblVersion1", "Version", kVersion1, 14.25, secondColour);
  for (QLabel* second : {lblQuellair1, lblUtility1, lblVersion1}) second->hide();
  lblColour = Title(this, "lblColour", "Colour", {0, 0, 1000, 300}, 8.25, kSettled);
  lblColour->hide();
  // The first set slides over the second, as in its design.
  for (QLabel* first : {lblQuellair, lblUtility, lblVersion}) first->raise();

  tmrWelcome.setInterval(IntroTickMilliseconds);
  connect(&tmrWelcome, &QTimer::timeout, this, &frmIntro::tmrWelcome_Timer);
  tmrIntro.setInterval(IntroMilliseconds);
  tmrIntro.setSingleShot(true);
  connect(&tmrIntro, &QTimer::timeout, this, &frmIntro::tmrIntro_Timer);
  tmrWelcome.start();
  Form_Load();
}

void frmIntro::Form_Load() {
  const ProgramVersion version = platform_.program.Version();
  const QString text =
      QString::fromStdString(VersionText(version.major, version.minor, version.revision));
  lblVersion->setText(text);
  lblVersion1->setText(text);

  const QPixmap intro = PictureFile(WindowPicture::IntroFile, platform_.program.Folder());
  if (intro.isNull()) {
    // The warning, and then the start goes on as with the picture, so that the agreement still
    // follows.
    platform_.messages.Show(Message{
        ProgramTitle, "Could not load the intro graphics. Please check the graphics folder.",
        MessageIcon::Warning});
  } else {
    // Scaled to fit inside the label with its proportions kept, so one side may stay shorter; the
    // label's centring shares out the space left over.
    GdViewerIntro->setPixmap(
        intro.scaled(GdViewerIntro->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  bands_ = GradientBands({0, 0, 100}, {0, 0, 255});
  // Set once the bands are filled and before the repaint is asked for, because paintEvent draws no
  // gradient while this is false.
  painted_ = true;
  update();
  // Started last, so that loading and scaling the picture does not use up the time for which the
  // splash is shown.
  tmrIntro.start();
}

// Works out each position from the design place and the tick count, not from where the label is
// now, so rounding to whole pixels does not add up over the ticks. A rise of 20 pixels is 300
// twips at 15 a pixel and puts lblQuellair at 5700 instead of 6000. All three labels use the same
// rise and keep their distances.
void frmIntro::PlaceFirstSet() {
  const int rise = static_cast<int>(
      std::lround(IntroRise(animation.IntroTickCount, static_cast<double>(height()))));
  const std::pair<QLabel*, const Place*> labels[] = {
      {lblQuellair, &kQuellair}, {lblUtility, &kUtility}, {lblVersion, &kVersion}};
  for (const auto& [label, place] : labels) {
    Placed(label, place->left, place->top - PixelsToTwips(rise), place->width, place->height);
  }
}

// TickIntro advances the shared animation state and says what this tick has to do. Sliding only
// moves the first set, settling recolours it and reveals the second, and a tick may be neither.
// The stop is checked separately, so the last tick's step is still carried out.
void frmIntro::tmrWelcome_Timer() {
  const IntroTick tick = TickIntro(animation);
  if (tick.step == IntroStep::Slide) {
    PlaceFirstSet();
  } else if (tick.step == IntroStep::Settle) {
    for (QLabel* first : {lblQuellair, lblUtility, lblVersion}) Coloured(first, kSettled);
    for (QLabel* second : {lblQuellair1, lblUtility1, lblVersion1}) second->show();
  }
  if (tick.timerStops) tmrWelcome.stop();
}

void frmIntro::Close() {
  // Set before anything else, so that a timer event or key press arriving during the close finds
  // the splash already finished.
  closed_ = true;
  tmrWelcome.stop();
  tmrIntro.stop();
  animation.running = false;
  hide();
  close();
}

void frmIntro::tmrIntro_Timer() {
  if (closed_) return;
  hide();
  // Called before Close, so that the agreement window is there when the splash closes; by default
  // Qt ends the program with its last visible window.
  openAgreement_();
  Close();
}

void frmIntro::Form_KeyPress(int keyAscii) {
  // 27 is the ASCII code of Esc; other keys do nothing. Once closed_ is set Esc is ignored too, so
  // endProgram_ does not run after the agreement has taken over.
  if (keyAscii != 27 || closed_) return;
  Close();
  // Still usable after Close, because Qt's delete on close waits for the event loop.
  endProgram_();
}

void frmIntro::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Qt::Key_Escape is not the ASCII code, so the key is translated to the 27 that Form_KeyPress
    // expects.
    Form_KeyPress(27);
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmIntro::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!painted_) return;
  QPainter painter(this);
  // Kept as a fraction, with both edges of a band rounded down from it, so a band ends exactly
  // where the next begins. If 422 pixels were split into 10 bands, the edges would be 0, 42, 84,
  // 126, 168 and 211: most bands 42 pixels high, some 43, and no gaps.
  const double band = static_cast<double>(height()) / GradientBandCount;
  for (int i = 0; i < GradientBandCount; ++i) {
    const Rgb& c = bands_[static_cast<std::size_t>(i)];
    const int top = static_cast<int>(std::floor(i * band));
    const int bottom = static_cast<int>(std::floor((i + 1) * band));
    // At least one pixel is drawn, even where the window has fewer pixel rows than there are
    // bands.
    painter.fillRect(0, top, width(), std::max(1, bottom - top), QColor(c.red, c.green, c.blue));
  }
}

}  // namespace qkiro
