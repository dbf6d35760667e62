// What the user chooses takes effect where it is chosen, whatever they do next: the valve lists
// follow the fluid as it changes, and the allowable pressure is capped as it is typed. A click on
// a title bar, a Save, Analyse or a close is no leaving of the box, and needs none.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/common/list_box.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmpg.h"
#include "core/model/project_record.h"
#include "core/model/record_file.h"
#include "core/model/valve_lists.h"
#include "results_fixture.h"
#include "support/app/key_presses.h"
#include "support/app/list_choice.h"
#include "support/app/patience.h"
#include "support/app/title_bar.h"

namespace qkiro::testing {
namespace {

std::vector<std::string> Items(const QComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
  return items;
}

class ChoiceTest : public ResultsTest {
 public:
  using ResultsTest::Results;
  using ResultsTest::scripted_;
  using ResultsTest::state_;
  using ResultsTest::window_;

  // A copy of the pumping example opened, General Data in front with the keyboard, and the
  // Economic Data window on screen to its right, its title bar in sight.
  frmGeneral& OpenExample() {
    window_.resize(1600, 1000);
    Open(Example("Pumping example.qla").string());
    frmGeneral& general = window_.General();
    frmPG& economic = window_.PG();
    economic.ShowForm();
    economic.frame()->move(general.frame()->geometry().right() + 10, 0);
    general.ShowForm();
    Activate(general);
    return general;
  }

  // The valve class chosen by the keys on its list: Down from the first item.
  static void ChooseClass(frmGeneral& general, int item) {
    general.comValveClass->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < item; ++step) QTest::keyClick(general.comValveClass, Qt::Key_Down);
    ASSERT_EQ(general.comValveClass->currentIndex(), item);
  }

  // The record the project's file holds now.
  [[nodiscard]] ProjectRecord Saved() const {
    const RecordReadResult read = ReadRecord(Path("project.qla"), ProjectRecordLength);
    EXPECT_EQ(read.status, RecordStatus::Ok) << read.message;
    if (read.bytes.size() < ProjectRecordLength) return {};
    return DecodeProjectRecord(
        std::span<const std::uint8_t, ProjectRecordLength>(read.bytes.data(), ProjectRecordLength));
  }

  // A click on an entry of the menu bar.
  void ClickMenuBar(QAction& entry) {
    QMenuBar& bar = *window_.menuBar();
    ClickAt(bar, bar.actionGeometry(&entry).center());
  }

  // The toolbar's Save, clicked.
  void ToolbarSave() {
    QToolButton& save = ToolbarButton(window_, "sscSave");
    ClickAt(save, save.rect().center());
  }

  // File > Save, with the mouse.
  void MenuSave() {
    auto& file = *window_.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ClickMenuBar(*file.menuAction());
    ASSERT_TRUE(WaitUntil([&file] { return file.isVisible(); })) << "no File menu";
    ClickAt(file, file.actionGeometry(&MenuEntry(window_, "mnuSave")).center());
    QCoreApplication::processEvents();
  }
};

// A way out of the fluid box once the fluid is chosen, ending with the project saved.
struct WayOut {
  const char* name;
  std::function<void(ChoiceTest&, frmGeneral&)> go;
};

// A valve class chosen, then the fluid changed to sewage by the keys on its box or in its open
// list, then each way a user goes on from there: the file holds the sewage with the class
// calculated automatically, never a class of the water list, and General Data shows the sewage
// lists at their first items. The class of the mouse's rows is one no sewage list holds.
TEST_F(ChoiceTest, TheValveListsFollowTheFluidWhateverTheUserDoesNext) {
  const WayOut ways[] = {
      {"a click on General Data's title bar, the toolbar's Save",
       [](ChoiceTest& t, frmGeneral& general) {
         ClickAt(*general.frame(), TitleBarCaption(*general.frame()));
         t.ToolbarSave();
       }},
      {"a click on Economic Data's title bar, the toolbar's Save",
       [](ChoiceTest& t, frmGeneral&) {
         QMdiSubWindow& economic = *t.window_.PG().frame();
         ClickAt(economic, TitleBarCaption(economic));
         ASSERT_EQ(t.window_.mdiArea()->activeSubWindow(), &economic);
         t.ToolbarSave();
       }},
      {"File > Save", [](ChoiceTest& t, frmGeneral&) { t.MenuSave(); }},
      {"the toolbar's Save", [](ChoiceTest& t, frmGeneral&) { t.ToolbarSave(); }},
      {"Analyse",
       [](ChoiceTest& t, frmGeneral&) {
         // The analysis saves the project before it runs.
         t.scripted_.QueueDialog("frmAnalyse", [](QDialog& dialog) {
           auto& analysis = static_cast<frmAnalyse&>(dialog);
           analysis.sscAnalyse->click();
           ASSERT_EQ(analysis.stage(), frmAnalyse::Stage::Summary);
           TickAndContinue(analysis);
         });
         t.ClickMenuBar(MenuEntry(t.window_, "mnuAnalyse"));
         ASSERT_TRUE(WaitUntil([&t] { return t.Results() != nullptr; }));
       }},
      {"Ctrl+W, the toolbar's Save",
       [](ChoiceTest& t, frmGeneral& general) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
         ASSERT_TRUE(WaitUntil([&general] { return !general.IsShown(); }));
         t.ToolbarSave();
       }},
  };
  struct ByHand {
    const char* name;
    int classBefore;
    std::function<void(frmGeneral&)> chooseSewage;
  };
  const ByHand hands[] = {
      {"Down on the fluid box", 2,
       [](frmGeneral& general) {
         general.comFluidType->setFocus(Qt::TabFocusReason);
         QTest::keyClick(general.comFluidType, Qt::Key_Down);
       }},
      {"sewage clicked in the open list", 4,
       [](frmGeneral& general) { ASSERT_TRUE(ChooseWithTheMouse(*general.comFluidType, 1)); }},
  };
  for (const ByHand& hand : hands) {
    for (const WayOut& way : ways) {
      SCOPED_TRACE(std::string(hand.name) + ", " + way.name);
      frmGeneral& general = OpenExample();
      ChooseClass(general, hand.classBefore);
      hand.chooseSewage(general);
      ASSERT_EQ(general.comFluidType->currentIndex(), 1);
      way.go(*this, general);
      QCoreApplication::processEvents();

      const ProjectRecord saved = Saved();
      EXPECT_EQ(saved.FluidType, 1);
      EXPECT_EQ(saved.ValveClass, 0);
      EXPECT_EQ(saved.StandardisedSize, 0);
      EXPECT_EQ(Items(*general.comValveClass), ValveClassItems(state_.USUnits, 1));
      EXPECT_EQ(general.comValveClass->currentIndex(), 0);
      EXPECT_EQ(Items(*general.comStandarized), StandardSizeItems(state_.USUnits, 1));
    }
  }
}

