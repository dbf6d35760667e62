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

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "app/entry/frmprofile.h"
#include "core/model/project_state.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

class SavePlaceTest : public ResultsTest {
 public:
  using ResultsTest::Open;
  using ResultsTest::OpenWell;
  using ResultsTest::Path;
  using ResultsTest::scripted_;
  using ResultsTest::state_;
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

// Every kind of box of every window keeps its text, caret and selection across a Save, by the
// menu and by the toolbar, and across a Save As: the Save takes what the box holds, and the next
// key lands where it would have without the Save.
TEST_F(SavePlaceTest, EveryBoxKeepsItsCaretAndSelectionAcrossASave) {
  struct Box {
    const char* name;
    // Shows the box's window, the box open and with the keyboard, as the user gets there.
    std::function<QLineEdit*(SavePlaceTest&)> open;
    // Where the box's text goes as it is typed, when not only into the box.
    std::function<QString(SavePlaceTest&)> holder = nullptr;
  };
  const auto dataBox = [](ProjectWindow window, const char* name, const char* project) {
    return [=](SavePlaceTest& t) -> QLineEdit* {
      t.Open(project);
      t.window_.HideProjectForms();
      ProjectForm& form = *t.window_.DataForm(window);
      form.ShowAtTopLeft();
      return form.findChild<QLineEdit*>(QString::fromUtf8(name));
    };
  };
  const Box boxes[] = {
      {"general number box", dataBox(ProjectWindow::General, "txtFlowrate", "pumping-20.qla")},
      {"general text box", dataBox(ProjectWindow::General, "txtProject", "pumping-20.qla")},
      {"economic pumping hours",
       dataBox(ProjectWindow::Economic, "txtPumphours", "pumping-20.qla")},
      {"economic pump table", dataBox(ProjectWindow::Economic, "txtH(2)", "pumping-20.qla")},
      {"economic water sales", dataBox(ProjectWindow::Economic, "txtWaterCost", "gravitation.qla")},
      {"deep-well box",
       [](SavePlaceTest& t) -> QLineEdit* {
         t.OpenWell();
         return t.window_.DeepWell().txtHead;
       }},
      {"profile cell editor",
       [](SavePlaceTest& t) -> QLineEdit* {
         t.Open();
         t.window_.mnuProfile_Click();
         frmProfile& profile = t.window_.Profile();
         profile.msgProfile->SetCell(kRow, kLevelColumn);
         Activate(*profile.msgProfile);
         profile.msgProfile->setFocus();
         QTest::keyClick(profile.msgProfile, Qt::Key_F2);
         return profile.txtCell->isVisible() ? profile.txtCell : nullptr;
       },
       [](SavePlaceTest& t) {
         return t.window_.Profile().msgProfile->TextMatrix(kRow, kLevelColumn);
       }},
      {"control-point panel's value box",
       [](SavePlaceTest& t) -> QLineEdit* {
         t.Open();
         t.window_.mnuProfile_Click();
         frmProfile& profile = t.window_.Profile();
         profile.msgProfile->SetCell(kRow, 5);
         profile.msgProfile_DblClick();
         profile.optCP[1]->click();
         return profile.txtDrainage->isVisible() ? profile.txtDrainage : nullptr;
       }},
  };
  struct Road {
    const char* name;
    std::function<void(SavePlaceTest&)> take;
  };
  const Road roads[] = {
      {"File > Save", [](SavePlaceTest& t) { MenuEntry(t.window_, "mnuSave").trigger(); }},
      {"the toolbar's Save",
       [](SavePlaceTest& t) {
         QTest::mouseClick(t.window_.findChild<QToolButton*>(QStringLiteral("sscSave")),
                           Qt::LeftButton);
       }},
      // Under another name, the project's own ending added to it: the cell editor and the
      // control-point panel stay open too.
      {"File > Save As",
       [](SavePlaceTest& t) {
         for (const char* ending : {".qla", ".qdw"}) {
           std::filesystem::remove(t.Path(std::string("copy") + ending));
         }
         t.scripted_.QueueSaveFile(t.Path("copy").string());
         MenuEntry(t.window_, "mnuSaveAs").trigger();
       }},
  };
  struct Place {
    const char* typed;
    int start;   // the caret, or where the selection starts
    int length;  // the selection's length; negative, the caret at its start
    char key;
    const char* after;
  };
  const Place places[] = {
      {"12", 1, 0, '5', "152"},
      {"8.5", 3, 0, '1', "8.51"},
      {"12", 0, 2, '6', "6"},
      {"250", 3, -2, '7', "27"},
      // The caret inside a number the grid's editor was opened on.
      {"900", 1, 0, '7', "9700"},
  };
  for (const Box& box : boxes) {
    for (const Road& road : roads) {
      for (const Place& place : places) {
        SCOPED_TRACE(std::string(box.name) + ", " + road.name + ", " + place.typed + " " +
                     place.key);
        QLineEdit* edit = box.open(*this);
        ASSERT_NE(edit, nullptr);
        Activate(*edit);
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), edit) << FocusName();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromUtf8(place.typed));
        ASSERT_EQ(edit->text(), QString::fromUtf8(place.typed));
        if (place.length == 0) {
          edit->setCursorPosition(place.start);
        } else {
          edit->setSelection(place.start, place.length);
        }

        road.take(*this);
        QCoreApplication::processEvents();
        EXPECT_TRUE(scripted_.messages().empty());
        EXPECT_FALSE(HoldsUnsavedChanges(state_)) << "the Save took what the box holds";
        ASSERT_TRUE(edit->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), edit) << FocusName();
        QTest::keyClick(edit, place.key);
        EXPECT_EQ(edit->text().toStdString(), place.after);
        if (box.holder) {
          EXPECT_EQ(box.holder(*this).toStdString(), place.after);
        }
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
