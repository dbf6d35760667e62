// Every project window on a work area smaller than the window: its frame lies on the area, and
// each control the keyboard takes comes into sight there as it takes the keyboard; what the
// user clicks stays in sight.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "app/common/twips.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "platform/user_place.h"
#include "results_fixture.h"
#include "support/app/gtest_qt.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

// The widget's place on the main window's work area.
QRect OnArea(const QWidget& widget, const QMdiArea& area) {
  return {widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size()};
}

TEST_F(ResultsTest, EveryProjectWindowLiesOnASmallWorkAreaWithEveryControlInReach) {
  Open();
  AnalyseAndContinue();
  ASSERT_NE(Results(), nullptr);
  Activate(window_);
  window_.resize(420, 380);
  QApplication::processEvents();
  const QMdiArea& mdi = *window_.mdiArea();
  const QRect area = mdi.viewport()->rect();
  // Smaller than every window, both ways.
  ASSERT_LT(area.width(), TwipsToPixels(6825));
  ASSERT_LT(area.height(), TwipsToPixels(4530));

  struct Case {
    const char* name;
    std::function<ProjectForm&(MDIProject&)> show;
  };
  const Case cases[] = {
      {"General Data",
       [](MDIProject& w) -> ProjectForm& { return w.mnuGeneral_Click(), w.General(); }},
      {"Profile Data",
       [](MDIProject& w) -> ProjectForm& { return w.mnuProfile_Click(), w.Profile(); }},
      {"Economic Data",
       [](MDIProject& w) -> ProjectForm& { return w.mnuEconomic_Click(), w.PG(); }},
      {"Results",
       [](MDIProject& w) -> ProjectForm& {
         return w.mnuResults_Click(), *w.FormIfLoaded(ProjectWindow::Results);
       }},
      {"Deep well",
       [](MDIProject& w) -> ProjectForm& {
         frmDeepWell& well = w.DeepWell();
         well.ShowAtTopLeft();
         return well;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectForm& form = c.show(window_);
    QApplication::processEvents();
    ASSERT_TRUE(form.IsShown());
    EXPECT_TRUE(area.contains(form.frame()->geometry()))
        << ::testing::PrintToString(form.frame()->geometry());
    const auto* page = qobject_cast<QScrollArea*>(form.frame()->widget());
    ASSERT_NE(page, nullptr);
    const QRect sight = OnArea(*page->viewport(), mdi);
    EXPECT_TRUE(area.contains(sight)) << ::testing::PrintToString(sight);
    int reached = 0;
    for (QWidget* control : form.findChildren<QWidget*>()) {
      if (!control->isVisible() || !control->isEnabled() ||
          (control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr ||
          control->width() > sight.width() || control->height() > sight.height()) {
        continue;
      }
      control->setFocus(Qt::TabFocusReason);
      if (QApplication::focusWidget() != control) continue;
      ++reached;
      EXPECT_TRUE(sight.contains(OnArea(*control, mdi)))
          << control->objectName().toStdString() << " at "
          << ::testing::PrintToString(OnArea(*control, mdi));
    }
    EXPECT_GT(reached, 3);
  }

  // The area grows again: the window takes the size it asks for.
  window_.resize(1200, 900);
  QApplication::processEvents();
  ASSERT_GT(mdi.viewport()->height(), TwipsToPixels(8265));
  window_.mnuResults_Click();
  EXPECT_EQ(Results()->frame()->height(), TwipsToPixels(8265));
  EXPECT_GE(Results()->frame()->width(), TwipsToPixels(13335));
}

// The frame's bottom right corner dragged by the mouse, as a user sizes a window.
void DragCorner(QMdiSubWindow& frame, QPoint by) {
  const QPoint corner = frame.rect().bottomRight() - QPoint(1, 1);
  // The pointer comes to the corner first: the frame takes its resizing shape there.
  QTest::mouseMove(&frame, corner);
  QTest::mousePress(&frame, Qt::LeftButton, Qt::NoModifier, corner);
  QTest::mouseMove(&frame, corner + by / 2);
  QTest::mouseMove(&frame, corner + by);
  QTest::mouseRelease(&frame, Qt::LeftButton, Qt::NoModifier, corner + by);
  QApplication::processEvents();
}

// General Data dragged smaller keeps the user's size across whatever happens around it while
// the work area holds it; on an area smaller than it, it is cut to the area, and takes the
// user's size again, not its own, once the area holds that again.
TEST_F(ResultsTest, AWindowKeepsTheSizeTheUserGaveIt) {
  Open();
  Activate(window_);
  window_.resize(1024, 768);
  window_.mnuGeneral_Click();
  QApplication::processEvents();
  ProjectForm& general = window_.General();
  QMdiSubWindow& frame = *general.frame();
  // Its own size, widened where its texts needed it.
  const QSize own = frame.size();
  const int widened = own.width() - TwipsToPixels(8970);
  ASSERT_EQ(own.height(), TwipsToPixels(7110));
  const QSize user = own - QSize(150, 100);
  DragCorner(frame, QPoint(user.width() - own.width(), user.height() - own.height()));
  ASSERT_EQ(frame.size(), user);
  const QMdiArea& mdi = *window_.mdiArea();

  struct Road {
    const char* name;
    std::function<void(MDIProject&)> take;
    QSize mainWindow;  // the main window's size after the road; the area holds the user's size
  };
  const Road roads[] = {
      {"the main window made smaller", [](MDIProject&) {}, {700, 560}},
      {"the main window made larger", [](MDIProject&) {}, {1200, 900}},
      {"another window shown, then this one again",
       [](MDIProject& w) {
         w.mnuProfile_Click();
         w.mnuGeneral_Click();
       },
       {1024, 768}},
      {"a Save, which fills the windows anew",
       [](MDIProject& w) { MenuEntry(w, "mnuSave").trigger(); },
       {1024, 768}},
      // Cut to a smaller area, first while shown, then while hidden and shown again.
      {"the area smaller than the user's size, then larger again",
       [](MDIProject& w) {
         w.resize(420, 380);
         QApplication::processEvents();
         const QRect area = w.mdiArea()->viewport()->rect();
         EXPECT_TRUE(area.contains(w.General().frame()->geometry()));
         EXPECT_EQ(w.General().frame()->size(), area.size());
       },
       {1024, 768}},
      {"the area made smaller while the window is hidden, then the window shown",
       [](MDIProject& w) {
         w.mnuProfile_Click();
         w.resize(420, 380);
         QApplication::processEvents();
         w.mnuGeneral_Click();
         QApplication::processEvents();
         const QRect area = w.mdiArea()->viewport()->rect();
         EXPECT_TRUE(area.contains(w.General().frame()->geometry()))
             << ::testing::PrintToString(w.General().frame()->geometry());
       },
       {1024, 768}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    road.take(window_);
    window_.resize(road.mainWindow);
    QApplication::processEvents();
    ASSERT_TRUE(general.IsShown());
    ASSERT_TRUE(mdi.viewport()->rect().contains(QRect(QPoint(0, 0), user)));
    EXPECT_EQ(frame.size(), user);
  }

  // A size the window itself asks for anew replaces the user's.
  general.SetWidthTwips(9000);
  EXPECT_EQ(frame.size(), QSize(TwipsToPixels(9000) + widened, own.height()));
}

// The results window after a run, on a work area smaller than it: its controls scroll in the
// page between its frame and itself.
class SmallAreaTest : public ResultsTest {
 protected:
  void ShowResults(bool economic) {
    Open();
    AnalyseAndContinue(true, true, economic);
    results = Results();
    if (results == nullptr) return;
    Activate(window_);
    window_.resize(420, 380);
    window_.mnuResults_Click();
    QApplication::processEvents();
    page = qobject_cast<QScrollArea*>(results->frame()->widget());
  }

  frmResults* results = nullptr;
  QScrollArea* page = nullptr;
};

// With the keyboard in a control of a page, the user scrolls a tab into sight and clicks it. The
// tab row stays in sight, wholly, and has the keyboard: the user went on to it from the control,
// whether that control lay in sight or the user had scrolled away from it.
TEST_F(SmallAreaTest, AClickedTabKeepsTheTabRowInSight) {
  ShowResults(/*economic=*/true);
  ASSERT_NE(results, nullptr);
  ASSERT_NE(page, nullptr);
  const QMdiArea& mdi = *window_.mdiArea();
  QTabWidget& tabs = *results->sstResults;
  QTabBar& row = *tabs.tabBar();

  struct Start {
    int page;
    const char* control;
  };
  // The plot's check box at the top right, the option at the bottom right, the comments' box.
  const Start starts[] = {{0, "chkHydraulic"}, {0, "optNew"}, {2, "rtbCommentsNew"}};
  for (const char* caption : {"Calculated Results", "Comments", "Economics"}) {
    int tab = 0;
    while (tab < tabs.count() && tabs.tabText(tab) != QLatin1String(caption)) ++tab;
    ASSERT_LT(tab, tabs.count()) << caption;
    ASSERT_TRUE(tabs.isTabEnabled(tab)) << caption;
    for (const Start& start : starts) {
      if (start.page == tab) continue;
      SCOPED_TRACE(std::string(caption) + " from " + start.control);
      tabs.setCurrentIndex(start.page);
      auto* control = results->findChild<QWidget*>(QLatin1String(start.control));
      ASSERT_NE(control, nullptr);
      control->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), control);
      // The user brings the tab into sight with the scroll bars.
      const QPoint at = row.tabRect(tab).center();
      const QPoint there = row.mapTo(results, at);
      page->ensureVisible(there.x(), there.y());
      QApplication::processEvents();
      const QRect sight = OnArea(*page->viewport(), mdi);
      ASSERT_TRUE(sight.contains(OnArea(row, mdi).topLeft() + at));

      ClickAt(row, at);
      EXPECT_EQ(tabs.currentIndex(), tab);
      EXPECT_TRUE(sight.contains(OnArea(row, mdi))) << ::testing::PrintToString(OnArea(row, mdi));
      EXPECT_EQ(QApplication::focusWidget(), &row) << FocusName();
      EXPECT_FALSE(UserIsIn(*control));
    }
  }
}

// A click on the window's scroll bar takes no keys: the keyboard stays in the control the user
// is in, and the view goes where the bar takes it, never back to that control first.
TEST_F(SmallAreaTest, AClickOnTheScrollBarMovesTheViewAwayFromTheUsersControl) {
  ShowResults(/*economic=*/false);
  ASSERT_NE(results, nullptr);
  ASSERT_NE(page, nullptr);
  QScrollBar& bar = *page->verticalScrollBar();
  // The option at the bottom of the plot page, scrolled into sight.
  results->optNew->setFocus(Qt::TabFocusReason);
  ASSERT_GT(bar.value(), 0);
  ASSERT_LT(bar.maximum(), 2 * bar.pageStep());

  // A page up, above the thumb, and a page down, below it where the thumb then stands.
  ClickAt(bar, QPoint(bar.width() / 2, bar.height() / 10));
  EXPECT_EQ(bar.value(), 0);
  ClickAt(bar, QPoint(bar.width() / 2, bar.height() * 8 / 10));
  EXPECT_GE(bar.value(), std::min(bar.pageStep(), bar.maximum()));
  EXPECT_EQ(QApplication::focusWidget(), results->optNew) << FocusName();
  EXPECT_TRUE(UserIsIn(*results->optNew));
}

}  // namespace
}  // namespace qkiro::testing