// A pressure above its unit's cap, typed and left by a click on the title bar before a Save: the
// file holds the cap.
TEST_F(ChoiceTest, APressureTypedAboveTheCapIsSavedAsTheCap) {
  frmGeneral& general = OpenExample();
  ASSERT_EQ(general.comDPressure->currentIndex(), 0) << "kPa";
  QLineEdit& box = *general.txtDPressure;
  ClickAt(box, box.rect().center());
  ASSERT_TRUE(box.hasFocus());
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&box, QStringLiteral("40"));
  ClickAt(*general.frame(), TitleBarCaption(*general.frame()));
  ToolbarSave();
  EXPECT_EQ(Saved().AllowableDifferentialPressure, 35.0F);
  EXPECT_EQ(box.text(), QStringLiteral("35"));
  EXPECT_FALSE(general.sspADP->isHidden()) << "the note stays up";
}

// A sewage project's own class and size come back as it opens, also into a window that showed
// a water project: the fill's fluid finds the lists of the fluid the file holds.
TEST_F(ChoiceTest, AnOpenedSewageProjectShowsItsStoredClassAndSize) {
  frmGeneral& general = OpenExample();
  general.comFluidType->setFocus(Qt::TabFocusReason);
  QTest::keyClick(general.comFluidType, Qt::Key_Down);
  ChooseClass(general, 2);
  general.comStandarized->setFocus(Qt::TabFocusReason);
  for (int step = 0; step < 3; ++step) QTest::keyClick(general.comStandarized, Qt::Key_Down);
  ToolbarSave();
  ASSERT_EQ(Saved().ValveClass, 2);
  ASSERT_EQ(Saved().StandardisedSize, 3);
  const std::filesystem::path sewage = Path("sewage.qla");
  std::filesystem::copy_file(Path("project.qla"), sewage);

  frmGeneral& water = OpenExample();
  ASSERT_EQ(water.comFluidType->currentIndex(), 0);
  ASSERT_EQ(Items(*water.comValveClass), ValveClassItems(state_.USUnits, 0));
  Open(sewage.string());
  frmGeneral& opened = window_.General();
  EXPECT_EQ(state_.FluidType, 1);
  EXPECT_EQ(opened.comFluidType->currentIndex(), 1);
  EXPECT_EQ(Items(*opened.comValveClass), ValveClassItems(state_.USUnits, 1));
  EXPECT_EQ(opened.comValveClass->currentIndex(), 2);
  EXPECT_EQ(Items(*opened.comStandarized), StandardSizeItems(state_.USUnits, 1));
  EXPECT_EQ(opened.comStandarized->currentIndex(), 3);
  Activate(opened);
  ToolbarSave();
  EXPECT_EQ(Saved().FluidType, 1);
  EXPECT_EQ(Saved().ValveClass, 2);
  EXPECT_EQ(Saved().StandardisedSize, 3);
}

}  // namespace
}  // namespace qkiro::testing
