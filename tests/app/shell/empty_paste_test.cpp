// A paste with no text on the clipboard (nothing copied since the desktop started, the program
// that copied gone, or only a picture copied) pastes nothing, in every kind of box and by every
// road: Ctrl+V, Shift+Insert and the context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/deepwell/frmdeepwell.h"
#include "app/entry/cell_grid.h"
#include "app/entry/frmgeneral.h"
#include "app/entry/frmprofile.h"
#include "app/shell/shell_fixture.h"

namespace qkiro::testing {
namespace {

// The box must be a QLineEdit or a QPlainTextEdit: whatever is not the first is cast to the second
// and used without a check. SelectAll() and HasSelection() below choose in the same way.
QString TextOf(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return line->text();
  return qobject_cast<const QPlainTextEdit*>(&box)->toPlainText();
}

void SelectAll(QWidget& box) {
  if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    line->selectAll();
  } else {
    qobject_cast<QPlainTextEdit*>(&box)->selectAll();
  }
}

bool HasSelection(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return line->hasSelectedText();
  return qobject_cast<const QPlainTextEdit*>(&box)->textCursor().hasSelection();
}

// The Paste entry of the menu the box pops up for the keyboard's menu key; the menu closes.
bool ContextMenuPasteEnabled(QWidget& box) {
  // The event goes straight to the box, so no real key press is needed. The box pops its menu up
  // without waiting for a choice, and the code then finds the menu among the box's children.
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&box, &event);
  const QList<QMenu*> menus = box.findChildren<QMenu*>();
  EXPECT_FALSE(menus.isEmpty());
  // An ASSERT cannot end a function that returns a value, so a missing menu returns true instead.
  // The caller expects false and so fails as well; a missing entry below is treated alike.
  if (menus.isEmpty()) return true;
  QMenu* menu = menus.last();
  // The multi-line box names its entries; the line box only labels them.
  QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
  for (QAction* action : menu->actions()) {
    // The label can go on after the word with a tab and the shortcut, so only its start is
    // compared. An action already found by its name is kept.
    if (paste == nullptr && action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
  }
  EXPECT_NE(paste, nullptr);
  const bool enabled = paste == nullptr || paste->isEnabled();
  menu->close();
  // The menu is a child of the box. Deleting it at once keeps the next call, made for the next
  // clipboard, from finding this one again.
  delete menu;
  return enabled;
}

// The parameter is an index into Boxes(), so each kind of box runs as a test of its own with a
// fresh fixture. Name() is public because the naming function at the end of the file calls it from
// outside the class.
class EmptyPasteTest : public ShellTest, public ::testing::WithParamInterface<std::size_t> {
 public:
  static std::string Name(std::size_t box) { return Boxes()[box].name; }

 protected:
  struct Box {
    const char* name;
    std::function<QWidget*(EmptyPasteTest&)> open;  // the box shown, holding a text
  };

  // The list is built anew on each call. Its functions capture nothing and are handed the running
  // test, which lets Name() read the list with no test object. A box added here also needs a
  // higher upper bound in the Range at the end of the file.
  static std::vector<Box> Boxes() {
    return {
        {"name box",
         [](EmptyPasteTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().txtProject->setText(QStringLiteral("Rising main"));
           return t.window_.General().txtProject;
         }},
        {"description box",
         [](EmptyPasteTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().txtDescription->setPlainText(QStringLiteral("Line one\nLine two"));
           return t.window_.General().txtDescription;
         }},
        {"number box",
         [](EmptyPasteTest& t) -> QWidget* {
           t.NewProject(SystemKind::Pumping);
           t.window_.General().txtFlowrate->setText(QStringLiteral("125.5"));
           return t.window_.General().txtFlowrate;
         }},
        {"deep-well number box",
         [](EmptyPasteTest& t) -> QWidget* {
           t.NewProject(SystemKind::DeepWell);
           t.window_.DeepWell().txtHead->setText(QStringLiteral("30"));
           return t.window_.DeepWell().txtHead;
         }},
        {"deep-well description box",
         [](EmptyPasteTest& t) -> QWidget* {
           t.NewProject(SystemKind::DeepWell);
           t.window_.DeepWell().txtDescription->setPlainText(QStringLiteral("Borehole"));
           return t.window_.DeepWell().txtDescription;
         }},
        {"grid editor on a description", [](EmptyPasteTest& t) { return t.GridEditor(1); }},
        {"grid editor on a length", [](EmptyPasteTest& t) { return t.GridEditor(2); }},
    };
  }

