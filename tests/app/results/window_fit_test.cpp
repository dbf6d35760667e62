// Every project window on a work area smaller than the window: its frame lies on the area, and
// each control the keyboard takes comes into sight there as it takes the keyboard.
#include <QApplication>
#include <QMdiArea>
#include <QScrollArea>
#include <functional>

#include "app/common/twips.h"
#include "app/deepwell/frmdeepwell.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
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

}  // namespace
}  // namespace qkiro::testing
