// The screen-test program's marker tells the scripts that the windows are on the screen: it is
// written only once every shown window has painted. Offscreen, with the windows' painting held
// back by the test, the program's watch looks again and again and writes nothing; the marker
// comes once the windows paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/shell/mdiproject.h"
#include "core/shell/session.h"
#include "screen/screen_test.h"
#include "support/app/patience.h"
#include "support/app/scripted_platform.h"

namespace qkiro {
namespace {

// Holds back every window's painting while it holds: the windows stay unpainted as long as the
// test wants, whatever the machine's pace.
class PaintHold : public QObject {
 public:
  PaintHold() { QApplication::instance()->installEventFilter(this); }
  ~PaintHold() override { QApplication::instance()->removeEventFilter(this); }
  PaintHold(const PaintHold&) = delete;
  PaintHold& operator=(const PaintHold&) = delete;

  bool holding = true;
  int held = 0;  // the paints held back

 protected:
  // Installed after the program's watch, so it sees each paint first.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::Paint || !holding) return false;
    ++held;
    return true;
  }
};

// The timers the object owns, each a watch that may be polling.
QList<QTimer*> Timers(const QObject& owner) {
  return owner.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
}

struct Road {
  const char* what;
  // Shows the window; the road's own marker is asked for on `readyFile` by `mark`.
  std::function<std::unique_ptr<QWidget>()> show;
  std::function<void(QWidget& window, const ScreenTestOptions& options)> mark;
  // Where the road's watch polls from.
  std::function<QObject&(QWidget& window)> poller;
};

TEST(ScreenTestMarker, IsWrittenOnlyOnceEveryShownWindowHasPainted) {
  WatchTheScreen(*qApp);
  ScriptedPlatform scripted;
  Session session;
  const Road roads[] = {
      {"the main window past the start-up",
       [&] { return std::make_unique<MDIProject>(scripted, session); },
       [](QWidget& window, const ScreenTestOptions& options) {
         RunScreenTest(static_cast<MDIProject&>(window), options);
       },
       [](QWidget& window) -> QObject& { return window; }},
      {"the start-up", [] { return std::make_unique<QWidget>(); },
       [](QWidget& /*window*/, const ScreenTestOptions& options) { MarkStartUpReady(options); },
       [](QWidget& /*window*/) -> QObject& { return *QApplication::instance(); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    QTemporaryDir folder;
    ScreenTestOptions options;
    options.readyFile = folder.filePath(QStringLiteral("ready"));
    PaintHold hold;
    const std::unique_ptr<QWidget> window = road.show();
    window->show();
    ASSERT_TRUE(qkiro::testing::WaitUntilExposed(*window));
    ASSERT_TRUE(qkiro::testing::WaitUntil([&hold] { return hold.held > 0; }))
        << "the window was never to be painted";

    QObject& poller = road.poller(*window);
    const QList<QTimer*> before = Timers(poller);
    road.mark(*window, options);
    // The watch looks once more while the window is shown and still unpainted.
    for (QTimer* timer : Timers(poller)) {
      if (before.contains(timer)) continue;
      QSignalSpy looked(timer, &QTimer::timeout);
      EXPECT_TRUE(looked.wait(60'000));
    }
    EXPECT_FALSE(QFileInfo::exists(options.readyFile))
        << "the marker came before the window painted";

    hold.holding = false;
    window->update();
    EXPECT_TRUE(qkiro::testing::WaitUntil([&] { return QFileInfo::exists(options.readyFile); }))
        << "no marker once the window painted";
  }
}

}  // namespace
}  // namespace qkiro
