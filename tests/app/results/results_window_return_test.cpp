// The user comes back to the results window they left for a window that opens no other: the
// print window, and the preferences whose OK drops the results.
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "app/shell/frmpref.h"
#include "results_fixture.h"

namespace qkiro::testing {
namespace {

class ResultsWindowReturnTest : public ResultsTest {
 protected:
  void SetUp() override {
    Open();
    AnalyseAndContinue();
    ASSERT_NE(Results(), nullptr);
    ASSERT_TRUE(Results()->IsShown());
  }

  // The one project window on screen, in front; none when no window or several are shown.
  [[nodiscard]] ProjectForm* OnlyWindowShown() const {
    ProjectForm* shown = nullptr;
    for (const ProjectWindow window : {ProjectWindow::General, ProjectWindow::Profile,
                                       ProjectWindow::Economic, ProjectWindow::Results}) {
      ProjectForm* form = window_.FormIfLoaded(window);
      if (form == nullptr || !form->IsShown()) continue;
      if (shown != nullptr) return nullptr;
      shown = form;
    }
    if (shown == nullptr || window_.mdiArea()->activeSubWindow() != shown->frame()) return nullptr;
    return shown;
  }
};

// A preference changed on OK drops the results, with the valve edits once the user agrees: the
// results window cannot come back, and the project's general data take its place.
TEST_F(ResultsWindowReturnTest, PreferencesOkThatDropsTheResultsLeavesTheGeneralDataOnScreen) {
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "with valve edits, Yes" : "without valve edits");
    if (Results() == nullptr) AnalyseAndContinue();
    ASSERT_TRUE(Results()->IsShown());
    if (edited) {
      RemoveAValve();
      ASSERT_TRUE(window_.analysis().table->ValvesEdited);
      scripted_.QueueAnswer(MessageAnswer::Yes);
    }
    scripted_.QueueDialog("frmPref", [](QDialog& dialog) {
      auto& preferences = static_cast<frmPref&>(dialog);
      (preferences.optDollars->isChecked() ? preferences.optRand : preferences.optDollars)
          ->setChecked(true);
      preferences.sscOK->click();
    });
    MenuEntry(window_, "mnuPreferences").trigger();
    ASSERT_EQ(state_.ResultsAvailable, 0);
    ProjectForm* shown = OnlyWindowShown();
    ASSERT_NE(shown, nullptr) << "a window on screen, in front";
    EXPECT_EQ(shown, window_.FormIfLoaded(ProjectWindow::General));
  }
}

}  // namespace
}  // namespace qkiro::testing