  // The profile grid's editor opened (F2) on point 2's cell of the column.
  QWidget* GridEditor(int column) {
    OpenValidProject(std::filesystem::path(folder_.path().toStdString()) / "line.qla");
    window_.mnuProfile_Click();
    frmProfile& profile = window_.Profile();
    profile.msgProfile->SetCell(2, column);
    QTest::keyClick(profile.msgProfile, Qt::Key_F2);
    EXPECT_FALSE(profile.txtCell->isHidden());
    return profile.txtCell;
  }

  // Holds the project file that GridEditor() opens, and is removed with its contents when the test
  // object goes.
  QTemporaryDir folder_;
};

// The box is opened once and put through both clipboards in turn. All its text is selected before
// each key, because inserting an empty text would then wipe the box: "125.5" would become "". With
// nothing selected, such a paste would leave no trace.
TEST_P(EmptyPasteTest, NoTextOnTheClipboardPastesNothing) {
  struct Clipboard {
    const char* name;
    std::function<void()> set;
  };
  // The two cases differ: clear() leaves no data at all, while setImage() leaves data that holds
  // no text. A check for an empty clipboard alone would cover only the first.
  const Clipboard clipboards[] = {
      {"nothing copied", [] { QGuiApplication::clipboard()->clear(); }},
      {"a picture only",
       [] {
         QImage picture(8, 8, QImage::Format_RGB32);
         picture.fill(Qt::red);
         QGuiApplication::clipboard()->setImage(picture);
       }},
  };
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_V, Qt::ControlModifier},
      {Qt::Key_Insert, Qt::ShiftModifier},
  };
  QWidget* control = Boxes()[GetParam()].open(*this);
  ASSERT_NE(control, nullptr);
  const QString text = TextOf(*control);
  // An empty box would look the same before and after a paste that erased it, so the comparisons
  // below need some text to start from.
  ASSERT_FALSE(text.isEmpty());
  for (const Clipboard& clipboard : clipboards) {
    SCOPED_TRACE(clipboard.name);
    // Filling the box may itself count as an edit. Resetting the flag for each clipboard means
    // that a flag found set below comes from the paste attempts.
    state_.UnsavedEdits = false;
    clipboard.set();
    for (const auto& [key, modifiers] : keys) {
      SelectAll(*control);
      QTest::keyClick(control, key, modifiers);
      EXPECT_EQ(TextOf(*control), text);
      EXPECT_TRUE(HasSelection(*control)) << "the selection stays as it was";
    }
    EXPECT_FALSE(ContextMenuPasteEnabled(*control));
    EXPECT_EQ(TextOf(*control), text);
    EXPECT_FALSE(state_.UnsavedEdits);
  }

  // Text on the clipboard goes in as ever.
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  // This shows that the key does reach the box, so the unchanged texts above are not just the
  // result of keys going nowhere. A single digit suits the text boxes and the number boxes alike,
  // and it replaces the whole selected text.
  SelectAll(*control);
  QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(TextOf(*control), QStringLiteral("7"));
}

// Range leaves out its end, so the indexes are 0 to 6, one for each of the seven entries of
// Boxes().
INSTANTIATE_TEST_SUITE_P(EveryKindOfBox, EmptyPasteTest, ::testing::Range<std::size_t>(0, 7),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name = EmptyPasteTest::Name(info.param);
                           // GoogleTest allows only letters, digits and underscores in a
                           // parameter's name, so "deep-well number box" becomes
                           // "deep_well_number_box". The names must also stay distinct after the
                           // change.
                           for (char& c : name) {
                             if (c == ' ' || c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace qkiro::testing
