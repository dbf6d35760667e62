/*
 * Drives the splash window, the agreement window and the object that chains them, with a scripted
 * platform standing in for message boxes, screen size, version and program folder. The fixtures
 * hand each window callbacks that only count, so a test can tell whether the start went on or the
 * program ended. Timer and key handlers are called directly, so the steps are exact and no test
 * waits. A closed window is deleted through the event queue, so a test flushes that queue before
 * it checks that the window is gone.
 */
#include "app/shell/start_up.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "app/common/twips.h"
#include "app/shell/frmagree.h"
#include "app/shell/frmintro.h"
#include "support/app/gtest_qt.h"
#include "support/app/scripted_platform.h"

namespace qkiro {
namespace {

// The pictures of the program, as the build puts them beside it.
constexpr char kResources[] = QKIRO_FIXTURES "/../../resources";

// deleteLater takes effect only once an event loop reaches it, and none runs in these tests, so
// the pending deletions are carried out by hand. The null receiver covers the objects of the whole
// thread.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class IntroTest : public ::testing::Test {
 protected:
  IntroTest() {
    scripted_.set_program_folder(kResources);
    scripted_.set_version({4, 2, 0});
  }
  ~IntroTest() override {
    // The QPointer turns null when the splash has already deleted itself, and deleting null does
    // nothing, so both kinds of test can end here.
    delete intro_.data();
    DeleteClosedWindows();
  }
  // The picture is loaded during construction, so the folder, the version and any expected message
  // must be set before this call.
  frmIntro* Open() {
    intro_ = new frmIntro(
        scripted_, [this] { ++agreements_; }, [this] { ++ends_; });
    return intro_;
  }

