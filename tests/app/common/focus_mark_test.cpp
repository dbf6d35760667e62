#include "app/common/focus_mark.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "app/common/form_controls.h"
#include "app/common/list_box.h"
#include "support/app/gtest_qt.h"
#include "support/app/key_presses.h"

namespace qkiro::testing {
namespace {

// A window of its own for each case, its focus never moved by a key before: a button and one
// other control beside it.
struct SmallWindow {
  SmallWindow() {
    window->resize(320, 120);
    button = Button(window.get(), "sscOK", QStringLiteral("&OK"), QString(), 120, 120, 1200, 375);
    check = CheckBox(window.get(), "chkOne", QStringLiteral("One"), QString(), 120, 600, 1500, 300);
    option = OptionButton(window.get(), "optOne", QStringLiteral("One"), QString(), 1800, 600, 1500,
                          300);
    list = List(window.get(), "comOne", QString(), 120, 1050, 2000, 315);
    list->SetItems({"first", "second"});
  }
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QPushButton* button = nullptr;
  QCheckBox* check = nullptr;
  QRadioButton* option = nullptr;
  ListBox* list = nullptr;
};

// However the focus came to a control, it shows: the mark must not wait for the keys.
TEST(FocusMarkTest, EveryControlShowsTheFocusHoweverItCame) {
  using Pick = std::function<QWidget*(SmallWindow&)>;
  struct Control {
    const char* name;
    Pick pick;
  };
  const Control controls[] = {
      {"button", [](SmallWindow& w) { return w.button; }},
      {"check box", [](SmallWindow& w) { return w.check; }},
      {"option button", [](SmallWindow& w) { return w.option; }},
      {"drop-down list", [](SmallWindow& w) { return w.list; }},
  };
  struct Road {
    const char* name;
    std::function<void(QWidget&)> focus;
  };
  const Road roads[] = {
      {"the program", [](QWidget& c) { c.setFocus(Qt::OtherFocusReason); }},
      {"the window opening on it",
       [](QWidget& c) {
         // Given before the window shows, as a window opening on its control does.
         c.window()->hide();
         c.setFocus();
         Activate(c);
       }},
      {"a click",
       [](QWidget& c) {
         // A press only: the release of a click on a list would open it.
         QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(4, 4));
         QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(4, 4));
         if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
       }},
      {"the Tab key",
       [](QWidget& c) {
         for (int press = 0; press < 10 && !c.hasFocus(); ++press) {
           QWidget* focus = QApplication::focusWidget();
           QTest::keyClick(focus != nullptr ? focus : c.window(), Qt::Key_Tab);
         }
       }},
  };
  for (const Control& control : controls) {
    for (const Road& road : roads) {
      SmallWindow small;
      Activate(*small.window);
      QWidget& target = *control.pick(small);
      road.focus(target);
      const std::string name = std::string(control.name) + " by " + road.name;
      ASSERT_TRUE(target.hasFocus()) << name;
      EXPECT_TRUE(ShowsFocusMark(target)) << name;
    }
  }
}

}  // namespace
}  // namespace qkiro::testing
