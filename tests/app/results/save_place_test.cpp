// A save reads the project back into its windows: the user comes back to the window, the cell
// and the control they were in, and the next key goes where it went before.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>

#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

class SavePlaceTest : public ResultsTest {
 public:
  using ResultsTest::Path;
  using ResultsTest::scripted_;
  using ResultsTest::window_;
};

constexpr int kRow = 5;
constexpr int kLevelColumn = 3;

TEST_F(SavePlaceTest, ASaveKeepsTheWindowTheCellAndTheFocusedControl) {
  struct Place {
    const char* name;
    ProjectWindow window;
    std::function<QWidget*(MDIProject&)> box;  // the control the user is in
  };
  const Place places[] = {
      {"profile cell", ProjectWindow::Profile,
       [](MDIProject& w) -> QWidget* { return w.Profile().msgProfile; }},
      {"general box", ProjectWindow::General,
       [](MDIProject& w) -> QWidget* { return w.General().txtFlowrate; }},
      {"economic box", ProjectWindow::Economic,
       [](MDIProject& w) -> QWidget* { return w.PG().txtEscalation; }},
  };
  struct Road {
    const char* name;
    std::function<void(SavePlaceTest&)> take;
  };
  const Road roads[] = {
      {"Save", [](SavePlaceTest& t) { MenuEntry(t.window_, "mnuSave").trigger(); }},
      // The toolbar's button takes the focus as it is clicked.
      {"the toolbar's Save",
       [](SavePlaceTest& t) {
         auto* save = t.window_.findChild<QToolButton*>(QStringLiteral("sscSave"));
         ASSERT_NE(save, nullptr);
         QTest::mouseClick(save, Qt::LeftButton);
       }},
      {"Save As",
       [](SavePlaceTest& t) {
         const std::filesystem::path copy = t.Path("copy.qla");
         std::filesystem::remove(copy);
         t.scripted_.QueueSaveFile(copy.string());
         MenuEntry(t.window_, "mnuSaveAs").trigger();
       }},
  };
  for (const Road& road : roads) {
    for (const Place& place : places) {
      SCOPED_TRACE(std::string(road.name) + ", " + place.name);
      Open();
      window_.HideProjectForms();
      ProjectForm& form = *window_.DataForm(place.window);
      form.ShowAtTopLeft();
      CellGrid& grid = *window_.Profile().msgProfile;
      grid.SetCell(kRow, kLevelColumn);
      QWidget* box = place.box(window_);
      Activate(*box);
      box->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), box) << FocusName();

      road.take(*this);
      QCoreApplication::processEvents();
      EXPECT_TRUE(scripted_.messages().empty());
      EXPECT_FALSE(state_.UnsavedEdits);
      EXPECT_EQ(window_.mdiArea()->activeSubWindow(), form.frame());
      EXPECT_EQ(grid.Row(), kRow);
      EXPECT_EQ(grid.Col(), kLevelColumn);
      ASSERT_EQ(QApplication::focusWidget(), box) << FocusName();

      // The next key goes into the control the user was in.
      if (place.window == ProjectWindow::Profile) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(grid.TextMatrix(kRow, kLevelColumn), QStringLiteral("7"));
        EXPECT_NE(grid.TextMatrix(1, 1), QStringLiteral("7"));
      } else {
        auto* edit = static_cast<QLineEdit*>(box);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_7);
        EXPECT_EQ(edit->text(), QStringLiteral("7"));
      }
    }
  }
}

// A project opened from its file starts at the first cell, wherever the user was before.
TEST_F(SavePlaceTest, OpeningAProjectStartsAtTheFirstCell) {
  Open();
  CellGrid& grid = *window_.Profile().msgProfile;
  grid.SetCell(kRow, kLevelColumn);
  Open();
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
}

}  // namespace
}  // namespace qkiro::testing