  ScriptedPlatform scripted_;
  QPointer<frmIntro> intro_;
  int agreements_ = 0;
  int ends_ = 0;
};

TEST_F(IntroTest, LoadShowsVersionPictureAndGradientAndStartsBothTimers) {
  frmIntro* intro = Open();
  EXPECT_EQ(intro->lblVersion->text(), QStringLiteral("Version: 4.2.0"));
  EXPECT_EQ(intro->lblVersion1->text(), QStringLiteral("Version: 4.2.0"));
  ASSERT_NE(intro->GdViewerIntro->pixmap().isNull(), true);
  EXPECT_EQ(intro->GdViewerIntro->geometry(), QRect(63, 16, 284, 281));
  EXPECT_TRUE(intro->gradientPainted());
  // The bands run in pure blue from 100 at index 0 to 255 at index 255.
  EXPECT_EQ(intro->bands()[0], (Rgb{0, 0, 100}));
  EXPECT_EQ(intro->bands()[255], (Rgb{0, 0, 255}));
  // Forty ticks of 150 ms make 6000 ms, so the title timer finishes its run at about the moment
  // the second timer opens the agreement.
  EXPECT_TRUE(intro->tmrWelcome.isActive());
  EXPECT_EQ(intro->tmrWelcome.interval(), 150);
  EXPECT_TRUE(intro->tmrIntro.isActive());
  EXPECT_EQ(intro->tmrIntro.interval(), 6000);
  EXPECT_EQ(intro->size(), QSize(410, 422));
  EXPECT_TRUE(scripted_.messages().empty());
}

TEST_F(IntroTest, AMissingPictureIsReportedAndTheStartStillGoesOn) {
  scripted_.set_program_folder("/nonexistent/quellair");
  scripted_.ExpectMessage("Could not load the intro graphics. Please check the graphics folder.");
  frmIntro* intro = Open();
  EXPECT_EQ(scripted_.messages()[0].title, "QUELLAIR KIRO PROGRAM");
  EXPECT_EQ(scripted_.messages()[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(intro->gradientPainted());
  EXPECT_TRUE(intro->tmrIntro.isActive()) << "the agreement still follows";
  intro->tmrIntro_Timer();
  EXPECT_EQ(agreements_, 1);
}

TEST_F(IntroTest, TitlesSlideUpTwentyTimesThenSettleAndTheTimerStopsAtForty) {
  frmIntro* intro = Open();
  const int startTop = intro->lblQuellair->y();
  EXPECT_EQ(startTop, TwipsToPixels(6000));
  // The window is 422 pixels high, so the slide comes to 422 * 60 / 256 = 98.9, seen as 99 pixels
  // after the twentieth tick.
  for (int i = 0; i < 20; ++i) intro->tmrWelcome_Timer();
  // 60 of the 256 units of the inner height.
  EXPECT_EQ(startTop - intro->lblQuellair->y(), 99);
  EXPECT_EQ(intro->lblUtility->y(), TwipsToPixels(6480) - 99);
  // The splash is never shown in this test, so isVisible would be false for every label;
  // isVisibleTo tells what would show if the window did.
  EXPECT_FALSE(intro->lblQuellair1->isVisibleTo(intro));
  EXPECT_EQ(TextColour(intro->lblQuellair), QColor(192, 192, 192));

  // Tick 21 is the turning point: the slide ends, the text turns from grey to red and the second
  // set of labels appears.
  intro->tmrWelcome_Timer();
  EXPECT_EQ(startTop - intro->lblQuellair->y(), 99) << "no more sliding";
  EXPECT_EQ(TextColour(intro->lblQuellair), QColor(255, 0, 0));
  EXPECT_EQ(TextColour(intro->lblVersion), QColor(255, 0, 0));
  EXPECT_TRUE(intro->lblQuellair1->isVisibleTo(intro));
  EXPECT_TRUE(intro->lblVersion1->isVisibleTo(intro));
  // Ticks 22 to 39, eighteen of them, leave the timer running; the single tick after the loop is
  // the fortieth and stops it.
  for (int i = 21; i < 39; ++i) intro->tmrWelcome_Timer();
  EXPECT_TRUE(intro->tmrWelcome.isActive());
  intro->tmrWelcome_Timer();
  EXPECT_FALSE(intro->tmrWelcome.isActive());
}

TEST_F(IntroTest, SixSecondsLaterTheAgreementOpensAndTheSplashCloses) {
  frmIntro* intro = Open();
  intro->show();
  intro->tmrIntro_Timer();
  EXPECT_EQ(agreements_, 1);
  EXPECT_EQ(ends_, 0);
  // The window may be hidden or already deleted at this point, and either counts as closed.
  EXPECT_FALSE(intro_ && intro_->isVisible());
  DeleteClosedWindows();
  EXPECT_TRUE(intro_.isNull()) << "the splash is unloaded";
}

TEST_F(IntroTest, EscEndsTheProgramWithoutTheAgreementAndOnlyOnce) {
  frmIntro* intro = Open();
  intro->show();
  intro->Form_KeyPress(65);
  EXPECT_TRUE(intro->isVisible()) << "other keys are ignored";
  intro->Form_KeyPress(27);
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(intro->tmrWelcome.isActive());
  EXPECT_FALSE(intro->tmrIntro.isActive());
  // A second Esc and a late timer tick must both find the program already ended. The raw pointer
  // can still be used because the deferred deletions have not been flushed yet.
  intro->Form_KeyPress(27);
  intro->tmrIntro_Timer();
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(agreements_, 0);
}

class AgreementTest : public ::testing::Test {
 protected:
  AgreementTest() { scripted_.set_program_folder(kResources); }
  ~AgreementTest() override {
    delete agree_.data();
    DeleteClosedWindows();
  }
  // A second call overwrites agree_, so the earlier window has to be closed and flushed first, or
  // the destructor would no longer reach it.
  frmAgree* Open() {
    agree_ = new frmAgree(
        scripted_, [this] { ++mains_; }, [this] { ++ends_; });
    agree_->show();
    return agree_;
  }

  ScriptedPlatform scripted_;
  QPointer<frmAgree> agree_;
  int mains_ = 0;
  int ends_ = 0;
};

TEST_F(AgreementTest, LoadSetsTheCaptionTextsAndLogos) {
  frmAgree* agree = Open();
  EXPECT_EQ(agree->windowTitle(), QStringLiteral("  QUELLAIR KIRO - AGREEMENT"));
  EXPECT_EQ(agree->lblT2->text(),
            QStringLiteral("It is hereby agreed that you are using this program at your own risk "
                           "and that in the event of damage, of any kind, you shall have no claim "
                           "against QUELLAIR, KTR or its developers."));
  EXPECT_TRUE(agree->lblT3->text().startsWith(QStringLiteral("QUELLAIR KIRO is not presented")));
  EXPECT_FALSE(agree->GdViewerKTR->pixmap().isNull());
  EXPECT_FALSE(agree->GdViewerQuellair->pixmap().isNull());
  EXPECT_FALSE(agree->imgBubbles->pixmap().isNull());
  EXPECT_EQ(agree->sscAccept->text(), QStringLiteral("I accept"));
  EXPECT_EQ(agree->sscCancel->toolTip(), QStringLiteral("I do not accept the agreement"));
}

TEST_F(AgreementTest, MissingLogosAreSkippedSilently) {
  scripted_.set_program_folder("/nonexistent/quellair");
  frmAgree* agree = Open();
  EXPECT_TRUE(agree->GdViewerKTR->pixmap().isNull());
  EXPECT_EQ(agree->windowTitle(), QStringLiteral("  QUELLAIR KIRO - AGREEMENT"));
  // The splash warns about a missing picture, but this window stays quiet and merely leaves the
  // logos empty.
  EXPECT_TRUE(scripted_.messages().empty());
}

TEST_F(AgreementTest, AcceptChecksTheScreenOnceAndOpensTheMainWindow) {
  struct Case {
    ScreenSize screen;
    bool notice;
  };
  // Each limit is tried on its edge, and the size is judged as scaled to 96 dpi. At 120 dpi, 800
  // becomes 800 * 96 / 120 = 640, which is too small, while 1024 x 768 becomes about 819 x 614,
  // which is enough.
  const Case cases[] = {
      {{800, 600, 96}, false}, {{799, 600, 96}, true},    {{800, 599, 96}, true},
      {{800, 600, 120}, true}, {{1024, 768, 120}, false}, {{1920, 1080, 96}, false},
  };
  for (const Case& c : cases) {
    mains_ = 0;
    scripted_.set_screen_size(c.screen);
    // Messages pile up over the cases, so each case looks only at what it added.
    const std::size_t before = scripted_.messages().size();
    if (c.notice) scripted_.ExpectMessage("The recommended screen size is 800 x 600 !");
    frmAgree* agree = Open();
    agree->sscAccept->click();
    EXPECT_EQ(mains_, 1) << c.screen.width << " x " << c.screen.height;
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(scripted_.messages().size() - before, c.notice ? 1u : 0u)
        << c.screen.width << " x " << c.screen.height << " at " << c.screen.logical_dpi;
    DeleteClosedWindows();
    EXPECT_TRUE(agree_.isNull()) << "the agreement window is unloaded";
  }
  EXPECT_EQ(scripted_.messages()[0],
            (Message{"QUELLAIR KIRO", "The recommended screen size is 800 x 600 !",
                     MessageIcon::Information}));
}

TEST_F(AgreementTest, DecliningOrClosingEndsTheProgram) {
  Open()->sscCancel->click();
  EXPECT_EQ(ends_, 1);
  DeleteClosedWindows();
  // Closing the frame counts as declining, whereas the close that follows an accept leaves ends_
  // at 0.
  Open()->close();
  EXPECT_EQ(ends_, 2);
  EXPECT_EQ(mains_, 0);
}

TEST_F(AgreementTest, ThePointerGivesTheButtonUnderItTheBrightBlue) {
  frmAgree* agree = Open();
  auto colour = [](const QPushButton* b) { return b->palette().color(QPalette::ButtonText); };
  // The event goes straight to the widget, so the result does not depend on where the real pointer
  // stands.
  auto move = [](QWidget* over) {
    QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(over, &event);
  };
  const QColor navy(0, 0, 128);
  const QColor blue(0, 0, 255);
  EXPECT_EQ(colour(agree->sscAccept), navy);
  move(agree->sscAccept);
  EXPECT_EQ(colour(agree->sscAccept), blue);
  EXPECT_EQ(colour(agree->sscCancel), navy);
  move(agree->sscCancel);
  EXPECT_EQ(colour(agree->sscAccept), navy);
  EXPECT_EQ(colour(agree->sscCancel), blue);
  // Moving onto a label must take the highlight off as well, since no other button is there to
  // claim it.
  move(agree->lblT2);
  EXPECT_EQ(colour(agree->sscCancel), navy);
}

TEST(StartUp, RunsFromTheSplashThroughTheAgreementToTheMainWindow) {
  ScriptedPlatform scripted;
  scripted.set_program_folder(kResources);
  int mains = 0;
  int ends = 0;
  // The counters are declared before startUp and so outlive it, which the callbacks need because
  // they hold them by reference.
  StartUp startUp(
      scripted, [&] { ++mains; }, [&] { ++ends; });
  startUp.Begin();
  ASSERT_NE(startUp.intro(), nullptr);
  EXPECT_EQ(startUp.agreement(), nullptr);
  startUp.intro()->tmrIntro_Timer();
  ASSERT_NE(startUp.agreement(), nullptr);
  EXPECT_TRUE(startUp.agreement()->isVisible());
  startUp.agreement()->sscAccept->click();
  // Both accessors return null only after the closed windows are really deleted, hence the flush
  // before the last checks.
  DeleteClosedWindows();
  EXPECT_EQ(mains, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(startUp.intro(), nullptr);
  EXPECT_EQ(startUp.agreement(), nullptr);
}

}  // namespace
}  // namespace qkiro
