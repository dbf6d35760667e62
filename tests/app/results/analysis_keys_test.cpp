#include <QTest>
#include <functional>

#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

// The analysis window worked from the keyboard alone: Enter on the focused Analyse, then the
// summary passed by Alt+C or by Enter, with the covered Cancel sharing the letter.
TEST_F(ResultsTest, TheSummaryIsPassedFromTheKeyboard) {
  struct Case {
    const char* name;
    std::function<void(frmAnalyse&)> pass;
  };
  const Case cases[] = {
      // An access key presses its button a moment later.
      {"Alt+C",
       [](frmAnalyse&) { EXPECT_TRUE(PressAccessKey(*QApplication::focusWidget(), Qt::Key_C)); }},
      {"Enter", [](frmAnalyse&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
      {"Tab to it and Space",
       [](frmAnalyse& a) {
         for (int press = 0; press < 5 && QApplication::focusWidget() != a.sscContinue; ++press) {
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
       }},
  };
  Open();
  for (const Case& c : cases) {
    Analyse([&c](frmAnalyse& analysis) {
      Activate(analysis);
      analysis.sscAnalyse->setFocus(Qt::TabFocusReason);
      QTest::keyClick(analysis.sscAnalyse, Qt::Key_Return);
      ASSERT_EQ(analysis.stage(), frmAnalyse::Stage::Summary) << c.name;
      for (int tick = 0; tick < 6; ++tick) analysis.tmrAnalyses_Timer();
      EXPECT_FALSE(analysis.sscCancel->isEnabled()) << "covered by the summary";
      EXPECT_EQ(TabChain(analysis), std::vector<std::string>{"sscContinue"}) << c.name;
      c.pass(analysis);
      EXPECT_FALSE(analysis.isVisible()) << c.name;
    });
    EXPECT_EQ(state_.ResultsAvailable, 1) << c.name;
    EXPECT_TRUE(Shown(ProjectWindow::Results)) << c.name;
  }
}

}  // namespace
}  // namespace qkiro::testing
